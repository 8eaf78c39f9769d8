// The conversion window: a data table chosen and shown, converted at a cut-off, and saved
// as a truth table; the refusals that keep a table on the disk and a half conversion out.
#include "minimization/conversion_window.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using Lines = std::vector<std::string>;

// Four cases over three conditions; the first field of each row is the case's number, and the
// columns spread enough for every condition to convert at the cut-off of 50 that the window starts
// with.
const std::string kSurvey = ";A;B;C\r\n1;1;0;7\r\n2;2;0;7\r\n3;3;5;2\r\n4;4;0;1\r\n";

// Each test gets a fresh folder with the project's res folder in it, holding the survey table, and
// opens the window only when it calls open(), so a test can write more tables first.
class ConversionWindowTest : public ::testing::Test {
protected:
    ConversionWindowTest() {
        dir.makeFolder("s/res");
        run.ResDir = dir.at("s/res");
        // The window's caption ends with this project name, as "p)".
        run.ProjectName = "p";
        dir.write("s/res/survey_DT.csv", kSurvey);
    }
    // shown() runs as on display; the tables are listed then, so tables written after this call
    // are not offered.
    Tf_impltr& open() {
        window = std::make_unique<Tf_impltr>(run, dialogs, files, starter);
        window->shown();
        return *window;
    }
    Tf_impltr& w() { return *window; }
    // The ASSERT returns only from load, so a table missing from the list makes the test fail
    // without a click on index -1.
    void load(const std::string& file) {
        const int index = w().FileListBox1.indexOf(file);
        ASSERT_GE(index, 0) << file;
        w().FileListBox1.userClick(index);
    }
    // OKBtn3 shows the name panel and b_savo saves with the typed name; both clicks still happen
    // where the window refuses, so a test sees each refusal in the dialogs.
    void save(const std::string& name) {
        w().OKBtn3.click();
        w().e_name.userEdit(name);
        w().b_savo.click();
    }
    // Column 0 holds the case numbers, and the grid's first row is the header, which is dropped
    // here so that only the cells of the cases are compared.
    Lines column(int k) const {
        Lines cells = window->SG.Cols(k);
        cells.erase(cells.begin());
        return cells;
    }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    testing::RecordingProcessStarter starter;
    std::unique_ptr<Tf_impltr> window;
};

// Only names ending in _DT or _dt before .csv or .CSV are offered, in name order, so the truth
// table t_TT.csv is left out.
TEST_F(ConversionWindowTest, ShowsTheDataTablesToChooseFrom) {
    dir.write("s/res/other_dt.CSV", ";A\r\n");
    dir.write("s/res/t_TT.csv", ";A\r\n");
    open();
    EXPECT_EQ(w().Caption(), CaptionTexts[76] + MessageTexts[39] + "p)");
    EXPECT_EQ(w().FileListBox1.Items(), (Lines{"other_dt.CSV", "survey_DT.csv"}));
    EXPECT_TRUE(w().p_select.visible());
    for (const Control* hidden : std::initializer_list<const Control*>{
             &w().OKBtn2, &w().OKBtn3, &w().p_name, &w().p_cutoff, &w().HelpBtn}) {
        EXPECT_FALSE(hidden->visible());
    }
    EXPECT_EQ(w().Spcutoff.Text(), "50");
    EXPECT_EQ(w().p_cutoff.Caption(), MessageTexts[125] + "50%)");
    EXPECT_EQ(w().OKBtn2.Caption(), CaptionTexts[136]);
}

// At the cut-off of 50, survey's A (1,2,3,4) becomes a,a,A,A and C (7,7,2,1) becomes C,C,c,c: here
// the higher values of a column come out upper case.
TEST_F(ConversionWindowTest, ConvertsAndSavesTheTruthTable) {
    open();
    load("survey_DT.csv");
    EXPECT_EQ(w().e_name.Text(), "survey_DT");
    EXPECT_FALSE(w().p_select.visible());
    EXPECT_TRUE(w().OKBtn2.visible());
    EXPECT_TRUE(w().HelpBtn.visible());
    EXPECT_TRUE(w().p_cutoff.visible());
    // The header row keeps its empty first cell over the case numbers.
    EXPECT_EQ(w().SG.Rows(0), (Lines{"", "A", "B", "C"}));
    EXPECT_EQ(column(1), (Lines{"1", "2", "3", "4"}));

    w().OKBtn2.click();
    EXPECT_FALSE(w().OKBtn2.visible());
    EXPECT_TRUE(w().OKBtn3.visible());
    EXPECT_FALSE(w().HelpBtn.visible());
    EXPECT_EQ(column(1), (Lines{"a", "a", "A", "A"}));
    EXPECT_EQ(column(2), (Lines{"b", "b", "B", "b"}));
    EXPECT_EQ(column(3), (Lines{"C", "C", "c", "c"}));

    // The name gets _TT.csv added, and the saved rows keep their case numbers before the converted
    // cells.
    save("survey_DT");
    const std::string path = dir.at("s/res/survey_DT_TT.csv");
    EXPECT_EQ(dir.read("s/res/survey_DT_TT.csv"),
              ";A;B;C\r\n1;a;b;C\r\n2;a;b;C\r\n3;A;B;c\r\n4;A;b;c\r\n");
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[97] + path + MessageTexts[98]});
    // One process is started with the saved table's path as its only argument.
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, Lines{path});
    EXPECT_EQ(w().modalResult(), ModalResult::Ok);
}

