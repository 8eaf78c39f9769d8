/*
 * Drops libvlc's log and ALSA's error output by installing handlers that do nothing. libvlc's
 * handler is set on each instance, and ALSA's is set once for the whole process.
 */
#include "player/libvlc_silence.h"

#include <alsa/asoundlib.h>
#include <vlc/vlc.h>

#include <cstdarg>
#include <mutex>

namespace tirvo {

namespace {

void dropLibVlcMessage(void* /*data*/, int /*level*/, const libvlc_log_t* /*context*/,
                       const char* /*format*/, va_list /*arguments*/) {}

void dropAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                   const char* /*format*/, ...) {}

}  // namespace

void silenceLibVlcLog(libvlc_instance_t* instance) {
    libvlc_log_set(instance, &dropLibVlcMessage, nullptr);
}

void silenceAlsa() {
    static std::once_flag once;
    // call_once lets every player, on any thread, call this while the handler is installed only
    // once.
    std::call_once(once, [] { snd_lib_error_set_handler(&dropAlsaError); });
}

}  // namespace tirvo
