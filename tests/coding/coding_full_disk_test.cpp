// The coding window when its code file cannot be written: the grid keeps showing the file.
#include <functional>

#include "core/errors.h"
#include "tests/coding/coding_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Replaces the window the base fixture built with one on FailingFileSystem, so a write to a chosen
// path can be made to fail while `files` still reads the disk as it is.
class CodingOnAFullDisk : public testing::CodingWindowTest {
protected:
    CodingOnAFullDisk() {
        auto scripted = std::make_unique<ScriptedPlayer>();
        // player must point at the new window's player, not the one that belonged to the window
        // being replaced.
        player = scripted.get();
        window =
            std::make_unique<Tfaudioan>(run, dialogs, host, failing, starter, std::move(scripted));
        // Drops the calls made while the window was built, so tests see only their own.
        player->clearCalls();
    }
    void SetUp() override {
        dir.write("s/cod/a.tco", kCodings);
        dir.write("s/cod/p.tmc", "Anger|1\r\nJoy|2\r\n");
        run.ResDir = dir.at("s/res");
        // Opens a.mp3, whose grid is loaded from the three codings just written.
        choose(1);
    }
    // The codings as the grid shows them, one code line a row.
    Lines grid() const {
        Lines rows;
        for (int row = 1; row < window->CG.RowCount(); ++row) {
            rows.push_back(window->CG.Cells(1, row) + window->CG.Cells(2, row) +
                           window->CG.Cells(3, row));
        }
        return rows;
    }
    // Opens the substitution, picks Joy as the code to replace and types Bliss as its replacement.
    void replaceJoy() {
        window->substitB.click();
        window->holmc.userClick(window->holmc.indexOf("Joy"));
        window->LabREdit.setText("Bliss");
    }

    // Joy is on two lines so that replacing at one row and replacing everywhere give different
    // files.
    static constexpr const char* kCodings = "    1    2Joy\r\n    3    4Anger\r\n    5    6Joy\r\n";
    testing::FailingFileSystem failing;
};

TEST_F(CodingOnAFullDisk, AFailedWriteLeavesTheGridShowingTheFileOnDisk) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> act;
    };
    // Each case only prepares and then does one click that must write the code file and fail.
    const Case cases[] = {
        {"a save",
         [this] {
             window->evon.setText("0");
             window->ebis.setText("9");
             window->ecod1.setText("Hope");
         },
         [this] { window->csaveBtn.click(); }},
        {"a replace at a row",
         [this] {
             replaceJoy();
             window->NextBtn.click();
         },
         [this] { window->RepBtn.click(); }},
        {"a replace everywhere",
         [this] {
             replaceJoy();
             window->AllBtn.click();
             window->YesB.click();
         },
         [this] { window->RepBtn.click(); }},
    };
    for (const auto& c : cases) {
        // The file and the grid are reset for each case, so no case depends on the one before.
        dir.write("s/cod/a.tco", kCodings);
        choose(1);
        c.prepare();
        // Writes fail only from here on, so only the final click meets the failing write.
        failing.failWritesTo(dir.at("s/cod/a.tco"));
        EXPECT_THROW(c.act(), FileError) << c.name;
        // The failed write leaves the file's three lines untouched.
        EXPECT_EQ(files.readLines(dir.at("s/cod/a.tco")),
                  (Lines{"    1    2Joy", "    3    4Anger", "    5    6Joy"}))
            << c.name;
        // The grid matches the unchanged file instead of showing the edit that could not be saved.
        EXPECT_EQ(grid(), files.readLines(dir.at("s/cod/a.tco"))) << c.name;
        // Lets writes succeed again before the next case.
        failing.failNothing();
    }
}

TEST_F(CodingOnAFullDisk, AFailedReplaceCanBeTriedAgain) {
    for (const bool everywhere : {false, true}) {
        dir.write("s/cod/a.tco", kCodings);
        choose(1);
        replaceJoy();
        if (everywhere) {
            window->AllBtn.click();
            window->YesB.click();
        } else {
            window->NextBtn.click();
        }
        failing.failWritesTo(dir.at("s/cod/a.tco"));
        EXPECT_THROW(window->RepBtn.click(), FileError) << everywhere;
        // After the failure the replace stays armed and its button stays visible, so the same
        // click can be tried again without choosing anew.
        EXPECT_TRUE(window->Armed) << everywhere;
        EXPECT_TRUE(window->RepBtn.visible()) << everywhere;
        failing.failNothing();
        window->RepBtn.click();
        // A replace at a row changes only the first Joy, the row NextBtn moved to; everywhere,
        // confirmed with YesB, changes both.
        EXPECT_EQ(dir.read("s/cod/a.tco"), everywhere ? "    1    2Bliss\r\n    3    4Anger\r\n"
                                                        "    5    6Bliss\r\n"
                                                      : "    1    2Bliss\r\n    3    4Anger\r\n"
                                                        "    5    6Joy\r\n")
            << everywhere;
    }
}

}  // namespace
}  // namespace tirvo
