// The retrieval window: its modes, the catalog choice, the speaker list, and the run over
// the data files that all modes share.
#include "retrieval/retrieval_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "retrieval/distance_dialog.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/retrieval_modes.h"
#include "tests/retrieval/retrieval_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Kind = testing::ScriptedDialogs::Kind;

// Tests drive the retrieval window Tf_retc as a user would, through its controls, against the
// fixture's project folder, then check captions, what shows, the messages given, the files under
// s/res and the editor starts. Most tests get a window from the fixture's open(mode) and pick a
// catalog with chooseCatalog. Clicking b_ok then runs the mode over the data files the file
// catalog lists, writes the report to s/res/work.}}} and hands it to the recording starter.
// runThrough makes the same whole run through a FileSystem the test supplies, so that its writes
// can be watched.
class RetrievalWindowTest : public testing::RetrievalProjectTest {
protected:
    // A whole run of the mode with emotions.cco, the files read and written through files;
    // the distance dialog closed with its preselected distance.
    void runThrough(const FileSystem& files, int mode) {
        // TaskCode picks the mode and is set before the window is built, the same order
        // ReplacesACaptionTheOpenerSet keeps.
        run.TaskCode = mode;
        // Any modal window that opens is answered with its OKBtn; in the distance dialog of mode
        // 24 this keeps the preselected distance.
        host.onShow = [](Window& dialog) { dialog.control<Button>("OKBtn").click(); };
        Tf_retc w(run, dialogs, host, files, starter);
        // The catalog filter, the text a freshly opened window shows in Edit1.
        w.Edit1.setText("*.cco");
        w.shown();
        // The click picks emotions.cco as a user would, which fills the code list before OK.
        w.FileListBox1.userClick(w.FileListBox1.indexOf("emotions.cco"));
        // OK runs the mode over every data file the catalog lists, and every read and write goes
        // through files.
        w.b_ok.click();
    }
};

