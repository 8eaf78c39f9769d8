#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "linkages/speaker_comparison_input.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

// The codings of one code in file order, which answer "the first of them that starts at or
// after a position" by a binary search over the largest start so far: that maximum reaches
// a position exactly at the first coding starting there or later, in any order of lines.
class CodingsAtOrAfter {
public:
    // The lines of code in file, all of them or, exact, only those whose code text is code
    // as it stands.
    CodingsAtOrAfter(const ParsedCodeFile& file, std::string_view code, bool exact);
    // The first line in file order whose start is at least position; -1 when there is none.
    int first(int position) const;

private:
    std::vector<int> lines_;
    std::vector<int> largestStart_;
};

// A speaker-1 segment that confirms the hypothesis, and the hit coding of each of its
// tests, speaker-1 tests first, all as line numbers of the code file.
struct SpeakerConfirmation {
    int segment = 0;
    std::vector<int> hits;
    bool operator==(const SpeakerConfirmation&) const = default;
};

// The confirmations of the chosen hypothesis in one code file, in file order of their
// speaker-1 segments; none without a hypothesis.
std::vector<SpeakerConfirmation> findSpeakerConfirmations(const SpeakerComparisonInput& input,
                                                          const ParsedCodeFile& file);
// The same, each handed to found as it is made, without a list of them: the confirmation
// handed on is made anew for the next.
void forEachSpeakerConfirmation(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                                const std::function<void(const SpeakerConfirmation&)>& found);

}  // namespace tirvo
