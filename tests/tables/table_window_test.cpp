// The table definition window: the levels of columns with their rules, the rows, the checks
// of OK, saving, and loading a saved definition to change it.
#include "tables/table_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/support/enter_key.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using Lines = std::vector<std::string>;
using Kind = ScriptedDialogs::Kind;

// Ten codes as code|number lines: two speaker codes, five profile codes with a slash, and three
// conceptual codes without one.
const std::string kMaster =
    "/$Anna|3\r\n/$Ben|2\r\n/female|4\r\n/male|1\r\n/old|1\r\n/young|2\r\n/rich|1\r\n"
    "Anger|5\r\nJoy|2\r\nfear|1\r\n";

// A project "p" whose master code file holds speaker, profile and conceptual codes.
class TableWindowTest : public ::testing::Test {
protected:
    // Each test gets the project p with its master code file in s/cod; the window is made only by
    // open().
    void SetUp() override {
        dir.makeFolder("s/cod");
        dir.write("s/cod/p.tmc", kMaster);
        run.CodDir = dir.at("s/cod");
        run.ProjectName = "p";
        run.TaskCode = Tf_table::kDefineMode;
    }

    // Replaces any earlier window, so a test can reopen in another mode over the same run state
    // and files.
    void open(int taskCode) {
        run.TaskCode = taskCode;
        window = std::make_unique<Tf_table>(run, dialogs, files);
        window->shown();
    }
    Tf_table& w() { return *window; }

    // The code must be in the source list; a click adds it to the level or the rows now chosen.
    void pick(const std::string& code) {
        const int index = w().SrcList.indexOf(code);
        ASSERT_GE(index, 0) << code;
        w().SrcList.userClick(index);
    }
    void pickAll(const Lines& codes) {
        for (const auto& code : codes) {
            pick(code);
        }
    }
    // A click on a place of a level's list, as the mouse gives it.
    static void clickPlace(StringGrid& list, int place) {
        list.mouseDown(MouseButton::Left, 1, place);
        list.mouseUp(MouseButton::Left, 1, place);
    }
    // Level 1 with the codes, level 2 with the codes, then rows.
    void define(const Lines& level1, const Lines& level2, const Lines& rows) {
        pickAll(level1);
        if (!level2.empty()) {
            w().c2but.click();
            pickAll(level2);
        }
        w().rbut.click();
        pickAll(rows);
    }
    // OK runs the checks and shows the name field; Continue saves.
    void saveAs(const std::string& name) {
        w().OKBtn.click();
        w().Edit1.userEdit(name);
        w().OKBtn2.click();
    }
    // The codes the level's list shows, place by place, up to its last filled place.
    static Lines codesIn(const StringGrid& list) {
        Lines codes;
        for (int row = 0; row < list.RowCount() && !list.Cells(1, row).empty(); ++row) {
            codes.push_back(list.Cells(1, row));
        }
        return codes;
    }
    // In the edit view a click on a file loads it.
    void loadInEditMode(const std::string& file) {
        const int index = w().FileListBox1.indexOf(file);
        ASSERT_GE(index, 0) << file;
        w().FileListBox1.userClick(index);
    }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    std::unique_ptr<Tf_table> window;
};

