// One code replaced, deleted or joined by further codes in the lines of a code file, and
// the master entries edited to match.
#include <gtest/gtest.h>

#include "codesystem/code_backup_file.h"
#include "codesystem/codes_in_all_files.h"
#include "tests/codesystem/codesystem_fixture.h"

namespace tirvo {
namespace {

using testing::Lines;

// The backup path replaces only the final character of the code file's path with an underscore, so
// "talk 1.tco" becomes "talk 1.tc_" and the folder and the blank stay as they were.
TEST(CodesInAllFiles, ABackupIsTheCodeFileWithItsLastCharacterAnUnderscore) {
    EXPECT_EQ(CodeBackupFile::pathOf("/s/cod/talk 1.tco"), "/s/cod/talk 1.tc_");
}

TEST(CodesInAllFiles, OnlyTheExactCodeIsReplacedInPlace) {
    // A line changes only where its text after the ten position columns equals the code exactly.
    // "joy" differs in case and "Joy " has a trailing blank, so 2 of the 4 lines change, and the
    // returned count is 2.
    Lines lines{"   20   30Joy", "    1    2joy", "    3    4Joy ", "    5    6Joy"};
    EXPECT_EQ(replaceCode(lines, "Joy", "Delight"), 2);
    EXPECT_EQ(lines,
              (Lines{"   20   30Delight", "    1    2joy", "    3    4Joy ", "    5    6Delight"}));
}

TEST(CodesInAllFiles, ADeletedCodeGoesWithTheBlanksAroundItButNotInAnotherCase) {
    // Lines whose code trims to "Joy" go, and "joy" stays. With an empty code, both the line of
    // blanks and "    7    8" go, yet "    7    8" survives the first call.
    EXPECT_EQ(
        withoutCode({"    1    2Joy", "    3    4 Joy ", "    5    6joy", "    7    8"}, "Joy"),
        (Lines{"    5    6joy", "    7    8"}));
    EXPECT_EQ(withoutCode({"    1    2Joy", "    3    4  ", "    7    8"}, ""),
              (Lines{"    1    2Joy"}));
}

TEST(CodesInAllFiles, TheNewCodesEntryMovesToTheEndWithTheReplacementsAdded) {
    // The old and new entries both go, and one entry is appended at the end. Its count is the new
    // code's stored count plus the count passed in: 7 + 3 = 10. The old code's own stored count
    // (3, then 5) is not added.
    EXPECT_EQ(masterAfterReplacing({"Delight|7", "Joy|3", "Zeal|1"}, "Joy", "Delight", 3),
              (Lines{"Zeal|1", "Delight|10"}));
    EXPECT_EQ(masterAfterReplacing({"Joy|5", "Zeal|1"}, "Joy", "Delight", 3),
              (Lines{"Zeal|1", "Delight|3"}));
    // A count that is no number counts as 0.
    EXPECT_EQ(masterAfterReplacing({"Delight|x", "Joy|1"}, "Joy", "Delight", 1),
              (Lines{"Delight|1"}));
}

TEST(CodesInAllFiles, DeletingRemovesTheEntriesOfTheTrimmedCode) {
    // Entries whose code trims to "Joy" go, including " Joy |1", while "joy|2" stays. With an
    // empty code, "|2" and "odd", which has no bar, are both dropped.
    EXPECT_EQ(masterAfterDeleting({"Joy|3", " Joy |1", "joy|2", "Zeal|1"}, "Joy"),
              (Lines{"joy|2", "Zeal|1"}));
    EXPECT_EQ(masterAfterDeleting({"Joy|3", "|2", "odd", "Zeal|1"}, ""),
              (Lines{"Joy|3", "Zeal|1"}));
}

TEST(CodesInAllFiles, AddedCodesKeepTheirBlanksAndThePositionsOfTheBaseCode) {
    CodesAdder adder("Joy", {" Delight ", "Zeal"});
    Lines lines{"    1    2Joy", "    3    4Fear", "    1    2Joy"};
    // The callback fails the test, so it must not be called when a start holds few codings.
    const auto added = adder.addTo(lines, 1, [](const std::string&) { FAIL(); });
    // There are 2 matches and 2 added codes, so 4 lines are appended after the last line. Each
    // added line carries its match's two columns, and each added code reports 2 additions.
    EXPECT_EQ(added, (std::vector<long long>{2, 2}));
    EXPECT_EQ(lines,
              (Lines{"    1    2Joy", "    3    4Fear", "    1    2Joy", "    1    2 Delight ",
                     "    1    2Zeal", "    1    2 Delight ", "    1    2Zeal"}));
}

TEST(CodesInAllFiles, AnAddedCodeWithAnEntryHasTheBaseCountAddedToItUncut) {
    CodesAdder adder("Joy", {"Zeal", " Delight "});
    // Zeal already has an entry, so it gets 4 + 123456 = 123460. " Delight " has no entry, so it
    // gets 123456. Joy keeps its entry, and the result comes back sorted.
    EXPECT_EQ(adder.masterAfterAdding({"Joy|123456", "Zeal|4", "Fear|1"}),
              (Lines{" Delight |123456", "Fear|1", "Joy|123456", "Zeal|123460"}));
}

TEST(CodesInAllFiles, TooManyCodingsAtOneStartAreWarnedOf) {
    Lines lines{"    1    2Joy"};
    // These 37 further codings share the start "    1" with the match.
    for (int i = 0; i < 37; ++i) {
        lines.push_back("    1    2Zeal" + std::to_string(i));
    }
    lines.push_back("    5    6Fear");
    std::vector<std::string> warnings;
    CodesAdder adder("Joy", {"A", "B", "C"});
    adder.addTo(lines, 1, [&](const std::string& start) { warnings.push_back(start); });
    // Beside three added codes 37 codings may follow at one start: 40 follow the match,
    // then 39 and 38 the lines after it.
    EXPECT_EQ(warnings, (Lines(3, "    1")));
}

}  // namespace
}  // namespace tirvo
