// Saving a construction as a definition file and loading it in a later opening.
#include <gtest/gtest.h>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/linkages/constructed_linkage_fixture.h"
#include "tests/support/enter_key.h"

namespace tirvo::testing {
namespace {

using Col = Tf_licon;

// save walks the name panel in order: b_save opens it, the name is typed, and b_savo confirms.
class SaveDefinitionTest : public ConstructedLinkageTest {
protected:
    void save(const std::string& name) {
        window->b_save.click();
        window->e_name.userEdit(name);
        window->b_savo.click();
    }
};

TEST_F(SaveDefinitionTest, ANameWithoutADotIsSavedAsItStands) {
    open();
    construct({" OR", " AND", " NOT"}, {"anger", "joy", ""});
    window->b_save.click();
    // Opening the name panel hides the save and distance panels. Row one's " OR" is turned into "
    // AND" at this point.
    EXPECT_TRUE(window->p_name.visible());
    EXPECT_FALSE(window->p_save.visible());
    EXPECT_FALSE(window->p_dist.visible());
    EXPECT_EQ(cell(Col::kOperatorCol, 1), " AND");
    window->e_name.userEdit("mylink");
    window->b_savo.click();
    // The file has ten lines, an operator and a code for each of the five rows, with empty cells
    // as empty lines. Row 3 is " NOT" with an empty code, and rows 4 and 5 add four empty lines.
    EXPECT_EQ(dir.read("s/cod/mylink.tli"),
              " AND\r\nanger\r\n AND\r\njoy\r\n NOT\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(window->p_name.visible());
    EXPECT_TRUE(window->p_save.visible());
    EXPECT_TRUE(window->p_dist.visible());
}

// Enter presses the default button that shows: the name panel's OK, which shows with it.
TEST_F(SaveDefinitionTest, EnterInTheNameFieldSavesAsItsOkDoes) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    // Before the name panel shows, Enter finds no default button and returns false.
    EXPECT_FALSE(pressEnter(*window));
    window->b_save.click();
    window->e_name.userEdit("mylink");
    EXPECT_TRUE(pressEnter(*window));
    EXPECT_EQ(dir.read("s/cod/mylink.tli"),
              " AND\r\nanger\r\n AND\r\njoy\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(window->p_name.visible());
}

TEST_F(SaveDefinitionTest, ADottedNameIsOfferedBeforeItsFirstDot) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    dialogs.answer(Answer::Yes);
    save("a.b.c");
    // "a.b.c" is offered as "a.tli", the part before the first dot, behind question 138. Yes saves
    // under that name.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[138] + "a.tli"});
    EXPECT_TRUE(dir.exists("s/cod/a.tli"));

    dialogs.answer(Answer::No);
    save("x.y");
    // No writes nothing, clears the typed name and leaves the name panel open for another try.
    EXPECT_FALSE(dir.exists("s/cod/x.tli"));
    EXPECT_EQ(window->e_name.Text(), "");
    EXPECT_TRUE(window->p_name.visible());
}

TEST_F(SaveDefinitionTest, AnExistingDefinitionIsOverwrittenOnlyAfterYes) {
    dir.write("s/cod/old.tli", "keep\r\n");
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    dialogs.answer(Answer::No);
    save("old");
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{MessageTexts[139] + "old.tli" + MessageTexts[140]});
    EXPECT_EQ(dir.read("s/cod/old.tli"), "keep\r\n");
    EXPECT_TRUE(window->p_name.visible());
    // A closed dialog counts as No. Only Yes overwrites the file.
    dialogs.answer(Answer::Closed);
    save("old");
    EXPECT_EQ(dir.read("s/cod/old.tli"), "keep\r\n");
    dialogs.answer(Answer::Yes);
    save("old");
    EXPECT_EQ(dir.read("s/cod/old.tli"),
              " AND\r\nanger\r\n AND\r\njoy\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(window->p_name.visible());
}

// One refused save: the test name, the grid's operators and codes, the typed name, and the dialog
// texts expected in order.
struct Refusal {
    const char* name;
    std::vector<std::string> operators;
    std::vector<std::string> codes;
    std::string typed;
    std::vector<std::string> messages;
};

class RefusedSaveTest : public SaveDefinitionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSaveTest, WritesNothing) {
    open();
    construct(GetParam().operators, GetParam().codes);
    save(GetParam().typed);
    EXPECT_EQ(dialogs.texts(), GetParam().messages);
    // s/cod still has four entries, so no .tli file was added.
    EXPECT_EQ(dir.entries("s/cod").size(), 4u);
    EXPECT_EQ(window->e_name.Text(), "");
    EXPECT_TRUE(window->p_name.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSaveTest,
    ::testing::Values(Refusal{"EmptyName", {" AND", " AND"}, {"anger", "joy"}, "", {}},
                      Refusal{"OnlyRowOne", {" AND"}, {"anger"}, "x", {MessageTexts[136]}},
                      Refusal{"CodesWithoutOperators",
                              {" AND", " AND", "", "", ""},
                              {"anger", "joy", "fear", "", "coping"},
                              "x",
                              {MessageTexts[137] + "\rfear", MessageTexts[137] + "\rcoping"}},
                      Refusal{"PathSeparator",
                              {" AND", " AND"},
                              {"anger", "joy"},
                              "../x",
                              {OwnTexts::kNameWithSeparator}},
                      Refusal{"HiddenName",
                              {" AND", " AND"},
                              {"anger", "joy"},
                              ".x",
                              {OwnTexts::kNameWithLeadingDot}},
                      Refusal{"TabAfterTheName",
                              {" AND", " AND"},
                              {"anger", "joy"},
                              "x\t",
                              {OwnTexts::kNameWithControlCharacter}},
                      Refusal{"TabBeforeTheName",
                              {" AND", " AND"},
                              {"anger", "joy"},
                              "\tx",
                              {OwnTexts::kNameWithControlCharacter}},
                      Refusal{"LineBreakAfterTheName",
                              {" AND", " AND"},
                              {"anger", "joy"},
                              "x\r\n",
                              {OwnTexts::kNameWithControlCharacter}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveDefinitionTest, LeavingTheSavePanelShowsTheButtonsAgain) {
    open();
    window->b_save.click();
    window->e_name.userEdit("half");
    // Cancelling the name panel shows the buttons again and throws away the half-typed name.
    window->b_savc.click();
    EXPECT_FALSE(window->p_name.visible());
    EXPECT_TRUE(window->p_save.visible());
    EXPECT_EQ(window->e_name.Text(), "");
}

TEST_F(SaveDefinitionTest, ASavedDefinitionLoadsIntoTheSameGrid) {
    open();
    // Row 3 is NOT with no code and row 4 is empty before row 5. Saving keeps these gaps instead
    // of moving rows up.
    construct({" AND", " OR", " NOT", "", " AND"}, {"/$Anna", "joy", "", "", "fear"});
    save("round");
    const LinkageDefinition saved = window->definition();

    // A new window on the same files loads the definition, so the grid is filled from the file
    // alone.
    window = std::make_unique<Tf_licon>(run, dialogs, files, starter);
    window->shown();
    window->Button2.click();
    EXPECT_TRUE(window->p_selec.visible());
    // Button2 lists the .tli files in s/cod. Clicking one copies its name into Edit2, and b_SOK
    // loads it and shows the grid panel.
    EXPECT_EQ(window->FileListBox1.Items(), std::vector<std::string>{"round.tli"});
    window->FileListBox1.userClick(0);
    EXPECT_EQ(window->Edit2.Text(), "round.tli");
    window->b_SOK.click();
    EXPECT_EQ(window->definition(), saved);
    EXPECT_EQ(cell(Col::kOperatorCol, 3), " NOT");
    EXPECT_EQ(cell(Col::kCodeCol, 3), "");
    EXPECT_TRUE(window->Panel4.visible());
    EXPECT_FALSE(window->p_selec.visible());
    EXPECT_FALSE(window->p_load.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SaveDefinitionTest, LoadingWithoutAChoiceSaysSo) {
    window = std::make_unique<Tf_licon>(run, dialogs, files, starter);
    window->shown();
    window->Button2.click();
    // Edit2 still holds the mask "*.tli", not a chosen file, so b_SOK shows text 141 and keeps the
    // selection open until b_SCA.
    window->b_SOK.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[141]});
    EXPECT_TRUE(window->p_selec.visible());
    window->b_SCA.click();
    EXPECT_FALSE(window->p_selec.visible());
}

}  // namespace
}  // namespace tirvo::testing
