// The coding panel, the code grid's mouse commands and the question panel.
#include "coding/memo_window.h"
#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/coding/coding_fixture.h"

namespace tirvo {
namespace {

using Kind = testing::ScriptedDialogs::Kind;
using Lines = std::vector<std::string>;

// The master lists Anger and Joy once each, a.mp3 has one coding at 40-50, and b.tco holds Anger
// so that rebuilding the master counts it.
class CodingPanel : public testing::CodingWindowTest {
protected:
    void SetUp() override {
        dir.write("s/cod/p.tmc", "Anger|1\r\nJoy|1\r\n");
        dir.write("s/cod/a.tco", "   40   50Joy\r\n");
        dir.write("s/cod/b.tco", "    1    2Anger\r\n");
        choose(1);
    }
    // codes must hold three elements, one for each code field.
    void enter(const std::string& from, const std::string& to, const Lines& codes) {
        window->evon.setText(from);
        window->ebis.setText(to);
        window->ecod1.setText(codes[0]);
        window->ecod2.setText(codes[1]);
        window->ecod3.setText(codes[2]);
    }
    std::string codeFile() const { return dir.read("s/cod/a.tco"); }
    std::string masterFile() const { return dir.read("s/cod/p.tmc"); }
    // A press is a down and an up on the same cell, which is how the grid commands are reached in
    // these tests.
    void press(MouseButton button, int col, int row) {
        window->CG.mouseDown(button, col, row);
        window->CG.mouseUp(button, col, row);
    }
};

TEST_F(CodingPanel, AMasterCodeGoesIntoTheFirstEmptyField) {
    ASSERT_EQ(window->mcbox.Items(), (Lines{"Anger", "Joy"}));
    window->ecod1.setText(" ");  // blanks count as full
    // Item 1 is Joy; ecod1 holds a blank, which counts as full, so Joy goes into ecod2, then Anger
    // into ecod3, and a third pick finds no empty field and changes nothing.
    window->mcbox.userClick(1);
    EXPECT_EQ(window->ecod2.Text(), "Joy");
    window->mcbox.userClick(0);
    EXPECT_EQ(window->ecod3.Text(), "Anger");
    window->mcbox.userClick(1);
    EXPECT_EQ((Lines{window->ecod1.Text(), window->ecod2.Text(), window->ecod3.Text()}),
              (Lines{" ", "Joy", "Anger"}));
    // Clearing empties the fields and also removes the box's selection.
    window->clearBtn.click();
    EXPECT_EQ(window->ecod2.Text(), "");
    EXPECT_EQ(window->mcbox.ItemIndex(), -1);
}

TEST_F(CodingPanel, ACodeFieldTakesAtMostSixtyCharacters) {
    // A 61-character edit is cut to the first 60.
    window->ecod1.userEdit(std::string(61, 'x'));
    EXPECT_EQ(window->ecod1.Text(), std::string(60, 'x'));
}

TEST_F(CodingPanel, ACodeThatWouldBreakTheFilesIsRefusedAndNothingIsSaved) {
    struct Case {
        const char* code;
        std::string message;
    };
    // A bar or a semicolon gives the separator message and a newline or a tab the
    // control-character message; the first case has other bytes besides the bar, and the bar alone
    // decides.
    const Case cases[] = {
        {"caf\xC3\xA9|bar", OwnTexts::kCodeWithSeparator},
        {"x;y", OwnTexts::kCodeWithSeparator},
        {"two\nlines", OwnTexts::kCodeWithControlCharacter},
        {"tab\tcode", OwnTexts::kCodeWithControlCharacter},
    };
    for (const auto& c : cases) {
        // Made visible in every pass, because a successful save would hide the panel and the test
        // checks that it stays open.
        window->Codieren.setVisible(true);
        enter("12", "34", {"Hope", "", c.code});
        // Counting first proves that the click shows exactly one new dialog.
        const size_t before = dialogs.shown().size();
        window->csaveBtn.click();
        ASSERT_EQ(dialogs.shown().size(), before + 1) << c.code;
        EXPECT_EQ(dialogs.shown().back().text, c.message) << c.code;
        EXPECT_EQ(codeFile(), "   40   50Joy\r\n") << c.code;
        EXPECT_EQ(masterFile(), "Anger|1\r\nJoy|1\r\n") << c.code;
        // Two rows: the header and the single 40-50 Joy coding.
        EXPECT_EQ(window->CG.RowCount(), 2) << c.code;
        EXPECT_TRUE(window->Codieren.visible()) << c.code;
    }
}

TEST_F(CodingPanel, SavesTheSegmentSortedAndCountsTheMasterCodeFile) {
    window->Codieren.setVisible(true);
    // Hope, Anger and Hope are not neighbours repeated, so all three lines are written; at equal
    // positions Anger sorts before Hope.
    enter("12", "34", {"Hope", "Anger", "Hope"});
    window->csaveBtn.click();
    EXPECT_EQ(codeFile(),
              "   12   34Anger\r\n   12   34Hope\r\n   12   34Hope\r\n   40   50Joy\r\n");
    // Anger counts 2 because b.tco also holds it; the two identical Hope lines count once.
    EXPECT_EQ(masterFile(), "Anger|2\r\nHope|1\r\nJoy|1\r\n");
    EXPECT_EQ(window->mcbox.Items(), (Lines{"Anger", "Hope", "Joy"}));
    // Header plus four codings.
    EXPECT_EQ(window->CG.RowCount(), 5);
    EXPECT_FALSE(window->Codieren.visible());
    EXPECT_EQ(window->ecod1.Text(), "Hope");  // kept for the next coding
    // The panel asks for focus on the first code field exactly once.
    EXPECT_EQ(window->ecod1.focusRequests(), 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CodingPanel, ASaveWithOnlyTheSecondFieldAndAZeroLengthSegment) {
    // The third field holds only blanks and writes no line; a segment starting and ending at 50 is
    // accepted and sorts after 40.
    enter("50", "50", {"", "Anger", "   "});
    window->csaveBtn.click();
    EXPECT_EQ(codeFile(), "   40   50Joy\r\n   50   50Anger\r\n");
}

TEST_F(CodingPanel, RefusesASaveThatCannotBeWritten) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        Lines codes;
        testing::ScriptedDialogs::Shown message;
    };
    // The dialog kind differs by case: Information when nothing is entered, Error for a start
    // after the end or a value out of range, Warning for a field that is no number; "100000" is
    // caught by the range check, so it never reaches the field-length refusal that "000012" meets
    // further below.
    const Case cases[] = {
        {"nothing entered", "1", "2", {"", " ", ""}, {Kind::Information, MessageTexts[13]}},
        {"start after end", "35", "34", {"a", "", ""}, {Kind::Error, MessageTexts[199]}},
        {"negative", "-1", "34", {"a", "", ""}, {Kind::Error, OwnTexts::kPositionOutOfRange}},
        {"too large", "1", "100000", {"a", "", ""}, {Kind::Error, OwnTexts::kPositionOutOfRange}},
        // What normal use reaches is told plainly, not in the error box.
        {"no start", "", "34", {"a", "", ""}, {Kind::Warning, OwnTexts::kStartNotANumber}},
        {"start no number", "1a", "34", {"a", "", ""}, {Kind::Warning, OwnTexts::kStartNotANumber}},
        {"end no number", "1", "abc", {"a", "", ""}, {Kind::Warning, OwnTexts::kEndNotANumber}},
        {"no end", "1", " ", {"a", "", ""}, {Kind::Warning, OwnTexts::kEndNotANumber}},
    };
    for (const auto& c : cases) {
        testing::ScriptedDialogs answers;
        window->shown();
        enter(c.from, c.to, c.codes);
        // Clears the record so the comparison sees only what the save showed.
        dialogs = {};
        window->csaveBtn.click();
        // Exactly one dialog per case, and neither file changes.
        EXPECT_EQ(dialogs.shown(), std::vector<testing::ScriptedDialogs::Shown>{c.message})
            << c.name;
        EXPECT_EQ(codeFile(), "   40   50Joy\r\n") << c.name;
        EXPECT_EQ(masterFile(), "Anger|1\r\nJoy|1\r\n") << c.name;
    }
}

TEST_F(CodingPanel, ARightPressPrintsTheGridThroughAListOfItsOwn) {
    // ReportLines is filled beforehand to show that printing the grid leaves it as it was.
    run.ReportLines = {"being built"};
    run.ResDir = dir.at("s/res");
    press(MouseButton::Right, 2, 1);
    // The grid is written to a work file in ResDir, a header line and then one line per row with
    // both positions padded to five characters.
    EXPECT_EQ(dir.read("s/res/work.}}}"), "from - to  Code\r\n   40 -    50  Joy\r\n");
    EXPECT_EQ(run.ReportLines, Lines{"being built"});
    ASSERT_EQ(starter.starts().size(), 1u);
    // The process started gets the work file's path as its only argument.
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("s/res/work.}}}")});
    // The pressed cell is stored in run even for this command.
    EXPECT_EQ(run.CodeGridCol, 2);
    EXPECT_EQ(run.CodeGridRow, 1);
}

