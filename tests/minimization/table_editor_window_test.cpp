// The table editor: its four modes, the grid and its counts, loading, the check of OK, the
// save with its question and its fixed-width copy.
#include "minimization/table_editor_window.h"

#include <gtest/gtest.h>

#include "core/handler_guard.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using Lines = std::vector<std::string>;

// Each test gets a fresh temporary folder with s/cod and s/res as the run's two directories, and
// project "p"; the window exists only after open.
class TableEditorTest : public ::testing::Test {
protected:
    TableEditorTest() {
        dir.makeFolder("s/cod");
        dir.makeFolder("s/res");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = "p";
    }
    // TaskCode is set before the window is built so the window starts in that mode. A second open
    // replaces the earlier window, and the file system is passed in so a test can hand in one that
    // fails.
    Tf_impldw& open(int mode, const FileSystem& on) {
        run.TaskCode = mode;
        window = std::make_unique<Tf_impldw>(run, dialogs, on, starter);
        window->shown();
        return *window;
    }
    Tf_impldw& open(int mode) { return open(mode, files); }
    // Enter, as the window's dialog takes it: it presses the default button that shows.
    void pressEnter() {
        // Presses the first default button that shows, in the order controls() lists them, and
        // does nothing when none qualifies.
        for (const auto& [name, control] : w().controls()) {
            auto* button = dynamic_cast<Button*>(control);
            if (button != nullptr && button->Default() && button->showing()) {
                button->click();
                return;
            }
        }
    }
    Tf_impldw& w() { return *window; }
    // Types the cells row by row, case 1 first.
    void fill(const std::vector<Lines>& rows) {
        // Cells are addressed column first, both counted from 1, since row 0 holds the condition
        // letters and column 0 the case numbers; a failed edit stops only this helper.
        for (size_t i = 0; i < rows.size(); ++i) {
            for (size_t k = 0; k < rows[i].size(); ++k) {
                ASSERT_TRUE(w().SG.userEditCell(static_cast<int>(k) + 1, static_cast<int>(i) + 1,
                                                rows[i][k]));
            }
        }
    }
    // OK opens the name panel when the check passes; the name is typed there and the panel's Save
    // button is pressed, which may raise the overwrite question.
    void saveAs(const std::string& name) {
        w().OKBtn.click();
        w().e_name.userEdit(name);
        w().b_savo.click();
    }
    void load(const std::string& file) {
        // indexOf gives a negative index for a file not listed, and the assertion then names the
        // file.
        const int index = w().FileListBox1.indexOf(file);
        ASSERT_GE(index, 0) << file;
        w().FileListBox1.userClick(index);
    }
    std::vector<Lines> shownCells() const {
        std::vector<Lines> rows;
        // Skips row 0 and drops column 0 of each row, leaving the condition cells of every case.
        for (int i = 1; i < window->SG.RowCount(); ++i) {
            Lines row = window->SG.Rows(i);
            row.erase(row.begin());
            rows.push_back(row);
        }
        return rows;
    }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    // Records the processes the window starts, such as the saved table opened after a save.
    testing::RecordingProcessStarter starter;
    std::unique_ptr<Tf_impldw> window;
};

// caption indexes MessageTexts for the first part of the window caption; choosesAFile tells
// whether the file chooser panel shows.
struct ModeCase {
    int mode;
    const char* mask;
    int caption;
    bool choosesAFile;
};

