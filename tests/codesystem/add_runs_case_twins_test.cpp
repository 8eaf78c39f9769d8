// The runs that add codes in all files, on data files equal but for letter case whose code
// files are two (a.tco and A.tco on a disk that tells them apart): the master code file
// counts only a.tco, so both runs refuse the catalog before they write anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "codesystem/add_codes_window.h"
#include "codesystem/derived_file_names.h"
#include "codesystem/meta_code_window.h"
#include "core/own_texts.h"
#include "tests/codesystem/codesystem_fixture.h"

namespace tirvo {
namespace {

using namespace testing;

// A meta-code add run of emotions.mcd (Ang, Joy), or Fury added to Joy.
struct AddRun {
    const char* name;
    void (*run)(RunState& run, ScriptedDialogs& dialogs, const FileSystem& files,
                const Clock& clock);
    friend void PrintTo(const AddRun& addRun, std::ostream* out) { *out << addRun.name; }
};

void metaCodeAddRun(RunState& run, ScriptedDialogs& dialogs, const FileSystem& files,
                    const Clock& clock) {
    run.TaskCode = Tf_metaco::kAddMode;
    Tf_metaco window(run, dialogs, files, clock);
    window.shown();
    window.mecobox.userClick(window.mecobox.indexOf("emotions.mcd"));
    window.OKBtn.click();
}

void addMultipleCodes(RunState& run, ScriptedDialogs& dialogs, const FileSystem& files,
                      const Clock&) {
    Tf_multco window(run, dialogs, files);
    window.shown();
    window.mc_Box.userClick(window.mc_Box.indexOf("Joy"));
    window.mult1_e.userEdit("Fury");
    window.entryb_ok.click();
}

class AddRunsOnCaseTwinsTest : public CodeSystemTest, public ::testing::WithParamInterface<AddRun> {
protected:
    AddRunsOnCaseTwinsTest() {
        std::filesystem::remove(dir.at("s/cod/b.tco"));
        dir.write("s/cod/a.tco", crlf({"    1    2Joy"}));
        dir.write("s/cod/A.tco", crlf({"    5    6Joy", "    7    8Anger"}));
        dir.write("s/cod/p.tmc", crlf({"Joy|1"}));
        dir.write("s/cod/p.nam", crlf({"a.mp3", "A.mp3"}));
    }
};

TEST_P(AddRunsOnCaseTwinsTest, AreRefusedSinceTheSecondCodeFileCountsNowhere) {
    const auto before = installation();
    GetParam().run(run, dialogs, files, clock);
    EXPECT_EQ(dialogs.texts(),
              (Lines{sharedFileMessage({"a.mp3", "A.mp3"}, OwnTexts::kUncountedCodeFile)}));
    EXPECT_EQ(installation(), before);
    EXPECT_FALSE(dir.exists("s/mco/reg"));
}

INSTANTIATE_TEST_SUITE_P(CodesInAllFiles, AddRunsOnCaseTwinsTest,
                         ::testing::Values(AddRun{"MetaCodeAddRun", metaCodeAddRun},
                                           AddRun{"AddMultipleCodes", addMultipleCodes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvo
