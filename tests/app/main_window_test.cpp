/*
 * Tests the main window Tmmenu, with a StubFactory that hands back a StubWindow for each class
 * name asked for. This lets each menu entry be checked for the window class it opens, the TaskCode
 * it leaves in RunState while the window is shown and afterwards, and what it writes into the
 * stub's Edit1, e_name and Flb. The fixture makes study/prg the current directory, because the
 * menu derives its folders from it during shown(). Further tests cover reading tirvo8.ini, the
 * warnings for entries that need an open project, and the captions of the menu.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedWindowHost;
using testing::TempDir;

// Stands in for any window: it has the controls the menu sets up.
class StubWindow : public Window {
public:
    // The controls are registered under the names the menu looks them up by. Flb takes the
    // FileSystem so it can list real files.
    StubWindow(std::string name, const FileSystem& files) : name_(std::move(name)), Flb(files) {
        add("Edit1", Edit1);
        add("e_name", e_name);
        add("Flb", Flb);
    }
    // The class name is the one the menu asked the factory for, so the test can tell which window
    // each entry requested.
    std::string_view className() const override { return name_; }
    std::string name_;
    Edit Edit1;
    Edit e_name;
    FileListBox Flb;
};

class StubFactory : public WindowFactory {
public:
    explicit StubFactory(const FileSystem& files) : files_(files) {}
    // Each request is recorded in created, and a stub is returned for every class name, even one
    // no real window has.
    std::unique_ptr<Window> create(std::string_view className) override {
        created.emplace_back(className);
        return std::make_unique<StubWindow>(std::string(className), files_);
    }
    std::vector<std::string> created;

private:
    const FileSystem& files_;
};

// Runs the program in a folder of its own, as it is started in its program folder.
class MainWindowTest : public ::testing::Test {
protected:
    // notes.txt beside p.prj shows that a "*.prj" filter keeps only the project file.
    void SetUp() override {
        dir.makeFolder("study/prg");
        dir.makeFolder("study/cod");
        dir.write("study/cod/p.prj", "");
        dir.write("study/cod/notes.txt", "");
        char buffer[4096];
        previous = ::getcwd(buffer, sizeof buffer);
        ASSERT_EQ(::chdir(dir.at("study/prg").c_str()), 0);
    }
    void TearDown() override { (void)!::chdir(previous.c_str()); }

    // The menu reads tirvo8.ini and derives its folders inside shown(), so RunState is only
    // meaningful after this call.
    std::unique_ptr<Tmmenu> start() {
        auto menu = std::make_unique<Tmmenu>(run, dialogs, host, factory, files);
        menu->shown();
        return menu;
    }
    // The main window shown with the project "p" open.
    std::unique_ptr<Tmmenu> startWithProject() {
        auto menu = start();
        run.ProjectName = "p";
        return menu;
    }

    TempDir dir;
    std::string previous;
    FileSystem files;
    RunState run;
    ScriptedDialogs dialogs;
    ScriptedWindowHost host;
    StubFactory factory{files};
};

// A snapshot of the run state and the stub's controls, taken while a window is being shown. A
// taskCode of -1 means no window was shown.
struct Seen {
    std::string window;
    int taskCode = -1;
    std::string edit1;
    std::string eName;
    std::string caption;
    std::vector<std::string> flb;
};

TEST_F(MainWindowTest, EveryEntryOpensItsWindowWithItsModeAndSetUp) {
    struct Expected {
        const char* item;
        const char* window;
        std::optional<int> taskCode;  // stored before the window is shown
        bool reset;                   // TaskCode 0 again afterwards
        // The text expected in the stub's Edit1 and e_name when it is shown; an empty string means
        // the entry sets nothing there.
        const char* edit1 = "";
        const char* eName = "";
    };
    // Example row: MPartC must show Tf_retc with TaskCode 10 and Edit1 "*.cco", then leave
    // TaskCode 0. Mopen sets no mode, so its window sees whatever TaskCode held before.
    const Expected table[] = {
        {"MNew", "Tnewpro", {}, false},
        {"Mopen", "Tfopro", {}, false},
        {"MQual", "Tfaudioan", {}, false},
        {"McreateC", "Tfcatco", {}, true},
        {"MedC", "Tfcatco", 50, true},
        {"MPartC", "Tf_retc", 10, true, "*.cco"},
        {"SubC", "Tf_retc", 20, true, "*.cco"},
        {"SuperC", "Tf_retc", 21, true, "*.cco"},
        {"MOverlappC", "Tf_retc", 22, true, "*.cco"},
        {"MMultipleC", "Tf_retc", 23, true, "*.cco"},
        {"MCodeseq", "Tf_retc", 24, true, "*.cco"},
        {"MUnusedC", "Tf_retc", 30, true, "*.cco"},
        {"MCountC", "Tf_retc", 40, true, "*.cco"},
        {"MDefMC", "Tf_mcdef", {}, false},
        {"MAddMC", "Tf_metaco", 171, true},
        {"MRepMC", "Tf_metaco", 170, true},
        {"MUndoMC", "Tf_appm", {}, false},
        {"MinsertMC", "Tf_multco", {}, false},
        {"MDel", "Tf_delcod", {}, false},
        {"MRep", "Tf_repco", {}, false},
        {"MDelMaC", "Tf_master", {}, false},
        {"MreconMaC", "Tf_MCrek", {}, true},
        {"MCreateT", "Tf_table", 101, false},
        {"MenuItem18", "Tf_table", 102, false},
        {"MAnFT", "Tf_taban", 113, false},
        {"MAnCT", "Tf_taban", 112, false},
        {"MGenL", "Tf_lipre", {}, false},
        {"MSpeakL", "Tf_lipre2", {}, false},
        {"MConsL", "Tf_licon", {}, true},
        {"MWriteDT", "Tf_impldw", 150, true, "", "*.csv"},
        {"MEditDT", "Tf_impldw", 152, true, "", "*_DT.csv"},
        {"MWriteTT", "Tf_impldw", 151, true, "", "*.ttt"},
        {"MenuItem17", "Tf_impldw", 153, true, "", "*.ttt"},
        {"MTTfromDT", "Tf_impltr", {}, false},
        {"MenuItem19", "Tf_implgo", {}, false},
        {"MenuItem20", "Tf_implgn", {}, false},
        {"MMemos", "Tf_memos", {}, false},
        {"MConvert", "Tf_convert", {}, false, "*.prj"},
        {"MContent", "Tf_Hilfe", {}, true},
        {"MenuItem6", "Tf_About", {}, false},
    };
    auto menu = startWithProject();
    dir.write("study/prg/tirvo8.ini", "");  // the coding window needs a project
    Seen seen;
    // The snapshot is taken inside onShow because the reset entries have set TaskCode back to 0 by
    // the time click() returns.
    host.onShow = [&](Window& window) {
        auto& stub = dynamic_cast<StubWindow&>(window);
        seen = {std::string(window.className()),
                run.TaskCode,
                stub.Edit1.Text(),
                stub.e_name.Text(),
                window.Caption(),
                stub.Flb.Items()};
    };
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.item);
        constexpr int kLeftOver = 777;  // what an earlier window left in TaskCode
        // Entries without a mode must leave this value untouched, which shows they never wrote
        // TaskCode.
        run.TaskCode = kLeftOver;
        seen = {};
        menu->item(entry.item).click();
        EXPECT_EQ(seen.window, entry.window);
        EXPECT_EQ(seen.taskCode, entry.taskCode.value_or(kLeftOver));
        EXPECT_EQ(seen.edit1, entry.edit1);
        EXPECT_EQ(seen.eName, entry.eName);
        // Entries that reset end at 0. The others keep what the window saw: MCreateT leaves 101,
        // and Mopen leaves 777.
        EXPECT_EQ(run.TaskCode, entry.reset ? 0 : entry.taskCode.value_or(kLeftOver));
        // Of all entries, only MRep sets a caption on its window, CaptionTexts[156].
        if (std::string(entry.item) == "MRep") {
            EXPECT_EQ(seen.caption, CaptionTexts[156]);
        } else {
            EXPECT_EQ(seen.caption, "");
        }
        // MConvert's Flb, filtered by "*.prj" in Edit1, lists p.prj but not notes.txt.
        if (std::string(entry.item) == "MConvert") {
            EXPECT_EQ(seen.flb, std::vector<std::string>{"p.prj"});
        }
    }
    // One shown window per table row, with none skipped and no entry showing a second one.
    EXPECT_EQ(host.shownClasses().size(), std::size(table));
    menu->item("MEnd").click();
    EXPECT_TRUE(menu->closing());
    EXPECT_TRUE(dialogs.shown().empty());
}

// The settings file is present here, so MQual gives the kNoProjectOpen warning rather than the
// missing-settings message checked further down.
TEST_F(MainWindowTest, WithoutAnOpenProjectItsEntriesSaySoAndOpenNothing) {
    auto menu = start();
    dir.write("study/prg/tirvo8.ini", "1\r\ntext\r\n&\r\n");
    // Both an empty project name and "&" count as no open project.
    for (const char* project : {"", "&"}) {
        run.ProjectName = project;
        for (const char* item : {"MQual", "McreateC", "MedC", "MPartC", "MCountC", "MDelMaC",
                                 "MreconMaC", "MCreateT", "MAnCT", "MGenL", "MMemos"}) {
            // The dialogs are reset before each click, so every item must give exactly its own
            // single warning.
            dialogs = {};
            run.TaskCode = 0;
            menu->item(item).click();
            EXPECT_EQ(dialogs.shown(),
                      (std::vector<ScriptedDialogs::Shown>{
                          {ScriptedDialogs::Kind::Warning, OwnTexts::kNoProjectOpen}}))
                << item;
        }
    }
    EXPECT_TRUE(host.shownClasses().empty());
    // These entries need no project, so each opens its window: five in all.
    for (const char* item : {"MNew", "Mopen", "MWriteDT", "MConvert", "MContent"}) {
        menu->item(item).click();
    }
    EXPECT_EQ(host.shownClasses().size(), 5u);
}

// McreateC stores no TaskCode before showing, so a mode left by the table window is still in place
// while the catalog window is shown. Afterwards the entry resets TaskCode to 0.
TEST_F(MainWindowTest, CreateCatalogAfterATableWindowOpensInCreateMode) {
    auto menu = startWithProject();
    menu->item("MCreateT").click();
    EXPECT_EQ(run.TaskCode, 101);
    int seenCode = -1;
    host.onShow = [&](Window&) { seenCode = run.TaskCode; };
    menu->item("McreateC").click();
    EXPECT_EQ(seenCode, 101);  // no mode of its own: the catalog window tests for 50
    EXPECT_NE(seenCode, 50);
    EXPECT_EQ(run.TaskCode, 0);
}

TEST_F(MainWindowTest, TheCodingWindowWithoutASettingsFileWarnsAndOpensNothing) {
    auto menu = start();
    menu->item("MQual").click();
    EXPECT_TRUE(host.shownClasses().empty());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Warning);
    // The message is MessageTexts[9] and HelpTexts[0] joined by two carriage returns. The next
    // check pins the exact resulting text.
    EXPECT_EQ(dialogs.shown()[0].text, MessageTexts[9] + "\r\r" + HelpTexts[0]);
    EXPECT_EQ(dialogs.shown()[0].text,
              "No project available!\r\r Select \"New project\" in the menu \"Project\"!");
}

// With no settings file, PrgDir is the current directory, RootDir is its parent, and the cod, mco
// and res folders are its siblings under the root. No project is open.
TEST_F(MainWindowTest, StartsWithTheFoldersOfTheCurrentDirectoryAndNoMessage) {
    auto menu = start();
    EXPECT_EQ(run.PrgDir, dir.at("study/prg"));
    EXPECT_EQ(run.RootDir, dir.at("study"));
    EXPECT_EQ(run.CodDir, dir.at("study/cod"));
    EXPECT_EQ(run.McoDir, dir.at("study/mco"));
    EXPECT_EQ(run.ResDir, dir.at("study/res"));
    EXPECT_TRUE(run.ProjectName.empty());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(menu->Caption(), "TIRVO8");
}

TEST_F(MainWindowTest, ASettingsFileWinsOverTheDerivedFolders) {
    dir.write("study/prg/tirvo8.ini",
              "line1\r\nline2\r\nInterviews\r\n/elsewhere\r\n/elsewhere/cod\r\n/elsewhere/mco\r\n"
              "/elsewhere/res\r\n/elsewhere/prg\r\nInterviews.nam\r\n&\r\n/usr/bin/editor\r\n");
    start();
    EXPECT_EQ(run.ProjectName, "Interviews");
    EXPECT_EQ(run.RootDir, "/elsewhere");
    EXPECT_EQ(run.CodDir, "/elsewhere/cod");
    EXPECT_EQ(run.McoDir, "/elsewhere/mco");
    EXPECT_EQ(run.ResDir, "/elsewhere/res");
    EXPECT_EQ(run.PrgDir, "/elsewhere/prg");
    EXPECT_EQ(run.FileCatalogName, "Interviews.nam");
    EXPECT_EQ(run.RExePath, "&");
    EXPECT_EQ(run.EditorPath, "/usr/bin/editor");
}

// Lines past the end of the file are read as "&".
TEST_F(MainWindowTest, AShortSettingsFileCountsItsMissingLinesAsUnset) {
    dir.write("study/prg/tirvo8.ini", "a\r\nb\r\nInterviews\r\n/elsewhere\r\n");
    start();
    EXPECT_EQ(run.ProjectName, "Interviews");
    EXPECT_EQ(run.RootDir, "/elsewhere");
    EXPECT_EQ(run.CodDir, "&");
    EXPECT_EQ(run.EditorPath, "&");
}

// A "&" project line means no project. MQual derives RootDir from the current directory again,
// replacing "/changed".
TEST_F(MainWindowTest, ASettingsFileWithoutAProjectSaysSoInsteadOfOpeningTheCodingWindow) {
    dir.write("study/prg/tirvo8.ini", "&\r\n&\r\n&\r\n");
    auto menu = start();
    run.RootDir = "/changed";
    menu->item("MQual").click();
    EXPECT_TRUE(host.shownClasses().empty());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{OwnTexts::kNoProjectOpen});
    EXPECT_EQ(run.RootDir, dir.at("study"));  // derived again by the entry
}

// A factory that returns null makes the entry show nothing, and TaskCode ends at 0.
TEST_F(MainWindowTest, AWindowNotBuiltYetOpensNothing) {
    class NoWindows : public WindowFactory {
    public:
        std::unique_ptr<Window> create(std::string_view) override { return nullptr; }
    } none;
    Tmmenu menu(run, dialogs, host, none, files);
    menu.shown();
    menu.item("MPartC").click();
    EXPECT_TRUE(host.shownClasses().empty());
    EXPECT_EQ(run.TaskCode, 0);
}

// The 66 entries include separators and submenu headers, and every one of them gets a non-empty
// caption, separators included.
TEST_F(MainWindowTest, CaptionsTheWholeMenuFromTheTextTable) {
    auto menu = start();
    EXPECT_EQ(menu->MainMenu1().size(), 66u);
    EXPECT_EQ(menu->item("MQual").Caption(), "QUALItative Content Analysis");
    EXPECT_EQ(menu->item("MenuItem14").Caption(), CaptionTexts[77] + " TIRVO-Style");
    EXPECT_EQ(menu->item("MUnusedC").Caption(), MessageTexts[272]);
    EXPECT_TRUE(menu->item("MenuItem4").isSeparator());
    for (const auto& entry : menu->MainMenu1()) {
        EXPECT_FALSE(entry.item->Caption().empty()) << entry.name;
    }
    // Items that only open their submenu do nothing when clicked.
    menu->item("MHelp").click();
    menu->item("MenuItem14").click();
    menu->item("MProject").click();
    EXPECT_TRUE(host.shownClasses().empty());
}

}  // namespace
}  // namespace tirvo