class TableEditorModeTest : public TableEditorTest,
                            public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TableEditorModeTest, SetsItselfUpForItsMode) {
    const ModeCase& c = GetParam();
    // One table of each kind lets the list prove its filter: a chooser lists only the file
    // matching its mask.
    dir.write("s/res/a_DT.csv", ";A;B\r\n1;1;2\r\n");
    dir.write("s/res/b_TT.csv", ";A;B\r\n1;a;B\r\n");
    Tf_impldw& w = open(c.mode);
    // The caption ends with the project name and a closing parenthesis after MessageTexts[39].
    EXPECT_EQ(w.Caption(),
              MessageTexts[static_cast<size_t>(c.caption)] + " " + MessageTexts[39] + "p)");
    EXPECT_EQ(w.Edit1.Text(), c.mask);
    EXPECT_EQ(w.Panel4.visible(), c.choosesAFile);
    EXPECT_FALSE(w.p_name.visible());
    // Every mode opens on two cases and two conditions, whatever files exist.
    EXPECT_EQ(w.SG.Rows(0), (Lines{"", "A", "B"}));
    EXPECT_EQ(w.SG.Cols(0), (Lines{"", "1", "2"}));
    EXPECT_EQ(w.OKBtn.Caption(), CaptionTexts[14]);
    EXPECT_EQ(w.l_row.Caption(), CaptionTexts[197]);
    if (c.choosesAFile) {
        EXPECT_EQ(w.FileListBox1.Items(), Lines{c.mode == 152 ? "a_DT.csv" : "b_TT.csv"});
        EXPECT_EQ(w.Label2.Caption(), MessageTexts[10]);
    }
}

// 150 and 151 open with no file list; 152 and 153 show the chooser with the data or the truth
// mask.
INSTANTIATE_TEST_SUITE_P(Modes, TableEditorModeTest,
                         ::testing::Values(ModeCase{150, "*_DT.csv", 103, false},
                                           ModeCase{151, "*_TT.csv", 104, false},
                                           ModeCase{152, "*_DT.csv", 103, true},
                                           ModeCase{153, "*_TT.csv", 104, true}));

TEST_F(TableEditorTest, SavesANewDataTableWithItsFixedWidthCopyAndOpensIt) {
    open(Tf_impldw::kWriteDataTable);
    fill({{"1", "4"}, {" 7", "123456"}});
    saveAs("survey");
    // The csv keeps " 7" as typed. The fixed-width copy starts each line with one blank and
    // left-aligns each cell in a five-character field, so " 7" is written as "7" and "123456" is
    // cut to "12345".
    EXPECT_EQ(dir.read("s/res/survey_DT.csv"), ";A;B\r\n1;1;4\r\n2; 7;123456\r\n");
    EXPECT_EQ(dir.read("s/cod/survey_DT.txt"),
              "      A    B    \r\n 1    1    4    \r\n 2    7    12345\r\n");
    // One start, of the saved csv, and one message holding MessageTexts[94] and both paths; the
    // window ends with Ok and adds no report line.
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("s/res/survey_DT.csv")});
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[94] + "\r\n" + dir.at("s/res/survey_DT.csv") +
                                     "\r\n" + dir.at("s/cod/survey_DT.txt")});
    EXPECT_EQ(w().modalResult(), ModalResult::Ok);
    EXPECT_TRUE(run.ReportLines.empty());
}

TEST_F(TableEditorTest, ADataTableMakesTheRoundTripThroughTheEditor) {
    // Case 3 holds " -2 " with blanks around it: the grid shows it trimmed, and the save writes it
    // trimmed.
    dir.write("s/res/old_DT.csv", ";A;B;C\r\n1;1;4;0\r\n2;7;3;5\r\n3; -2 ;0;12\r\n");
    open(Tf_impldw::kEditDataTable);
    load("old_DT.csv");
    EXPECT_FALSE(w().Panel4.visible());
    EXPECT_EQ(w().Edit1.Text(), "old_DT.csv");
    EXPECT_EQ(w().spcol.Text(), "3");
    EXPECT_EQ(w().sprow.Text(), "3");
    EXPECT_EQ(shownCells(),
              (std::vector<Lines>{{"1", "4", "0"}, {"7", "3", "5"}, {"-2", "0", "12"}}));
    // Saving under the loaded name asks to overwrite, so Yes is queued first.
    dialogs.answer(Answer::Yes);
    saveAs("old");
    EXPECT_EQ(dir.read("s/res/old_DT.csv"), ";A;B;C\r\n1;1;4;0\r\n2;7;3;5\r\n3;-2;0;12\r\n");
}

