// The window's run against the plain reading of the comparison, on random small projects.
#include <gtest/gtest.h>

#include <random>

#include "core/strings.h"
#include "tests/linkages/speaker_comparison_fixture.h"
#include "tests/linkages/speaker_comparison_reference.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Few codes and positions, so that segments nest, overlap and repeat; now and then a field
// that is no right-aligned number, a short line or an empty one, and codes with blanks.
class RandomProject {
public:
    // A fixed seed makes each project repeatable, and the seed is shown through SCOPED_TRACE in
    // compare.
    explicit RandomProject(unsigned seed) : random_(seed) {}

    // Both bounds can be returned.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    Lines codeFile() {
        Lines lines;
        // The count runs from 0 to 40, so a code file may have no lines at all.
        const int count = pick(0, 40);
        for (int i = 0; i < count; ++i) {
            lines.push_back(line());
        }
        return lines;
    }
    std::string code() {
        // Repeated entries make A, B, C, /$S and /$T more likely, and the fifteen entries match
        // pick(0, 14).
        static const char* const kCodes[] = {"A", "B",  "C",   "A",   "B",   "C",   " A",   "A ",
                                             "",  "/P", "/$S", "/$T", "/$S", "/$T", " /$T "};
        return kCodes[pick(0, 14)];
    }
    std::string speaker() {
        static const char* const kSpeakers[] = {"/$S", "/$T", "/$S ", " /$T", ""};
        // One pick in eleven gives the empty speaker at index 4; otherwise one of the first four
        // is used.
        return kSpeakers[pick(0, 10) == 0 ? 4 : pick(0, 3)];
    }
    std::string field() {
        static const char* const kFields[] = {"A", "B", " A", "A ", "C", "/$T", "", " "};
        // One pick in thirteen gives "" or " "; otherwise one of the first six fields is used.
        return kFields[pick(0, 12) == 0 ? pick(6, 7) : pick(0, 5)];
    }

private:
    std::string position(int value) {
        // Of 31 outcomes, one is empty, one is five blanks, one is left-aligned (7 gives "7    "),
        // and the rest are right-aligned to five characters.
        switch (pick(0, 30)) {
            case 0:
                return "";
            case 1:
                return "     ";
            case 2:
                // Values stay at or below 50 (start 30 plus a length of 20), so the padding count
                // never goes below zero.
                return std::to_string(value) + std::string(5 - std::to_string(value).size(), ' ');
            default:
                return rightAligned(std::to_string(value), 5);
        }
    }
    std::string line() {
        // One pick in 41 gives an empty line, and another gives a line with only one position and
        // no code.
        switch (pick(0, 40)) {
            case 0:
                return "";
            case 1:
                return position(pick(0, 30));
            default:
                break;
        }
        const int start = pick(0, 30);
        const std::string text = code();
        // Speakers talk longer than a code lasts.
        const int length = pick(0, startsWith(trim(text), "/$") ? 20 : 8);
        // One pick in seven takes the end freely, so the end may come before the start.
        const int end = pick(0, 6) == 0 ? pick(0, 30) : start + length;
        return position(start) + position(end) + text;
    }

    std::mt19937 random_;
};

// Every line ends in CRLF, the last one included.
std::string joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// One random project with a random choice of fields for hypothesis n (0: none); true when
// the plain reading found a confirmation.
bool compare(int n, unsigned seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomProject random(seed);
    testing::SpeakerComparisonProject project;
    speaker_reference::Input in;
    in.hypothesis = n;
    in.e[1] = random.speaker();
    in.e[2] = random.speaker();
    for (int field = 3; field <= 8; ++field) {
        in.e[field] = random.field();
    }
    speaker_reference::setLabels(in);

    Lines catalog;
    std::vector<Lines> codeFiles;
    // There are one to three data files, each with its own code file f<i>.tco, and their names go
    // into p.nam.
    const int entries = random.pick(1, 3);
    for (int i = 0; i < entries; ++i) {
        catalog.push_back("f" + std::to_string(i) + ".mp3");
        codeFiles.push_back(random.codeFile());
        project.dir.write("s/cod/f" + std::to_string(i) + ".tco", joined(codeFiles.back()));
    }
    project.dir.write("s/cod/p.nam", joined(catalog));

    project.enter(n, {in.e[1], in.e[2], in.e[3], in.e[4], in.e[5], in.e[6], in.e[7], in.e[8]});
    const std::string written = project.report();
    EXPECT_TRUE(project.run.ReportLines.empty());
    // With incomplete entries, no report is written, a single dialog text appears, and no
    // confirmation is counted.
    if (!speaker_reference::entriesComplete(in)) {
        EXPECT_EQ(written, "");
        EXPECT_EQ(project.dialogs.texts(), Lines{"Please, check the entries"});
        return false;
    }
    Lines expected = speaker_reference::heading(in);
    bool confirmed = false;
    // The expected report is the heading followed by one block per file in catalog order. Any
    // block whose last line differs from " 0 Confirmation/s" counts as confirmed.
    for (int i = 0; i < entries; ++i) {
        const Lines block = speaker_reference::fileBlock(in, catalog[static_cast<size_t>(i)],
                                                         codeFiles[static_cast<size_t>(i)]);
        expected.insert(expected.end(), block.begin(), block.end());
        confirmed = confirmed || block.back() != " 0 Confirmation/s";
    }
    EXPECT_EQ(written, joined(expected));
    EXPECT_TRUE(project.dialogs.shown().empty());
    return confirmed;
}

class SpeakerComparisonDifferential : public ::testing::TestWithParam<int> {};

TEST_P(SpeakerComparisonDifferential, ReportsWhatThePlainReadingFinds) {
    int confirmed = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // The parameter is at most 13, so seed × 100 + parameter is distinct for each pair; seed 3
        // under hypothesis 7 gives 307.
        confirmed += compare(GetParam(), seed * 100 + static_cast<unsigned>(GetParam())) ? 1 : 0;
    }
    // The projects are small enough that many runs find something to compare.
    if (GetParam() != 0) {
        // Hypothesis 0 chooses no fields, so only the others must confirm at least 5 of the 60
        // projects.
        EXPECT_GE(confirmed, 5);
    }
    RecordProperty("confirmed", confirmed);
}

// Range(0, 14) runs hypotheses 0 to 13, each named Hypothesis<n>.
INSTANTIATE_TEST_SUITE_P(Hypotheses, SpeakerComparisonDifferential, ::testing::Range(0, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Hypothesis" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace tirvo