// Mode 10 opens on its selection panels: the catalog list is filtered to *.cco and the code list
// is empty, the gauge, speaker list, LB and SG are hidden, and no message is shown.
TEST_F(RetrievalWindowTest, ShowsTheParticularCodesModeWithItsTexts) {
    Tf_retc& w = open(10);
    EXPECT_EQ(w.Caption(), "Retrieval: Particular code/s");
    EXPECT_EQ(w.CheckBox1.Caption(), CaptionTexts[107]);
    EXPECT_EQ(w.CheckBox2.Caption(), CaptionTexts[108]);
    EXPECT_EQ(w.Label1.Caption(), CaptionTexts[86]);
    EXPECT_EQ(w.Label3.Caption(), CaptionTexts[112]);
    EXPECT_EQ(w.b_ok.Caption(), CaptionTexts[14]);
    EXPECT_EQ(w.b_cancel.Caption(), CaptionTexts[13]);
    EXPECT_EQ(w.b_help.Caption(), CaptionTexts[20]);
    EXPECT_EQ(w.FileListBox1.Items(), Lines{"emotions.cco"});
    EXPECT_EQ(w.Edit1.Text(), "*.cco");
    EXPECT_TRUE(w.ListBox1.Items().empty());
    EXPECT_TRUE(w.p_select.visible());
    EXPECT_TRUE(w.Panel2.visible());
    EXPECT_FALSE(w.p_gauge.visible());
    EXPECT_FALSE(w.vifi.visible());
    EXPECT_FALSE(w.LB.visible());
    EXPECT_FALSE(w.SG.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RetrievalWindowTest, EveryModeIsNamedInTheCaptionAsItsMenuEntry) {
    const std::pair<int, std::string> cases[] = {
        {10, "Retrieval: Particular code/s"},
        {20, "Retrieval: Subordinated codes"},
        {21, "Retrieval: Superordinated codes"},
        {22, "Retrieval: Overlapping codes"},
        {23, "Retrieval: Multiple codes"},
        {24, "Retrieval: Code sequences"},
        {30, "Retrieval: NOT used"},
        {40, "Retrieval: Count codes"},
    };
    // Each mode gets a window of its own; the streamed mode names the case that failed.
    for (const auto& [mode, caption] : cases) {
        EXPECT_EQ(open(mode).Caption(), caption) << mode;
    }
}

// Mode 22 shows the speaker option unticked and hides CheckBox2.
TEST_F(RetrievalWindowTest, OtherModesShowTheSpeakerOptionUnticked) {
    Tf_retc& w = open(22);
    EXPECT_TRUE(w.CheckBox1.visible());
    EXPECT_FALSE(w.CheckBox1.Checked());
    EXPECT_FALSE(w.CheckBox2.visible());
}

// Mode 40 shows CheckBox2 ticked from the start, where mode 22 hides it.
TEST_F(RetrievalWindowTest, TheFrequencyModeShowsMissingDataTicked) {
    Tf_retc& w = open(40);
    EXPECT_TRUE(w.CheckBox2.visible());
    EXPECT_TRUE(w.CheckBox2.Checked());
}

// A caption set between construction and shown() is replaced by the mode's own caption.
TEST_F(RetrievalWindowTest, ReplacesACaptionTheOpenerSet) {
    run.TaskCode = 21;
    Tf_retc w(run, dialogs, host, files, starter);
    w.setCaption("set before");
    w.shown();
    EXPECT_EQ(w.Caption(), "Retrieval: Superordinated codes");
}

// With the only catalog removed, opening gives one message, and the window stays open. A later
// click on the empty list fills no codes and leaves the filter text as it was.
TEST_F(RetrievalWindowTest, SaysSoWhenThereIsNoCatalog) {
    std::filesystem::remove(dir.at("s/cod/emotions.cco"));
    Tf_retc& w = open(10);
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[253]});
    EXPECT_FALSE(w.closing());
    w.FileListBox1.click();
    EXPECT_TRUE(w.ListBox1.Items().empty());
    EXPECT_EQ(w.Edit1.Text(), "*.cco");
}

TEST_F(RetrievalWindowTest, ListsTheCodesOfTheChosenCatalogAsTheyStand) {
    // Catalog lines are listed as read, with blank and duplicate lines kept; the one non-ASCII
    // byte comes out as a two-byte sequence.
    dir.write("s/cod/two.dots.cco", "Joy\r\n\r\nJoy\r\n\xc4rger\r\n");
    Tf_retc& w = open(10);
    chooseCatalog("two.dots.cco");
    EXPECT_EQ(w.Edit1.Text(), "two.dots.cco");
    // The base name stops at the first dot, so two.dots.cco gives two; the count later names its
    // files after it.
    EXPECT_EQ(w.catalogBaseName(), "two");
    EXPECT_EQ(w.ListBox1.Items(), (Lines{"Joy", "", "Joy", "\xc3\x84rger"}));
    chooseCatalog("emotions.cco");
    // Choosing again replaces the list, and the spaces around Fear are kept.
    EXPECT_EQ(w.ListBox1.Items(), (Lines{"Joy", "Anger", " Fear ", "/$Ann", "Unused"}));
    EXPECT_EQ(w.catalogBaseName(), "emotions");
}

// An empty catalog file is not an error: it gives no codes and no message.
TEST_F(RetrievalWindowTest, AnEmptyCatalogGivesAnEmptyCodeList) {
    dir.write("s/cod/empty.cco", "");
    Tf_retc& w = open(10);
    chooseCatalog("empty.cco");
    EXPECT_TRUE(w.ListBox1.Items().empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

// A single click and a double click on a code both empty the code list and deselect the catalog,
// so the catalog has to be chosen again to see codes.
TEST_F(RetrievalWindowTest, AClickOnACodeDiscardsTheCatalogChoice) {
    Tf_retc& w = open(10);
    chooseCatalog("emotions.cco");
    w.ListBox1.userClick(1);
    EXPECT_TRUE(w.ListBox1.Items().empty());
    EXPECT_EQ(w.FileListBox1.SelCount(), 0);
    chooseCatalog("emotions.cco");
    w.ListBox1.userSelect(std::vector<int>{2});
    w.ListBox1.doubleClick();
    EXPECT_TRUE(w.ListBox1.Items().empty());
}

// With the list emptied by the click, OK still runs. Each of the three data files gets its
// heading, a line of dashes as long as the heading, and 0 finding(s).
TEST_F(RetrievalWindowTest, OkAfterTheCodeListWasEmptiedWorksOnNoCode) {
    Tf_retc& w = open(10);
    chooseCatalog("emotions.cco");
    w.ListBox1.userClick(0);
    w.b_ok.click();
    EXPECT_EQ(dir.read("s/res/work.}}}"),
              " Retrieval of particular codes in >>Interview1.MP3<<\r\n"
              " ---------------------------------------------------\r\n"
              " 0 finding(s)\r\n  \r\n"
              " Retrieval of particular codes in >>b.mp3<<\r\n"
              " ------------------------------------------\r\n"
              " 0 finding(s)\r\n  \r\n"
              " Retrieval of particular codes in >>notes.txt<<\r\n"
              " ----------------------------------------------\r\n"
              " 0 finding(s)\r\n  \r\n");
}

// Help, asked for while the selection panel shows, gives HelpTexts[40].
TEST_F(RetrievalWindowTest, HelpExplainsTheCatalogListWhileItShows) {
    Tf_retc& w = open(10);
    w.b_help.click();
    EXPECT_EQ(dialogs.texts(), Lines{HelpTexts[40]});
}

// Cancel closes without running, so no report file comes into being.
TEST_F(RetrievalWindowTest, CancelCloses) {
    Tf_retc& w = open(10);
    w.b_cancel.click();
    EXPECT_TRUE(w.closing());
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
}

// Speaker codes are code texts, from character 11 on, that begin with /$. A leading space ("
// /$Cid") or short fields ("   /$x", "         /$y") keep a line out.
TEST_F(RetrievalWindowTest, TheSpeakerListHoldsEachSpeakerCodeOnceInAlphabeticalOrder) {
    Tf_retc& w = open(10);
    w.VirtFiles({"    0  100/$bob", "    5   10Joy", "  100  200/$Ann", "  300  400/$bob",
                 "  400  500/$ann", "  500  600/$Ann ", "  600  700 /$Cid", "   /$x",
                 "         /$y"});
    // Duplicates drop out, but case and a trailing space make distinct entries. The order ignores
    // letter case, so /$Ann, /$ann and /$Ann come before /$bob, and a second VirtFiles call
    // replaces the whole list.
    EXPECT_EQ(w.vifi.Items(), (Lines{"/$Ann", "/$ann", "/$Ann ", "/$bob"}));
    w.VirtFiles({"    0  100/$Dan"});
    EXPECT_EQ(w.vifi.Items(), Lines{"/$Dan"});
}

// OK in mode 23 trades the selection panels for the gauge. Edit2 ends on the last data file, and
// ListBox2 lists each data file's code file, its name with .tco. The report path is the only
// argument of the single start, and the window closes.
TEST_F(RetrievalWindowTest, TheProgressShowsEachDataFileAndItsCodeFile) {
    Tf_retc& w = open(23);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_FALSE(w.p_select.visible());
    EXPECT_FALSE(w.Panel2.visible());
    EXPECT_TRUE(w.p_gauge.visible());
    EXPECT_EQ(w.Edit2.Text(), "notes.txt");
    EXPECT_EQ(w.ListBox2.Items(), (Lines{"Interview1.tco", "b.tco", "notes.tco"}));
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("s/res/work.}}}")});
    EXPECT_TRUE(w.closing());
}