// Presses on row 0 start nothing, show no window and leave the stored row at 0.
TEST_F(CodingPanel, APressOnTheHeaderRowDoesNothing) {
    press(MouseButton::Right, 1, 0);
    press(MouseButton::Left, 0, 0);
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_TRUE(host.shownClasses().empty());
    EXPECT_EQ(run.CodeGridRow, 0);
}

TEST_F(CodingPanel, APressOnAPositionAsksWhetherToDelete) {
    // A left press on a position column asks before deleting: task code 501, the question panel,
    // red text and the button captions.
    press(MouseButton::Left, 1, 1);
    EXPECT_EQ(run.TaskCode, 501);
    EXPECT_TRUE(window->MessYNC.visible());
    EXPECT_EQ(window->ListBox2.Items(), (Lines{" ", CaptionTexts[28]}));
    EXPECT_EQ(window->ListBox2.FontColor(), kRed);
    EXPECT_EQ(window->YesB.Caption(), " YES ");
    EXPECT_EQ(window->CaB.Caption(), "Cancel");
    // No hides the question and leaves the code file as it was.
    window->NoBClick();
    EXPECT_FALSE(window->MessYNC.visible());
    EXPECT_EQ(codeFile(), "   40   50Joy\r\n");
}

TEST_F(CodingPanel, DeletingACodingRebuildsTheMasterCodeFile) {
    dir.write("s/cod/a.tco",
              "    1    2Joy\r\n    1    2Joy\r\n   40   50Joy\r\n    7    8Anger \r\n");
    // The stale master file shows that the delete rebuilds it rather than editing it.
    dir.write("s/cod/p.tmc", "stale|9\r\n");
    window->shown();
    window->SG1.userSelectCell(1, 1);
    // Rows: " 1 2 Joy", " 1 2 Joy", " 7 8 Anger ", "40 50 Joy".
    ASSERT_EQ(window->CG.Cells(3, 3), "Anger ");
    press(MouseButton::Left, 1, 3);
    window->YesB.click();
    // Only the Anger line goes.
    EXPECT_EQ(codeFile(), "    1    2Joy\r\n    1    2Joy\r\n   40   50Joy\r\n");
    // Joy counts 2 because 1-2 and 40-50 are different lines, while the two identical 1-2 lines
    // count once.
    EXPECT_EQ(masterFile(), "Anger|1\r\nJoy|2\r\n");  // b.tco still holds Anger
    EXPECT_FALSE(window->MessYNC.visible());

    press(MouseButton::Left, 2, 1);  // one of two equal lines
    window->YesB.click();
    // Only one of the two equal lines is removed.
    EXPECT_EQ(codeFile(), "    1    2Joy\r\n   40   50Joy\r\n");
    EXPECT_EQ(masterFile(), "Anger|1\r\nJoy|2\r\n");
    // Header plus the two remaining codings.
    EXPECT_EQ(window->CG.RowCount(), 3);

    press(MouseButton::Left, 1, 1);
    window->YesB.click();
    press(MouseButton::Left, 1, 1);
    window->YesB.click();
    // Deleting the last coding leaves an empty code file rather than no file.
    EXPECT_EQ(codeFile(), "");
    EXPECT_EQ(masterFile(), "Anger|1\r\n");  // the last Joy is gone
}

