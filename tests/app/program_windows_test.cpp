// The menu reaches the windows the program has, in the mode of the entry.
#include "app/program_windows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/main_window.h"
#include "core/file_list_box.h"
#include "core/list_box.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

// Each test runs in study/prg of a fresh temporary installation whose study/cod holds a master
// code file p.tmc with one entry and a table definition t.tta. Every collaborator of
// ProgramWindows is a test double, so shown windows, dialogs and started processes are recorded
// and nothing appears on screen.
class ProgramWindowsTest : public ::testing::Test {
protected:
    // The working folder is changed last, after the files exist, and the earlier one is kept in
    // previous so that TearDown can return to it. A failed chdir stops the test in SetUp through
    // ASSERT_EQ.
    void SetUp() override {
        dir.makeFolder("study/prg");
        dir.write("study/cod/p.tmc", "/female|1\r\n");
        dir.write("study/cod/t.tta", "0\r\n0\r\n0\r\n0\r\n");
        char buffer[4096];
        previous = ::getcwd(buffer, sizeof buffer);
        ASSERT_EQ(::chdir(dir.at("study/prg").c_str()), 0);
    }
    void TearDown() override { (void)!::chdir(previous.c_str()); }

    testing::TempDir dir;
    std::string previous;
    FileSystem files;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    testing::FixedClock clock{{}};
    // The last argument is a callable that yields nullptr. windows is declared after every member
    // it refers to, so those members are built before it.
    ProgramWindows windows{{run, dialogs, host, files, starter, clock, [] { return nullptr; }}};
};

TEST_F(ProgramWindowsTest, TheTablesMenuOpensTheTableDefinitionToDefineOrToEdit) {
    Tmmenu menu(run, dialogs, host, windows, files);
    menu.shown();
    // The project name is set only after the menu is shown, yet the captions checked below carry
    // it, so it is taken when an item is clicked.
    run.ProjectName = std::string("p");
    const struct {
        const char* item;
        std::string caption;
        int taskCode;
        std::vector<std::string> definitions;
    } entries[] = {
        {"MCreateT", MessageTexts[332] + " (Project: p)", 101, {}},
        {"MenuItem18", MessageTexts[333] + " (Project: p)", 102, {"t.tta"}},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.item);
        std::string caption;
        std::vector<std::string> definitions;
        std::vector<std::string> codes;
        // The window is only reachable inside this callback, so its caption and both lists are
        // copied out while it is shown. The callback is replaced on each pass so that it writes
        // into that pass's locals.
        host.onShow = [&](Window& window) {
            caption = window.Caption();
            definitions = window.control<FileListBox>("FileListBox1").Items();
            codes = window.control<ListBox>("SrcList").Items();
        };
        menu.item(entry.item).click();
        EXPECT_EQ(host.shownClasses().back(), "Tf_table");
        EXPECT_EQ(caption, entry.caption);
        EXPECT_EQ(definitions, entry.definitions);
        // The code list holds only the text before the bar of each p.tmc line, so "/female|1"
        // gives "/female".
        EXPECT_EQ(codes, std::vector<std::string>{"/female"});
        EXPECT_EQ(run.TaskCode, entry.taskCode);  // the table window leaves its mode
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ProgramWindowsTest, TheWorkingOnCodesMenuOpensItsWindowsInTheirModes) {
    dir.write("study/cod/p.nam", "a.mp3\r\n");
    Tmmenu menu(run, dialogs, host, windows, files);
    menu.shown();
    run.ProjectName = std::string("p");
    run.ProjectFileName = std::string("p");
    run.FileCatalogName = "p.nam";
    const struct {
        const char* item;
        const char* window;
        std::string caption;
        int taskCode;
    } entries[] = {
        {"MDefMC", "Tf_mcdef", CaptionTexts[142], 0},
        {"MRepMC", "Tf_metaco", CaptionTexts[55] + " (Project: p)", 170},
        {"MAddMC", "Tf_metaco", CaptionTexts[54] + " (Project: p)", 171},
        {"MUndoMC", "Tf_appm", CaptionTexts[56], 0},
        {"MinsertMC", "Tf_multco", CaptionTexts[152], 0},
        {"MRep", "Tf_repco", CaptionTexts[156], 0},
        {"MDel", "Tf_delcod", CaptionTexts[153], 0},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.item);
        std::string caption;
        // Starting at -1 means a window that was never shown cannot pass an entry whose expected
        // mode is 0.
        int taskCode = -1;
        host.onShow = [&](Window& window) {
            caption = window.Caption();
            // TaskCode is read while the window is shown, which is the mode it runs in. Once the
            // click returns it is back to 0, as the check after the click requires.
            taskCode = run.TaskCode;
        };
        menu.item(entry.item).click();
        EXPECT_EQ(host.shownClasses().back(), entry.window);
        EXPECT_EQ(caption, entry.caption);
        EXPECT_EQ(taskCode, entry.taskCode);
        EXPECT_EQ(run.TaskCode, 0);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