// A fresh define view: only level 1 of the columns shows, all four counts read 0 and cannot be
// typed into, level 1 has 16 places and levels 2 and 3 six each in both the list and the strip,
// and no dialog opens.
TEST_F(TableWindowTest, ShowsTheDefinitionWithTheMasterCodes) {
    open(Tf_table::kDefineMode);
    EXPECT_EQ(w().Caption(), "Table analysis: Define a table: (Project: p)");
    EXPECT_EQ(w().SrcList.Count(), 10);
    EXPECT_GE(w().SrcList.indexOf("/$Anna"), 0);
    EXPECT_GE(w().SrcList.indexOf("fear"), 0);
    EXPECT_TRUE(w().Panel2.showing());
    EXPECT_FALSE(w().p_edit.visible());
    EXPECT_FALSE(w().p_name.visible());
    EXPECT_TRUE(w().OKBtn.visible());
    EXPECT_FALSE(w().OKBtn2.visible());
    EXPECT_TRUE(w().HelpBtn.visible());
    EXPECT_TRUE(w().Cbut.Checked());
    EXPECT_TRUE(w().c1but.Checked());
    EXPECT_TRUE(w().C1G.visible());
    EXPECT_TRUE(w().col1g.visible());
    const std::initializer_list<const Control*> hidden = {&w().C2G, &w().C3G, &w().col2g,
                                                          &w().col3g, &w().rowbox};
    for (const Control* control : hidden) {
        EXPECT_FALSE(control->visible());
    }
    for (const Edit* count : {&w().c1, &w().c2, &w().c3, &w().r1}) {
        EXPECT_EQ(count->Text(), "0");
        EXPECT_TRUE(count->ReadOnly());
    }
    EXPECT_EQ(w().OKBtn.Caption(), "OK");
    EXPECT_EQ(w().OKBtn2.Caption(), "Continue");
    EXPECT_EQ(w().CancelBtn.Caption(), "Cancel");
    EXPECT_EQ(w().HelpBtn.Caption(), "Help");
    EXPECT_EQ(w().Cbut.Caption(), " Columns ");
    EXPECT_EQ(w().rbut.Caption(), " Rows  ");
    EXPECT_EQ(w().c1but.Caption(), "1.  level: ");
    EXPECT_EQ(w().c3but.Caption(), "3.  level: ");
    EXPECT_EQ(w().Label1.Caption(), "(n o t  recommendable!)");
    EXPECT_EQ(w().Label4.Caption(), "Enter a name for saving");
    EXPECT_EQ(w().Edit1.MaxLength(), 60);
    EXPECT_EQ(w().col1g.RowCount(), 16);
    EXPECT_EQ(w().C1G.ColCount(), 16);
    EXPECT_EQ(w().col2g.RowCount(), 6);
    EXPECT_EQ(w().C3G.ColCount(), 6);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Each master line gives the text before its first bar, blanks kept: " /a |2" gives " /a " and
// "/b|c|1" gives "/b".
TEST_F(TableWindowTest, MasterLinesAreCutAtTheirFirstBarAndNotTrimmed) {
    dir.write("s/cod/p.tmc", " /a |2\r\n/b|c|1\r\n");
    open(Tf_table::kDefineMode);
    EXPECT_EQ(w().SrcList.Items(), (Lines{" /a ", "/b"}));
}

// Each level is reached with a level-1 and a level-2 code in place, since rows and level 3 need
// them. A speaker code is refused on levels 2 and 3, a profile code taken everywhere, a conceptual
// code refused everywhere; a refused code leaves the list as it was.
TEST_F(TableWindowTest, EachLevelTakesOnlyItsCodes) {
    const std::string ok;
    const struct {
        const char* code;
        std::string level1, level2, level3;
    } cases[] = {
        {"/$Ben", ok, MessageTexts[338], MessageTexts[338]},
        {"/male", ok, ok, ok},
        {"Anger", MessageTexts[354], MessageTexts[354], MessageTexts[354]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        open(Tf_table::kDefineMode);
        pick("/female");  // so that rows can be entered
        w().c2but.click();
        pick("/young");  // so that level 3 can be chosen
        const std::string* expected[] = {&c.level1, &c.level2, &c.level3};
        RadioButton* buttons[] = {&w().c1but, &w().c2but, &w().c3but};
        const StringGrid* lists[] = {&w().col1g, &w().col2g, &w().col3g};
        for (int level = 0; level < 3; ++level) {
            dialogs.answer(Answer::Yes);
            buttons[level]->click();
            ASSERT_TRUE(buttons[level]->Checked());
            // Dropping the dialogs clears the Yes left unused on levels 1 and 2, which ask
            // nothing, so only the pick's message is counted.
            dialogs = {};
            const Lines before = codesIn(*lists[level]);
            pick(c.code);
            const Lines after = codesIn(*lists[level]);
            if (expected[level]->empty()) {
                EXPECT_TRUE(dialogs.shown().empty()) << level + 1;
                ASSERT_EQ(after.size(), before.size() + 1) << level + 1;
                EXPECT_EQ(after.back(), c.code);
            } else {
                EXPECT_EQ(dialogs.texts(), Lines{*expected[level]}) << level + 1;
                EXPECT_EQ(after, before) << level + 1;
            }
        }
        // Any code is a row.
        w().rbut.click();
        pick(c.code);
        EXPECT_EQ(w().rowbox.Items(), Lines{c.code});
    }
}

// Seventeen profile codes, /p01 to /p17, numbered with two digits.
TEST_F(TableWindowTest, SixteenColumnsOnLevelOneAndSixOnTheOthers) {
    dir.write("s/cod/p.tmc", [] {
        std::string master;
        for (int i = 1; i <= 17; ++i) {
            master += "/p" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "|1\r\n";
        }
        return master;
    }());
    open(Tf_table::kDefineMode);
    // Sixteen fill level 1, its last place labelled P; the seventeenth is refused and the count
    // stays 16.
    for (int i = 0; i < 16; ++i) {
        w().SrcList.userClick(i);
    }
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(w().c1.Text(), "16");
    EXPECT_EQ(w().col1g.Cells(0, 15), "P");
    EXPECT_EQ(w().col1g.Cells(1, 15), "/p16");
    EXPECT_EQ(w().C1G.Cells(15, 0), "P");
    w().SrcList.userClick(16);
    EXPECT_EQ(dialogs.texts(), Lines{"Maximum of columns reached on level 1!"});
    EXPECT_EQ(w().c1.Text(), "16");

    // Levels 2 and 3 take six: level 2 labels its places with small letters up to f, level 3 with
    // digits up to 6, and each has its own message for the seventh.
    const struct {
        RadioButton* button;
        const StringGrid* list;
        const Edit* count;
        std::string full;
        std::string lastLabel;
    } levels[] = {{&w().c2but, &w().col2g, &w().c2, MessageTexts[336], "f"},
                  {&w().c3but, &w().col3g, &w().c3, OwnTexts::kTableLevel3Full, "6"}};
    for (const auto& level : levels) {
        dialogs = {};
        dialogs.answer(Answer::Yes);
        level.button->click();
        ASSERT_TRUE(level.button->Checked());
        for (int i = 0; i < 6; ++i) {
            w().SrcList.userClick(i);
        }
        EXPECT_EQ(level.count->Text(), "6");
        EXPECT_EQ(level.list->Cells(0, 5), level.lastLabel);
        dialogs = {};
        w().SrcList.userClick(6);
        EXPECT_EQ(dialogs.texts(), Lines{level.full});
        EXPECT_EQ(level.count->Text(), "6");
        EXPECT_EQ(level.list->Cells(1, 5), "/p06");
    }
}

// Removing a code moves each later code up one place while the labels stay with their places:
// after place 1 goes, place 3 holds D with /old, place 4 is blank, and the strip shows labels only
// for the four filled places.
TEST_F(TableWindowTest, RemovingACodeMovesTheLaterCodesUp) {
    open(Tf_table::kDefineMode);
    pickAll({"/$Anna", "/$Ben", "/female", "/male", "/old"});
    clickPlace(w().col1g, 1);
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/$Anna", "/female", "/male", "/old"}));
    EXPECT_EQ(w().col1g.Rows(3), (Lines{"D", "/old"}));
    EXPECT_EQ(w().col1g.Rows(4), (Lines{"", ""}));
    EXPECT_EQ(w().C1G.Rows(0),
              (Lines{"A", "B", "C", "D", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(w().c1.Text(), "4");

    // The last filled place, and a place that is empty.
    clickPlace(w().col1g, 3);
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/$Anna", "/female", "/male"}));
    // A click on the empty place 10 removes nothing; the count stays 3.
    clickPlace(w().col1g, 10);
    EXPECT_EQ(w().c1.Text(), "3");

    // Levels 2 and 3 take the place the mouse pressed.
    w().c2but.click();
    pickAll({"/young", "/old", "/rich"});
    clickPlace(w().col2g, 0);
    EXPECT_EQ(codesIn(w().col2g), (Lines{"/old", "/rich"}));
    EXPECT_EQ(w().c2.Text(), "2");
    dialogs.answer(Answer::Yes);
    w().c3but.click();
    pickAll({"/male", "/female"});
    clickPlace(w().col3g, 1);
    EXPECT_EQ(codesIn(w().col3g), Lines{"/male"});
    EXPECT_EQ(w().c3.Text(), "1");
    EXPECT_EQ(w().C3G.Rows(0), (Lines{"1", "", "", "", "", ""}));
}

// The same code may be picked sixteen times; emptying place 15 moves nothing, and place 14 keeps
// its label O.
TEST_F(TableWindowTest, TheLastOfSixteenPlacesIsEmptiedAlone) {
    dir.write("s/cod/p.tmc", "/a|1\r\n");
    open(Tf_table::kDefineMode);
    for (int i = 0; i < 16; ++i) {
        w().SrcList.userClick(0);
    }
    clickPlace(w().col1g, 15);
    EXPECT_EQ(w().c1.Text(), "15");
    EXPECT_EQ(w().col1g.Rows(15), (Lines{"", ""}));
    EXPECT_EQ(w().C1G.Cells(15, 0), "");
    EXPECT_EQ(w().col1g.Rows(14), (Lines{"O", "/a"}));
}

// Moving with the keys to a cell of a level's list removes the code there, as a click does.
TEST_F(TableWindowTest, AKeyMoveInALevelListRemovesTheCodeItMovesTo) {
    open(Tf_table::kDefineMode);
    w().c2but.click();
    pickAll({"/young", "/old", "/rich"});
    clickPlace(w().col2g, 2);  // the press at place 3 is taken by its own click
    EXPECT_EQ(codesIn(w().col2g), (Lines{"/young", "/old"}));
    // The key move to place 0 takes /young out.
    w().col2g.userSelectCell(1, 0);
    EXPECT_EQ(codesIn(w().col2g), Lines{"/old"});
    // A press beside the places removes nothing.
    w().col2g.mouseDown(MouseButton::Left, -1, -1);
    w().col2g.mouseUp(MouseButton::Left, -1, -1);
    EXPECT_EQ(codesIn(w().col2g), Lines{"/old"});
}

// Level 3 is refused without a dialog while level 2 is empty, and picks go on to level 1.
TEST_F(TableWindowTest, LevelThreeOnlyAfterLevelTwoAndAfterTheQuestion) {
    open(Tf_table::kDefineMode);
    pick("/female");
    w().c3but.click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(w().c3but.Checked());
    EXPECT_TRUE(w().c1but.Checked());  // the level chosen before keeps its check
    EXPECT_FALSE(w().col3g.visible());
    pick("/male");
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/female", "/male"}));

    w().c2but.click();
    pick("/young");
    // Only No keeps level 2; a closed question chooses level 3 as Yes does. The question shows
    // each time level 3 is chosen from level 2.
    const struct {
        Answer answer;
        bool chosen;
    } answers[] = {{Answer::No, false}, {Answer::Closed, true}, {Answer::Yes, true}};
    for (const auto& a : answers) {
        // Back on level 2 first, so each round asks the question again.
        w().c2but.click();
        dialogs = {};
        dialogs.answer(a.answer);
        w().c3but.click();
        EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{
                                       {Kind::Question, "Do you want to save this table?"}}));
        EXPECT_EQ(w().c3but.Checked(), a.chosen);
        EXPECT_EQ(w().c2but.Checked(), !a.chosen);
        EXPECT_EQ(w().col3g.visible(), a.chosen);
        EXPECT_EQ(w().C3G.visible(), a.chosen);
        EXPECT_EQ(w().col2g.visible(), !a.chosen);
        EXPECT_TRUE(w().C2G.visible());  // the strips of the lower levels stay
        EXPECT_FALSE(w().col1g.visible());
        pick("/rich");
        EXPECT_EQ(codesIn(a.chosen ? w().col3g : w().col2g).back(), "/rich");
        // Each round takes /rich out again, at place 1 of level 2 after /young or at place 0 of
        // level 3, so level 3 ends with no code.
        clickPlace(a.chosen ? w().col3g : w().col2g, a.chosen ? 0 : 1);
    }
    EXPECT_EQ(w().c3.Text(), "0");
}

// Rows need a level-1 code: before one, the rows button is ignored and a conceptual code is
// refused as a level-1 column.
TEST_F(TableWindowTest, RowsOnlyAfterALevelOneColumn) {
    open(Tf_table::kDefineMode);
    w().rbut.click();
    EXPECT_TRUE(w().Cbut.Checked());
    EXPECT_FALSE(w().rbut.Checked());
    EXPECT_FALSE(w().rowbox.visible());
    pick("Anger");
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[354]});

    dialogs = {};
    pick("/$Anna");
    w().rbut.click();
    EXPECT_TRUE(w().rbut.Checked());
    EXPECT_TRUE(w().rowbox.visible());
    EXPECT_TRUE(w().p_input.visible());
    EXPECT_FALSE(w().col1g.visible());
    // Rows take any code, duplicates included, and are listed in an order that ignores letter
    // case, which puts fear between Anger and Joy below.
    pickAll({"Joy", "Anger", "/female", "Joy", "/$Ben"});
    EXPECT_EQ(w().r1.Text(), "5");
    EXPECT_EQ(w().rowbox.Items(), (Lines{"/$Ben", "/female", "Anger", "Joy", "Joy"}));
    EXPECT_EQ(w().c1.Text(), "1");
    EXPECT_TRUE(dialogs.shown().empty());

    // A level button in row mode changes nothing.
    w().c2but.click();
    EXPECT_FALSE(w().c2but.Checked());
    EXPECT_TRUE(w().rbut.Checked());
    EXPECT_FALSE(w().col2g.visible());
    pick("fear");
    EXPECT_EQ(w().r1.Text(), "6");

    // A click on a row removes that one entry only, and a click with no row selected removes
    // nothing.
    w().rowbox.userClick(w().rowbox.indexOf("Joy"));
    EXPECT_EQ(w().rowbox.Items(), (Lines{"/$Ben", "/female", "Anger", "fear", "Joy"}));
    EXPECT_EQ(w().r1.Text(), "5");
    w().rowbox.setItemIndex(-1);
    w().rowbox.click();
    EXPECT_EQ(w().r1.Text(), "5");

    // Back to the columns on level 1.
    w().Cbut.click();
    EXPECT_TRUE(w().c1but.Checked());
    EXPECT_TRUE(w().col1g.visible());
    EXPECT_FALSE(w().rowbox.visible());
    pick("/male");
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/$Anna", "/male"}));
}

// OK wants at least two level-1 codes, else the first message, and then a row, else the second; on
// success the name field shows and takes the focus once, Continue replaces OK, and the window
// stays open.
TEST_F(TableWindowTest, OkWantsTwoLevelOneColumnsAndARow) {
    open(Tf_table::kDefineMode);
    pick("/female");
    w().rbut.click();
    pick("Joy");
    w().OKBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{"Nothing selected or entered!"});
    EXPECT_TRUE(w().OKBtn.visible());
    EXPECT_FALSE(w().p_name.visible());

    w().Cbut.click();
    pick("/male");
    w().rowbox.userClick(0);
    dialogs = {};
    w().OKBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{"No lines defined!"});
    EXPECT_TRUE(w().OKBtn.visible());
    EXPECT_FALSE(w().OKBtn2.visible());

    w().rbut.click();
    pick("Anger");
    dialogs = {};
    w().OKBtn.click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(w().p_name.visible());
    EXPECT_EQ(w().Edit1.focusRequests(), 1);
    EXPECT_FALSE(w().OKBtn.visible());
    EXPECT_TRUE(w().OKBtn2.visible());
    EXPECT_FALSE(w().closing());
}