// A missing file catalog stops the run before any report: one message names it, nothing is
// started, and ReportLines loses what an earlier run left in it.
TEST_F(RetrievalWindowTest, AMissingFileCatalogClosesTheWindowWithoutAReport) {
    run.FileCatalogName = "q.nam";
    run.ReportLines = {"left over"};
    Tf_retc& w = open(10);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[76] + "q.nam" + MessageTexts[77]});
    EXPECT_TRUE(w.closing());
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_TRUE(run.ReportLines.empty());
}

// Without notes.tco, the sections of the two files before it replace the older report. The window
// stays open on the gauge, and the renamed Cancel is the only way out, which starts no editor.
TEST_F(RetrievalWindowTest, AMissingCodeFileEndsTheRunWithTheFilesBeforeItSaved) {
    std::filesystem::remove(dir.at("s/cod/notes.tco"));
    dir.write("s/res/work.}}}", "an older report\r\n");
    Tf_retc& w = open(10);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[76] + "notes.tco" + MessageTexts[77] + "\r" +
                                     OwnTexts::kCodeFileMissingHint});
    EXPECT_FALSE(w.closing());
    EXPECT_TRUE(w.p_gauge.visible());
    // Only a Close button: no frame may be there to close the window by.
    EXPECT_TRUE(w.Panel2.visible());
    EXPECT_FALSE(w.b_ok.visible());
    EXPECT_FALSE(w.b_help.visible());
    EXPECT_EQ(w.b_cancel.Caption(), MessageTexts[275]);
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_TRUE(run.ReportLines.empty());
    // The kept report is 10.txt cut just before the heading that follows b.mp3's; the +10 moves
    // find past b.mp3's own heading, so " Retrieval" matches the next one.
    const std::string full = expected("10.txt");
    EXPECT_EQ(dir.read("s/res/work.}}}"),
              full.substr(0, full.find(" Retrieval", 10 + full.find(">>b.mp3"))));
    EXPECT_EQ(w.ListBox2.Items(), (Lines{"Interview1.tco", "b.tco"}));
    w.b_cancel.click();
    EXPECT_TRUE(w.closing());
    EXPECT_TRUE(starter.starts().empty());
}

// An empty file catalog means a run with no data files: work.}}} is emptied, the editor still
// starts, and the window closes.
TEST_F(RetrievalWindowTest, ACatalogWithoutDataFilesWritesAnEmptyReportAndOpensIt) {
    dir.write("s/cod/p.nam", "");
    dir.write("s/res/work.}}}", "an older report\r\n");
    Tf_retc& w = open(20);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_EQ(dir.read("s/res/work.}}}"), "");
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(w.closing());
}

// The catalog entry NOTES.TXT still finds notes.tco. The heading keeps the entry's letter case,
// while Edit2 shows notes.txt.
TEST_F(RetrievalWindowTest, FindsCodeFilesWhateverTheLetterCaseOfEntryAndFile) {
    dir.write("s/cod/p.nam", "NOTES.TXT\r\n");
    Tf_retc& w = open(10);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_TRUE(dialogs.shown().empty());
    // 48 characters: the 47 of the heading and the \r after it.
    EXPECT_EQ(dir.read("s/res/work.}}}").substr(0, 48),
              " Retrieval of particular codes in >>NOTES.TXT<<\r");
    EXPECT_EQ(w.Edit2.Text(), "notes.txt");
}

