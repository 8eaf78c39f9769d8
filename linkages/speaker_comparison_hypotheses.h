#pragma once

#include <string>
#include <vector>

#include "linkages/speaker_comparison_input.h"

namespace tirvo {

constexpr int kSpeakerHypothesisCount = 13;

// A test of the code of one field (Edit3 to Edit8 by number), or, when orField is not 0, the
// alternative test of the codes of two fields.
struct SpeakerCodeTest {
    int field = 0;
    int orField = 0;
    bool alternative() const { return orField != 0; }
};

// An operator label (Label2 to Label5 by number) and whether it shows " AND " or " OR ".
struct OperatorLabel {
    int label = 0;
    bool isAnd = true;
};

// One of the thirteen hypotheses about two speakers: its tests against the speaker-1 and
// the following speaker-2 segment, the fields that must hold a text, and what its choice
// shows in the window.
struct SpeakerHypothesis {
    std::vector<SpeakerCodeTest> speaker1Tests;
    std::vector<SpeakerCodeTest> speaker2Tests;
    std::vector<int> requiredFields;
    // In the order the choice sets them.
    std::vector<OperatorLabel> operatorLabels;
    // The code fields beyond Edit3 and Edit6, in the order the choice shows them.
    std::vector<int> extraFields;
};

// number from 1 to 13.
const SpeakerHypothesis& speakerHypothesis(int number);
const std::string& speakerHypothesisCaption(int number);
const std::string& operatorText(const OperatorLabel& label);

// Whether every field the chosen hypothesis needs holds a text (blanks count as a text);
// true without a hypothesis, which needs none.
bool requiredFieldsFilled(const SpeakerComparisonInput& input);

}  // namespace tirvo
