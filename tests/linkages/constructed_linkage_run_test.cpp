// A whole run of GO: the grid taken over, the report opened, the sequence codes written back
// into the code files and the master code file.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_table.h"
#include "tests/linkages/constructed_linkage_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo::testing {
namespace {

using Col = Tf_licon;

// Adds a project with two code files and a master code file that already holds an SEQ entry, so
// each test can check both the new coding lines and the rewritten master entry.
class ConstructedWriteBackTest : public ConstructedLinkageTest {
protected:
    // The example of a single confirmation: anger from 120 to 250 and joy from 130 to 180.
    void SetUp() override {
        // Code lines are two right-aligned five-wide numbers, start and end, followed at once by
        // the code. "  120  250anger" is anger from 120 to 250.
        dir.write("s/cod/p.nam", "a.mp3\r\nb.txt\r\n");
        dir.write("s/cod/a.tco", "  120  250anger\r\n  130  180joy\r\n  400  500fear\r\n");
        dir.write("s/cod/b.tco", "   10   20fear\r\n");
        // Master lines are code|count. The stale "SEQ|7" shows whether GO replaces the entry or
        // adds to it.
        dir.write("s/cod/p.tmc", "SEQ|7\r\nanger|1\r\nfear|2\r\njoy|1\r\n");
    }
    // The answer is queued before the click because the question about adding sequence codes is
    // asked during GO.
    void go(const std::string& sequenceCode, Answer answer = Answer::Yes) {
        window->Edit3.userEdit(sequenceCode);
        dialogs.answer(answer);
        window->b_GO.click();
    }
};

TEST_F(ConstructedWriteBackTest, AConfirmationBecomesACodingOfTheSequenceCode) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    // The padded "  SEQ " must come back trimmed as "SEQ", both in the window field and in the
    // files.
    go("  SEQ ");
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[387]});
    EXPECT_TRUE(window->AddSeqCodes);
    EXPECT_EQ(window->SequenceCode, "SEQ");
    // The new line runs from anger's start, 120, to joy's end, 180. It is placed ahead of "  120
    // 250anger", so it goes in at its sorted position and not at the end.
    EXPECT_EQ(dir.read("s/cod/a.tco"),
              "  120  180SEQ\r\n  120  250anger\r\n  130  180joy\r\n  400  500fear\r\n");
    EXPECT_EQ(dir.read("s/cod/b.tco"), "   10   20fear\r\n");
    // The old entry of the code is replaced.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "anger|1\r\nfear|2\r\njoy|1\r\nSEQ|1\r\n");
    // A count of 1 is the single SEQ line now found across both code files.
    EXPECT_EQ(window->SeqCodeCount, 1);
    // After a successful write-back the window stays open.
    EXPECT_EQ(window->modalResult(), ModalResult::None);
}

TEST_F(ConstructedWriteBackTest, NoKeepsTheFilesAsTheyWere) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    // With No, neither the code file nor the master file changes, but the report is still written.
    go("SEQ", Answer::No);
    EXPECT_FALSE(window->AddSeqCodes);
    EXPECT_EQ(dir.read("s/cod/a.tco"), "  120  250anger\r\n  130  180joy\r\n  400  500fear\r\n");
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "SEQ|7\r\nanger|1\r\nfear|2\r\njoy|1\r\n");
    EXPECT_TRUE(reportWritten());
}

// On the second run the identical 120–180 line is already present, so nothing is added and the
// master count stays at 1 rather than 2.
TEST_F(ConstructedWriteBackTest, ASecondRunAddsNoLineAFileHoldsAlready) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    go("SEQ");
    const std::string once = dir.read("s/cod/a.tco");
    go("SEQ");
    EXPECT_EQ(dir.read("s/cod/a.tco"), once);
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "anger|1\r\nfear|2\r\njoy|1\r\nSEQ|1\r\n");
}

TEST_F(ConstructedWriteBackTest, TheMasterEntryCountsTheCodeInEveryCodeFile) {
    // b.tco holds the code from an earlier run and gets no new line.
    dir.write("s/cod/b.tco", "   10   20fear\r\n   10   20SEQ\r\n   30   40SEQ\r\n");
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    go("SEQ");
    EXPECT_EQ(dir.read("s/cod/b.tco"), "   10   20fear\r\n   10   20SEQ\r\n   30   40SEQ\r\n");
    // The count 3 is the one new line in a.tco plus the two SEQ lines b.tco already held.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "anger|1\r\nfear|2\r\njoy|1\r\nSEQ|3\r\n");
}

TEST_F(ConstructedWriteBackTest, EqualConfirmationsAddTheirLineOnce) {
    // The second joy line differs only by a trailing space. The report counts two confirmations,
    // but both give the same 120–180 span, so one SEQ line is written.
    dir.write("s/cod/a.tco", "  120  250anger\r\n  130  180joy\r\n  130  180joy \r\n");
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    go("SEQ");
    EXPECT_NE(report().find(" 2 Confirmation/s"), std::string::npos);
    EXPECT_EQ(dir.read("s/cod/a.tco"),
              "  120  180SEQ\r\n  120  250anger\r\n  130  180joy\r\n  130  180joy \r\n");
}

