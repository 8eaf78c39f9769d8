#pragma once

struct libvlc_instance_t;

namespace tirvo {

// libvlc and the sound library below it write their errors to the terminal: on a machine
// without a sound card, hundreds of lines a second while a recording plays, burying the
// program's own warnings. What the user must know the windows tell.

// libvlc's option that keeps it quiet while it starts, before its log can be taken over.
inline constexpr const char* kLibVlcQuietOption = "--quiet";

// Every message of that libvlc's log is dropped from now on.
void silenceLibVlcLog(libvlc_instance_t* instance);

// ALSA prints its errors itself, past libvlc's log; off for the whole process, whose only
// use of ALSA is libvlc's sound output. Call before libvlc starts.
void silenceAlsa();

}  // namespace tirvo
