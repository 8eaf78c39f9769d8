// The coding window's four file operations: the code file, the memo marks, the master code
// file and the list of codes.
#include <gtest/gtest.h>

#include "coding/coding_window.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using testing::TempDir;
using Lines = std::vector<std::string>;

// Builds a project "p" whose code folder is s/cod and whose catalog lists a.mp3, b.mp3 and
// talk.flac, then makes a.mp3 current, so the code file these tests read is s/cod/a.tco; the
// window is never shown here, so each test calls the file operations directly.
class CodingFilesTest : public ::testing::Test {
protected:
    // The window is built before SetUp runs, and the run values set here still take effect in
    // every test that follows.
    void SetUp() override {
        dir.makeFolder("s/cod");
        run.CodDir = dir.at("s/cod");
        run.ProjectName = "p";
        // talk.flac is in the catalog so the master-file test can check how a data file's
        // extension picks its code file name.
        dir.write("s/cod/p.nam", "a.mp3\r\nb.mp3\r\ntalk.flac\r\n");
        window.setCurrentFile("a.mp3");
    }
    // Fills the segment fields and the three code slots, then adds the coding; a slot holding "@"
    // counts as empty, since three "@" slots write nothing.
    void save(const std::string& from, const std::string& to, Lines codes) {
        window.evon.setText(from);
        window.ebis.setText(to);
        // Reads exactly three elements, so codes must hold at least three or the vector is read
        // out of range.
        for (size_t i = 0; i < 3; ++i) {
            window.CodeSlots[i] = codes[i];
        }
        // true adds the entered coding to the code file; the encoding test calls it with false to
        // only rewrite and sort what is already there.
        window.aktual_CS(true);
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    // Members are built in declaration order, so window comes last and every object passed to it
    // already exists when it is constructed.
    Tfaudioan window{run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>()};
};

TEST_F(CodingFilesTest, SavingWritesOneLinePerCodeLeavingOutANeighbourRepeated) {
    struct Case {
        Lines slots;
        const char* file;
    };
    // Traced: Anger, Anger, Joy gives two lines because the second Anger is dropped; Anger, @,
    // Anger keeps both; three Angers still give two lines, not one; blanks around a code and a bar
    // inside it are written as they stand; each position is right-aligned in five characters, so
    // "12" becomes "   12".
    const Case cases[] = {
        {{"Anger", "Anger", "Joy"}, "   12   34Anger\r\n   12   34Joy\r\n"},
        {{"Anger", "@", "Anger"}, "   12   34Anger\r\n   12   34Anger\r\n"},
        {{"Anger", "Anger", "Anger"}, "   12   34Anger\r\n   12   34Anger\r\n"},
        {{"@", "@", "@"}, ""},
        {{" Anger ", "a|b", "@"}, "   12   34 Anger \r\n   12   34a|b\r\n"},
    };
    for (const auto& c : cases) {
        // Each case starts from no code file, because a save adds to the lines already in the
        // file.
        files.remove(window.CodeFileName);
        save("12", "34", c.slots);
        // The first two slots are streamed so a failing case can be told apart.
        EXPECT_EQ(dir.read("s/cod/a.tco"), c.file) << c.slots[0] << "/" << c.slots[1];
    }
}

TEST_F(CodingFilesTest, KeepsTheCodeFileSortedAndShowsItInTheGrid) {
    save("40", "50", {"Joy", "@", "@"});
    save("5", "9", {"anger", "@", "@"});
    save("5", "9", {"Anger", "@", "@"});
    save("100", "120", {"Hope", "@", "@"});
    // Positions are padded to five characters, so text order matches number order and 100 sorts
    // after 40; at equal positions "Anger" comes before "anger", and both are kept as separate
    // lines.
    EXPECT_EQ(dir.read("s/cod/a.tco"),
              "    5    9Anger\r\n    5    9anger\r\n   40   50Joy\r\n  100  120Hope\r\n");
    // Five rows: the header plus one per code line; column 0 of each data row holds the memo mark,
    // a blank here.
    ASSERT_EQ(window.CG.RowCount(), 5);
    EXPECT_EQ(window.CG.Rows(4), (Lines{" ", "  100", "  120", "Hope"}));
}

TEST_F(CodingFilesTest, APositionAboveTheFieldIsRefusedAndNothingIsWritten) {
    // "100000" has six digits and cannot fit the five-character field, so exactly one message is
    // shown and no code file is created.
    save("99999", "100000", {"Anger", "@", "@"});
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kPositionTooLarge});
    EXPECT_FALSE(dir.exists("s/cod/a.tco"));
}