// The question keeps the coding it was asked about; a later press on the code column replays a row
// and a press on the header is ignored, and neither changes what Yes deletes.
TEST_F(CodingPanel, YesDeletesTheCodingAskedAboutWhateverWasPressedMeanwhile) {
    dir.write("s/cod/a.tco", "    1    2Anger\r\n    3    4Joy\r\n    5    6Hope\r\n");
    window->shown();
    window->SG1.userSelectCell(1, 1);
    press(MouseButton::Left, 1, 1);  // asks about 1-2 Anger
    press(MouseButton::Left, 3, 2);  // a replay of row 2
    press(MouseButton::Left, 2, 0);  // the header row
    ASSERT_TRUE(window->MessYNC.visible());
    window->YesB.click();
    EXPECT_EQ(codeFile(), "    3    4Joy\r\n    5    6Hope\r\n");
    EXPECT_FALSE(window->MessYNC.visible());
}

// The coding asked about was 40-50 Joy; after the save refilled the grid, row 1 holds another
// coding, yet Yes still deletes 40-50 Joy.
TEST_F(CodingPanel, YesDeletesTheAskedCodingAfterTheGridWasFilledAgain) {
    press(MouseButton::Left, 1, 1);  // asks about 40-50 Joy
    enter("1", "2", {"Anger", "", ""});
    window->csaveBtn.click();  // the grid now begins with 1-2 Anger
    ASSERT_EQ(window->CG.Cells(3, 1), "Anger");
    window->YesB.click();
    EXPECT_EQ(codeFile(), "    1    2Anger\r\n");
}

