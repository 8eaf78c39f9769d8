// Linkages of four and five rows: a golden report for every operator pattern, the anchors of
// the windows, and the patterns no search defines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/own_texts.h"
#include "linkages/constructed_linkage.h"
#include "tests/linkages/constructed_linkage_fixture.h"

namespace tirvo::testing {
namespace {

// Expands the letters of rows 2 on: "AOA" gives {AND, AND, OR, AND}. Any letter other than A or O
// becomes NOT.
std::vector<std::string> operatorsOf(const std::string& letters) {
    std::vector<std::string> operators{" AND"};
    for (const char letter : letters) {
        operators.push_back(letter == 'A' ? " AND" : letter == 'O' ? " OR" : " NOT");
    }
    return operators;
}

class PatternReportTest : public ConstructedLinkageTest,
                          public ::testing::WithParamInterface<const char*> {};

// Runs GO on the patterns project with codes a to e, one per row, leaving the distance as the
// window opens it. Any dialog fails the test and prints its first text.
TEST_P(PatternReportTest, IsTheExpectedReport) {
    const std::string letters = GetParam();
    useProject("patterns");
    open();
    const std::vector<std::string> codes{"a", "b", "c", "d", "e"};
    construct(operatorsOf(letters),
              std::vector<std::string>(codes.begin(), codes.begin() + 1 + letters.size()));
    window->b_GO.click();
    ASSERT_TRUE(dialogs.shown().empty()) << dialogs.texts().front();
    const std::string name = letters + ".txt";
    // TIRVO_UPDATE_GOLDEN=1 writes the reports afresh, to be read before they are committed.
    if (std::getenv("TIRVO_UPDATE_GOLDEN") != nullptr) {
        // The temporary stream is closed before expected() reads the file, so in this mode the
        // comparison reads back what was just written.
        std::ofstream(std::string(TIRVO_TEST_DATA_DIR) + "/patterns/expected/" + name,
                      std::ios::binary)
            << report();
    }
    EXPECT_EQ(report(), expected(name, "patterns"));
}

INSTANTIATE_TEST_SUITE_P(FourRows, PatternReportTest,
                         ::testing::Values("AAA", "OAA", "AOA", "AAO", "OOA", "AOO"));
INSTANTIATE_TEST_SUITE_P(FiveRows, PatternReportTest,
                         ::testing::Values("AAAA", "OAAA", "AOAA", "AAOA", "AAAO", "OOAA", "AOOA",
                                           "AAOO", "OAOA", "AOAO", "OOOA", "AOOO"));
// Five rows ending in NOT; patternKey files these under "6".
INSTANTIATE_TEST_SUITE_P(FiveRowsLastNot, PatternReportTest,
                         ::testing::Values("AAAN", "OAAN", "AOAN", "AAON", "OOAN", "AOON", "OAON",
                                           "OOON", "AANN", "OANN", "OONN"));

class UndefinedPatternTest : public ConstructedLinkageTest,
                             public ::testing::WithParamInterface<const char*> {};

// A pattern outside the table must show exactly one dialog starting with the first refusal text
// and set ConstructionError to 1. It must write no report and leave x.tco as it was, even with a
// sequence code entered.
TEST_P(UndefinedPatternTest, IsRefusedAndNothingIsWritten) {
    const std::string letters = GetParam();
    useProject("patterns");
    open();
    const std::vector<std::string> codes{"a", "b", "c", "d", "e"};
    construct(operatorsOf(letters),
              std::vector<std::string>(codes.begin(), codes.begin() + 1 + letters.size()));
    window->Edit3.userEdit("SEQ");
    const std::string before = dir.read("s/cod/x.tco");
    window->b_GO.click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // rfind from position 0 returns 0 only when the text starts with that prefix.
    EXPECT_EQ(dialogs.texts()[0].rfind(OwnTexts::kLinkageUndefinedPattern1, 0), 0u);
    EXPECT_EQ(window->ConstructionError, 1);
    EXPECT_FALSE(reportWritten());
    EXPECT_EQ(dir.read("s/cod/x.tco"), before);
}

INSTANTIATE_TEST_SUITE_P(Patterns, UndefinedPatternTest,
                         ::testing::Values("NAA", "ANA", "AAN", "OAO", "OOO", "NAAA", "AANA",
                                           "OAAO", "OAOO", "OOAO", "OOOO", "NAAN", "ANAN", "AONN"));

TEST_F(ConstructedLinkageTest, TheRefusalNamesTheOperators) {
    useProject("patterns");
    open();
    construct(operatorsOf("ONA"), {"a", "b", "c", "d"});
    window->b_GO.click();
    // The refusal joins the row count and the operators of rows 2 on without their leading blanks:
    // "ONA" gives 4 and "OR NOT AND".
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{OwnTexts::kLinkageUndefinedPattern1 + "4" +
                                       OwnTexts::kLinkageUndefinedPattern2 + "OR NOT AND" +
                                       OwnTexts::kLinkageUndefinedPattern3});
}

// Calls the engine without a window, with codes a to e cut to the row count, distance 30 and
// sequence code "S".
LinkageFindings search(const std::string& letters, const std::vector<std::string>& lines) {
    ConstructedLinkage linkage;
    linkage.operators = operatorsOf(letters);
    linkage.codes = {"a", "b", "c", "d", "e"};
    linkage.codes.resize(linkage.operators.size());
    linkage.distance = 30;
    linkage.sequenceCode = "S";
    const ParsedCodeFile file(lines);
    LinkageFindings findings;
    findConfirmations(linkage, file, findings);
    return findings;
}

TEST(LinkagePatternAnchors, AfterAnOrGroupTheWindowEndsAtThePreviousGroupsCoding) {
    // a 100-120, b 110-150, d 170-190: d starts before 150 + 30, not before 120 + 30.
    const std::vector<std::string> lines{"  100  120a", "  110  150b", "  170  190d"};
    const LinkageFindings withOr = search("AAO", lines);
    EXPECT_EQ(withOr.confirmations, 1);
    EXPECT_EQ(withOr.sequenceLines, std::vector<std::string>{"  100  190S"});
    // The last line is indented by the width of "  100-  120: a" plus one, 15 blanks. It then
    // holds row 3's operator and d, the code of the OR group that matched.
    EXPECT_EQ(withOr.report.back(), std::string(15, ' ') + " AND   170-  190: d");
    // With single rows only, every window ends at 150, and c at 170 is never taken.
    const LinkageFindings single =
        search("AAA", {"  100  120a", "  110  150b", "  170  190c", "  115  116d"});
    EXPECT_EQ(single.confirmations, 0);
}

TEST(LinkagePatternAnchors, TheBoundsOfAWindowAreIncluded) {
    const std::vector<std::string> inside{"  100  120a", "  100  101b", "  150  151c",
                                          "  120  121d"};
    // b starts at a's start, 100, and c at 120 + 30 = 150; both bounds count, so there is one
    // confirmation.
    EXPECT_EQ(search("AAA", inside).confirmations, 1);
    const std::vector<std::string> before{"  100  120a", "   99  130b", "  150  151c",
                                          "  120  121d"};
    // b at 99 starts before a, so no combination holds.
    EXPECT_EQ(search("AAA", before).confirmations, 0);
}

TEST(LinkagePatternNot, ExcludesOnlyWhenEveryNotCodeStartsInTheFirstWindow) {
    // a at 100-120 with b, c and d inside its window; with AAAN the NOT row is row 5, code e.
    const std::vector<std::string> base{"  100  120a", "  105  110b", "  106  110c", "  107  110d"};
    // No coding of e: every combination is a confirmation.
    EXPECT_EQ(search("AAAN", base).confirmations, 1);
    auto with = [&base](std::vector<std::string> more) {
        more.insert(more.begin(), base.begin(), base.end());
        return more;
    };
    // e at 140 starts within 100 to 150, so the only combination is excluded.
    EXPECT_EQ(search("AAAN", with({"  140  150e"})).confirmations, 0);
    // One that starts before the window excludes nothing, however far it reaches.
    EXPECT_EQ(search("AAAN", with({"   99  150e"})).confirmations, 1);
    // With two NOT rows only both codes together exclude.
    const std::vector<std::string> three{"  100  120a", "  105  110b", "  106  110c",
                                         "  140  150e"};
    // Of the NOT codes d and e only e is present, so nothing is excluded.
    EXPECT_EQ(search("AANN", three).confirmations, 1);
    std::vector<std::string> both = three;
    both.push_back("  101  102d");
    EXPECT_EQ(search("AANN", both).confirmations, 0);
}

TEST(LinkagePatternSequence, TenConfirmationsOfOneFirstCodingRepeatItsLine) {
    // Ten codings of b start at 100 to 109. Each one with c and d makes a confirmation, and each
    // repeats the line of a.
    std::vector<std::string> lines{"  100  120a", "  101  102c", "  101  103d"};
    for (int i = 0; i < 10; ++i) {
        lines.push_back("  10" + std::to_string(i) + "  130b");
    }
    const LinkageFindings found = search("AAA", lines);
    EXPECT_EQ(found.confirmations, 10);
    EXPECT_EQ(found.sequenceLines.size(), 10u);
    size_t firstLines = 0;
    for (const auto& line : found.report) {
        firstLines += line == "  100-  120: a" ? 1 : 0;
    }
    EXPECT_EQ(firstLines, 10u);
}

}  // namespace
}  // namespace tirvo::testing
