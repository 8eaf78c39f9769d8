// The engine against a plain reading of every structure on random small code files.
#include <gtest/gtest.h>

#include <random>

#include "core/collation.h"
#include "linkages/pre_constructed_engine.h"
#include "retrieval/parsed_code_file.h"
#include "tests/linkages/reference_linkages.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Besides plain, speaker (/$) and profile (/) codes, the list has padded and empty codes, so
// engine and reference must agree on how spaces and empty codes compare.
const char* const kCodes[] = {"A", "B", "C", "/$S", "/$T", "/p", " A", "A ", ""};

// Right-aligns a number to five places, for example 7 becomes "    7". Longer texts get no padding
// and are not cut.
std::string field(int value) {
    std::string text = std::to_string(value);
    return std::string(5 - std::min<size_t>(5, text.size()), ' ') + text;
}

Lines randomCodeFile(std::mt19937& random) {
    std::uniform_int_distribution<int> size(0, 14);
    std::uniform_int_distribution<int> position(0, 40);
    // Lengths down to -3, clamped at 0, give ends that lie before the start.
    std::uniform_int_distribution<int> length(-3, 20);
    std::uniform_int_distribution<int> code(0, std::size(kCodes) - 1);
    std::uniform_int_distribution<int> odd(0, 30);
    Lines lines;
    const int count = size(random);
    for (int i = 0; i < count; ++i) {
        const int start = position(random);
        // A value of 0 or 1 out of 31 gives a malformed line instead of a code line.
        switch (odd(random)) {
            case 0:
                lines.push_back("   5");  // shorter than a code line
                continue;
            case 1:
                lines.push_back("  x  " + field(start) + "A");  // a start that is no number
                continue;
            default:
                break;
        }
        lines.push_back(field(start) + field(std::max(0, start + length(random))) +
                        kCodes[code(random)]);
    }
    // Mostly sorted as the program writes code files; now and then as it stands.
    if (odd(random) > 3) {
        sortLines(lines);
    }
    return lines;
}

// Each value listed becomes one instance of the test below.
constexpr int kStructures[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};

class DifferentialTest : public ::testing::TestWithParam<int> {};

TEST_P(DifferentialTest, FindsWhatThePlainReadingFinds) {
    const int structure = GetParam();
    // The seed depends only on the structure, for example 3 × 7919 = 23757, so each instance
    // reruns the same 400 files.
    std::mt19937 random(static_cast<unsigned>(structure) * 7919u);
    std::uniform_int_distribution<int> code(0, std::size(kCodes) - 1);
    std::uniform_int_distribution<int> distance(0, 15);
    // One room is reused across all 400 rounds rather than made anew for each.
    LinkageRoom room;
    for (int round = 0; round < 400; ++round) {
        const Lines lines = randomCodeFile(random);
        LinkageEntries entries;
        testing::RefEntries reference;
        for (size_t i = 0; i < 4; ++i) {
            // Engine and reference get the same codes. Distances go to the engine as text and to
            // the reference as ints.
            entries.codes[i] = reference.c[i] = kCodes[code(random)];
        }
        for (size_t i = 0; i < 2; ++i) {
            const int d = distance(random);
            entries.distances[i] = std::to_string(d);
            reference.d[i] = d;
        }
        entries.sequenceCode = reference.seq = "SEQ";

        const ParsedCodeFile file(lines);
        Lines report;
        const FileAnalysis found = analyseLinkageFile(structure, entries, file, report, room);
        const testing::RefResult expected = testing::referenceLinkage(structure, reference, lines);

        // Codes are shown in brackets and lines between bars, so leading and trailing spaces are
        // visible when a round fails.
        std::string context = "round " + std::to_string(round) + ", codes";
        for (const auto& c : entries.codes) {
            context += " [" + c + "]";
        }
        context += ", distances " + entries.distances[0] + "/" + entries.distances[1] + "\n";
        for (const auto& line : lines) {
            context += "  |" + line + "|\n";
        }
        // ASSERT stops at the first round that differs, so the printed context is for that round.
        ASSERT_EQ(report, expected.report) << context;
        ASSERT_EQ(found.hits, expected.hits) << context;
        ASSERT_EQ(found.sequenceLines, expected.sequence) << context;
        ASSERT_EQ(found.endedEarly, expected.endedEarly) << context;
    }
}

INSTANTIATE_TEST_SUITE_P(AllStructures, DifferentialTest, ::testing::ValuesIn(kStructures),
                         [](const auto& info) { return "Structure" + std::to_string(info.param); });

}  // namespace
}  // namespace tirvo
