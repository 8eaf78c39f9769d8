/*
 * Exported C entry that builds a LibVlcPlayer from count option strings. On success it hands the
 * player's ownership to the caller; otherwise it returns null with a message copied into problem.
 */
#include "player/libvlc_module_entry.h"

#include <cstring>
#include <string>
#include <vector>

#include "player/libvlc_player.h"

extern "C" __attribute__((visibility("default"))) tirvo::MediaPlayer* tirvoNewLibVlcPlayer(
    const char* const* options, int count, char* problem, std::size_t problemSize) {
    // No exception may cross into the program that loaded the module.
    try {
        // A negative count is read as no options.
        const std::vector<std::string> list(options, options + (count > 0 ? count : 0));
        auto player = std::make_unique<tirvo::LibVlcPlayer>(list);
        if (!player->available()) {
            if (problemSize > 0) {
                // strncpy leaves a text that is too long unterminated, hence the explicit 0; a
                // problemSize of 0 writes nothing.
                std::strncpy(problem, player->problem().c_str(), problemSize - 1);
                problem[problemSize - 1] = '\0';
            }
            return nullptr;
        }
        // The caller takes ownership of the raw pointer; loadLibVlcPlayer wraps it again in a
        // unique_ptr.
        return player.release();
    } catch (const std::exception& error) {
        if (problemSize > 0) {
            std::strncpy(problem, error.what(), problemSize - 1);
            problem[problemSize - 1] = '\0';
        }
        return nullptr;
    }
}