TEST_F(TableEditorTest, ATruthTableMakesTheRoundTripThroughTheEditor) {
    dir.write("s/res/t_TT.csv", ";A;B;C\r\n1;a;B;C\r\n2;A;b;c\r\n");
    open(Tf_impldw::kEditTruthTable);
    load("t_TT.csv");
    EXPECT_EQ(shownCells(), (std::vector<Lines>{{"a", "B", "C"}, {"A", "b", "c"}}));
    // Changes only case 1, condition A, from a to A.
    fill({{"A"}});
    saveAs("t2");
    EXPECT_EQ(dir.read("s/res/t2_TT.csv"), ";A;B;C\r\n1;A;B;C\r\n2;A;b;c\r\n");
    EXPECT_EQ(dir.read("s/cod/t2_TT.txt"),
              "      A    B    C    \r\n 1    A    B    C    \r\n 2    A    b    c    \r\n");
}

TEST_F(TableEditorTest, ALoadedTableKeepsMoreCasesThanTheFieldOffers) {
    std::string table = ";A;B\r\n";
    // 1500 cases exceed the 1000 the case field accepts when typed; the loaded grid keeps them
    // all, 1501 rows with the header.
    for (int i = 1; i <= 1500; ++i) {
        table += std::to_string(i) + ";" + std::to_string(i % 7) + ";1\r\n";
    }
    dir.write("s/res/big_DT.csv", table);
    open(Tf_impldw::kEditDataTable);
    load("big_DT.csv");
    EXPECT_EQ(w().caseCount(), 1500);
    EXPECT_EQ(w().SG.RowCount(), 1501);
    // Case 1500 holds 1500 % 7 = 2.
    EXPECT_EQ(w().SG.Cells(1, 1500), "2");
    saveAs("big2");
    // Saved without edits, the file comes back byte for byte.
    EXPECT_EQ(dir.read("s/res/big2_DT.csv"), table);
}

TEST_F(TableEditorTest, ALoadedTableOfFifteenConditionsShowsItsFirstTwelveAndSaysSo) {
    std::string header;
    std::string row = "1";
    for (int k = 0; k < 15; ++k) {
        header += ";X";
        row += ';';
        row += std::to_string(k);
    }
    // Fifteen conditions, all headed X, holding the values 0 to 14 in each of two cases.
    dir.write("s/res/wide_DT.csv", header + "\r\n" + row + "\r\n" + row + "\r\n");
    open(Tf_impldw::kEditDataTable);
    load("wide_DT.csv");
    EXPECT_EQ(w().conditionCount(), 12);
    EXPECT_EQ(w().SG.ColCount(), 13);
    // The kept columns are relabelled A to L, so column 12 reads L and holds the twelfth value,
    // 11.
    EXPECT_EQ(w().SG.Cells(12, 0), "L");
    EXPECT_EQ(w().SG.Cells(12, 2), "11");
    // A single message names the file and the fifteen conditions it had.
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kEditorKeepsTwelve1 + "wide_DT.csv" +
                                     OwnTexts::kTableHas + "15" + OwnTexts::kEditorKeepsTwelve3});
}

