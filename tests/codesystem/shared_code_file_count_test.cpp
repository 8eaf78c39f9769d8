// Two data files of a project that share one code file (a.mp3 and a.wav both code into
// a.tco): every way of counting the master code file, and of editing its entries, counts
// that file once for each of them, so that no later rebuild changes what an earlier one
// wrote.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "codesystem/add_codes_window.h"
#include "codesystem/master_rebuild_window.h"
#include "codesystem/meta_code_undo_window.h"
#include "codesystem/meta_code_window.h"
#include "codesystem/replace_code_window.h"
#include "coding/coding_window.h"
#include "player/scripted_player.h"
#include "tests/codesystem/codesystem_fixture.h"
#include "tests/support/doubles.h"

namespace tirvo {
namespace {

using namespace testing;

// The project "study" lists a.mp3 and a.wav, which both code into a.tco. That file holds Joy and
// Fear once each, so every correct count in study.tmc is 2, one for each data file. d.mcd defines
// meta code M, on a line padded to 60 characters, over Joy.
struct SharedCodeFileProject {
    SharedCodeFileProject() {
        for (const char* folder : {"s/prg", "s/cod", "s/mco", "s/res"}) {
            dir.makeFolder(folder);
        }
        run = runIn(dir, "study");
        dir.write("s/prg/tirvo8.ini", crlf({"1", "text", "study"}));
        dir.write("s/cod/study.nam", crlf({"a.mp3", "a.wav"}));
        dir.write("s/cod/a.tco", crlf({"    1    2Joy", "    3    4Fear"}));
        dir.write("s/cod/d.mcd", crlf({"M" + std::string(59, ' '), "Joy"}));
        dir.write("s/cod/study.tmc", crlf({"Fear|2", "Joy|2"}));
    }

    // The window takes its mode from run.TaskCode. The mode is reset to 0 afterwards so that later
    // windows in the same case do not see it.
    void metaCodeRun(int mode) {
        run.TaskCode = mode;
        Tf_metaco window(run, dialogs, files, clock);
        window.shown();
        window.mecobox.userClick(window.mecobox.indexOf("d.mcd"));
        window.OKBtn.click();
        run.TaskCode = 0;
    }
    // Undoes whichever saved state the register list shows first.
    void undoLastRun() {
        Tf_appm window(run, dialogs, files);
        window.shown();
        window.ListBox1.userClick(0);
        window.OKBtn.click();
    }
    void rebuildWindow() {
        Tf_MCrek window(run, dialogs, files);
        window.shown();
        window.flb.userClick(window.flb.indexOf("study.nam"));
        window.bb_OK.click();
    }
    // The Yes answer is queued before OK, so the confirmation the window asks before replacing in
    // all files is accepted.
    void replaceCode(const std::string& oldCode, const std::string& newCode) {
        Tf_repco window(run, dialogs, files);
        window.shown();
        window.e_find.doubleClick();
        window.holmc.userClick(window.holmc.indexOf(oldCode));
        window.e_replace.doubleClick();
        window.e_replace.userEdit(newCode);
        dialogs.answer(Answer::Yes);
        window.b_OK.click();
    }
    void addCodes(const std::string& baseCode, const std::string& added) {
        Tf_multco window(run, dialogs, files);
        window.shown();
        window.mc_Box.userClick(window.mc_Box.indexOf(baseCode));
        window.mult1_e.userEdit(added);
        window.entryb_ok.click();
    }
    // The rebuild that follows every save in the coding window.
    void codingWindowRebuild() {
        ScriptedWindowHost host;
        RecordingProcessStarter starter;
        // The window gets a scripted player and a recording process starter, so only its master
        // rebuild touches the files.
        Tfaudioan window(run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>());
        window.aktual_MC();
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    FixedClock clock{{2026, 12, 16, 2, 45, 7}};
};

// Each expected master shows count 2 for every code. A replace run turns Joy into M, while an add
// run keeps Joy and adds M beside it.
TEST(SharedCodeFileCount, EveryCountCountsTheSharedFileForEachOfItsDataFiles) {
    struct Case {
        const char* what;
        std::function<void(SharedCodeFileProject&)> steps;
        Lines master;
    };
    const Case cases[] = {
        {"the coding window's rebuild",
         [](auto& t) { t.codingWindowRebuild(); },
         {"Fear|2", "Joy|2"}},
        {"the rebuild window", [](auto& t) { t.rebuildWindow(); }, {"Fear|2", "Joy|2"}},
        {"a replace run",
         [](auto& t) { t.metaCodeRun(Tf_metaco::kReplaceMode); },
         {"Fear|2", "M|2"}},
        {"an add run",
         [](auto& t) { t.metaCodeRun(Tf_metaco::kAddMode); },
         {"Fear|2", "Joy|2", "M|2"}},
        {"a code replaced in all files",
         [](auto& t) { t.replaceCode("Joy", "Fun"); },
         {"Fear|2", "Fun|2"}},
        {"codes added in all files",
         [](auto& t) { t.addCodes("Joy", "Bliss"); },
         {"Bliss|2", "Fear|2", "Joy|2"}},
        {"codes added again after a run killed before its master code file",
         [](auto& t) {
             // a.tco already carries the Bliss line of an earlier add, but the master still lacks
             // it. Adding again must neither write Bliss twice nor count it 4.
             t.dir.write("s/cod/a.tco",
                         crlf({"    1    2Bliss", "    1    2Joy", "    3    4Fear"}));
             t.addCodes("Joy", "Bliss");
         },
         {"Bliss|2", "Fear|2", "Joy|2"}},
        {"a replace run undone",
         [](auto& t) {
             t.metaCodeRun(Tf_metaco::kReplaceMode);
             t.undoLastRun();
         },
         {"Fear|2", "Joy|2"}},
    };
    // Each case builds a fresh project, so no case sees another's files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedCodeFileProject t;
        c.steps(t);
        EXPECT_EQ(t.dir.read("s/cod/study.tmc"), crlf(c.master));
        // The next rebuild, as a save in the coding window runs it, changes nothing.
        t.codingWindowRebuild();
        // Comparing the master again shows that the rebuild reaches the same counts the case's own
        // steps wrote.
        EXPECT_EQ(t.dir.read("s/cod/study.tmc"), crlf(c.master));
    }
}

}  // namespace
}  // namespace tirvo
