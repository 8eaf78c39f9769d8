#pragma once

#include <cstddef>

#include "player/media_player.h"

// The one entry of the player module: a new LibVlcPlayer with count options, or null when
// libvlc could not start, and then why (cut to problemSize, ended by 0) in problem.
extern "C" {
using NewLibVlcPlayer = tirvo::MediaPlayer*(const char* const* options, int count, char* problem,
                                            std::size_t problemSize);
}

namespace tirvo {
inline constexpr const char* kNewLibVlcPlayerSymbol = "tirvoNewLibVlcPlayer";
}  // namespace tirvo