TEST_F(CodingFilesTest, RewritingWithoutAddingSortsAndKeepsTheEncoding) {
    // The length argument 8 keeps the embedded zero bytes, which a plain literal would cut off at
    // the first zero.
    dir.write("s/cod/a.tco", std::string("\xFF\xFE"
                                         "1\0\r\0\n\0",
                                         8));
    // With false nothing is added; the rewrite must return the same eight bytes.
    window.aktual_CS(false);
    EXPECT_EQ(dir.read("s/cod/a.tco"), std::string("\xFF\xFE"
                                                   "1\0\r\0\n\0",
                                                   8));
}

TEST_F(CodingFilesTest, RebuildsTheMasterCodeFileFromEveryCodeFile) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        const char* master;
    };
    // Each master line is a code and a count; the count is 1 for a line written twice in one file
    // but 2 for the same code on two different lines, so identical lines count once; letter case
    // keeps codes apart, and a bar inside a code stays before the count.
    const Case cases[] = {
        {"case apart", "    1    2anger\r\n", "    1    2Anger\r\n", "Anger|1\r\nanger|1\r\n"},
        {"a line twice", "    1    2Anger\r\n    1    2Anger\r\n", "", "Anger|1\r\n"},
        {"bar kept", "    1    2a|b\r\n", "    3    4a|b\r\n", "a|b|2\r\n"},
        {"gone code", "    1    2Joy\r\n", "", "Joy|1\r\n"},
    };
    // Both code files are rewritten in every case and the master file is rebuilt from scratch, so
    // codes from earlier cases vanish, as "gone code" shows.
    for (const auto& c : cases) {
        dir.write("s/cod/a.tco", c.a);
        dir.write("s/cod/b.tco", c.b);
        window.aktual_MC();
        EXPECT_EQ(dir.read("s/cod/p.tmc"), c.master) << c.name;
    }
    // None of the rebuilds shows any dialog.
    EXPECT_TRUE(dialogs.shown().empty());
    // talk.flac's code file would be talk.ftco: it does not exist and adds nothing.
    dir.write("s/cod/talk.tco", "    1    2Ignored\r\n");
    window.aktual_MC();
    // Joy comes from the a.tco of the last case; b.tco is empty by then.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "Joy|1\r\n");
    dir.write("s/cod/talk.ftco", "    1    2Talk\r\n");
    window.aktual_MC();
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "Joy|1\r\nTalk|1\r\n");
    // MasterLines holds the written lines without their line ends.
    EXPECT_EQ(window.MasterLines, (Lines{"Joy|1", "Talk|1"}));
}

// Two refusals, first with no code file present and then with no catalog; the old master file is
// left as it was after both.
TEST_F(CodingFilesTest, WithoutCodeFilesOrCatalogTheMasterFileStays) {
    dir.write("s/cod/p.tmc", "old|3\r\n");
    window.aktual_MC();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[17]});
    files.remove(dir.at("s/cod/p.nam"));
    window.aktual_MC();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[17], MessageTexts[5]}));
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "old|3\r\n");
}

TEST_F(CodingFilesTest, ReadsTheCodesOfTheMasterFileUpToTheirFirstBar) {
    // Only the text before the first bar becomes an item, so "a|b|1" gives "a".
    dir.write("s/cod/p.tmc", "Joy|2\r\na|b|1\r\nanger|4\r\nK\xE4se|1\r\n");
    window.MCeinlesen();
    // Items sort without regard to letter case, so "anger" and "a" come before "Joy".
    EXPECT_EQ(window.mcbox.Items(), (Lines{"a", "anger", "Joy", "K\xC3\xA4se"}));
    // MasterLines keeps every line, not only the distinct codes.
    EXPECT_EQ(window.MasterLines.size(), 4u);
}

TEST_F(CodingFilesTest, MarksTheRowsWhoseCodingHasAMemo) {
    // Gives a.mp3 two rows at 12-34: Anger in row 1 and Joy in row 2.
    save("12", "34", {"Anger", "Joy", "@"});
    // A memo marks a row only when file, start position and code all match; the Joy memo carries a
    // trailing blank and still marks the Joy row, while the other two lines differ in file or
    // position.
    dir.write("s/cod/p.tme",
              "a.mp3|a|   12|b|Joy |c|note@\r\nb.mp3|a|   12|b|Anger|c|other file@\r\n"
              "a.mp3|a|   13|b|Anger|c|other position@\r\n");
    window.aktual_SGME();
    EXPECT_EQ(window.CG.Cells(0, 1), " ");  // Anger
    EXPECT_EQ(window.CG.Cells(0, 2), "X");  // Joy
    // MemoLines keeps all three memo lines, including those that mark nothing.
    EXPECT_EQ(window.MemoLines.size(), 3u);
    save("1", "2", {"Hope", "@", "@"});  // a refill resets the marks
    // The refill writes a blank mark in every row even though the Joy memo still matches.
    EXPECT_EQ(window.CG.Cols(0), (Lines{"", " ", " ", " "}));
}

}  // namespace
}  // namespace tirvo
