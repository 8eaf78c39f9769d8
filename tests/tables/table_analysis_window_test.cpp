// The table analysis window: its checks, the definitions and projects it refuses, the save
// question, and the data table as the minimization reads it.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/handler_guard.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "minimization/table_file.h"
#include "tests/support/failing_file_system.h"
#include "tests/tables/table_analysis_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Adds nothing to the shared fixture: each test works through its project folder dir, the run
// state, the scripted dialogs, the starter and the window left in window.
class TableAnalysisWindow : public testing::TableAnalysisTest {};

TEST_F(TableAnalysisWindow, ShowsTheDefinitionsAndTheModeInItsCaption) {
    run.ProjectName = "Demo";
    Tf_taban& w = open(Tf_taban::kCodingsMode);
    EXPECT_EQ(w.Caption(), "Table analysis:  (Project: Demo) Codings");
    EXPECT_EQ(w.FileListBox1.Items(),
              (Lines{"gap.tta", "one.tta", "single.tta", "three.tta", "two.tta"}));
    EXPECT_EQ(w.Memo1.Lines(), (Lines{"Select a", "table:"}));
    EXPECT_TRUE(w.p_edit.visible());
    EXPECT_FALSE(w.progress.visible());
    EXPECT_FALSE(w.SG.visible());
    EXPECT_FALSE(w.HelpBtn.visible());
    choose("two.tta");
    EXPECT_EQ(w.Edit1.Text(), "two.tta");
    EXPECT_EQ(open(Tf_taban::kFrequencyMode).Caption(),
              "Table analysis:  (Project: Demo) Frequencies");
}

// Pressing OK with nothing chosen shows one message, then leaves Close as the only way out: OK
// hides, Cancel is renamed, and no report file is started.
TEST_F(TableAnalysisWindow, OkWithoutAChoiceLeavesOnlyClose) {
    Tf_taban& w = open(Tf_taban::kCodingsMode);
    w.OKBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[286]});
    EXPECT_FALSE(w.OKBtn.visible());
    EXPECT_EQ(w.CancelBtn.Caption(), "Close");
    EXPECT_TRUE(w.p_edit.visible());
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
    w.CancelBtn.click();
    EXPECT_TRUE(w.closing());
}

// Two cases with two messages: a definition removed after it was chosen is named as not found,
// while an empty list gets a message of its own, and neither writes a report.
TEST_F(TableAnalysisWindow, TellsOfAnEmptyListAndOfADefinitionGoneMeanwhile) {
    Tf_taban& w = open(Tf_taban::kCodingsMode);
    choose("one.tta");
    std::filesystem::remove(dir.at("s/cod/one.tta"));
    w.OKBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{"Table definition one.tta not found!"});

    // Only the .tta files go, so the other project files in s/cod stay for the later run.
    for (const auto& name : dir.entries("s/cod")) {
        if (name.ends_with(".tta")) {
            std::filesystem::remove(dir.at("s/cod/" + name));
        }
    }
    open(Tf_taban::kFrequencyMode).OKBtn.click();
    EXPECT_EQ(dialogs.texts().back(), MessageTexts[285]);
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
}

// One refused definition: the name ends the test name, the definition is the raw file text with
// its CR LF lines, and the reason is the text the message carries between its fixed start and end.
struct Refusal {
    const char* name;
    const char* definition;  // written as t.tta
    std::string reason;
};

class RefusedDefinition : public testing::TableAnalysisTest,
                          public ::testing::WithParamInterface<Refusal> {};

// Without a level-1 column or a row the table has no cells; the lines would otherwise be
// read past their end.
TEST_P(RefusedDefinition, IsNamedWithItsReasonAndNothingIsWritten) {
    dir.write("s/cod/t.tta", GetParam().definition);
    // Both modes read the definition the same way and refuse it with the same message.
    for (const int mode : {Tf_taban::kCodingsMode, Tf_taban::kFrequencyMode}) {
        analyse(mode, "t.tta");
        EXPECT_EQ(dialogs.texts().back(), "The table definition \"t.tta\" cannot be analysed:\r" +
                                              GetParam().reason + "\rNothing was written.");
        EXPECT_TRUE(window->p_edit.visible());
        EXPECT_FALSE(window->OKBtn.visible());
    }
    EXPECT_EQ(dir.entries("s/res"), Lines{});
    EXPECT_TRUE(starter.starts().empty());
}