// At 70 the value 3 of column A turns lower case as well, while the caption was filled in when the
// table loaded and is not made again.
TEST_F(ConversionWindowTest, TheCutoffOfTheFieldDecidesAndTheCaptionKeepsShowingFifty) {
    open();
    load("survey_DT.csv");
    w().Spcutoff.userEdit("70");
    EXPECT_EQ(w().p_cutoff.Caption(), MessageTexts[125] + "50%)");
    w().OKBtn2.click();
    EXPECT_EQ(column(1), (Lines{"a", "a", "a", "A"}));
}

class ConversionCutoffTest : public ConversionWindowTest,
                             public ::testing::WithParamInterface<const char*> {};

// A refused cut-off leaves the grid unconverted and the window still on its first step, so the
// user can type another.
TEST_P(ConversionCutoffTest, ACutoffOutsideTheNineteenValuesIsRefused) {
    open();
    load("survey_DT.csv");
    w().Spcutoff.userEdit(GetParam());
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kCutoffNotOffered});
    EXPECT_TRUE(w().OKBtn2.visible());
    EXPECT_FALSE(w().OKBtn3.visible());
    EXPECT_EQ(column(1), (Lines{"1", "2", "3", "4"}));
}

INSTANTIATE_TEST_SUITE_P(Cutoffs, ConversionCutoffTest,
                         ::testing::Values("51", "0", "100", "-5", "fifty"));

// Unlike the refused values, an empty field shows no dialog at all.
TEST_F(ConversionWindowTest, AnEmptyCutoffDoesNothing) {
    open();
    load("survey_DT.csv");
    w().Spcutoff.userEdit("");
    w().OKBtn2.click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(w().OKBtn2.visible());
}

// Column B holds 4 in every case; A is converted before B stops the run, and C is left as read.
TEST_F(ConversionWindowTest, AColumnWithoutVariationStopsAndNothingCanBeSaved) {
    dir.write("s/res/flat_DT.csv", ";A;B;C\r\n1;1;4;1\r\n2;2;4;2\r\n");
    open();
    load("flat_DT.csv");
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[126]});
    EXPECT_EQ(column(1), (Lines{"a", "A"}));
    EXPECT_EQ(column(2), (Lines{"4", "4"}));
    EXPECT_EQ(column(3), (Lines{"1", "2"}));
    EXPECT_TRUE(w().OKBtn3.visible());
    // The grid shows converted cells and the save button, yet converted() stays false, and that
    // flag is what both save steps below refuse on.
    EXPECT_FALSE(w().converted());

    w().OKBtn3.click();
    EXPECT_FALSE(w().p_name.visible());
    EXPECT_EQ(dialogs.texts().back(), OwnTexts::kConversionIncomplete);
    w().b_savo.click();
    EXPECT_EQ(dialogs.texts().back(), OwnTexts::kConversionIncomplete);
    EXPECT_EQ(dir.entries("s/res"), (Lines{"flat_DT.csv", "survey_DT.csv"}));
}

// The message names the case number 2, the column B and the cell's text 4.5, in that order; A was
// converted before B stopped the conversion.
TEST_F(ConversionWindowTest, ACellThatIsNoWholeNumberStopsAtItsColumnAndNamesIt) {
    dir.write("s/res/bad_DT.csv", ";A;B\r\n1;1;4\r\n2;2;4.5\r\n");
    open();
    load("bad_DT.csv");
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.texts(),
              Lines{OwnTexts::kTableCell1 + "2" + OwnTexts::kTableCell2 + "B" +
                    OwnTexts::kTableCellQuote + "4.5" + OwnTexts::kTableCellNoNumber +
                    OwnTexts::kConversionNotANumber});
    EXPECT_EQ(column(1), (Lines{"a", "A"}));
    EXPECT_FALSE(w().converted());
}

// Thirteen columns are one more than the twelve allowed; the refusal comes at load, before any
// conversion, and the window stays on the list.
TEST_F(ConversionWindowTest, ADataTableOfMoreThanTwelveConditionsIsRefused) {
    std::string header;
    std::string row;
    for (int k = 0; k < 13; ++k) {
        header += ";X";
        row += ';';
        row += std::to_string(k);
    }
    dir.write("s/res/wide_DT.csv", header + "\r\n1" + row + "\r\n2" + row + "\r\n");
    open();
    load("wide_DT.csv");
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kDataTable1 + "wide_DT.csv" + OwnTexts::kTableHas +
                                     "13" + OwnTexts::kConversionTooManyConditions2});
    EXPECT_TRUE(w().p_select.visible());
    EXPECT_FALSE(w().OKBtn2.visible());
}

