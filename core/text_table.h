#pragma once
#include <array>
#include <string>

namespace tirvo {

// The program's texts, by index; an index keeps its meaning even where the entry is empty.
extern const std::array<std::string, 525> MessageTexts;
extern const std::array<std::string, 225> CaptionTexts;
extern const std::array<std::string, 60> HelpTexts;

}  // namespace tirvo