// The first four lines count the codes of levels 1, 2 and 3 and the rows. FewerLinesThanAnnounced
// counts 2 + 0 + 0 + 2 = 4 codes but holds 3, which the message gives as 4 and 3;
// MoreColumnsThanLabels asks for 17 level-1 columns, one more than level 1 has places.
INSTANTIATE_TEST_SUITE_P(
    Definitions, RefusedDefinition,
    ::testing::Values(
        Refusal{"NoLevel1Column", "0\r\n0\r\n0\r\n1\r\njoy\r\n", OwnTexts::kTableHasNoColumn},
        Refusal{"NoLevel1ColumnButLevel3", "0\r\n0\r\n1\r\n1\r\n/old\r\njoy\r\n",
                OwnTexts::kTableHasNoColumn},
        Refusal{"NoRow", "2\r\n0\r\n0\r\n0\r\n/female\r\n/male\r\n", OwnTexts::kTableHasNoRow},
        Refusal{"CountsNoNumbers", "two\r\n0\r\n0\r\n1\r\n/female\r\njoy\r\n",
                OwnTexts::kTableCountsNoNumbers},
        Refusal{"FewerLinesThanAnnounced", "2\r\n0\r\n0\r\n2\r\n/female\r\n/male\r\njoy\r\n",
                OwnTexts::kTableLinesMismatch1 + "4" + OwnTexts::kTableLinesMismatch2 + "3" +
                    OwnTexts::kTableLinesMismatch3},
        Refusal{"MoreColumnsThanLabels",
                "17\r\n0\r\n0\r\n1\r\n/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n/f\r\n/g\r\n/h\r\n/i\r\n/j\r\n"
                "/k\r\n/l\r\n/m\r\n/n\r\n/o\r\n/p\r\n/q\r\njoy\r\n",
                OwnTexts::kTableTooManyColumns}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// The counts announce one column and one row, so reading stops after joy: the extra line and the
// blank one change neither the last report line nor the grid cell, both holding the count with a
// leading blank.
TEST_F(TableAnalysisWindow, ReadsNoLineAfterTheCodesTheCountsAnnounce) {
    dir.write("s/cod/t.tta", "1\r\n0\r\n0\r\n1\r\n/female\r\njoy\r\nnot read\r\n\r\n");
    analyse(Tf_taban::kFrequencyMode, "t.tta");
    EXPECT_EQ(run.ReportLines.back(), " 4");
    EXPECT_EQ(window->SG.Cells(1, 1), " 4");
}

// The catalog's first entry would be read though there is none.
TEST_F(TableAnalysisWindow, RefusesAnEmptyFileCatalogAndWritesNothing) {
    // The catalog exists but is empty; both modes stop with the same message before any result or
    // editor start.
    dir.write("s/cod/p.nam", "");
    for (const int mode : {Tf_taban::kCodingsMode, Tf_taban::kFrequencyMode}) {
        analyse(mode, "one.tta");
        EXPECT_EQ(dialogs.texts().back(), OwnTexts::kTableNoDataFiles);
    }
    EXPECT_EQ(dir.entries("s/res"), Lines{});
    EXPECT_TRUE(starter.starts().empty());
}

// A catalog that is not there is named in the message, and the result folder stays empty.
TEST_F(TableAnalysisWindow, TellsOfAMissingFileCatalog) {
    std::filesystem::remove(dir.at("s/cod/p.nam"));
    analyse(Tf_taban::kCodingsMode, "one.tta");
    EXPECT_EQ(dialogs.texts(), Lines{"File p.nam not found!"});
    EXPECT_EQ(dir.entries("s/res"), Lines{});
}

// Without the code file the click throws FileError instead of showing a dialog; the earlier report
// keeps its bytes, the progress panel is left showing, and the editor is never started.
TEST_F(TableAnalysisWindow, AMissingCodeFileStopsTheRunBeforeAnythingIsWritten) {
    dir.write("s/res/work.}}}", "earlier\r\n");
    std::filesystem::remove(dir.at("s/cod/c.tco"));
    open(Tf_taban::kCodingsMode);
    choose("one.tta");
    EXPECT_THROW(window->OKBtn.click(), FileError);
    EXPECT_EQ(report(), "earlier\r\n");
    EXPECT_TRUE(window->progress.visible());
    EXPECT_TRUE(starter.starts().empty());
}

// Each level has one progress line and the rows one more, each ending with the number of the last
// entry finished: for three.tta, 2 on each level and 2 rows. After a codings run of one.tta the
// two lines give 3 columns and 2 rows, and the panel is hidden.
TEST_F(TableAnalysisWindow, ShowsTheProgressOfTheLastCell) {
    analyse(Tf_taban::kFrequencyMode, "three.tta");
    EXPECT_EQ(window->progress.Lines(),
              (Lines{"level: 2 columns - finished 2", "level: 2 columns - finished 2",
                     "level: 2 columns - finished 2", "          2 rows   - finished 2"}));
    EXPECT_TRUE(window->HelpBtn.visible());
    window->HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{HelpTexts[42]});
    analyse(Tf_taban::kCodingsMode, "one.tta");
    EXPECT_EQ(window->progress.Lines(), (Lines{"3 columns - finished 3", "2 rows   - finished 2"}));
    EXPECT_FALSE(window->progress.visible());
}

// A three-level frequency run writes no report file and asks no save question; its counts still
// reach the grid and run.ReportLines.
TEST_F(TableAnalysisWindow, TheThreeLevelGridLeavesTheReportOfAnEarlierRun) {
    dir.write("s/res/work.}}}", "earlier\r\n");
    analyse(Tf_taban::kFrequencyMode, "three.tta");
    EXPECT_EQ(report(), "earlier\r\n");
    EXPECT_TRUE(dialogs.texts().empty());
    // The first count stands under the first level-3 label of the first column.
    EXPECT_EQ(window->SG.Cells(1, 2), " 1");
    EXPECT_EQ(window->SG.Cells(1, 3), " 3");
    EXPECT_EQ(run.ReportLines[run.ReportLines.size() - 16], " 3");
}

// Both No and a closed question leave only the report in the result folder, and the save question
// is the last dialog each time.
TEST_F(TableAnalysisWindow, OnlyYesSavesTheTable) {
    for (const Answer answer : {Answer::No, Answer::Closed}) {
        dialogs.answer(answer);
        analyse(Tf_taban::kFrequencyMode, "one.tta");
        EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
        EXPECT_EQ(dialogs.texts().back(), CaptionTexts[169]);
    }
    EXPECT_TRUE(starter.starts().empty());
}

// The earlier files differ in letter case from the names the save uses; the save replaces their
// contents and keeps their names, so no second file appears. After the save, run.ReportLines holds
// the lines of the data table.
TEST_F(TableAnalysisWindow, ReplacesTheFilesOfAnEarlierSave) {
    dir.write("s/res/one.txt", "old\r\n");
    dir.write("s/res/ONE_dt.csv", "old\r\n");
    dialogs.answer(Answer::Yes);
    analyse(Tf_taban::kFrequencyMode, "one.tta");
    EXPECT_EQ(dir.entries("s/res"), (Lines{"ONE_dt.csv", "one.txt", "work.}}}"}));
    EXPECT_EQ(dir.read("s/res/ONE_dt.csv"), expected("one_DT.csv"));
    EXPECT_EQ(run.ReportLines, files.readLines(dir.at("s/res/ONE_dt.csv")));
}

// The report, the result text and the data table are one save: a write that fails leaves
// each of them as it was before, whichever of them it is.
TEST_F(TableAnalysisWindow, AFailedWriteOfTheSaveLeavesAllThreeFilesAsTheyWere) {
    // A first run answered No gives the report of the counts, which each failed save below must
    // leave in the report file.
    dialogs.answer(Answer::No);
    analyse(Tf_taban::kFrequencyMode, "one.tta");
    const std::string counted = report();
    const auto contents = [this] {
        Lines found;
        for (const char* name : {"s/res/work.}}}", "s/res/one.txt", "s/res/one_DT.csv"}) {
            found.push_back(dir.exists(name) ? dir.read(name) : "-");
        }
        return found;
    };
    // Write 1 is the report of the counts, before the question; 2 to 4 are the save.
    for (const bool earlierSave : {false, true}) {
        for (int failing = 2; failing <= 4; ++failing) {
            SCOPED_TRACE(std::string(earlierSave ? "over" : "without") +
                         " an earlier save, write " + std::to_string(failing));
            for (const char* name : {"s/res/one.txt", "s/res/one_DT.csv"}) {
                files.remove(dir.at(name));
            }
            if (earlierSave) {
                dir.write("s/res/one.txt", "old\r\n");
                dir.write("s/res/one_DT.csv", "old;A\r\n");
            }
            const Lines before{counted, earlierSave ? "old\r\n" : "-",
                               earlierSave ? "old;A\r\n" : "-"};
            // A new window on a FileSystem that fails the write of the given number, counted from
            // 1 on this new disk.
            testing::FailingFileSystem disk;
            run.TaskCode = Tf_taban::kFrequencyMode;
            window = std::make_unique<Tf_taban>(run, dialogs, disk, starter);
            window->shown();
            choose("one.tta");
            dialogs.answer(Answer::Yes);
            disk.failWrite(failing);
            // The guard runs the click; its false and an error box as the last dialog show the
            // failed write came out as an error, while the three files must still hold what before
            // lists.
            const HandlerGuard guard(dialogs);
            EXPECT_FALSE(guard.run([&] { window->OKBtn.click(); }));
            EXPECT_EQ(dialogs.shown().back().kind, testing::ScriptedDialogs::Kind::ErrorBox);
            EXPECT_EQ(contents(), before);
        }
    }
}

// The reader takes every line after the first for a case, an empty one too.
TEST_F(TableAnalysisWindow, TheDataTableReadsBackAsItsCasesAlone) {
    // The reader gives cell(case, condition): one.tta yields three conditions, its columns, and
    // two cases, anger and joy, in that order.
    dialogs.answer(Answer::Yes);
    analyse(Tf_taban::kFrequencyMode, "one.tta");
    const TableCells cells = ReadTableFile(files, dir.at("s/res/one_DT.csv"));
    ASSERT_EQ(cells.conditionCount(), 3);
    ASSERT_EQ(cells.caseCount(), 2);
    Lines anger;
    Lines joy;
    for (int c = 0; c < 3; ++c) {
        anger.push_back(cells.cell(0, c));
        joy.push_back(cells.cell(1, c));
    }
    EXPECT_EQ(anger, (Lines{"3", "4", "3"}));
    EXPECT_EQ(joy, (Lines{"4", "4", "2"}));
}

// One column has no ";A;B" line to begin at.
TEST_F(TableAnalysisWindow, AOneColumnDataTableBeginsWithItsLetterLine) {
    // One column gives a letter line with the single letter A, then one line per row of label and
    // count.
    dialogs.answer(Answer::Yes);
    analyse(Tf_taban::kFrequencyMode, "single.tta");
    EXPECT_EQ(dir.read("s/res/single_DT.csv"), ";A\r\nanger;3\r\njoy;4\r\n");
    const TableCells cells = ReadTableFile(files, dir.at("s/res/single_DT.csv"));
    EXPECT_EQ(cells.conditionCount(), 1);
    EXPECT_EQ(cells.caseCount(), 2);
}

TEST_F(TableAnalysisWindow, RefusesToSaveARowCodeThatWouldMoveTheCounts) {
    dir.write("s/cod/t.tta", "2\r\n0\r\n0\r\n2\r\n/female\r\n/male\r\njoy\r\nsad;ness\r\n");
    dialogs.answer(Answer::Yes);
    analyse(Tf_taban::kFrequencyMode, "t.tta");
    EXPECT_EQ(dialogs.texts().back(), OwnTexts::kTableLine + "3" + OwnTexts::kTableTextBreaksLine1 +
                                          "sad;ness" + OwnTexts::kTableTextBreaksLine2);
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
}

// gap.tta gives no cells: the grid stays hidden, nothing is written, and the last report line is
// the blank one that closes the header, with no count after it.
TEST_F(TableAnalysisWindow, AShapeWithoutCellsReportsItsHeaderAlone) {
    analyse(Tf_taban::kFrequencyMode, "gap.tta");
    EXPECT_FALSE(window->SG.visible());
    EXPECT_EQ(dir.entries("s/res"), Lines{});
    EXPECT_EQ(run.ReportLines.back(), " ");
}

}  // namespace
}  // namespace tirvo
