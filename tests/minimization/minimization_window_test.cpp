// The minimization windows: a truth table chosen and shown, the criterion chosen by a press
// on a header cell, the run and its stops, the report with its copy, printing the grid.
#include "minimization/minimization_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using Lines = std::vector<std::string>;
using Kind = ScriptedDialogs::Kind;

// Reads a file from the test data folder in binary mode, so its "\r\n" line ends reach the test as
// they are. The tests compare reports against these bytes exactly.
std::string golden(const std::string& relative) {
    std::ifstream in(std::string(TIRVO_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The rule that closes a report section is one space and these fifty-nine underscores. The legend
// and wrap tests find the end of a section by comparing against it.
const std::string kUnderscores(59, '_');

// Each test gets a fresh temporary folder holding s/cod and s/res, with the run state pointed at
// both. s/res is seeded with the worked-example table abc_TT.csv, so any test can choose that
// table without writing it first.
class MinimizationWindowTest : public ::testing::Test {
protected:
    MinimizationWindowTest() {
        dir.makeFolder("s/cod");
        dir.makeFolder("s/res");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        dir.write("s/res/abc_TT.csv", golden("report_abc/abc_TT.csv"));
    }
    // Builds Tf_implgo for the True criterion and Tf_implgn for False, replacing any earlier
    // window. It then fires the shown event, which fills the file list and captions before the
    // test looks at them.
    MinimizationWindow& open(Criterion criterion) {
        if (criterion == Criterion::True) {
            window = std::make_unique<Tf_implgo>(run, dialogs, files, starter);
        } else {
            window = std::make_unique<Tf_implgn>(run, dialogs, files, starter);
        }
        window->shown();
        return *window;
    }
    // Valid only after open has created a window.
    MinimizationWindow& w() { return *window; }
    // The file is found by name in the list, clicked and confirmed with OKBtn. If the name is not
    // listed, ASSERT_GE returns from this helper, so the clicks are never made and the test
    // records a failure.
    void select(const std::string& file) {
        const int index = w().FileListBox1.indexOf(file);
        ASSERT_GE(index, 0) << file;
        w().FileListBox1.userClick(index);
        w().OKBtn.click();
    }
    // A left press on row 0, the header row, of the given grid column is how a criterion is
    // chosen.
    void pressHeader(int col) { w().SG.mouseDown(MouseButton::Left, col, 0); }
    // Chooses the table and the criterion, and runs.
    void minimize(Criterion criterion, const std::string& file, int criterionCol) {
        open(criterion);
        select(file);
        pressHeader(criterionCol);
        // OKBtn2 is the run button, shown only once a table has been chosen.
        w().OKBtn2.click();
    }
    // The window writes its report, whether from a run, Print or Save, to s/res/work.}}}. The
    // tests read it back from there.
    Lines reportLines() const { return files.readLines(dir.at("s/res/work.}}}")); }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    // Records each process start instead of launching anything. The tests read starts() to see
    // which report was opened.
    testing::RecordingProcessStarter starter;
    std::unique_ptr<MinimizationWindow> window;
};

// Only names ending in _TT.csv, in any letter case, are listed: b_tt.CSV appears and d_DT.csv does
// not. Before a choice, Edit2 shows the mask "*.ttt", and only the selection panel and OKBtn are
// visible. The second open replaces the window, and the False caption differs only in its second
// text.
TEST_F(MinimizationWindowTest, ShowsTheTruthTablesToChooseFrom) {
    dir.write("s/res/b_tt.CSV", ";A\r\n1;A\r\n");
    dir.write("s/res/d_DT.csv", ";A\r\n");
    MinimizationWindow& w = open(Criterion::True);
    EXPECT_EQ(w.Caption(), MessageTexts[121] + MessageTexts[120]);
    EXPECT_EQ(w.Label2.Caption(), "Conditions: Select a condition as criterion");
    EXPECT_EQ(w.OKBtn.Caption(), CaptionTexts[118]);
    EXPECT_EQ(w.CancelBtn.Caption(), MessageTexts[275]);
    EXPECT_EQ(w.Memo1.Lines(), Lines{MessageTexts[326]});
    EXPECT_EQ(w.FileListBox1.Items(), (Lines{"abc_TT.csv", "b_tt.CSV"}));
    EXPECT_EQ(w.Edit2.Text(), "*.ttt");
    EXPECT_TRUE(w.p_select.visible());
    EXPECT_TRUE(w.OKBtn.visible());
    EXPECT_FALSE(w.p_data.visible());
    EXPECT_FALSE(w.OKBtn2.visible());
    EXPECT_FALSE(w.HelpBtn.visible());
    EXPECT_EQ(open(Criterion::False).Caption(), MessageTexts[121] + MessageTexts[123]);
}

// Confirming with no item clicked keeps the selection panel and shows no dialog.
TEST_F(MinimizationWindowTest, SelectionWithoutAChosenTableDoesNothing) {
    open(Criterion::True);
    w().OKBtn.click();
    EXPECT_TRUE(w().p_select.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

// After a choice, Edit2 names the file and the data panel with the run and help buttons replaces
// the selection panel. The five grid rows are one header row and four configuration rows, each
// numbered in column 0.
TEST_F(MinimizationWindowTest, ShowsTheDistinctConfigurationsOfTheChosenTable) {
    open(Criterion::True);
    select("abc_TT.csv");
    EXPECT_EQ(w().Edit2.Text(), "abc_TT.csv");
    EXPECT_FALSE(w().p_select.visible());
    EXPECT_TRUE(w().p_data.visible());
    EXPECT_FALSE(w().OKBtn.visible());
    EXPECT_TRUE(w().OKBtn2.visible());
    EXPECT_TRUE(w().HelpBtn.visible());
    ASSERT_EQ(w().SG.RowCount(), 5);
    EXPECT_EQ(w().SG.Rows(0), (Lines{"", "A", "B", "C"}));
    EXPECT_EQ(w().SG.Rows(2), (Lines{"2", "A", "b", "C"}));
    EXPECT_EQ(w().SG.Rows(4), (Lines{"4", "a", "b", "c"}));
}

// The table's last line repeats case number 2 but holds words. The grid shows it as the header
// labels, not as a data row. A header press copies that column's label into Edit1 and sets
// CriterionCol.
TEST_F(MinimizationWindowTest, APressOnAHeaderCellChoosesTheCriterion) {
    dir.write("s/res/l_TT.csv", ";A;B;C\r\n1;A;B;C\r\n2;a;b;C\r\n2;Age;Sex;Work\r\n");
    open(Criterion::True);
    select("l_TT.csv");
    EXPECT_EQ(w().SG.Rows(0), (Lines{"", "Age", "Sex", "Work"}));
    pressHeader(2);
    EXPECT_EQ(w().Edit1.Text(), "Sex");
    EXPECT_EQ(w().CriterionCol(), 2);
    // Right-button presses, on the header or below it, and a press beyond the last column (9) must
    // leave the choice as it was.
    for (const auto& [col, row] : {std::pair{0, 0}, {1, 1}, {3, 2}, {9, 0}}) {
        w().SG.mouseDown(MouseButton::Right, col, row);
    }
    EXPECT_EQ(w().Edit1.Text(), "Sex");
    EXPECT_EQ(w().CriterionCol(), 2);
}

// Running without a criterion shows one information dialog and keeps the run button. It writes no
// imp$$$.imp to the cod folder.
TEST_F(MinimizationWindowTest, OkWithoutACriterionAsksForOne) {
    open(Criterion::True);
    select("abc_TT.csv");
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ScriptedDialogs::Shown>{{Kind::Information, MessageTexts[119]}}));
    EXPECT_TRUE(w().OKBtn2.visible());
    EXPECT_FALSE(dir.exists("s/cod/imp$$$.imp"));
}

TEST_F(MinimizationWindowTest, TheWorkedExampleGivesTheThirtyLineReportAndItsCopy) {
    // Lines of an earlier report that failed are no part of this one.
    run.ReportLines = {"left over"};
    // Column 3 makes C the criterion of the seeded table.
    minimize(Criterion::True, "abc_TT.csv", 3);
    const std::string expected = golden("report_abc/expected_report.txt");
    // The report and its copy must match the golden report byte for byte. The copy is named after
    // the table's stem with "_Output_T.txt".
    EXPECT_EQ(dir.read("s/res/work.}}}"), expected);
    EXPECT_EQ(dir.read("s/res/abc_TT_Output_T.txt"), expected);
    // The imp file holds a first line, the M line of prime implicants and the E line of chosen
    // implicants.
    EXPECT_EQ(dir.read("s/cod/imp$$$.imp"), "3\r\nM = A + B + \r\nE = B + A + \r\n");
    ASSERT_EQ(starter.starts().size(), 1u);
    // The report is opened once, with work.}}} as its only argument.
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("s/res/work.}}}")});
    // Lines left from the earlier run are cleared. The window stays open with its run button
    // hidden.
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(w().MinimizationDone());
    EXPECT_FALSE(w().OKBtn2.visible());
    EXPECT_FALSE(w().closing());
    EXPECT_TRUE(dialogs.shown().empty());
}

// On the same table the False window lists the cases whose C is small. Here that is one implicant
// "ab" with case 4, which appears right-aligned in four places after a leading space. The copy
// ends in _Output_F.txt, and no _T copy appears.
TEST_F(MinimizationWindowTest, TheFalseWindowListsTheCasesWhoseCriterionIsSmall) {
    minimize(Criterion::False, "abc_TT.csv", 3);
    const Lines lines = reportLines();
    EXPECT_EQ(lines[1], " Criterion: Condition 3" + MessageTexts[108]);
    EXPECT_EQ(lines[6], "      ab");
    EXPECT_EQ(lines[9], " 1 " + MessageTexts[109]);
    EXPECT_EQ(lines[10], " ---> 1. implicant: ab - cases:");
    EXPECT_EQ(lines[11], "    4");
    EXPECT_EQ(dir.read("s/res/abc_TT_Output_F.txt"), dir.read("s/res/work.}}}"));
    EXPECT_FALSE(dir.exists("s/res/abc_TT_Output_T.txt"));
}

// linesAfterTheCriterion are the report lines expected from index 2, just after the criterion
// line.
struct LegendCase {
    const char* name;
    const char* legend;  // nothing: no legend file
    Lines linesAfterTheCriterion;
};
// gtest prints a failing parameter by its case name rather than by its bytes.
void PrintTo(const LegendCase& c, std::ostream* os) {
    *os << c.name;
}

class MinimizationLegendTest : public MinimizationWindowTest,
                               public ::testing::WithParamInterface<LegendCase> {};

TEST_P(MinimizationLegendTest, TheLegendBesideTheTableFollowsTheCriterion) {
    const LegendCase& c = GetParam();
    dir.write("s/res/my.study_TT.csv", golden("report_abc/abc_TT.csv"));
    if (c.legend != nullptr) {
        dir.write("s/res/my.bed", c.legend);
    }
    minimize(Criterion::True, "my.study_TT.csv", 3);
    const Lines lines = reportLines();
    EXPECT_EQ(lines[0], " " + MessageTexts[106] + "my.study_TT.csv");
    // Takes exactly as many lines, from index 2, as the case expects.
    const Lines after(lines.begin() + 2,
                      lines.begin() + 2 + static_cast<long>(c.linesAfterTheCriterion.size()));
    EXPECT_EQ(after, c.linesAfterTheCriterion);
    EXPECT_TRUE(dir.exists("s/res/my.study_TT_Output_T.txt"));
}

// With no legend file, one blank line comes before the rule. An empty legend file adds a second
// blank line. A legend's lines are each preceded by one space, keep their own indentation, and sit
// between blank lines.
INSTANTIATE_TEST_SUITE_P(Legends, MinimizationLegendTest,
                         ::testing::Values(LegendCase{"absent", nullptr, {" ", " " + kUnderscores}},
                                           LegendCase{"empty", "", {" ", " ", " " + kUnderscores}},
                                           LegendCase{"present",
                                                      "A: age\r\n  B: sex\r\n",
                                                      {" ", " A: age", "   B: sex", " ",
                                                       " " + kUnderscores}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A table that stops the run, the criterion used, and the single dialog that stop must show.
struct StopCase {
    const char* name;
    std::string table;
    Criterion criterion;
    ScriptedDialogs::Shown shown;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class MinimizationStopTest : public MinimizationWindowTest,
                             public ::testing::WithParamInterface<StopCase> {};

// Every stop shows exactly one dialog and sets the window closing. It leaves neither the imp file
// nor the report behind.
TEST_P(MinimizationStopTest, AStopShowsItsMessageClosesTheWindowAndWritesNothing) {
    const StopCase& c = GetParam();
    dir.write("s/res/s_TT.csv", c.table);
    minimize(c.criterion, "s_TT.csv", 3);
    EXPECT_EQ(dialogs.shown(), std::vector<ScriptedDialogs::Shown>{c.shown});
    EXPECT_TRUE(w().closing());
    EXPECT_FALSE(dir.exists("s/cod/imp$$$.imp"));
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, MinimizationStopTest,
    ::testing::Values(StopCase{"trueWithoutACapitalCriterion",
                               ";A;B;C\r\n1;A;B;c\r\n2;a;B;c\r\n",
                               Criterion::True,
                               {Kind::Error, MessageTexts[123]}},
                      StopCase{"falseWithoutASmallCriterion",
                               ";A;B;C\r\n1;a;b;C\r\n",
                               Criterion::False,
                               {Kind::Error, MessageTexts[120]}},
                      // The four configurations merge into one term of no condition at all.
                      StopCase{"trueInEveryConfiguration",
                               ";A;B;C\r\n1;A;B;C\r\n2;a;B;C\r\n3;A;b;C\r\n4;a;b;C\r\n",
                               Criterion::True,
                               {Kind::Warning, MessageTexts[118]}}),
    [](const auto& info) { return std::string(info.param.name); });

// Column 4 makes D the criterion. The last two rows carry d and are left out.
TEST_F(MinimizationWindowTest, ConfigurationsLeftUncoveredAreNamedAfterTheELine) {
    // Every configuration of A, B, C but abc and ABC: a cyclic chart in which every
    // implicant covers two configurations and none is the only one chosen for either.
    dir.write("s/res/cyc_TT.csv",
              ";A;B;C;D\r\n1;a;b;C;D\r\n2;a;B;c;D\r\n3;a;B;C;D\r\n4;A;b;c;D\r\n5;A;b;C;D\r\n"
              "6;A;B;c;D\r\n7;a;b;c;d\r\n8;A;B;C;d\r\n");
    open(Criterion::True);
    select("cyc_TT.csv");
    pressHeader(4);
    w().OKBtn2.click();
    const Lines lines = reportLines();
    // With nothing essential, the E line written to the imp file is "E = < " as it stands.
    EXPECT_EQ(files.readLines(dir.at("s/cod/imp$$$.imp")).back(), "E = < ");
    // The uncovered configurations are named with their criterion letter and listed in table
    // order, after a blank line and the text at MessageTexts[110].
    EXPECT_EQ(lines.back(),
              " " + OwnTexts::kUncoveredConfigurations + "abCD, aBcD, aBCD, AbcD, AbCD, ABcD");
    EXPECT_EQ(lines[lines.size() - 2], " ");
    EXPECT_EQ(lines[lines.size() - 3], " " + MessageTexts[110]);
    EXPECT_EQ(dir.read("s/res/cyc_TT_Output_T.txt"), dir.read("s/res/work.}}}"));
}

// In the worked example every configuration is covered, so no report line holds the uncovered
// text.
TEST_F(MinimizationWindowTest, AReportWhoseImplicantsCoverEverythingHasNoUncoveredLine) {
    minimize(Criterion::True, "abc_TT.csv", 3);
    for (const auto& line : reportLines()) {
        EXPECT_EQ(line.find(OwnTexts::kUncoveredConfigurations), std::string::npos);
    }
}

class MinimizationWrapTest : public MinimizationWindowTest,
                             public ::testing::WithParamInterface<int> {};

// Every row is ABC, so criterion C leaves the single implicant AB with all cases as members. The
// test expects fifteen case numbers per line, each right-aligned in four places after a leading
// space. With 16 members the second line holds one number, and with 30 there are two full lines.
TEST_P(MinimizationWrapTest, TheMemberCasesStandFifteenToALine) {
    const int members = GetParam();
    std::string table = ";A;B;C\r\n";
    for (int i = 1; i <= members; ++i) {
        table += std::to_string(i) + ";A;B;C\r\n";
    }
    dir.write("s/res/w_TT.csv", table);
    minimize(Criterion::True, "w_TT.csv", 3);
    const Lines lines = reportLines();
    const auto heading = std::find(lines.begin(), lines.end(), " ---> 1. implicant: AB - cases:");
    ASSERT_NE(heading, lines.end());
    Lines numbers;
    // The member lines run from just below the heading to the closing rule.
    for (auto line = heading + 1; line != lines.end() && *line != " " + kUnderscores; ++line) {
        numbers.push_back(*line);
    }
    Lines expected;
    for (int first = 1; first <= members; first += 15) {
        std::string line = " ";
        for (int i = first; i < first + 15 && i <= members; ++i) {
            const std::string n = std::to_string(i);
            line += std::string(4 - n.size(), ' ') + n;
        }
        expected.push_back(line);
    }
    EXPECT_EQ(numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(Members, MinimizationWrapTest, ::testing::Values(15, 16, 30));

// Print writes one leading space and then each cell left-aligned in five places. The header's
// empty first cell therefore gives six leading spaces. Save also puts "; " before every cell after
// the first. Each writes all five grid rows to work.}}} and opens it, which makes two starts.
TEST_F(MinimizationWindowTest, PrintAndSaveWriteTheGridAsAReport) {
    open(Criterion::True);
    select("abc_TT.csv");
    w().Print1.click();
    Lines lines = reportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "      A    B    C    ");
    EXPECT_EQ(lines[1], " 1    A    B    C    ");
    w().Save1.click();
    lines = reportLines();
    EXPECT_EQ(lines[0], "      ; A    ; B    ; C    ");
    EXPECT_EQ(lines[4], " 4    ; a    ; b    ; c    ");
    EXPECT_EQ(starter.starts().size(), 2u);
    EXPECT_TRUE(run.ReportLines.empty());
}

// A label line after the cases shows its labels in the header; each is cut to five
// characters, never inside one.
TEST_F(MinimizationWindowTest, PrintAndSaveCutTheCellsByCharacters) {
    const std::string label =
        "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"
        "x";
    // The table's last line gives the header labels. The first label is longer than five
    // characters and must come out cut back to label. The second is shorter and is padded with two
    // spaces.
    dir.write("s/res/umlaut_TT.csv",
              ";A;B\r\n1;A;B\r\n2;a;b\r\n2;" + label + "yz;" + "\xC3\xA9t\xC3\xA9\r\n");
    open(Criterion::True);
    select("umlaut_TT.csv");
    // The grid keeps the full label; only Print and Save cut it.
    ASSERT_EQ(w().SG.Cells(1, 0), label + "yz");
    w().Print1.click();
    Lines lines = reportLines();
    // The label line gives no grid row, so only the header and two case rows are written.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "      " + label + "\xC3\xA9t\xC3\xA9  ");
    EXPECT_EQ(lines[1], " 1    A    B    ");
    w().Save1.click();
    lines = reportLines();
    EXPECT_EQ(lines[0], "      ; " + label + "; \xC3\xA9t\xC3\xA9  ");
    EXPECT_EQ(lines[2], " 2    ; a    ; b    ");
}

// Help on the False window shows one information dialog with HelpTexts[28].
TEST_F(MinimizationWindowTest, HelpTellsHowToChooseTheCriterion) {
    open(Criterion::False);
    select("abc_TT.csv");
    w().HelpBtn.click();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ScriptedDialogs::Shown>{{Kind::Information, HelpTexts[28]}}));
}

}  // namespace
}  // namespace tirvo