// A key in the name field makes OK show the name field at once, even with nothing defined.
TEST_F(TableWindowTest, AKeyInTheNameFieldBeforeOkSkipsTheChecks) {
    open(Tf_table::kDefineMode);
    w().Edit1.keyDown();
    w().OKBtn.click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(w().OKBtn2.visible());
    EXPECT_FALSE(w().OKBtn.visible());
}

// The file holds the counts 2, 2, 0, 3, the codes of each level in the order picked, then the rows
// in list order: Anger before the two Joy.
TEST_F(TableWindowTest, SavesTheDefinitionAndCloses) {
    open(Tf_table::kDefineMode);
    define({"/$Anna", "/$Ben"}, {"/young", "/old"}, {"Joy", "Anger", "Joy"});
    saveAs("Speakers");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(dir.read("s/cod/Speakers.tta"),
              "2\r\n2\r\n0\r\n3\r\n/$Anna\r\n/$Ben\r\n/young\r\n/old\r\nAnger\r\nJoy\r\nJoy\r\n");
    EXPECT_EQ(w().modalResult(), ModalResult::Ok);
    EXPECT_EQ(run.TaskCode, Tf_table::kDefineMode);
}

// Enter presses the default button that shows: Continue, which shows with the name field.
TEST_F(TableWindowTest, EnterInTheNameFieldSavesAsContinueDoes) {
    open(Tf_table::kDefineMode);
    define({"/female", "/male"}, {}, {"fear"});
    // pressEnter returns false while the name field is hidden.
    EXPECT_FALSE(testing::pressEnter(w()));
    w().OKBtn.click();
    w().Edit1.userEdit("sexes");
    EXPECT_TRUE(testing::pressEnter(w()));
    EXPECT_EQ(dir.read("s/cod/sexes.tta"), "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nfear\r\n");
    EXPECT_EQ(w().modalResult(), ModalResult::Ok);
}