// starter.fail runs the editor start's failure handler after the report is written. It changes
// neither the report nor ReportLines and shows no message.
TEST_F(RetrievalWindowTest, AFailedEditorStartLeavesTheReportWritten) {
    Tf_retc& w = open(10);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    ASSERT_EQ(starter.starts().size(), 1u);
    starter.fail(0);
    EXPECT_EQ(dir.read("s/res/work.}}}"), expected("10.txt"));
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

// Mode 24 shows the distance dialog before running, while the selection panel still shows and Help
// is hidden. Choosing the dialog's first entry sets CriticalDistance to 0, which the report then
// states.
TEST_F(RetrievalWindowTest, CodeSequencesAskForTheDistanceFirst) {
    Tf_retc& w = open(24);
    chooseCatalog("emotions.cco");
    host.onShow = [&](Window& dialog) {
        EXPECT_FALSE(w.b_help.visible());
        EXPECT_TRUE(w.p_select.visible());
        auto& distance = dynamic_cast<Tf_distan&>(dialog);
        distance.ListBox1.userClick(0);
        distance.OKBtn.click();
    };
    w.b_ok.click();
    EXPECT_EQ(host.shownClasses(), Lines{"Tf_distan"});
    EXPECT_EQ(run.CriticalDistance, 0);
    const std::string report = dir.read("s/res/work.}}}");
    EXPECT_NE(report.find("\r\n Maximal distance 0 units of distance\r\n"), std::string::npos);
    // Without room, a coding that ends where Fear 50-60 starts is not in its sequence; one
    // that starts earlier and overlaps it is, marked "<-".
    const size_t fear = report.find("     50 -    60:  Fear \r\n");
    ASSERT_NE(fear, std::string::npos);
    // The test takes the sequence as the text from the Fear line up to the next \x7f byte.
    const std::string sequence = report.substr(fear, report.find('\x7f', fear) - fear);
    EXPECT_EQ(sequence.find("   10 -    50: Joy"), std::string::npos);
    EXPECT_NE(sequence.find("<-   45 -    80: Anger"), std::string::npos);
    EXPECT_TRUE(w.closing());
}

// CancelBtn keeps the distance set beforehand, 7, and the run goes ahead with it.
TEST_F(RetrievalWindowTest, ClosingTheDistanceDialogKeepsTheDistanceAndRunsAllTheSame) {
    run.CriticalDistance = 7;
    Tf_retc& w = open(24);
    chooseCatalog("emotions.cco");
    host.onShow = [](Window& dialog) { dialog.control<Button>("CancelBtn").click(); };
    w.b_ok.click();
    EXPECT_EQ(run.CriticalDistance, 7);
    EXPECT_NE(dir.read("s/res/work.}}}").find(" Maximal distance 7 units of distance\r\n"),
              std::string::npos);
    EXPECT_TRUE(w.closing());
}

// Mode 40 needs a catalog with codes chosen in this window. OK with none, after a click emptied
// the code list, or with an empty catalog each adds one message and writes nothing to s/res. Only
// the last OK runs and writes both result files named after the catalog next to the report.
TEST_F(RetrievalWindowTest, TheCountRefusesToRunWithoutACatalogChosenHere) {
    Tf_retc& w = open(40);
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kCountNeedsCatalog});
    EXPECT_FALSE(w.closing());
    EXPECT_TRUE(w.Panel2.visible());
    EXPECT_TRUE(w.p_select.visible());
    EXPECT_TRUE(dir.entries("s/res").empty());
    EXPECT_TRUE(starter.starts().empty());

    chooseCatalog("emotions.cco");
    w.ListBox1.userClick(0);
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts().size(), 2u);
    EXPECT_TRUE(dir.entries("s/res").empty());

    dir.write("s/cod/empty.cco", "");
    // The new catalog shows in the list only after the list is read again.
    w.FileListBox1.UpdateFileList();
    chooseCatalog("empty.cco");
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts().size(), 3u);
    EXPECT_TRUE(dir.entries("s/res").empty());

    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_TRUE(w.closing());
    EXPECT_EQ(dir.entries("s/res"), (Lines{"emotions.txt", "emotions_DT.CSV", "work.}}}"}));
}

// Each CSV row is a data file's name without its extension and its count right-aligned in eleven
// characters, under a header whose first cell is empty.
TEST_F(RetrievalWindowTest, TheCountNamesItsFilesAfterTheCatalogUpToItsFirstDot) {
    dir.write("s/cod/two.dots.cco", "Joy\r\n");
    Tf_retc& w = open(40);
    chooseCatalog("two.dots.cco");
    w.b_ok.click();
    EXPECT_EQ(dir.entries("s/res"), (Lines{"two.txt", "two_DT.CSV", "work.}}}"}));
    EXPECT_EQ(dir.read("s/res/two_DT.CSV"),
              ";Joy\r\nInterview1;          4\r\nb;          3\r\nnotes;          2\r\n");
}

// The code x;y would split its CSV cell, so the count names it in a message, writes nothing and
// keeps the selection panel up.
TEST_F(RetrievalWindowTest, TheCountRefusesACodeWhoseSemicolonWouldMoveTheTablesCells) {
    dir.write("s/cod/p.nam", "a.mp3\r\n");
    dir.write("s/cod/a.tco", "   10   20x;y\r\n   25   40Joy\r\n");
    dir.write("s/cod/seq.cco", "x;y\r\nJoy\r\n");
    Tf_retc& w = open(40);
    chooseCatalog("seq.cco");
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts(),
              Lines{OwnTexts::kCountCodeBreaksTable1 + "x;y" + OwnTexts::kCountCodeBreaksTable2});
    EXPECT_TRUE(dir.entries("s/res").empty());
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_FALSE(w.closing());
    EXPECT_TRUE(w.p_select.visible());
}

// The same refusal for a data file name: the message names a;7.mp3, nothing is written,
// ReportLines keeps its earlier content and the table stays hidden.
TEST_F(RetrievalWindowTest, TheCountRefusesADataFileWhoseSemicolonWouldMoveItsRowsCells) {
    // Such a name is a valid data file: the catalog takes it in.
    run.FileCatalogName = "study.nam";
    dir.write("s/cod/study.nam", "a;7.mp3\r\nc.mp3\r\n");
    dir.write("s/cod/a;7.tco",
              "   10   20Joy\r\n   25   40Fear\r\n   45   50Fear\r\n   55   60Fear\r\n");
    dir.write("s/cod/c.tco", "   10   20Joy\r\n");
    dir.write("s/cod/two.cco", "Joy\r\nFear\r\n");
    run.ReportLines = {"left over"};
    Tf_retc& w = open(40);
    chooseCatalog("two.cco");
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kCountDataFileBreaksTable1 + "a;7.mp3" +
                                     OwnTexts::kCountDataFileBreaksTable2});
    EXPECT_TRUE(dir.entries("s/res").empty());
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_EQ(run.ReportLines, Lines{"left over"});
    EXPECT_FALSE(w.closing());
    EXPECT_TRUE(w.p_select.visible());
    EXPECT_FALSE(w.SG.visible());
}

// The grid has one column per code plus the name column, and one row per data file plus the
// header. Cells takes column, then row, so (0,2) is b's name and (3,2) is its Fear count.
TEST_F(RetrievalWindowTest, TheCountShowsItsTableInFrontOfTheWindow) {
    Tf_retc& w = open(40);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_TRUE(w.SG.visible());
    EXPECT_EQ(w.SG.zOrder(), Control::ZOrder::Front);
    ASSERT_EQ(w.SG.ColCount(), 6);
    ASSERT_EQ(w.SG.RowCount(), 4);
    EXPECT_EQ(w.SG.Rows(0), (Lines{"", "Joy", "Anger", "Fear", "/$Ann", "Unused"}));
    EXPECT_EQ(w.SG.Cells(0, 2), "b");
    EXPECT_EQ(w.SG.Cells(3, 2), "          2");
}

// Ticking CheckBox1 with /$Ann in the catalog shows MessageTexts[429] first and just once,
// followed by one more message.
TEST_F(RetrievalWindowTest, TheCountTellsOfSpeakerCodesInTheCatalogOncePerRun) {
    Tf_retc& w = open(40);
    chooseCatalog("emotions.cco");
    w.CheckBox1.click();
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts().front(), MessageTexts[429]);
    EXPECT_EQ(dialogs.texts().size(), 2u);
}