// Three grid rows are the header and the two cases; the trailing empty line adds none.
TEST_F(ConversionWindowTest, TheEmptyLastLineOfATableAnalysisIsNoCase) {
    dir.write("s/res/tab_DT.csv", ";A;B\r\n/female;3;1\r\n/male;1;2\r\n\r\n");
    open();
    load("tab_DT.csv");
    EXPECT_EQ(w().SG.RowCount(), 3);
    w().OKBtn2.click();
    EXPECT_TRUE(w().converted());
    save("tab");
    // The saved rows are numbered 1 and 2, not labelled /female and /male as the data table's rows
    // were.
    EXPECT_EQ(dir.read("s/res/tab_TT.csv"), ";A;B\r\n1;A;b\r\n2;a;B\r\n");
}

// The answer given to the question before an existing truth table is replaced, whether the table
// was then written over, and what the name field holds afterwards.
struct OverwriteCase {
    Answer answer;
    bool saved;
    const char* nameAfter;
};

class ConversionOverwriteTest : public ConversionWindowTest,
                                public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(ConversionOverwriteTest, OnlyYesReplacesATable) {
    const OverwriteCase& c = GetParam();
    dir.write("s/res/x_TT.csv", "old\r\n");
    open();
    load("survey_DT.csv");
    w().OKBtn2.click();
    dialogs.answer(c.answer);
    // x.y is cut at its first dot, so the table asked about is the existing x_TT.csv.
    save("x.y");
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Question);
    EXPECT_EQ(dialogs.shown()[0].text, MessageTexts[95] + "\rx_TT.csv\r" + MessageTexts[96]);
    EXPECT_EQ(dir.read("s/res/x_TT.csv") == "old\r\n", !c.saved);
    EXPECT_EQ(w().closing(), c.saved);
    EXPECT_EQ(w().e_name.Text(), c.nameAfter);
}

// Only Yes writes and closes; No empties the name field for another, while a closed dialog keeps
// the typed name.
INSTANTIATE_TEST_SUITE_P(Answers, ConversionOverwriteTest,
                         ::testing::Values(OverwriteCase{Answer::Yes, true, "x.y"},
                                           OverwriteCase{Answer::No, false, ""},
                                           OverwriteCase{Answer::Closed, false, "x.y"}));

// Both slash and backslash are refused, and no file appears beside the survey.
TEST_F(ConversionWindowTest, ANameWithAPathSeparatorIsRefused) {
    open();
    load("survey_DT.csv");
    w().OKBtn2.click();
    save("sub/x");
    save("sub\\x");
    EXPECT_EQ(dialogs.texts(), (Lines{OwnTexts::kNameWithSeparator, OwnTexts::kNameWithSeparator}));
    EXPECT_EQ(dir.entries("s/res"), Lines{"survey_DT.csv"});
    EXPECT_FALSE(w().closing());
}

TEST_F(ConversionWindowTest, ANameTheNameRuleRefusesIsNamedWithItsReason) {
    open();
    load("survey_DT.csv");
    w().OKBtn2.click();
    // Checked as typed, before the cut at the first ".", as every name field checks it.
    const std::pair<const char*, std::string> cases[] = {
        {"..", OwnTexts::kNameWithLeadingDot},
        {".hidden", OwnTexts::kNameWithLeadingDot},
        {"   ", OwnTexts::kNameEmpty},
        {" .x", OwnTexts::kNameWithLeadingDot},
        {"../up", OwnTexts::kNameWithSeparator},
        {"x\t", OwnTexts::kNameWithControlCharacter},
        {"\tx", OwnTexts::kNameWithControlCharacter},
        {"x\r\n", OwnTexts::kNameWithControlCharacter},
    };
    Lines expected;
    for (const auto& [typed, message] : cases) {
        save(typed);
        expected.push_back(message);
    }
    EXPECT_EQ(dialogs.texts(), expected);
    EXPECT_EQ(dir.entries("s/res"), Lines{"survey_DT.csv"});
    EXPECT_FALSE(w().closing());
}

// Help is offered on the step before conversion, where HelpBtn is shown.
TEST_F(ConversionWindowTest, HelpExplainsTheConversion) {
    open();
    load("survey_DT.csv");
    w().HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{HelpTexts[29]});
}

// Cancel after a conversion closes the window without saving the truth table.
TEST_F(ConversionWindowTest, CancelWritesNothing) {
    open();
    load("survey_DT.csv");
    w().OKBtn2.click();
    w().CancelBtn.click();
    EXPECT_TRUE(w().closing());
    EXPECT_EQ(dir.entries("s/res"), Lines{"survey_DT.csv"});
}

}  // namespace
}  // namespace tirvo
