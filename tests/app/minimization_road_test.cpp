// The road of a minimization from the menu: the frequency count writes a data table, the
// conversion turns it into a truth table, the minimization reports its implicants; and the
// menu entries of the table editor and the minimization windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/main_window.h"
#include "app/program_windows.h"
#include "minimization/conversion_window.h"
#include "minimization/minimization_window.h"
#include "minimization/table_editor_window.h"
#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Code lines of a code file: count codings of each code in turn.
std::string codings(const std::vector<std::pair<std::string, int>>& counts) {
    // Each coding becomes one line: the start position and the end (start + 5) are right-aligned
    // in five columns each, followed by the code name. Positions run 10, 20, 30 and so on across
    // all codes. Example: {{"Joy", 2}} gives "   10   15Joy" and "   20   25Joy".
    std::string lines;
    int at = 10;
    for (const auto& [code, count] : counts) {
        for (int i = 0; i < count; ++i, at += 10) {
            const std::string start = std::to_string(at);
            const std::string end = std::to_string(at + 5);
            lines += std::string(5 - start.size(), ' ') + start + std::string(5 - end.size(), ' ') +
                     end + code + "\r\n";
        }
    }
    return lines;
}

class MinimizationRoadTest : public ::testing::Test {
protected:
    // p.nam lists five files and feel.cco names three codes. counts[f] holds the number of Joy,
    // Anger and Calm codings written to file f+1; f1's 3, 0 and 2, for instance, reappear as the
    // f1 row of the data table.
    void SetUp() override {
        dir.makeFolder("study/prg");
        dir.makeFolder("study/res");
        dir.write("study/cod/p.nam", "f1.mp3\r\nf2.mp3\r\nf3.mp3\r\nf4.mp3\r\nf5.mp3\r\n");
        dir.write("study/cod/feel.cco", "Joy\r\nAnger\r\nCalm\r\n");
        const int counts[5][3] = {{3, 0, 2}, {1, 2, 0}, {4, 1, 3}, {0, 3, 1}, {2, 3, 4}};
        for (int f = 0; f < 5; ++f) {
            dir.write(
                "study/cod/f" + std::to_string(f + 1) + ".tco",
                codings({{"Joy", counts[f][0]}, {"Anger", counts[f][1]}, {"Calm", counts[f][2]}}));
        }
        // The current directory is saved and switched to study/prg, because the menu derives its
        // folders from it. The ASSERT ends the test if the change fails.
        char buffer[4096];
        previous = ::getcwd(buffer, sizeof buffer);
        ASSERT_EQ(::chdir(dir.at("study/prg").c_str()), 0);
    }
    void TearDown() override { (void)!::chdir(previous.c_str()); }

    // The menu's entry with the window's answer to being shown.
    template <class W>
    void use(Tmmenu& menu, const char* entry, std::function<void(W&)> act) {
        bool shown = false;
        host.onShow = [&](Window& window) {
            shown = true;
            act(dynamic_cast<W&>(window));
        };
        menu.item(entry).click();
        EXPECT_TRUE(shown) << entry;
    }
    // An ASSERT here returns only from this helper, so the calling test goes on after a missing
    // file is reported.
    static void clickFile(FileListBox& list, const std::string& name) {
        const int index = list.indexOf(name);
        ASSERT_GE(index, 0) << name;
        list.userClick(index);
    }

    testing::TempDir dir;
    std::string previous;
    FileSystem files;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    testing::FixedClock clock{{}};
    // The player factory returns no player, so none of these windows gets one.
    ProgramWindows windows{{run, dialogs, host, files, starter, clock, [] { return nullptr; }}};
};