// The ticked speaker option does nothing here, and the only message is MessageTexts[94] followed
// by the table's path.
TEST_F(RetrievalWindowTest, ACountWithoutSpeakerCodesInTheCatalogSaysNothingOfThem) {
    dir.write("s/cod/plain.cco", "Joy\r\n /$Ann\r\n");
    Tf_retc& w = open(40);
    chooseCatalog("plain.cco");
    w.CheckBox1.click();
    w.b_ok.click();
    // Its first two characters are " /": the message is not shown, the code is not counted.
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[94] + dir.at("s/res/plain_DT.CSV")});
    EXPECT_EQ(dir.read("s/res/plain_DT.CSV").substr(0, 9), ";Joy;Joy;");
}

// A code file missing part-way ends the count before its result files are written: only work.}}}
// is in s/res, the table stays hidden and the window stays open.
TEST_F(RetrievalWindowTest, ACountEndedByAMissingCodeFileWritesNoResultFiles) {
    std::filesystem::remove(dir.at("s/cod/b.tco"));
    Tf_retc& w = open(40);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[76] + "b.tco" + MessageTexts[77] + "\r" +
                                     OwnTexts::kCodeFileMissingHint});
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
    EXPECT_FALSE(w.SG.visible());
    EXPECT_FALSE(w.closing());
}

// Fifteen codes give fifteen semicolons in the CSV header, one before each code name, and sixteen
// grid columns with the name column.
TEST_F(RetrievalWindowTest, ACountOfFifteenCodesHasFifteenColumns) {
    std::string catalog;
    for (int i = 0; i < 15; ++i) {
        catalog += "Code " + std::to_string(i) + "\r\n";
    }
    dir.write("s/cod/many.cco", catalog);
    Tf_retc& w = open(40);
    chooseCatalog("many.cco");
    w.b_ok.click();
    const std::string table = dir.read("s/res/many_DT.CSV");
    const std::string header = table.substr(0, table.find('\r'));
    EXPECT_EQ(std::count(header.begin(), header.end(), ';'), 15);
    EXPECT_EQ(w.SG.ColCount(), 16);
}

// Each write the report gets, and what ReportLines held as it was made.
class WatchedWrites : public FileSystem {
public:
    // One recorded write: the target path, the bytes passed on, and the size of ReportLines at
    // that moment.
    struct Write {
        std::string path;
        std::string bytes;
        size_t reportLines;
    };
    // Holds run by reference, so run must outlive the watcher.
    explicit WatchedWrites(const RunState& run) : run_(run) {}
    // mutable because the const putBytes appends to it.
    mutable std::vector<Write> writes;

protected:
    // Records before passing on, so a write that fails is still in the list.
    int putBytes(int fd, std::string_view bytes, const std::string& path) const override {
        writes.push_back({path, std::string(bytes), run_.ReportLines.size()});
        return FileSystem::putBytes(fd, bytes, path);
    }

private:
    const RunState& run_;
};

// For modes 10, 22 and 40, the report gets exactly one write per data file, each made while
// ReportLines is empty, and the writes together make up the whole file.
TEST_F(RetrievalWindowTest, EachDataFileGoesToTheReportFileOnceDoneWithoutStayingInMemory) {
    for (const int mode : {10, 22, 40}) {
        // A new watcher for each mode, so it counts only that mode's run.
        const WatchedWrites watched(run);
        runThrough(watched, mode);
        std::vector<std::string> sections;
        std::string written;
        for (const auto& write : watched.writes) {
            if (write.path.ends_with("work.}}}")) {
                sections.push_back(write.bytes);
                written += write.bytes;
                EXPECT_EQ(write.reportLines, 0u) << mode;
            }
        }
        // One write for each of the three data files, each beginning with its heading.
        ASSERT_EQ(sections.size(), 3u) << mode;
        // The second write holds b.mp3's section and nothing of the next file's.
        EXPECT_NE(sections[1].find(">>b.mp3<<"), std::string::npos) << mode;
        EXPECT_EQ(sections[1].find(">>notes.txt<<"), std::string::npos) << mode;
        EXPECT_EQ(written, dir.read("s/res/work.}}}")) << mode;
        EXPECT_TRUE(run.ReportLines.empty());
    }
}

