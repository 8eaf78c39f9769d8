/*
 * Finds where a two-speaker hypothesis holds in one parsed code file. For each coding of Edit1's
 * code in file order, the speaker-2 segment is the first coding of Edit2's code, in file order,
 * that starts at or after the speaker-1 start. Each test then needs a coding of its code that
 * starts within its own segment. CodingsAtOrAfter answers these first-at-or-after questions by
 * binary search, and one set of them is built per file and reused for every segment.
 */
#include "linkages/speaker_comparison_search.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/strings.h"
#include "linkages/speaker_comparison_hypotheses.h"

namespace tirvo {

// For example, starts 5, 2, 9 give largest starts 5, 5, 9. The running maximum is sorted whatever
// the order of the starts, which the lower_bound in first needs.
CodingsAtOrAfter::CodingsAtOrAfter(const ParsedCodeFile& file, std::string_view code, bool exact) {
    const std::span<const int> lines = file.linesOf(code);
    lines_.reserve(lines.size());
    largestStart_.reserve(lines.size());
    for (const int line : lines) {
        if (exact && file[line].codeText() != code) {
            continue;
        }
        const int start = file[line].start;
        largestStart_.push_back(largestStart_.empty() ? start
                                                      : std::max(largestStart_.back(), start));
        lines_.push_back(line);
    }
}

int CodingsAtOrAfter::first(int position) const {
    // On largest starts 5, 5, 9, first(6) finds index 2, the line starting at 9, and first(3)
    // finds index 0, the line starting at 5. first(10) finds nothing.
    const auto found = std::lower_bound(largestStart_.begin(), largestStart_.end(), position);
    if (found == largestStart_.end()) {
        return -1;
    }
    return lines_[static_cast<size_t>(found - largestStart_.begin())];
}

namespace {

std::string_view fieldCode(const SpeakerComparisonInput& input, int field) {
    // This is a view into the input's text, so input must outlive the view.
    return trimmedView(input.edit[static_cast<size_t>(field)]);
}

// One test of a hypothesis over one code file: a code test, or the alternative test whose
// code texts are compared as stored.
class CodeTest {
public:
    CodeTest(const ParsedCodeFile& file, const SpeakerComparisonInput& input,
             const SpeakerCodeTest& test)
        : file_(file), first_(file, fieldCode(input, test.field), test.alternative()) {
        // A code test takes every line that linesOf gives for its code; an alternative test keeps
        // only lines whose code text is exactly one of its two codes.
        if (test.alternative()) {
            second_.emplace(file, fieldCode(input, test.orField), true);
        }
    }

    // The hit coding against the segment, or -1 when the test fails.
    int hit(const ParsedLine& segment) const {
        int deciding = first_.first(segment.start);
        if (second_) {
            const int other = second_->first(segment.start);
            // Of the two codes, the coding earlier in file order (the lower line number) decides,
            // even when it starts later than the other.
            if (deciding < 0 || (other >= 0 && other < deciding)) {
                deciding = other;
            }
        }
        // For example, for a segment from 10 to 20, a deciding coding that starts at 25 fails the
        // test, while one that starts at 20 passes.
        if (deciding < 0 || file_[deciding].start > segment.end) {
            return -1;
        }
        return deciding;
    }

private:
    const ParsedCodeFile& file_;
    CodingsAtOrAfter first_;
    // The other code of an alternative test.
    std::optional<CodingsAtOrAfter> second_;
};

std::vector<CodeTest> testsOf(const ParsedCodeFile& file, const SpeakerComparisonInput& input,
                              const std::vector<SpeakerCodeTest>& tests) {
    std::vector<CodeTest> made;
    made.reserve(tests.size());
    for (const auto& test : tests) {
        made.emplace_back(file, input, test);
    }
    return made;
}

// Adds the hit of every test to hits; false at the first test that fails.
bool allPass(const std::vector<CodeTest>& tests, const ParsedLine& segment,
             std::vector<int>& hits) {
    for (const auto& test : tests) {
        const int hit = test.hit(segment);
        if (hit < 0) {
            // Hits from tests that passed before a failure stay in hits; the caller clears them
            // for each segment.
            return false;
        }
        hits.push_back(hit);
    }
    return true;
}

}  // namespace

std::vector<SpeakerConfirmation> findSpeakerConfirmations(const SpeakerComparisonInput& input,
                                                          const ParsedCodeFile& file) {
    std::vector<SpeakerConfirmation> confirmations;
    forEachSpeakerConfirmation(input, file, [&confirmations](const SpeakerConfirmation& found) {
        confirmations.push_back(found);
    });
    return confirmations;
}

void forEachSpeakerConfirmation(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                                const std::function<void(const SpeakerConfirmation&)>& confirmed) {
    if (input.hypothesis == 0) {
        return;
    }
    const SpeakerHypothesis& hypothesis = speakerHypothesis(input.hypothesis);
    const std::vector<CodeTest> speaker1Tests = testsOf(file, input, hypothesis.speaker1Tests);
    const std::vector<CodeTest> speaker2Tests = testsOf(file, input, hypothesis.speaker2Tests);
    // The speaker-2 segments are all codings of Edit2's code, with no exact-text filter.
    const CodingsAtOrAfter speaker2(file, fieldCode(input, 2), false);
    SpeakerConfirmation found;
    for (const int segment : file.linesOf(fieldCode(input, 1))) {
        const ParsedLine& speaker1Segment = file[segment];
        // Speaker 2 follows from where speaker 1 begins, not where speaker 1 ends.
        const int following = speaker2.first(speaker1Segment.start);
        if (following < 0) {
            continue;
        }
        found.segment = segment;
        // found is reused from one segment to the next, so a callback that keeps a confirmation
        // must copy it, as findSpeakerConfirmations does.
        found.hits.clear();
        if (allPass(speaker1Tests, speaker1Segment, found.hits) &&
            allPass(speaker2Tests, file[following], found.hits)) {
            confirmed(found);
        }
    }
}

}  // namespace tirvo