// The file holds a single-byte spelling while the grid shows another, and deleting the grid row
// still removes the right line from the file.
TEST_F(CodingPanel, DeletesACodingOfALegacyCodePageFile) {
    dir.write("s/cod/a.tco", "    1    2K\xE4se\r\n   40   50Joy\r\n");
    window->shown();
    window->SG1.userSelectCell(1, 1);
    ASSERT_EQ(window->CG.Cells(3, 1), "K\xC3\xA4se");
    press(MouseButton::Left, 1, 1);
    window->YesB.click();
    EXPECT_EQ(codeFile(), "   40   50Joy\r\n");
    EXPECT_EQ(window->CG.RowCount(), 2);
}

// Answering the question either way leaves the find panel open.
TEST_F(CodingPanel, AQuestionAnsweredKeepsTheFindPanelOpen) {
    window->searchB.click();
    press(MouseButton::Left, 1, 1);
    window->NoB.click();
    EXPECT_TRUE(window->FRPanel.visible());
    press(MouseButton::Left, 1, 1);
    window->YesB.click();
    EXPECT_TRUE(window->FRPanel.visible());
}

TEST_F(CodingPanel, APositionTooLongForItsFieldStopsTheWholeSave) {
    window->Codieren.setVisible(true);
    // "000012" is six characters and the field takes five, so the save stops with one message, the
    // panel stays open and the file is unchanged.
    enter("000012", "34", {"Hope", "", ""});
    window->csaveBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kPositionTooLarge});
    EXPECT_TRUE(window->Codieren.visible());
    EXPECT_EQ(codeFile(), "   40   50Joy\r\n");
}

TEST_F(CodingPanel, APressOnTheCodeReplaysTheSegment) {
    window->PlayBtn.click();
    // Lengths and times are in milliseconds, while the bar and the fields count tenths of a
    // second.
    player->emitLength(60000);
    window->PauseBtn.click();
    player->clearCalls();
    // A press on the code column replays the coding: loop mode on, the fields take the padded
    // positions from the file, then a seek to 40 tenths, that is 4000 ms, and a resume.
    press(MouseButton::Left, 3, 1);
    EXPECT_TRUE(window->LoopMode);
    EXPECT_EQ(window->evon.Text(), "   40");
    EXPECT_EQ(window->ebis.Text(), "   50");
    EXPECT_EQ(player->calls(), (Lines{"seek 4000", "resume"}));
    EXPECT_EQ(window->ProgBar.SelStart(), 40);
    EXPECT_EQ(window->ProgBar.SelEnd(), 50);
    // 5000 ms is 50 tenths, the segment's end, so the player pauses there.
    player->emitTime(5000);
    EXPECT_EQ(player->state(), PlayerState::Paused);
}

