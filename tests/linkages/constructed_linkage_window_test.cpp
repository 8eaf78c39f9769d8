// The construction window: showing it, the code list, entering operators and codes,
// exchanging and clearing cells, help and the blinking label.
#include <gtest/gtest.h>

#include "core/text_table.h"
#include "tests/linkages/constructed_linkage_fixture.h"

namespace tirvo::testing {
namespace {

using Col = Tf_licon;

TEST_F(ConstructedLinkageTest, ShowsTheStartPanelAndTheProjectsCodes) {
    window = std::make_unique<Tf_licon>(run, dialogs, files, starter);
    // Panel4 stays hidden until shown(), and after shown() only Button1 brings it up.
    EXPECT_FALSE(window->Panel4.visible());
    window->shown();
    EXPECT_EQ(window->Caption(), "Construct linkages:  (Project: p)");
    // The list holds the master file's codes, speaker and profile codes included, in this order.
    EXPECT_EQ(
        window->SrcList.Items(),
        (std::vector<std::string>{"/$Anna", "/$Ben", "/female", "anger", "coping", "fear", "joy"}));
    EXPECT_EQ(window->p_load.zOrder(), Control::ZOrder::Front);
    EXPECT_EQ(window->Memo1.Lines(), std::vector<std::string>{MessageTexts[375]});
    EXPECT_EQ(window->m_dist.Lines(), memoLines(MessageTexts[51]));
    EXPECT_EQ(window->Edit1.Text(), "30");
    EXPECT_EQ(window->Edit2.Text(), "*.tli");
    EXPECT_EQ(window->SG.Cells(0, 0), "Operator");
    EXPECT_EQ(window->SG.Cells(1, 0), "Code");
    EXPECT_EQ(window->SG.ColWidths(0), 125);
    EXPECT_EQ(window->SG.ColWidths(1), 430);
    // Six rows are the header plus five operator/code rows.
    EXPECT_EQ(window->SG.RowCount(), 6);
    EXPECT_FALSE(window->p_name.visible());
    EXPECT_TRUE(dialogs.shown().empty());

    window->Button1.click();
    EXPECT_TRUE(window->Panel4.visible());
    EXPECT_FALSE(window->p_load.visible());
}

TEST_F(ConstructedLinkageTest, WithoutAMasterCodeFileTheCodeListStaysEmpty) {
    // Writing the file and then removing it makes sure no master file exists, whatever the fixture
    // wrote.
    dir.write("s/cod/p.tmc", "");
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open();
    EXPECT_EQ(window->SrcList.Count(), 0);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[17]});
}

TEST_F(ConstructedLinkageTest, AMasterLineWithoutABarGivesAnEmptyEntry) {
    dir.write("s/cod/p.tmc", "joy|2\r\nno bar\r\n");
    open();
    // A line with no bar gives an empty code, listed ahead of "joy".
    EXPECT_EQ(window->SrcList.Items(), (std::vector<std::string>{"", "joy"}));
}

TEST_F(ConstructedLinkageTest, OperatorsAndCodesFillTheirColumnsFromTheTop) {
    open();
    // Six clicks meet only five rows, so the sixth operator and code find no empty cell and change
    // nothing.
    for (int i = 0; i < 6; ++i) {
        window->O_Btn.click();
        pickCode("joy");
    }
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(cell(Col::kOperatorCol, row), " OR");
        EXPECT_EQ(cell(Col::kCodeCol, row), "joy");
    }
    // A cell holding only spaces counts as empty, so N_btn fills row 3.
    window->SG.setCells(Col::kOperatorCol, 3, "  ");
    window->N_btn.click();
    EXPECT_EQ(cell(Col::kOperatorCol, 3), " NOT");
    window->SG.setCells(Col::kCodeCol, 2, "");
    // A picked code goes into the topmost empty code cell, here the cleared row 2.
    pickCode("/$Anna");
    EXPECT_EQ(cell(Col::kCodeCol, 2), "/$Anna");
}