// A data file whose section is far larger than the piece the report is written in: the
// section goes out in pieces, each of whole lines, and the report is the section as built
// whole.
TEST_F(RetrievalWindowTest, ALongSectionIsWrittenInPiecesOfWholeLinesThatMakeItUpWhole) {
    // 6000 codings, four units long and starting one apart, so they overlap heavily; every third
    // one is Joy and the rest Anger.
    std::string codes;
    Lines lines;
    for (int i = 0; i < 6000; ++i) {
        lines.push_back(rightAligned(std::to_string(i), 5) +
                        rightAligned(std::to_string(i + 4), 5) + (i % 3 == 0 ? "Joy" : "Anger"));
        codes += lines.back() + "\r\n";
    }
    dir.write("s/cod/long.nam", "long.mp3\r\n");
    dir.write("s/cod/long.tco", codes);
    run.FileCatalogName = "long.nam";
    for (const int mode : {22, 24}) {
        const WatchedWrites watched(run);
        runThrough(watched, mode);
        size_t pieces = 0;
        for (const auto& write : watched.writes) {
            if (write.path.ends_with("work.}}}")) {
                ++pieces;
                // A piece may pass kCachedPiece by at most 200 bytes and ends at a line end.
                EXPECT_LE(write.bytes.size(), ReportText::kCachedPiece + 200) << mode;
                EXPECT_TRUE(write.bytes.ends_with("\r\n")) << mode;
            }
        }
        // More than four pieces shows that the section was split.
        EXPECT_GT(pieces, 4u) << mode;

        // The expected report is the section built in one go by writeRetrievalSection, with the
        // same mode, distance, codings and catalog codes, its lines joined with \r\n.
        RetrievalOptions options;
        options.mode = mode;
        options.distance = run.CriticalDistance;
        const ParsedCodeFile file(lines);
        Lines whole;
        writeRetrievalSection(options, "long.mp3", file, {},
                              catalogCodes(files.readLines(dir.at("s/cod/emotions.cco"))), whole);
        std::string expected;
        for (const auto& line : whole) {
            expected += line + "\r\n";
        }
        EXPECT_EQ(dir.read("s/res/work.}}}"), expected) << mode;
    }
}

// Mode 40 with no data files empties both the report and the result text named after the catalog.
TEST_F(RetrievalWindowTest, TheCountsResultTextIsTheReportEvenWithoutDataFiles) {
    dir.write("s/cod/p.nam", "");
    dir.write("s/res/work.}}}", "an older report\r\n");
    dir.write("s/res/emotions.txt", "an older result\r\n");
    Tf_retc& w = open(40);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    EXPECT_EQ(dir.read("s/res/work.}}}"), "");
    EXPECT_EQ(dir.read("s/res/emotions.txt"), "");
    EXPECT_TRUE(w.closing());
}

// The kept report is 40.txt cut at the first "  |||" after b.mp3's heading, and no result files
// stay in s/res.
TEST_F(RetrievalWindowTest, ACountEndedByAMissingCodeFileLeavesTheReportOfTheFilesBefore) {
    std::filesystem::remove(dir.at("s/cod/notes.tco"));
    Tf_retc& w = open(40);
    chooseCatalog("emotions.cco");
    w.b_ok.click();
    const std::string full = expected("40.txt");
    EXPECT_EQ(dir.read("s/res/work.}}}"), full.substr(0, full.find("  |||", full.find(">>b.mp3"))));
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
    EXPECT_TRUE(run.ReportLines.empty());
}

}  // namespace
}  // namespace tirvo