// The name keeps its blanks, and the unused levels give counts of 0 and no lines.
TEST_F(TableWindowTest, AOneLevelTableHasNoCodesOfTheOtherLevels) {
    open(Tf_table::kDefineMode);
    define({"/female", "/male"}, {}, {"fear"});
    saveAs("  sex ");
    EXPECT_EQ(dir.read("s/cod/  sex .tta"), "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nfear\r\n");
}

// Level-3 codes keep the order picked, /rich before /old, while rows are put in order.
TEST_F(TableWindowTest, ThreeLevelsFollowEachOther) {
    open(Tf_table::kDefineMode);
    pickAll({"/female", "/male"});
    w().c2but.click();
    pick("/young");
    dialogs.answer(Answer::Yes);
    w().c3but.click();
    pickAll({"/rich", "/old"});
    w().rbut.click();
    pick("Joy");
    saveAs("three");
    EXPECT_EQ(dir.read("s/cod/three.tta"),
              "2\r\n1\r\n2\r\n1\r\n/female\r\n/male\r\n/young\r\n/rich\r\n/old\r\nJoy\r\n");
}

// Each refusal keeps the window open and writes nothing. A name with a dot loses its last four
// characters, counted as characters, not bytes, and gets no focus: table.tta (9) keeps table, the
// seven-character name keeps three characters in four bytes, a.b keeps nothing. Blank,
// leading-dot, separator and control-character names stay in the field and take the focus.
TEST_F(TableWindowTest, RefusesNamesThatAreEmptyHaveADotOrWouldLeaveTheFolder) {
    const struct {
        const char* typed;
        std::string message;
        const char* fieldAfter;
        bool focus;
    } cases[] = {
        {"", MessageTexts[241], "", true},
        {"   ", MessageTexts[241], "   ", true},
        {"table.tta", MessageTexts[342], "table", false},
        {"Gr\xc3\xbc\xc3\x9f"
         "e.t",
         MessageTexts[342], "Gr\xc3\xbc", false},
        {"a.b", MessageTexts[342], "", false},
        {".hidden", OwnTexts::kNameWithLeadingDot, ".hidden", true},
        {"../up", OwnTexts::kNameWithSeparator, "../up", true},
        {"sub/t", OwnTexts::kNameWithSeparator, "sub/t", true},
        {"sub\\t", OwnTexts::kNameWithSeparator, "sub\\t", true},
        {"two\nlines", OwnTexts::kNameWithControlCharacter, "two\nlines", true},
        {"tab\tname", OwnTexts::kNameWithControlCharacter, "tab\tname", true},
        {"x\t", OwnTexts::kNameWithControlCharacter, "x\t", true},
        {"\tx", OwnTexts::kNameWithControlCharacter, "\tx", true},
        {"x\r\n", OwnTexts::kNameWithControlCharacter, "x\r\n", true},
    };
    open(Tf_table::kDefineMode);
    define({"/female", "/male"}, {}, {"fear"});
    w().OKBtn.click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs = {};
        const int focus = w().Edit1.focusRequests();
        w().Edit1.userEdit(c.typed);
        w().OKBtn2.click();
        EXPECT_EQ(dialogs.texts(), Lines{c.message});
        EXPECT_EQ(w().Edit1.Text(), c.fieldAfter);
        EXPECT_EQ(w().Edit1.focusRequests(), focus + (c.focus ? 1 : 0));
        EXPECT_FALSE(w().closing());
    }
    // Only the master file is in s/cod and only cod in s, so ../up made nothing above the folder
    // either.
    EXPECT_EQ(dir.entries("s/cod"), Lines{"p.tmc"});
    EXPECT_EQ(dir.entries("s"), Lines{"cod"});
}