TEST_F(MinimizationRoadTest, ACountBecomesATruthTableAndIsMinimized) {
    Tmmenu menu(run, dialogs, host, windows, files);
    menu.shown();
    run.ProjectName = "p";
    // Both names are set after shown(), so reading the settings can't overwrite them.
    run.FileCatalogName = "p.nam";

    // Counting the codings of feel.cco writes feel_DT.CSV to the res folder: one row per file in
    // catalog order, with each count right-aligned in eleven columns.
    use<Tf_retc>(menu, "MCountC", [&](Tf_retc& w) {
        clickFile(w.FileListBox1, "feel.cco");
        w.b_ok.click();
    });
    ASSERT_EQ(
        dir.read("study/res/feel_DT.CSV"),
        ";Joy;Anger;Calm\r\nf1;          3;          0;          2\r\n"
        "f2;          1;          2;          0\r\nf3;          4;          1;          3\r\n"
        "f4;          0;          3;          1\r\nf5;          2;          3;          4\r\n");

    // The conversion writes each count as an upper- or lower-case letter for its code's column (A
    // for Joy, B for Anger, C for Calm). With these counts, every value of 2 or more became upper
    // case. The window is named "feel", saves feel_TT.csv and closes itself.
    use<Tf_impltr>(menu, "MTTfromDT", [&](Tf_impltr& w) {
        clickFile(w.FileListBox1, "feel_DT.CSV");
        w.OKBtn2.click();
        w.OKBtn3.click();
        w.e_name.userEdit("feel");
        w.b_savo.click();
        EXPECT_TRUE(w.closing());
    });
    ASSERT_EQ(dir.read("study/res/feel_TT.csv"),
              ";A;B;C\r\n1;A;b;C\r\n2;a;B;c\r\n3;A;b;C\r\n4;a;B;c\r\n5;A;B;C\r\n");

    use<Tf_implgo>(menu, "MenuItem19", [&](Tf_implgo& w) {
        clickFile(w.FileListBox1, "feel_TT.csv");
        w.OKBtn.click();
        w.SG.mouseDown(MouseButton::Left, 3, 0);
        w.OKBtn2.click();
    });
    // Rows 1, 3 and 5 hold C and all of them hold A, while rows 2 and 4 hold a, so the report
    // finds the single implicant A with cases 1, 3 and 5. The same report is copied to
    // feel_TT_Output_T.txt, and a short summary goes to imp$$$.imp in the cod folder.
    const Lines report = files.readLines(dir.at("study/res/work.}}}"));
    ASSERT_GE(report.size(), 13u);
    EXPECT_EQ(report[0], " Boolean minimization - file: feel_TT.csv");
    EXPECT_EQ(report[1], " Criterion: Condition 3 / TRUE");
    EXPECT_EQ(report[6], "      A");
    EXPECT_EQ(report[10], " ---> 1. implicant: A - cases:");
    EXPECT_EQ(report[11], "    1   3   5");
    EXPECT_EQ(dir.read("study/res/feel_TT_Output_T.txt"), dir.read("study/res/work.}}}"));
    EXPECT_EQ(dir.read("study/cod/imp$$$.imp"), "3\r\nM = A + \r\nE = A + \r\n");
}

// No project is set here, yet each of these entries opens its window. A nullptr name marks entries
// whose e_name is not read.
TEST_F(MinimizationRoadTest, TheMenuOpensTheEditorInItsModesAndTheTwoMinimizations) {
    Tmmenu menu(run, dialogs, host, windows, files);
    menu.shown();
    const struct {
        const char* entry;
        const char* window;
        int taskCode;
        const char* name;
    } entries[] = {
        {"MWriteDT", "Tf_impldw", 150, "*.csv"},   {"MWriteTT", "Tf_impldw", 151, "*.ttt"},
        {"MEditDT", "Tf_impldw", 152, "*_DT.csv"}, {"MenuItem17", "Tf_impldw", 153, "*.ttt"},
        {"MTTfromDT", "Tf_impltr", 0, ""},         {"MenuItem19", "Tf_implgo", 0, nullptr},
        {"MenuItem20", "Tf_implgn", 0, nullptr},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        int taskCode = -1;
        std::string className;
        std::string name;
        host.onShow = [&](Window& window) {
            taskCode = run.TaskCode;
            className = window.className();
            if (e.name != nullptr) {
                name = window.control<Edit>("e_name").Text();
            }
        };
        menu.item(e.entry).click();
        EXPECT_EQ(className, e.window);
        EXPECT_EQ(taskCode, e.taskCode);
        if (e.name != nullptr) {
            EXPECT_EQ(name, e.name);
        }
        // Every entry, whatever TaskCode its window saw, leaves it at 0 afterwards.
        EXPECT_EQ(run.TaskCode, 0);
    }
}

}  // namespace
}  // namespace tirvo
