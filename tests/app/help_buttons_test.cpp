// Every window's Help button, pressed in every view of the window, shows a text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/program_windows.h"
#include "controls/button.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "core/handler_guard.h"
#include "core/text_table.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

// What one press of a Help button showed.
struct Press {
    // Class name of the window the Help button belongs to.
    std::string window;
    // Which state of the window the press was made in, as named by pressInEveryView.
    std::string view;
    std::string button;
    // Only the dialog texts that this one press caused.
    std::vector<std::string> texts;
};

// A project with something in every file a window lists, so that each window opens.
class HelpButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings name project "p" and then the root, cod, mco, res and prg folders in that
        // order. After them come the file catalog p.nam, "&" for the R path and an editor path.
        const std::string root = dir.at("study");
        dir.write("study/prg/tirvo8.ini", "1\r\nText\r\np\r\n" + root + "\r\n" + root + "/cod\r\n" +
                                              root + "/mco\r\n" + root + "/res\r\n" + root +
                                              "/prg\r\np.nam\r\n&\r\nC:\\editor\r\n");
        // The project file is a copy of the settings file.
        dir.write("study/cod/p.prj", dir.read("study/prg/tirvo8.ini"));
        dir.write("study/cod/p.nam", "a.mp3\r\n");
        dir.write("study/cod/p.tmc", "/$Anna|1\r\n/female|1\r\nJoy|1\r\n");
        // Code-file lines use the same layout that codings() builds in the minimization test:
        // start and end positions right-aligned in five columns each, followed by the code.
        dir.write("study/cod/a.tco", "    0   20/$Anna\r\n    0   20/female\r\n    5    9Joy\r\n");
        dir.write("study/cod/feelings.cco", "Joy\r\n");
        dir.write("study/cod/t.tta", "1\r\n0\r\n0\r\n1\r\n/female\r\nJoy\r\n");
        dir.write("study/cod/m.mcd", "Feeling\r\nJoy\r\n");
        // A truth table and a data table in res, so the minimization and table windows each have a
        // file to list.
        dir.write("study/res/s_TT.csv", ";A;B\r\n1;A;b\r\n2;a;B\r\n2\r\n");
        dir.write("study/res/s_DT.csv", ";A;B\r\n1;1;2\r\n2;3;4\r\n");
        dir.makeFolder("study/mco/reg");
        // An empty audio file, so the file named in p.nam exists.
        dir.write("study/a.mp3", "");
        char buffer[4096];
        // The current directory is saved and switched to study/prg, because the menu derives its
        // folders from it. The ASSERT ends the test if the change fails.
        previous = ::getcwd(buffer, sizeof buffer);
        ASSERT_EQ(::chdir(dir.at("study/prg").c_str()), 0);
    }
    // The "(void)!" discards chdir's result so no unused-result warning is given.
    void TearDown() override { (void)!::chdir(previous.c_str()); }

    // Presses every button captioned Help in the window as it shows now.
    void pressHelp(Window& window, const std::string& view) {
        for (const auto& [name, control] : window.controls()) {
            auto* button = dynamic_cast<Button*>(control);
            // Only Button controls whose caption equals text-table caption 20 are pressed.
            if (button == nullptr || button->Caption() != CaptionTexts[20]) {
                continue;
            }
            // Dialogs shown before this press are counted, so that only the ones it adds are
            // credited to it.
            const size_t before = dialogs.shown().size();
            guard.run([button] { button->click(); });
            const std::vector<std::string> all = dialogs.texts();
            presses.push_back({std::string(window.className()),
                               view,
                               name,
                               {all.begin() + static_cast<long>(before), all.end()}});
        }
    }

    // The views a window shows besides the one it opens in.
    void pressInEveryView(Window& window) {
        // Only Tfaudioan and Tf_lipre are pressed again in further states. Every other window is
        // pressed once, as opened.
        pressHelp(window, "as opened");
        const std::string_view name = window.className();
        if (name == "Tfaudioan") {
            // Choosing cell (1, 1) of SG1 selects a file.
            window.control<StringGrid>("SG1").userSelectCell(1, 1);
            pressHelp(window, "a file chosen");
            window.control<Panel>("Codieren").setVisible(true);
            pressHelp(window, "the coding panel");
        } else if (name == "Tf_lipre") {
            window.control<Panel>("p_structure").setVisible(true);
            pressHelp(window, "a structure chosen");
        }
    }

    testing::TempDir dir;
    std::string previous;
    FileSystem files;
    RunState run;
    testing::ScriptedDialogs dialogs;
    // Members are built in declaration order, so dialogs must come before guard, and run, dialogs,
    // host, files, starter and clock must come before windows, which takes references to them.
    HandlerGuard guard{dialogs};
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    testing::FixedClock clock{{}};
    ProgramWindows windows{{run, dialogs, host, files, starter, clock,
                            [] { return std::make_unique<ScriptedPlayer>(); }}};
    std::vector<Press> presses;
};

TEST_F(HelpButtonsTest, EveryHelpButtonOfEveryWindowShowsAText) {
    // Built with the real ProgramWindows as its factory, so each entry opens the actual window.
    Tmmenu menu(run, dialogs, host, windows, files);
    menu.shown();
    // The state after startup is kept so every entry can begin from it.
    const RunState start = run;
    const std::string settings = dir.read("study/prg/tirvo8.ini");
    for (const auto& entry : menu.MainMenu1()) {
        // Entries without a handler are skipped, as is MEnd, which closes the menu.
        if (!entry.item->OnClick || entry.name == "MEnd") {
            continue;
        }
        SCOPED_TRACE(entry.name);
        // New Project rewrites the settings; every entry starts from the open project.
        dir.write("study/prg/tirvo8.ini", settings);
        run = start;
        // Resetting the host clears the classes it recorded as shown, so the count checked below
        // starts at zero for each entry.
        host = {};
        host.onShow = [this](Window& window) {
            // Only the window the menu opened: a window it opens in turn has its own entry.
            if (host.shownClasses().size() == 1) {
                pressInEveryView(window);
            }
        };
        guard.run([&entry] { entry.item->click(); });
    }

    // The set of windows that had at least one Help button.
    std::set<std::string> windowsWithHelp;
    for (const auto& press : presses) {
        SCOPED_TRACE(press.window + " " + press.view + " " + press.button);
        windowsWithHelp.insert(press.window);
        for (const auto& text : press.texts) {
            // Every dialog a press showed must have a non-empty text.
            EXPECT_FALSE(text.empty());
        }
        // Each press must show exactly one dialog; a press that shows none fails here.
        EXPECT_EQ(press.texts.size(), 1u);
    }
    // A window that loses its Help button, or one that gains one, changes this set and fails the
    // test.
    EXPECT_EQ(windowsWithHelp,
              (std::set<std::string>{"Tfaudioan", "Tf_memos", "Tfcatco", "Tf_MCrek", "Tf_mcdef",
                                     "Tf_metaco", "Tf_appm", "Tf_retc", "Tf_table", "Tf_taban",
                                     "Tf_lipre", "Tf_lipre2", "Tf_licon", "Tf_impltr", "Tf_implgo",
                                     "Tf_implgn", "Tf_convert", "Tnewpro"}));
}

}  // namespace
}  // namespace tirvo