// The existing file differs from the typed name in letter case, and the question names it as
// typed.
TEST_F(TableWindowTest, AnExistingDefinitionIsOverwrittenOnlyAfterYes) {
    dir.write("s/cod/Old.TTA", "old\r\n");
    open(Tf_table::kDefineMode);
    define({"/female", "/male"}, {}, {"fear"});
    w().OKBtn.click();
    const std::string question =
        "There is already a table definition old -\r- do you want to overwrite it?";

    // Closed without an answer: nothing written, the name stays for another try.
    w().Edit1.userEdit("old");
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{{Kind::Question, question}}));
    EXPECT_EQ(dir.read("s/cod/Old.TTA"), "old\r\n");
    EXPECT_EQ(w().Edit1.Text(), "old");
    EXPECT_FALSE(w().closing());

    // No empties the name and gives the field the focus again; Yes below replaces the contents and
    // keeps the file's own name.
    dialogs = {};
    dialogs.answer(Answer::No);
    const int focus = w().Edit1.focusRequests();
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.texts(), Lines{question});
    EXPECT_EQ(dir.read("s/cod/Old.TTA"), "old\r\n");
    EXPECT_EQ(w().Edit1.Text(), "");
    EXPECT_EQ(w().Edit1.focusRequests(), focus + 1);
    EXPECT_FALSE(w().closing());

    dialogs = {};
    dialogs.answer(Answer::Yes);
    w().Edit1.userEdit("old");
    w().OKBtn2.click();
    EXPECT_EQ(dialogs.texts(), Lines{question});
    // The one file, whatever its letter case, is replaced.
    EXPECT_EQ(dir.entries("s/cod"), (Lines{"Old.TTA", "p.tmc"}));
    EXPECT_EQ(dir.read("s/cod/Old.TTA"), "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nfear\r\n");
    EXPECT_EQ(w().modalResult(), ModalResult::Ok);
    // No scripted answer is left, so each Continue asked exactly one question.
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

