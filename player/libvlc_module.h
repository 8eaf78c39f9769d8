#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/media_player.h"

namespace tirvo {

// The libvlc adapter is built as a module of its own, which the program loads when a coding
// window first plays: linked into the program, libvlc and libvlccore (and the libraries they
// need) would be loaded and relocated at every start, before the main window shows.

// The module's file name; the program keeps it beside itself.
extern const char* const kLibVlcPlayerModule;

// A libvlc player from the module at modulePath, with options as LibVlcPlayer takes them.
// Nothing, and problem says why, when the module or libvlc cannot be had. The module stays
// loaded once loaded: libvlc is not made to be unloaded.
std::unique_ptr<MediaPlayer> loadLibVlcPlayer(const std::string& modulePath, std::string& problem,
                                              const std::vector<std::string>& options = {});

}  // namespace tirvo
