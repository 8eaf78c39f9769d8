/*
 * Keeps the thirteen speaker hypotheses as one table whose entry for hypothesis n sits at index n
 * - 1. Lookups by number return a hypothesis, its caption or an operator label's text, and throw
 * std::out_of_range for any number outside 1 to 13. requiredFieldsFilled checks the table's
 * required fields against the window's input before a run.
 */
#include "linkages/speaker_comparison_hypotheses.h"

#include <array>
#include <stdexcept>

#include "core/text_table.h"

namespace tirvo {

namespace {

// And and Or build the operatorLabels entries of the table below, so each entry reads as a label
// number and the operator that label shows.
constexpr OperatorLabel And(int label) {
    return {label, true};
}
constexpr OperatorLabel Or(int label) {
    return {label, false};
}

// Edit5 is required wherever it is tested: an empty field in the alternative test of Edit4
// or Edit5 would match every coding without a code text.
const std::array<SpeakerHypothesis, kSpeakerHypothesisCount> kHypotheses = {{
    {{{3}}, {{6}}, {1, 2, 3, 6}, {}, {}},
    {{{3}}, {{6}, {7}}, {1, 2, 3, 6, 7}, {And(5)}, {7}},
    {{{3}}, {{6, 7}}, {1, 2, 3, 6, 7}, {Or(5)}, {7}},
    {{{3}, {4}}, {{6}}, {1, 2, 3, 4, 6}, {And(2)}, {4}},
    {{{3}, {4}}, {{6}, {7}}, {1, 2, 3, 4, 6, 7}, {And(2), And(5)}, {4, 7}},
    {{{3}, {4}}, {{6, 7}}, {1, 2, 3, 4, 6, 7}, {And(2), Or(5)}, {4, 7}},
    {{{3, 4}}, {{6}}, {1, 2, 3, 4, 6}, {Or(2)}, {4}},
    {{{3, 4}}, {{6}, {7}}, {1, 2, 3, 4, 6, 7}, {Or(2), And(5)}, {4, 7}},
    {{{3, 4}}, {{6, 7}}, {1, 2, 3, 4, 6, 7}, {Or(2), Or(5)}, {4, 7}},
    {{{3}, {4, 5}}, {{6}}, {1, 2, 3, 4, 5, 6}, {And(2), Or(3)}, {4, 5}},
    {{{3}, {4, 5}}, {{6}, {7}}, {1, 2, 3, 4, 5, 6, 7}, {And(2), Or(3), And(5)}, {4, 5, 7}},
    {{{3}, {4, 5}}, {{6, 7}}, {1, 2, 3, 4, 5, 6, 7}, {And(2), Or(3), Or(5)}, {4, 5, 7}},
    {{{3}, {4, 5}},
     {{6}, {7, 8}},
     {1, 2, 3, 4, 5, 6, 7, 8},
     {And(2), Or(3), And(5), Or(4)},
     {4, 5, 7, 8}},
}};

void checkNumber(int number) {
    if (number < 1 || number > kSpeakerHypothesisCount) {
        throw std::out_of_range("no speaker hypothesis " + std::to_string(number));
    }
}

}  // namespace

const SpeakerHypothesis& speakerHypothesis(int number) {
    checkNumber(number);
    return kHypotheses[static_cast<size_t>(number - 1)];
}

const std::string& speakerHypothesisCaption(int number) {
    checkNumber(number);
    // The captions of hypotheses 1 to 13 sit at consecutive entries of CaptionTexts.
    return CaptionTexts[static_cast<size_t>(181 + number)];
}

const std::string& operatorText(const OperatorLabel& label) {
    return label.isAnd ? MessageTexts[152] : MessageTexts[156];
}

bool requiredFieldsFilled(const SpeakerComparisonInput& input) {
    if (input.hypothesis == 0) {
        return true;
    }
    // Hypothesis 2 requires fields 1, 2, 3, 6 and 7, so an empty Edit7 alone gives false. The text
    // is not trimmed here, so a field of blanks passes.
    for (const int field : speakerHypothesis(input.hypothesis).requiredFields) {
        if (input.edit[static_cast<size_t>(field)].empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace tirvo