// Help shows its text without leaving the view, and Cancel after a name is typed closes with
// Cancel and writes nothing.
TEST_F(TableWindowTest, CancelClosesWithoutWritingAndHelpExplains) {
    open(Tf_table::kDefineMode);
    define({"/female", "/male"}, {}, {"fear"});
    w().HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{HelpTexts[43]});
    w().OKBtn.click();
    w().Edit1.userEdit("t");
    w().CancelBtn.click();
    EXPECT_EQ(w().modalResult(), ModalResult::Cancel);
    EXPECT_EQ(dir.entries("s/cod"), Lines{"p.tmc"});
    EXPECT_EQ(run.TaskCode, Tf_table::kDefineMode);
}

// Without a master file the message names the project file name if there is one, else the project
// name; the source list is empty, a click on it adds nothing, and the window stays open.
TEST_F(TableWindowTest, WithoutAMasterCodeFileSaysSoAndOffersNoCodes) {
    ::unlink(dir.at("s/cod/p.tmc").c_str());
    const struct {
        const char* projectFileName;
        const char* named;
    } cases[] = {{"p.prj", "p.prj"}, {"", "p"}};
    for (const auto& c : cases) {
        run.ProjectFileName = c.projectFileName;
        dialogs = {};
        open(Tf_table::kDefineMode);
        EXPECT_EQ(dialogs.texts(),
                  Lines{std::string("Nothing was coded until now in project ") + c.named});
        EXPECT_EQ(w().SrcList.Count(), 0);
        EXPECT_FALSE(w().closing());
        w().SrcList.click();
        EXPECT_EQ(w().c1.Text(), "0");
    }
}

