// The table definition file and the rule of which codes a level takes.
#include "tables/table_definition.h"

#include <gtest/gtest.h>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Two level-1 codes, one on level 2, none on level 3, and three rows, one of them twice: a
// duplicate row is kept.
TableDefinition twoLevels() {
    TableDefinition definition;
    definition.columns[0] = {"/$Anna", "/female"};
    definition.columns[1] = {"/young"};
    definition.rows = {"Anger", "Joy", "Joy"};
    return definition;
}

// lines() writes the four counts, then the codes of levels 1 to 3, then the rows. Empty gives four
// zeros; a full definition has kPlaces codes per level, 16, 6 and 6, so 4 + 28 = 32 lines, and
// parsing them gives it back.
TEST(TableDefinition, LinesAreTheCountsThenEachLevelThenTheRows) {
    EXPECT_EQ(twoLevels().lines(),
              (Lines{"2", "1", "0", "3", "/$Anna", "/female", "/young", "Anger", "Joy", "Joy"}));
    EXPECT_EQ(TableDefinition{}.lines(), (Lines{"0", "0", "0", "0"}));
    TableDefinition full;
    for (size_t level = 0; level < full.columns.size(); ++level) {
        full.columns[level].assign(static_cast<size_t>(TableDefinition::kPlaces[level]), "/x");
    }
    const Lines lines = full.lines();
    ASSERT_EQ(lines.size(), 4u + 16 + 6 + 6);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), (Lines{"16", "6", "6", "0"}));
    EXPECT_EQ(parseTableDefinition(lines).definition, full);
}

TEST(TableDefinition, TheLinesOfADefinitionGiveItBack) {
    const ParsedTableDefinition parsed = parseTableDefinition(twoLevels().lines());
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.definition, twoLevels());
}

// Counts accept leading blanks and a plus sign; codes and rows are taken as written, blanks and an
// empty row included.
TEST(TableDefinition, CodesStandAsWrittenAndCountsMayHaveBlanksBefore) {
    const ParsedTableDefinition parsed = parseTableDefinition({" 1", "0", "0", "+1", " /a b ", ""});
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.definition.columns[0], Lines{" /a b "});
    EXPECT_EQ(parsed.definition.rows, Lines{""});
}

// Each refusal gives an empty definition. Counts must be four whole numbers without trailing
// blanks, not negative and within int; 17 level-1 or 7 level-2 or level-3 codes are too many. The
// mismatch names the announced then the found number of lines: 2 + 0 + 0 + 1 = 3 against 2.
TEST(TableDefinition, RefusesLinesThatAreNoDefinition) {
    const std::string mismatch = OwnTexts::kTableLinesMismatch1 + "3" +
                                 OwnTexts::kTableLinesMismatch2 + "2" +
                                 OwnTexts::kTableLinesMismatch3;
    const struct {
        Lines lines;
        std::string problem;
    } cases[] = {
        {{}, OwnTexts::kTableCountsNoNumbers},
        {{"1", "0", "0"}, OwnTexts::kTableCountsNoNumbers},
        {{"x", "0", "0", "0"}, OwnTexts::kTableCountsNoNumbers},
        {{"1", "0", "0", "1 "}, OwnTexts::kTableCountsNoNumbers},
        {{"1", "", "0", "1"}, OwnTexts::kTableCountsNoNumbers},
        {{"-1", "0", "0", "0"}, OwnTexts::kTableCountsNoNumbers},
        {{"1", "0", "0", "99999999999"}, OwnTexts::kTableCountsNoNumbers},
        {{"17", "0", "0", "0"}, OwnTexts::kTableTooManyColumns},
        {{"1", "7", "0", "0"}, OwnTexts::kTableTooManyColumns},
        {{"1", "0", "7", "0"}, OwnTexts::kTableTooManyColumns},
        {{"2", "0", "0", "1", "/a", "/b"}, mismatch},
        {{"1", "0", "0", "0", "/a", "Joy"},
         OwnTexts::kTableLinesMismatch1 + "1" + OwnTexts::kTableLinesMismatch2 + "2" +
             OwnTexts::kTableLinesMismatch3},
        {{"0", "0", "0", "2147483647"},
         OwnTexts::kTableLinesMismatch1 + "2147483647" + OwnTexts::kTableLinesMismatch2 + "0" +
             OwnTexts::kTableLinesMismatch3},
    };
    for (const auto& c : cases) {
        const ParsedTableDefinition parsed = parseTableDefinition(c.lines);
        EXPECT_EQ(parsed.problem, c.problem) << ::testing::PrintToString(c.lines);
        EXPECT_EQ(parsed.definition, TableDefinition{}) << ::testing::PrintToString(c.lines);
    }
}

// An existing file whose name differs only in letter case is overwritten under its own name, its
// byte-order mark and old line gone.
TEST(TableDefinition, IsWrittenAsAFreshUtf8FileWithCrLf) {
    testing::TempDir dir;
    dir.write("T.tta", "\xef\xbb\xbfold\r\n");
    const FileSystem files;
    writeTableDefinition(files, tableDefinitionPath(dir.path(), "t.tta"), twoLevels());
    EXPECT_EQ(dir.entries(), Lines{"T.tta"});
    EXPECT_EQ(dir.read("T.tta"),
              "2\r\n1\r\n0\r\n3\r\n/$Anna\r\n/female\r\n/young\r\nAnger\r\nJoy\r\nJoy\r\n");
}

// columnCodeRefusal returns an empty text for an accepted code, else the message. A code must
// start with a slash; a slash followed by $ marks a speaker code, taken on level 1 only, so a
// blank between them or before the slash changes the verdict.
TEST(TableDefinition, SpeakerCodesStandOnLevelOneOnlyAndEveryLevelWantsASlash) {
    const std::string ok;
    const std::string& speaker = MessageTexts[338];
    const std::string& noProfile = MessageTexts[354];
    const struct {
        const char* code;
        std::string level1, level2, level3;
    } cases[] = {
        {"/$Anna", ok, speaker, speaker},
        {"/$", ok, speaker, speaker},
        {"/female", ok, ok, ok},
        {"/", ok, ok, ok},
        {"/ $x", ok, ok, ok},
        {"Anger", noProfile, noProfile, noProfile},
        {"$/x", noProfile, noProfile, noProfile},
        {" /x", noProfile, noProfile, noProfile},
        {"", noProfile, noProfile, noProfile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(columnCodeRefusal(1, c.code), c.level1) << c.code;
        EXPECT_EQ(columnCodeRefusal(2, c.code), c.level2) << c.code;
        EXPECT_EQ(columnCodeRefusal(3, c.code), c.level3) << c.code;
    }
}

}  // namespace
}  // namespace tirvo