TEST_F(CodingPanel, APressOnTheCodeAfterTheRecordingEndedReplaysTheSegment) {
    window->PlayBtn.click();
    player->emitLength(60000);
    player->emitEnd();
    player->clearCalls();
    // After the end the replay still seeks and resumes, and the player is playing again from 40.
    press(MouseButton::Left, 3, 1);
    EXPECT_EQ(player->calls(), (Lines{"seek 4000", "resume"}));
    EXPECT_EQ(player->state(), PlayerState::Playing);
    EXPECT_EQ(window->ProgLabel1.Caption(), "40");
    player->emitTime(5000);
    EXPECT_EQ(player->state(), PlayerState::Paused);
}

TEST_F(CodingPanel, TheMemoColumnOpensTheMemoWindowPrefilled) {
    // Two memo lines match file a.mp3, position 40 and code Joy and are merged in file order, each
    // "@" ending one memo line; the b.mp3 line is left out.
    dir.write("s/cod/p.tme",
              "a.mp3|a|   40|b|Joy|c|first@second@\r\n"
              "a.mp3|a|   40|b|Joy|c|third@\r\nb.mp3|a|   40|b|Joy|c|other@\r\n");
    window->aktual_SGME();
    ASSERT_EQ(window->CG.Cells(0, 1), "X");
    int seenTaskCode = -1;
    Lines seenFields;
    // Runs while the memo window is shown, catching the task code and the fields it was opened
    // with.
    host.onShow = [&](Window& shown) {
        auto& memo = dynamic_cast<Tf_memos&>(shown);
        seenTaskCode = run.TaskCode;
        seenFields = {memo.e_mtext.Text(), memo.e_mcode.Text(), memo.e_mfli.Text()};
        seenFields.insert(seenFields.end(), memo.m_memo.Lines().begin(), memo.m_memo.Lines().end());
    };
    press(MouseButton::Right, 0, 1);  // a right press on "M" opens it too
    EXPECT_EQ(host.shownClasses(), Lines{"Tf_memos"});
    // Task code 200 holds while the memo window is shown and is back to 0 once it closes.
    EXPECT_EQ(seenTaskCode, 200);
    EXPECT_EQ(seenFields, (Lines{"a.mp3", "Joy", "   40", "first", "second", "third"}));
    EXPECT_EQ(run.TaskCode, 0);
}

TEST_F(CodingPanel, AMemoSavedFromTheGridMarksItsRowAfterTheWindowCloses) {
    ASSERT_EQ(window->CG.Cells(0, 1), " ");
    // Writing a matching memo while the window is shown stands for saving one, and the marks are
    // read again after it closes.
    host.onShow = [&](Window&) { dir.write("s/cod/p.tme", "a.mp3|a|   40|b|Joy|c|new@\r\n"); };
    press(MouseButton::Left, 0, 1);
    EXPECT_EQ(window->CG.Cells(0, 1), "X");
}

TEST_F(CodingPanel, AMemoDeletedFromTheGridTakesItsMarkAlong) {
    dir.write("s/cod/p.tme", "a.mp3|a|   40|b|Joy|c|old@\r\n");
    choose(1);
    ASSERT_EQ(window->CG.Cells(0, 1), "X");
    // Emptying the memo file while the window is shown stands for deleting the memo, so the mark
    // goes when it closes.
    host.onShow = [&](Window&) { dir.write("s/cod/p.tme", ""); };
    press(MouseButton::Left, 0, 1);
    EXPECT_EQ(window->CG.Cells(0, 1), " ");
}

}  // namespace
}  // namespace tirvo
