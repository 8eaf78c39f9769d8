#pragma once

#include <array>
#include <string>

namespace tirvo {

// What a comparison of two speakers reads from its window: the hypothesis chosen (0: none),
// the texts of Edit1 to Edit8 and the captions of Label2 to Label5, each at its number.
struct SpeakerComparisonInput {
    int hypothesis = 0;
    std::array<std::string, 9> edit{};
    std::array<std::string, 6> label{};
};

}  // namespace tirvo
