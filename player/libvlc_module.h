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

// The folder of the running program as the kernel knows it (/proc/self/exe, links
// resolved), never as its command line or its environment name it, which whoever starts it
// can set; empty when the kernel does not tell.
std::string ownProgramFolder();

// The module's path in the program's own folder; empty when that folder cannot be had.
std::string playerModulePath();

// A libvlc player from the module at modulePath, with options as LibVlcPlayer takes them.
// Nothing, and problem says why, when the module or libvlc cannot be had. Only a whole
// path is loaded: a bare name would be looked for in the library path that the
// environment sets. The module stays loaded once loaded: libvlc is not made to be unloaded.
std::unique_ptr<MediaPlayer> loadLibVlcPlayer(const std::string& modulePath, std::string& problem,
                                              const std::vector<std::string>& options = {});

}  // namespace tirvo
