// Every window finds a data file's code file by the same rule, so that they all read and
// write the one file the catalog entry names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "codesystem/master_rebuild_window.h"
#include "coding/coding_window.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "player/scripted_player.h"
#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Catalog entry "Int01.mp3" with two code files that differ only in case: "Int01.tco" is
// the entry's own, "int01.tco" belongs to no entry. "Talk.MP3" has only "talk.tco".
class CodeFileNameTest : public ::testing::Test {
protected:
    // Builds a project under a temporary folder and points RunState at it. A settings file and
    // catalog are written as well, so every window reads the same folders.
    CodeFileNameTest() {
        for (const char* folder : {"s/prg", "s/cod", "s/mco", "s/res"}) {
            dir.makeFolder(folder);
        }
        const std::string s = dir.at("s");
        // One value per CRLF line: project name "p", then the root, code, master code, result and
        // program folders, then the catalog name "p.nam".
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n" + s + "\r\n" + s + "/cod\r\n" + s +
                                          "/mco\r\n" + s + "/res\r\n" + s +
                                          "/prg\r\np.nam\r\n/usr/bin/R\r\nC:\\editor\r\n");
        dir.write("s/cod/p.nam", "Int01.mp3\r\nTalk.MP3\r\n");
        // Int01.tco and int01.tco differ only in name case and in their code, Anger or Joy. The
        // code a window shows therefore tells which file it read.
        dir.write("s/cod/Int01.tco", "    1    2Anger\r\n");
        dir.write("s/cod/int01.tco", "    1    2Joy\r\n");
        dir.write("s/cod/talk.tco", "    3    4Fear\r\n");
        // all.cco lists all three codes, so retrieval would also report Joy if it read int01.tco.
        dir.write("s/cod/all.cco", "Anger\r\nJoy\r\nFear\r\n");
        run.ProjectName = "p";
        run.RootDir = s;
        run.CodDir = s + "/cod";
        run.McoDir = s + "/mco";
        run.ResDir = s + "/res";
        run.PrgDir = s + "/prg";
        run.FileCatalogName = "p.nam";
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    FileSystem files;
};

// Row 1 of SG1 is Int01.mp3, and CG's single data row must be its Anger line. Row 2 is Talk.MP3,
// found through the lower-case talk.tco.
TEST_F(CodeFileNameTest, TheCodingWindowShowsTheEntrysOwnCodeFile) {
    Tfaudioan window(run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>());
    window.shown();
    window.SG1.userSelectCell(1, 1);
    ASSERT_EQ(window.CG.RowCount(), 2);
    EXPECT_EQ(window.CG.Cells(3, 1), "Anger");
    window.SG1.userSelectCell(1, 2);
    EXPECT_EQ(window.CG.Cells(3, 1), "Fear");
}

TEST_F(CodeFileNameTest, RetrievalReadsTheEntrysOwnCodeFile) {
    run.TaskCode = 10;
    Tf_retc window(run, dialogs, host, files, starter);
    window.Edit1.setText("*.cco");
    window.shown();
    window.FileListBox1.userClick(window.FileListBox1.indexOf("all.cco"));
    window.b_ok.click();
    // The Anger and Fear ranges must appear, and no Joy line, which only int01.tco carries.
    const std::string report = dir.read("s/res/work.}}}");
    EXPECT_NE(report.find("    1 -     2: Anger"), std::string::npos) << report;
    EXPECT_NE(report.find("    3 -     4: Fear"), std::string::npos) << report;
    EXPECT_EQ(report.find(": Joy"), std::string::npos) << report;
    // Each code file is listed under its catalog entry's stem plus ".tco", so "Talk.tco" appears
    // although the file on disk is talk.tco.
    EXPECT_EQ(window.ListBox2.Items(), (Lines{"Int01.tco", "Talk.tco"}));
}

TEST_F(CodeFileNameTest, AMissingCodeFileIsNamedAsTheCatalogStoresIt) {
    // With talk.tco gone, the message built from texts 76 and 77 must name the file in the
    // catalog's case, "Talk.tco".
    std::filesystem::remove(dir.at("s/cod/talk.tco"));
    run.TaskCode = 10;
    Tf_retc window(run, dialogs, host, files, starter);
    window.Edit1.setText("*.cco");
    window.shown();
    window.FileListBox1.userClick(window.FileListBox1.indexOf("all.cco"));
    window.b_ok.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[76] + "Talk.tco" + MessageTexts[77] + "\r" +
                                     OwnTexts::kCodeFileMissingHint});
}

TEST_F(CodeFileNameTest, TheMasterRebuildCountsTheEntrysOwnCodeFile) {
    // Anger|1 and Fear|1 with no Joy show that the rebuild counted Int01.tco and talk.tco and
    // skipped int01.tco.
    Tf_MCrek window(run, dialogs, files);
    window.shown();
    window.flb.userClick(window.flb.indexOf("p.nam"));
    window.bb_OK.click();
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "Anger|1\r\nFear|1\r\n");
}

}  // namespace
}  // namespace tirvo