// The edit view lists the .tta files in either letter case and no other kind, shows its panel in
// front without Help, and still loads the master codes.
TEST_F(TableWindowTest, TheEditViewListsTheSavedDefinitions) {
    dir.write("s/cod/b.tta", "0\r\n0\r\n0\r\n0\r\n");
    dir.write("s/cod/A.TTA", "0\r\n0\r\n0\r\n0\r\n");
    dir.write("s/cod/c.cco", "");
    open(Tf_table::kEditMode);
    EXPECT_EQ(w().Caption(), "Table analysis: Edit a table: (Project: p)");
    EXPECT_TRUE(w().p_edit.visible());
    EXPECT_EQ(w().p_edit.zOrder(), Control::ZOrder::Front);
    EXPECT_FALSE(w().HelpBtn.visible());
    EXPECT_EQ(w().FileListBox1.Items(), (Lines{"A.TTA", "b.tta"}));
    EXPECT_EQ(w().Memo1.Lines(), (Lines{"Select a", "table:"}));
    EXPECT_EQ(w().SrcList.Count(), 10);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Loading sets every level, label, row and count from the file, rows put in order; loading a
// smaller definition clears the places beyond its codes, labels included, and leaves the name for
// saving empty.
TEST_F(TableWindowTest, LoadingReplacesTheWholeDefinition) {
    dir.write(
        "s/cod/five.tta",
        "5\r\n2\r\n1\r\n2\r\n/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n/x\r\n/y\r\n/z\r\nJoy\r\nAnger\r\n");
    dir.write("s/cod/three.tta", "3\r\n0\r\n0\r\n1\r\n/f\r\n/g\r\n/h\r\nfear\r\n");
    open(Tf_table::kEditMode);
    loadInEditMode("five.tta");
    EXPECT_EQ(w().Edit2.Text(), "five.tta");
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/a", "/b", "/c", "/d", "/e"}));
    EXPECT_EQ(w().col1g.Rows(4), (Lines{"E", "/e"}));
    EXPECT_EQ(w().C2G.Rows(0), (Lines{"a", "b", "", "", "", ""}));
    EXPECT_EQ(codesIn(w().col3g), Lines{"/z"});
    EXPECT_EQ(w().col3g.Cells(0, 0), "1");
    EXPECT_EQ(w().rowbox.Items(), (Lines{"Anger", "Joy"}));
    EXPECT_EQ((Lines{w().c1.Text(), w().c2.Text(), w().c3.Text(), w().r1.Text()}),
              (Lines{"5", "2", "1", "2"}));

    loadInEditMode("three.tta");
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/f", "/g", "/h"}));
    EXPECT_EQ(w().col1g.Rows(3), (Lines{"", ""}));
    EXPECT_EQ(w().C1G.Cells(3, 0), "");
    EXPECT_EQ(codesIn(w().col2g), Lines{});
    EXPECT_EQ(codesIn(w().col3g), Lines{});
    EXPECT_EQ(w().rowbox.Items(), Lines{"fear"});
    EXPECT_EQ((Lines{w().c1.Text(), w().c2.Text(), w().c3.Text(), w().r1.Text()}),
              (Lines{"3", "0", "0", "1"}));
    // The name for saving is the user's to give.
    EXPECT_EQ(w().Edit1.Text(), "");
    EXPECT_TRUE(dialogs.shown().empty());
}

// In the edit view OK moves straight to the define panel and the name field, with no checks on the
// empty definition.
TEST_F(TableWindowTest, OkInTheEditViewShowsTheDefinitionWithoutChecks) {
    open(Tf_table::kEditMode);
    w().OKBtn.click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(w().Panel2.zOrder(), Control::ZOrder::Front);
    EXPECT_TRUE(w().Panel2.showing());
    EXPECT_FALSE(w().p_edit.visible());
    EXPECT_TRUE(w().HelpBtn.visible());
    EXPECT_TRUE(w().p_name.visible());
    EXPECT_EQ(w().Edit1.focusRequests(), 1);
    EXPECT_FALSE(w().OKBtn.visible());
    EXPECT_TRUE(w().OKBtn2.visible());
}

// The saved file lists the rows in order, not as picked. Loading it and saving, first over itself
// after Yes and then under a new name, gives the same bytes each time.
TEST_F(TableWindowTest, DefineSaveLoadAndSaveAgainGiveTheSameFile) {
    open(Tf_table::kDefineMode);
    pickAll({"/$Anna", "/$Ben", "/female"});
    w().c2but.click();
    pickAll({"/young", "/old"});
    dialogs.answer(Answer::Yes);
    w().c3but.click();
    pickAll({"/rich"});
    w().rbut.click();
    pickAll({"Joy", "fear", "Anger", "Joy", "/male"});
    saveAs("round");
    const std::string saved = dir.read("s/cod/round.tta");
    EXPECT_EQ(saved,
              "3\r\n2\r\n1\r\n5\r\n/$Anna\r\n/$Ben\r\n/female\r\n/young\r\n/old\r\n/rich\r\n"
              "/male\r\nAnger\r\nfear\r\nJoy\r\nJoy\r\n");

    for (const char* name : {"round", "copy"}) {
        SCOPED_TRACE(name);
        dialogs = {};
        open(Tf_table::kEditMode);
        loadInEditMode("round.tta");
        w().OKBtn.click();
        dialogs.answer(Answer::Yes);
        w().Edit1.userEdit(name);
        w().OKBtn2.click();
        EXPECT_EQ(w().modalResult(), ModalResult::Ok);
        EXPECT_EQ(dir.read("s/cod/" + std::string(name) + ".tta"), saved);
    }
    EXPECT_EQ(run.TaskCode, Tf_table::kEditMode);
}

// The byte-order mark is read past; removing place 0 leaves /male first, the speaker code picked
// goes after it, the new row sorts before Joy, and the file is written back without the mark after
// Yes.
TEST_F(TableWindowTest, ALoadedDefinitionCanBeChangedAndSaved) {
    dir.write("s/cod/t.tta",
              "\xef\xbb\xbf"
              "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nJoy\r\n");
    open(Tf_table::kEditMode);
    loadInEditMode("t.tta");
    w().OKBtn.click();
    clickPlace(w().col1g, 0);
    pick("/$Anna");
    w().rbut.click();
    pick("Anger");
    dialogs.answer(Answer::Yes);
    w().Edit1.userEdit("t");
    w().OKBtn2.click();
    EXPECT_EQ(dir.read("s/cod/t.tta"), "2\r\n0\r\n0\r\n2\r\n/male\r\n/$Anna\r\nAnger\r\nJoy\r\n");
}

// A refused load names the file and the reason and leaves both the file's bytes and the table
// shown as they were. short.tta announces 2 + 0 + 0 + 3 = 5 lines and has 3; long.tta announces 2
// and has 3; an empty file counts as no numbers.
TEST_F(TableWindowTest, RefusesADefinitionThatIsNone) {
    const std::string good = "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nJoy\r\n";
    const struct {
        const char* file;
        std::string bytes;
        std::string why;
    } cases[] = {
        {"wide.tta", "17\r\n0\r\n0\r\n0\r\n" + std::string(17 * 4, 'x'),
         OwnTexts::kTableTooManyColumns},
        {"deep.tta", "1\r\n7\r\n0\r\n0\r\n/a\r\n/b\r\n/c\r\n/d\r\n/e\r\n/f\r\n/g\r\n/h\r\n",
         OwnTexts::kTableTooManyColumns},
        {"level3.tta", "1\r\n1\r\n9\r\n0\r\n", OwnTexts::kTableTooManyColumns},
        {"short.tta", "2\r\n0\r\n0\r\n3\r\n/a\r\n/b\r\nJoy\r\n",
         OwnTexts::kTableLinesMismatch1 + "5" + OwnTexts::kTableLinesMismatch2 + "3."},
        {"long.tta", "1\r\n0\r\n0\r\n1\r\n/a\r\nJoy\r\nAnger\r\n",
         OwnTexts::kTableLinesMismatch1 + "2" + OwnTexts::kTableLinesMismatch2 + "3."},
        {"words.tta", "two\r\n0\r\n0\r\n0\r\n", OwnTexts::kTableCountsNoNumbers},
        {"empty.tta", "", OwnTexts::kTableCountsNoNumbers},
    };
    dir.write("s/cod/good.tta", good);
    for (const auto& c : cases) {
        dir.write(std::string("s/cod/") + c.file, c.bytes);
    }
    open(Tf_table::kEditMode);
    loadInEditMode("good.tta");
    const TableDefinition shown = w().definition();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs = {};
        loadInEditMode(c.file);
        EXPECT_EQ(dialogs.texts(), Lines{"The table definition \"" + std::string(c.file) +
                                         "\" cannot be loaded:\r" + c.why +
                                         "\rThe file is left as it is, and the table shown has "
                                         "not changed."});
        EXPECT_EQ(w().definition(), shown);
        EXPECT_EQ(w().c1.Text(), "2");
        EXPECT_EQ(dir.read(std::string("s/cod/") + c.file), c.bytes);
    }
}