TEST_F(ConstructedWriteBackTest, AFailedWriteChangesNoFile) {
    // Here b.tco also confirms anger with joy, so GO has to write to both code files.
    dir.write("s/cod/b.tco", "   10   20anger\r\n   15   20joy\r\n");
    FailingFileSystem failing;
    failing.failWritesTo(dir.at("s/cod/b.tco"));
    // The window is rebuilt on the failing file system and opened with Button1, the same way
    // open() does.
    window = std::make_unique<Tf_licon>(run, dialogs, failing, starter);
    window->shown();
    window->Button1.click();
    construct({" AND", " AND"}, {"anger", "joy"});
    EXPECT_THROW(go("SEQ"), FileError);
    // a.tco is unchanged even though it is listed before b.tco. The write-back is all or nothing
    // when any target fails.
    EXPECT_EQ(dir.read("s/cod/a.tco"), "  120  250anger\r\n  130  180joy\r\n  400  500fear\r\n");
    EXPECT_EQ(dir.read("s/cod/b.tco"), "   10   20anger\r\n   15   20joy\r\n");
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "SEQ|7\r\nanger|1\r\nfear|2\r\njoy|1\r\n");
    // After the throw, no report lines are left behind and the editor is never started.
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(starter.starts().empty());
}

// With no sequence code typed, GO asks nothing. It only writes the report and starts the editor
// once on s/res/work.}}}.
TEST_F(ConstructedLinkageTest, TheReportOpensInTheEditorAndReportLinesAreLeftEmpty) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    window->b_GO.click();
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, std::vector<std::string>{dir.at("s/res/work.}}}")});
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_FALSE(window->PB1.visible());
    // The progress bar finishes at 100 and is hidden again.
    EXPECT_EQ(window->PB1.Position(), 100);
    EXPECT_EQ(window->modalResult(), ModalResult::None);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConstructedLinkageTest, TheRowsAreTakenInGridOrderAndTheRestEmptied) {
    open();
    // Rows: 1 AND anger, 2 AND joy, 3 empty, 4 OR fear, 5 AND coping. Row 5 is then cleared,
    // leaving fear as the only row after the gap.
    construct({" AND", " AND", "", " OR", " AND"}, {"anger", "joy", "", "fear", "coping"});
    window->SG.setCells(Col::kCodeCol, 3, "");
    window->SG.setCells(Col::kOperatorCol, 5, "");
    window->SG.setCells(Col::kCodeCol, 5, "");
    window->b_GO.click();
    const std::string first = report();
    // GO moves the filled rows up in grid order: fear goes from row 4 to row 3, and rows 4 and 5
    // are emptied.
    EXPECT_EQ(cell(Col::kOperatorCol, 3), " OR");
    EXPECT_EQ(cell(Col::kCodeCol, 3), "fear");
    for (int row = 4; row <= 5; ++row) {
        EXPECT_EQ(cell(Col::kOperatorCol, row), "");
        EXPECT_EQ(cell(Col::kCodeCol, row), "");
    }
    window->b_GO.click();
    // A second GO on the compacted grid gives the same report.
    EXPECT_EQ(report(), first);
    // In the report, fear is the last linkage line before the ==== rule.
    EXPECT_NE(first.find("  OR fear\r\n ===="), std::string::npos);
}

TEST_F(ConstructedLinkageTest, TheHeaderKeepsTheDistanceThatASpeakerCodeSetsToNone) {
    open();
    construct({" AND", " AND"}, {"/$Anna", "joy"});
    window->b_GO.click();
    // The header still shows the typed distance of 30 even though a speaker code makes the run use
    // none.
    EXPECT_NE(report().find(" Linkage construction: Dist. 30\r\n"), std::string::npos);
    // joy at 70 starts 10 after Anna's segment ends: only within a distance.
    EXPECT_EQ(report().find("   70 -    80: joy"), std::string::npos);
    EXPECT_NE(report().find("   15 -    40: joy"), std::string::npos);
}

}  // namespace
}  // namespace tirvo::testing

namespace tirvo::testing {
namespace {

TEST_F(ConstructedLinkageTest, TheLargestDistanceReachesEveryLaterCoding) {
    open();
    construct({" AND", " AND"}, {"anger", "fear"});
    // 2147483647 is the largest 32-bit int, so the distance must still reach every later coding at
    // that limit.
    window->Edit1.userEdit("2147483647");
    window->b_GO.click();
    // anger at 10 and 45 in a.mp3, fear at 30 and 120: three pairs; at 8 in b.txt, fear at 12.
    EXPECT_NE(report().find(" 3 Confirmation/s\r\n"), std::string::npos);
    EXPECT_NE(report().find(" 1 Confirmation/s\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tirvo::testing