TEST_F(ConstructedLinkageTest, PressAndReleaseExchangeTwoRowsAndRowOneBecomesAnd) {
    open();
    construct({" NOT", " OR", " NOT"}, {"anger", "joy", "fear"});
    // Pressing on row 3 and releasing on row 1 swaps the two rows whole. Row 1 then has its
    // operator forced to AND, and row 3 keeps the NOT that row 1 had.
    drag(3, 1);
    EXPECT_EQ(cell(Col::kOperatorCol, 1), " AND");
    EXPECT_EQ(cell(Col::kCodeCol, 1), "fear");
    EXPECT_EQ(cell(Col::kOperatorCol, 3), " NOT");
    EXPECT_EQ(cell(Col::kCodeCol, 3), "anger");
    EXPECT_EQ(cell(Col::kCodeCol, 2), "joy");
}

TEST_F(ConstructedLinkageTest, AClickOnAnEmptyRowPutsAndIntoRowOne) {
    open();
    // Pressing and releasing on the same empty row swaps nothing, but row 1 still gets AND. The
    // next O_Btn click therefore fills row 2.
    drag(4, 4);
    EXPECT_EQ(cell(Col::kOperatorCol, 1), " AND");
    window->O_Btn.click();
    EXPECT_EQ(cell(Col::kOperatorCol, 2), " OR");
}

TEST_F(ConstructedLinkageTest, APressOnTheHeaderOrOutsideTheCellsMovesNothing) {
    open();
    construct({" OR", " AND"}, {"anger", "joy"});
    drag(0, 2);
    EXPECT_EQ(cell(Col::kOperatorCol, 1), " OR");
    EXPECT_EQ(cell(Col::kCodeCol, 2), "joy");
    // The press lands outside the cells at -1,-1, so releasing on a cell moves nothing.
    window->SG.mouseDown(MouseButton::Left, -1, -1);
    window->SG.mouseUp(MouseButton::Left, 1, 2);
    EXPECT_EQ(cell(Col::kCodeCol, 1), "anger");
    EXPECT_EQ(cell(Col::kCodeCol, 2), "joy");
}

TEST_F(ConstructedLinkageTest, ADoubleClickClearsTheCellButRowOneKeepsAnd) {
    open();
    construct({" AND", " OR"}, {"anger", "joy"});
    // Replays the event order of a real double click: down, up, down, double click, up.
    auto doubleClick = [this](int col, int row) {
        window->SG.mouseDown(MouseButton::Left, col, row);
        window->SG.mouseUp(MouseButton::Left, col, row);
        window->SG.mouseDown(MouseButton::Left, col, row);
        window->SG.doubleClick();
        window->SG.mouseUp(MouseButton::Left, col, row);
    };
    doubleClick(Col::kCodeCol, 2);
    EXPECT_EQ(cell(Col::kCodeCol, 2), "");
    doubleClick(Col::kOperatorCol, 1);
    EXPECT_EQ(cell(Col::kOperatorCol, 1), " AND");
    // The header is no cell to clear.
    doubleClick(Col::kCodeCol, 0);
    EXPECT_EQ(cell(Col::kCodeCol, 0), "Code");
    // The cleared row 2 is again the topmost empty code cell.
    pickCode("fear");
    EXPECT_EQ(cell(Col::kCodeCol, 2), "fear");
}

TEST_F(ConstructedLinkageTest, HelpAndTheBlinkingLabel) {
    open();
    window->HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{HelpTexts[31]});
    // The one-second timer switches the label between blue and red on each tick.
    EXPECT_EQ(window->Timer1.Interval(), 1000);
    EXPECT_TRUE(window->Timer1.enabled());
    EXPECT_EQ(window->Label1.FontColor(), kBlue);
    window->Timer1.tick();
    EXPECT_EQ(window->Label1.FontColor(), kRed);
    window->Timer1.tick();
    EXPECT_EQ(window->Label1.FontColor(), kBlue);
}

TEST_F(ConstructedLinkageTest, CancelClosesTheWindow) {
    open();
    window->CancelBtn.click();
    EXPECT_EQ(window->modalResult(), ModalResult::Cancel);
}

}  // namespace
}  // namespace tirvo::testing