// Three messages: no files to choose, a click with no file selected, and a file gone since the
// list was made, whose name still reaches Edit2.
TEST_F(TableWindowTest, TheFileChoiceSaysWhatIsMissing) {
    open(Tf_table::kEditMode);
    w().FileListBox1.click();
    EXPECT_EQ(dialogs.texts(), Lines{"There is no table for editing!"});

    dir.write("s/cod/gone.tta", "0\r\n0\r\n0\r\n0\r\n");
    w().FileListBox1.UpdateFileList();
    dialogs = {};
    w().FileListBox1.setItemIndex(-1);
    w().FileListBox1.click();
    EXPECT_EQ(dialogs.texts(), Lines{"No table definition selected!"});

    ::unlink(dir.at("s/cod/gone.tta").c_str());
    dialogs = {};
    w().FileListBox1.userClick(0);
    EXPECT_EQ(dialogs.texts(), Lines{"Table definition gone.tta not found!"});
    EXPECT_EQ(w().Edit2.Text(), "gone.tta");
}

// A load needs no master file, and saving the loaded definition under a new name gives the same
// bytes.
TEST_F(TableWindowTest, ALoadedDefinitionNeedsNoMasterCodeFile) {
    ::unlink(dir.at("s/cod/p.tmc").c_str());
    dir.write("s/cod/t.tta", "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nJoy\r\n");
    open(Tf_table::kEditMode);
    loadInEditMode("t.tta");
    EXPECT_EQ(codesIn(w().col1g), (Lines{"/female", "/male"}));
    w().OKBtn.click();
    w().Edit1.userEdit("u");
    w().OKBtn2.click();
    EXPECT_EQ(dir.read("s/cod/u.tta"), dir.read("s/cod/t.tta"));
}

}  // namespace
}  // namespace tirvo