TEST_F(TableEditorTest, TheCountsReshapeTheGridAndKeepTheCellsTheyHide) {
    open(Tf_impldw::kWriteDataTable);
    w().sprow.userEdit("5");
    fill({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}});
    // Dropping to 3 cases hides two filled cases; 20 conditions are capped at 12, and an empty
    // field leaves the count as it was.
    w().sprow.userEdit("3");
    EXPECT_EQ(w().SG.RowCount(), 4);
    w().spcol.userEdit("20");
    EXPECT_EQ(w().conditionCount(), 12);
    EXPECT_EQ(w().SG.Cells(12, 0), "L");
    w().spcol.userEdit("");
    EXPECT_EQ(w().conditionCount(), 12);
    // The save writes only the 3 cases and 2 conditions that show, though the grid held more.
    w().spcol.userEdit("2");
    saveAs("three");
    EXPECT_EQ(dir.read("s/res/three_DT.csv"), ";A;B\r\n1;1;1\r\n2;2;2\r\n3;3;3\r\n");
    // Typing 10 passes through 1: the cases it hides for a moment keep their cells.
    w().sprow.userEdit("1");
    w().sprow.userEdit("5");
    EXPECT_EQ(w().SG.Cells(2, 5), "5");
}

// The field shows the count the grid holds: a number above the range at once, since typing
// on cannot bring it back, and any other when the user leaves the field.
TEST_F(TableEditorTest, TheCountFieldsShowWhatTheGridHolds) {
    // typed goes into sprow when cases holds, else into spcol; leave makes the field lose focus
    // after typing; shown is the field's text and count is the grid's count.
    struct Case {
        const char* name;
        bool cases;  // sprow, else spcol
        const char* typed;
        bool leave;
        const char* shown;
        int count;
    };
    // As these cases show, conditions range from 2 to 12 and cases from 2 to 1000; below the range
    // the field still shows 1 while typing, but the grid stays at 2.
    const Case cases[] = {
        {"conditions above the range", false, "20", false, "12", 12},
        {"cases above the range", true, "5000", false, "1000", 1000},
        {"conditions within", false, "7", true, "7", 7},
        {"cases below the range while typing", true, "1", false, "1", 2},
        {"cases below the range, left", true, "1", true, "2", 2},
        {"conditions below the range, left", false, "0", true, "2", 2},
        {"an empty field, left", false, "", true, "3", 3},
        {"no number, left", true, "-", true, "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(Tf_impldw::kWriteDataTable);
        // Each case starts in a new window at 3 by 3, so a left field that falls back shows 3.
        w().sprow.userEdit("3");
        w().spcol.userEdit("3");
        SpinEdit& field = c.cases ? w().sprow : w().spcol;
        field.userEdit(c.typed);
        if (c.leave) {
            field.userExit();
        }
        EXPECT_EQ(field.Text(), c.shown);
        EXPECT_EQ(c.cases ? w().caseCount() : w().conditionCount(), c.count);
        // Row and column counts include one header.
        EXPECT_EQ(c.cases ? w().SG.RowCount() : w().SG.ColCount(), c.count + 1);
    }
}

// kept is the cell after typing; leftOut holds the characters the message quotes as dropped.
struct TypedCellCase {
    const char* name;
    int mode;
    const char* typed;
    const char* kept;
    const char* leftOut;  // empty: nothing left out, no message
};
// Names the case in test output by its name field.
void PrintTo(const TypedCellCase& c, std::ostream* os) {
    *os << c.name;
}

class TableEditorTypedCellTest : public TableEditorTest,
                                 public ::testing::WithParamInterface<TypedCellCase> {};

// A character that has no place in the cell is left out, and the message names the cell and
// why at once, not as an empty cell when OK is pressed.
TEST_P(TableEditorTypedCellTest, ACellSaysAtOnceWhatItLeftOut) {
    const TypedCellCase& c = GetParam();
    open(c.mode);
    // Column 2, row 1 is condition B of case 1, which the expected message names.
    ASSERT_TRUE(w().SG.userEditCell(2, 1, c.typed));
    EXPECT_EQ(w().SG.Cells(2, 1), c.kept);
    const bool truth = c.mode == Tf_impldw::kWriteTruthTable;
    // The truth rule names the column letter B twice and its small form b once.
    const std::string rule = truth ? OwnTexts::kTruthCellRule1 + "B" + OwnTexts::kTruthCellRule2 +
                                         "B" + OwnTexts::kTruthCellRule3 + "b" +
                                         OwnTexts::kTruthCellRule4
                                   : OwnTexts::kDataCellRule;
    // An empty leftOut string expects no dialog at all.
    EXPECT_EQ(dialogs.texts(),
              *c.leftOut == 0
                  ? Lines{}
                  : Lines{OwnTexts::kTableCell1 + "1" + OwnTexts::kTableCell2 + "B" +
                          OwnTexts::kTableCellQuote + c.typed + OwnTexts::kTableCellLeftOut1 +
                          c.leftOut + OwnTexts::kTableCellLeftOut2 + rule});
}

// A truth cell in column B keeps only B or b, so "b1;x" keeps b. A data cell keeps digits, minus
// signs and blanks, so "1.5" loses only its dot.
INSTANTIATE_TEST_SUITE_P(Cells, TableEditorTypedCellTest,
                         ::testing::Values(TypedCellCase{"truthLetter", 151, "B", "B", ""},
                                           TypedCellCase{"truthX", 151, "x", "", "x"},
                                           TypedCellCase{"truthMixed", 151, "b1;x", "b", "1;x"},
                                           TypedCellCase{"truthUmlaut", 151, "\xC3\xA4", "",
                                                         "\xC3\xA4"},
                                           TypedCellCase{"dataNumber", 150, "-12 ", "-12 ", ""},
                                           TypedCellCase{"dataDecimal", 150, "1.5", "15", "."},
                                           TypedCellCase{"dataLetters", 150, "x", "", "x"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second open replaces the truth window with a data one.
TEST_F(TableEditorTest, ACellKeepsOnlyTheCharactersOfItsKind) {
    open(Tf_impldw::kWriteTruthTable);
    w().SG.userEditCell(1, 1, "a1;x");
    EXPECT_EQ(w().SG.Cells(1, 1), "a");
    open(Tf_impldw::kWriteDataTable);
    w().SG.userEditCell(1, 1, "1;2x");
    EXPECT_EQ(w().SG.Cells(1, 1), "12");
}

// cells fill case 1, then case 2, so index 2 is case 2, condition A.
struct CellCase {
    const char* name;
    int mode;
    Lines cells;          // case 1 then case 2, conditions A and B
    std::string problem;  // the message OK shows; empty when the check passes
};
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds the expected OK message for one cell. small is the lowercase of condition, taken by its
// offset from 'A', and the one-character arrays end in 0 so they join as C strings. An empty cell
// gets the empty-cell text; any other cell is quoted with the reason for its kind.
std::string badCell(int caseNumber, char condition, const std::string& cell, bool truth) {
    const char letter[] = {condition, 0};
    const char small[] = {static_cast<char>(condition - 'A' + 'a'), 0};
    const std::string rule =
        truth ? OwnTexts::kTruthCellRule1 + letter + OwnTexts::kTruthCellRule2 + letter +
                    OwnTexts::kTruthCellRule3 + small + OwnTexts::kTruthCellRule4
              : OwnTexts::kDataCellRule;
    const std::string where =
        OwnTexts::kTableCell1 + std::to_string(caseNumber) + OwnTexts::kTableCell2 + letter;
    if (cell.empty()) {
        return where + OwnTexts::kTableCellEmpty + rule;
    }
    return where + OwnTexts::kTableCellQuote + cell +
           (truth ? OwnTexts::kTableCellNoTruthValue : OwnTexts::kTableCellNoNumber) + rule;
}

class TableEditorCheckTest : public TableEditorTest,
                             public ::testing::WithParamInterface<CellCase> {};

// The name panel opens only when every cell passes; otherwise a single message names the first bad
// cell.
TEST_P(TableEditorCheckTest, OkNamesTheFirstCellThatIsNoValueOfItsKind) {
    const CellCase& c = GetParam();
    open(c.mode);
    fill({{c.cells[0], c.cells[1]}, {c.cells[2], c.cells[3]}});
    w().OKBtn.click();
    EXPECT_EQ(w().p_name.visible(), c.problem.empty());
    EXPECT_EQ(dialogs.texts(), c.problem.empty() ? Lines{} : Lines{c.problem});
}

// Blanks around a number pass, while a blank inside, two minus signs or a value beyond 32 bits
// fail. A truth cell passes with its own column's letter in either case, blanks around it, and
// fails with another column's letter or two letters.
INSTANTIATE_TEST_SUITE_P(
    Cells, TableEditorCheckTest,
    ::testing::Values(
        CellCase{"numbers", 150, {"1", " 12 ", "-3", "0"}, ""},
        CellCase{"empty", 150, {"1", "2", "", "4"}, badCell(2, 'A', "", false)},
        CellCase{"digitsAndABlank", 150, {"1", "1 2", "3", "4"}, badCell(1, 'B', "1 2", false)},
        CellCase{"twoMinusSigns", 150, {"1", "2", "3", "--"}, badCell(2, 'B', "--", false)},
        CellCase{"beyond32Bits",
                 150,
                 {"1", "2", "9999999999", "4"},
                 badCell(2, 'A', "9999999999", false)},
        CellCase{"letters", 151, {"A", " b ", "a", "B"}, ""},
        CellCase{"letterOfAnotherColumn", 151, {"B", "b", "a", "B"}, badCell(1, 'A', "B", true)},
        CellCase{"twoLetters", 151, {"a", "b", "a", "Bb"}, badCell(2, 'B', "Bb", true)},
        CellCase{"emptyTruth", 151, {"a", "", "a", "B"}, badCell(1, 'B', "", true)}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks around the letters are dropped in the saved file.
TEST_F(TableEditorTest, ATruthCellIsSavedAsItsLetterAlone) {
    open(Tf_impldw::kWriteTruthTable);
    fill({{" a", "B "}, {"A", "b"}});
    saveAs("t");
    EXPECT_EQ(dir.read("s/res/t_TT.csv"), ";A;B\r\n1;a;B\r\n2;A;b\r\n");
}

// An edit mode with no file loaded refuses OK with MessageTexts[2] and keeps the name panel
// hidden.
TEST_F(TableEditorTest, OkBeforeAFileIsLoadedSaysThatNoneIsChosen) {
    open(Tf_impldw::kEditTruthTable);
    w().OKBtn.click();
    EXPECT_FALSE(w().p_name.visible());
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[2]});
}

// saved is the file expected in s/res; refusal is the only message expected when saved is empty.
struct NameCase {
    const char* typed;
    const char* saved;    // empty: refused
    std::string refusal;  // the message of a refused name
};
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class TableEditorNameTest : public TableEditorTest,
                            public ::testing::WithParamInterface<NameCase> {};

TEST_P(TableEditorNameTest, SavesUnderTheNameBeforeItsFirstDot) {
    const NameCase& c = GetParam();
    open(Tf_impldw::kWriteDataTable);
    fill({{"1", "2"}, {"3", "4"}});
    saveAs(c.typed);
    // A refused name keeps the typed text, writes nothing in either folder and leaves the window
    // open.
    if (*c.saved != 0) {
        EXPECT_TRUE(dir.exists(std::string("s/res/") + c.saved)) << c.saved;
        EXPECT_EQ(w().modalResult(), ModalResult::Ok);
    } else {
        EXPECT_EQ(dialogs.texts(), Lines{c.refusal});
        EXPECT_EQ(w().e_name.Text(), c.typed);
        EXPECT_TRUE(dir.entries("s/res").empty());
        EXPECT_TRUE(dir.entries("s/cod").empty());
        EXPECT_FALSE(w().closing());
    }
}

// The name is what stands before the first ".", blanks included; nothing before it, or
// blanks alone, would save a table named by its suffix.
INSTANTIATE_TEST_SUITE_P(Names, TableEditorNameTest,
                         ::testing::Values(NameCase{"survey.old", "survey_DT.csv", ""},
                                           NameCase{"two words", "two words_DT.csv", ""},
                                           NameCase{" padded", " padded_DT.csv", ""},
                                           NameCase{".hidden", "", OwnTexts::kNameWithLeadingDot},
                                           NameCase{"..", "", OwnTexts::kNameWithLeadingDot},
                                           NameCase{"../up", "", OwnTexts::kNameWithSeparator},
                                           NameCase{"   ", "", OwnTexts::kNameEmpty},
                                           NameCase{"  .old", "", OwnTexts::kNameWithLeadingDot},
                                           NameCase{"sub/t", "", OwnTexts::kNameWithSeparator},
                                           NameCase{"sub\\t", "", OwnTexts::kNameWithSeparator},
                                           NameCase{"x\t", "", OwnTexts::kNameWithControlCharacter},
                                           NameCase{"\tx", "", OwnTexts::kNameWithControlCharacter},
                                           NameCase{"x\r\n", "",
                                                    OwnTexts::kNameWithControlCharacter}));

// No message is checked here; the name panel stays visible and s/res stays empty.
TEST_F(TableEditorTest, AnEmptyNameSavesNothing) {
    open(Tf_impldw::kWriteDataTable);
    fill({{"1", "2"}, {"3", "4"}});
    saveAs("");
    EXPECT_TRUE(dir.entries("s/res").empty());
    EXPECT_TRUE(w().p_name.visible());
}

// nameAfter is the name field's text after the question: No empties it, while Yes and a closed
// question keep it.
struct OverwriteCase {
    Answer answer;
    bool saved;
    const char* nameAfter;
};

class TableEditorOverwriteTest : public TableEditorTest,
                                 public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(TableEditorOverwriteTest, AsksBeforeItReplacesATable) {
    const OverwriteCase& c = GetParam();
    // An existing table under the same name makes the save ask first.
    dir.write("s/res/old_DT.csv", ";A;B\r\n1;9;9\r\n");
    open(Tf_impldw::kWriteDataTable);
    fill({{"1", "2"}, {"3", "4"}});
    dialogs.answer(c.answer);
    saveAs("old");
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Question);
    // The question puts the file name between MessageTexts[95] and MessageTexts[96], each joined
    // by a lone carriage return.
    EXPECT_EQ(dialogs.shown()[0].text, MessageTexts[95] + "\rold_DT.csv\r" + MessageTexts[96]);
    // Only Yes replaces the table, writes the copy and closes the window.
    EXPECT_EQ(dir.read("s/res/old_DT.csv"),
              c.saved ? ";A;B\r\n1;1;2\r\n2;3;4\r\n" : ";A;B\r\n1;9;9\r\n");
    EXPECT_EQ(dir.exists("s/cod/old_DT.txt"), c.saved);
    EXPECT_EQ(w().closing(), c.saved);
    EXPECT_EQ(w().e_name.Text(), c.nameAfter);
}

INSTANTIATE_TEST_SUITE_P(Answers, TableEditorOverwriteTest,
                         ::testing::Values(OverwriteCase{Answer::Yes, true, "old"},
                                           OverwriteCase{Answer::No, false, ""},
                                           OverwriteCase{Answer::Closed, false, "old"}));

// Enter in the name field presses the panel's Save button, never OK, which would empty the
// name.
TEST_F(TableEditorTest, EnterInTheNameFieldSavesAsTheSaveButtonDoes) {
    open(Tf_impldw::kWriteDataTable);
    fill({{"1", "2"}, {"3", "4"}});
    EXPECT_TRUE(w().OKBtn.Default());
    EXPECT_FALSE(w().b_savo.Default());
    w().OKBtn.click();
    EXPECT_FALSE(w().OKBtn.Default());
    EXPECT_TRUE(w().b_savo.Default());
    pressEnter();
    EXPECT_TRUE(w().p_name.visible());
    EXPECT_FALSE(w().closing());
    // Cancel on the panel hands the default back to OK.
    w().b_savc.click();
    EXPECT_TRUE(w().OKBtn.Default());
    EXPECT_FALSE(w().b_savo.Default());

    // With the name typed and a table already there, Enter raises the overwrite question: a closed
    // question keeps the name and the old file, and Yes saves and closes with Ok.
    w().OKBtn.click();
    w().e_name.userEdit("typed");
    dir.write("s/res/typed_DT.csv", "old\r\n");
    dialogs.answer(Answer::Closed);
    pressEnter();
    EXPECT_EQ(w().e_name.Text(), "typed");
    EXPECT_EQ(dir.read("s/res/typed_DT.csv"), "old\r\n");
    dialogs.answer(Answer::Yes);
    pressEnter();
    EXPECT_EQ(dir.read("s/res/typed_DT.csv"), ";A;B\r\n1;1;2\r\n2;3;4\r\n");
    EXPECT_EQ(w().modalResult(), ModalResult::Ok);
}

// The fixed-width copy and the table are one save: a write that fails, the first or the
// second, leaves both as they were.
TEST_F(TableEditorTest, AFailedWriteOfTheSaveLeavesTheCopyAndTheTableAsTheyWere) {
    // Reads the copy and the table, with "-" for an absent file, so the states before and after
    // can be compared.
    const auto contents = [this] {
        Lines found;
        for (const char* name : {"s/cod/t_DT.txt", "s/res/t_DT.csv"}) {
            found.push_back(dir.exists(name) ? dir.read(name) : "-");
        }
        return found;
    };
    // Four runs: with or without earlier files, with the first or the second write failing.
    for (const bool earlier : {false, true}) {
        for (int failing = 1; failing <= 2; ++failing) {
            SCOPED_TRACE(std::string(earlier ? "over" : "without") + " an earlier table, write " +
                         std::to_string(failing));
            // Leftovers of the previous run are removed through the real file system, since each
            // run's failing disk is new.
            for (const char* name : {"s/cod/t_DT.txt", "s/res/t_DT.csv"}) {
                files.remove(dir.at(name));
            }
            if (earlier) {
                dir.write("s/cod/t_DT.txt", "old copy\r\n");
                dir.write("s/res/t_DT.csv", "old;table\r\n");
                // Earlier files make the save ask; Yes lets it reach the writes.
                dialogs.answer(Answer::Yes);
            }
            const Lines before = contents();
            testing::FailingFileSystem disk;
            open(Tf_impldw::kWriteDataTable, disk);
            fill({{"1", "2"}, {"3", "4"}});
            // The failure is armed after filling and before the save.
            disk.failWrite(failing);
            const HandlerGuard guard(dialogs);
            // run must return false, with an error box as the last dialog, nothing changed on
            // disk, the window still open and no table started.
            EXPECT_FALSE(guard.run([&] { saveAs("t"); }));
            EXPECT_EQ(dialogs.shown().back().kind, ScriptedDialogs::Kind::ErrorBox);
            EXPECT_EQ(contents(), before);
            EXPECT_FALSE(w().closing());
            EXPECT_TRUE(starter.starts().empty());
        }
    }
}

// Cancel on the save panel hides it and keeps the grid's cells; the window's Cancel then closes it
// with nothing saved.
TEST_F(TableEditorTest, TheSavePanelsCancelGoesBackToTheGrid) {
    open(Tf_impldw::kWriteDataTable);
    fill({{"1", "2"}, {"3", "4"}});
    w().OKBtn.click();
    w().b_savc.click();
    EXPECT_FALSE(w().p_name.visible());
    EXPECT_EQ(w().SG.Cells(2, 2), "4");
    w().CancelBtn.click();
    EXPECT_TRUE(w().closing());
    EXPECT_TRUE(dir.entries("s/res").empty());
}

}  // namespace
}  // namespace tirvo
