// The coding window: the file grid, choosing a data file, the player's commands and events,
// and the segment.
#include "coding/coding_window.h"

#include <functional>

#include "core/errors.h"
#include "core/handler_guard.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/coding/coding_fixture.h"

namespace tirvo {
namespace {

using Kind = testing::ScriptedDialogs::Kind;
using Lines = std::vector<std::string>;

class CodingWindow : public testing::CodingWindowTest {
protected:
    // Plays a.mp3, a minute long, to its end; the last time event while playing came a
    // second before it, as real players report.
    void playToTheEnd() {
        choose(1);
        window->PlayBtn.click();
        player->emitLength(60000);
        player->emitTime(59000);
        // After the end, the bar and the label show the length, 600 tenths, rather than the 590 of
        // the last time event.
        player->emitEnd();
        player->clearCalls();
    }
};

// b.tco marks b.mp3's row; talk.tco does not mark talk.flac.
TEST_F(CodingWindow, ShowsTheDataFilesMarkingThoseWithACodeFile) {
    dir.write("s/cod/b.tco", "    1    2x\r\n");
    dir.write("s/cod/talk.tco", "    1    2x\r\n");  // talk.flac's code file is talk.ftco
    window->shown();
    EXPECT_EQ(window->Caption(), CaptionTexts[6]);
    EXPECT_EQ(window->SG1.RowCount(), 4);
    EXPECT_EQ(window->SG1.Rows(0), (Lines{CaptionTexts[18], CaptionTexts[19]}));
    EXPECT_EQ(window->SG1.Cols(0), (Lines{"Code", "", "  X  ", ""}));
    EXPECT_EQ(window->SG1.Cols(1), (Lines{"Video file", "a.mp3", "b.mp3", "talk.flac"}));
    EXPECT_TRUE(window->SG1.visible());
    EXPECT_FALSE(window->WorkArea.visible());
    // Root folder and R path come from the settings file; the editor path is set to a caption
    // text, not the path written in the file.
    EXPECT_EQ(run.RootDir, dir.at("s"));
    EXPECT_EQ(run.RExePath, "/usr/bin/R");
    EXPECT_EQ(run.EditorPath, CaptionTexts[117]);
}

// Saving a coding does not refresh the file grid; the mark appears only when the window is shown
// again.
TEST_F(CodingWindow, AFileCodedInThisShowingGetsItsMarkOnlyWhenShownAgain) {
    choose(1);
    window->evon.setText("1");
    window->ebis.setText("2");
    window->CodeSlots = {"Anger", "@", "@"};
    window->aktual_CS(true);
    EXPECT_EQ(window->SG1.Cells(0, 1), "");
    window->shown();
    EXPECT_EQ(window->SG1.Cells(0, 1), "  X  ");
}

TEST_F(CodingWindow, ChoosingAFileShowsItsCodingsCodesAndMemoMarks) {
    dir.write("s/cod/a.tco", "   40   50Joy\r\n    5    9K\xE4se\r\n");
    dir.write("s/cod/p.tmc", "Joy|1\r\nK\xC3\xA4se|1\r\n");
    dir.write("s/cod/p.tme", "a.mp3|a|   40|b|Joy|c|a memo@\r\n");
    choose(1);
    EXPECT_EQ(window->Caption(), CaptionTexts[6] + " - a.mp3");
    EXPECT_EQ(window->CurrentFile, "a.mp3");
    EXPECT_TRUE(window->WorkArea.visible());
    EXPECT_FALSE(window->SG1.visible());
    EXPECT_EQ(window->CG.Rows(0), (Lines{"M", "from", "to", "Code"}));
    // Codings are shown sorted, 5-9 before 40-50, and the single-byte code in the file is shown in
    // the same spelling the master box uses.
    EXPECT_EQ(window->CG.Rows(1), (Lines{" ", "    5", "    9", "K\xC3\xA4se"}));
    // The memo at 40 for Joy marks that row.
    EXPECT_EQ(window->CG.Rows(2), (Lines{"X", "   40", "   50", "Joy"}));
    EXPECT_EQ(window->mcbox.Items(), (Lines{"Joy", "K\xC3\xA4se"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CodingWindow, AnEmptyEntryIsNothingSelected) {
    dir.write("s/cod/p.nam", "a.mp3\r\n\r\n");
    choose(2);
    // A blank catalog line is refused with a message, and the work area stays hidden.
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[3]});
    EXPECT_FALSE(window->WorkArea.visible());
}

TEST_F(CodingWindow, PlaysTheChosenFileFromTheRootFolder) {
    choose(3);
    window->LoopMode = true;
    window->PlayBtn.click();
    // The recording is looked for in the root folder, s, not in the code folder.
    EXPECT_EQ(player->calls(), Lines{"play " + dir.at("s/talk.flac")});
    // Play turns off loop mode and resets the label to 0.
    EXPECT_FALSE(window->LoopMode);
    EXPECT_EQ(window->ProgLabel1.Caption(), "0");
}

TEST_F(CodingWindow, PlaysTheRecordingThatDiffersFromItsEntryOnlyInLetterCase) {
    dir.write("s/Talk.FLAC", "");
    choose(3);
    window->PlayBtn.click();
    // The file on disk is played even though its name differs from the catalog entry only in
    // letter case.
    EXPECT_EQ(player->calls(), Lines{"play " + dir.at("s/Talk.FLAC")});
}

TEST_F(CodingWindow, PositionOneWhilePlayingChangesNothingAndAfterAPauseTakesThePosition) {
    choose(1);
    window->PlayBtn.click();
    player->emitLength(60000);
    player->emitTime(12345);
    window->Pos1Btn.click();
    // While playing, Pos. 1 neither takes the position nor opens the panel.
    EXPECT_EQ(window->evon.Text(), "");
    EXPECT_FALSE(window->Codieren.visible());

    window->PauseBtn.click();
    window->Pos1Btn.click();
    // 12345 ms becomes 123 tenths, the remainder dropped, and taking a position while paused opens
    // the coding panel.
    EXPECT_EQ(window->evon.Text(), "123");
    EXPECT_EQ(window->ProgBar.SelStart(), 123);
    EXPECT_TRUE(window->Codieren.visible());

    player->emitTime(20000);
    window->Pos2Btn.click();
    // A time event while paused still moves the position Pos. 2 takes: 20000 ms gives 200.
    EXPECT_EQ(window->ebis.Text(), "200");
    EXPECT_EQ(window->ProgBar.SelEnd(), 200);
}

TEST_F(CodingWindow, ContinuePlaysOnFromWhereThePlayerPaused) {
    dir.write("s/cod/a.tco", "   40   50Joy\r\n");
    struct Case {
        const char* name;
        // Brings the player to a pause at 5 s.
        std::function<void()> pauseAtFive;
    };
    // Every case ends paused at 5 s; the last two pause because a segment from 40 to 50 tenths
    // reached its end, and the last replays the 40-50 coding written above.
    const Case cases[] = {
        {"paused, no end marked", [&] { window->PauseBtn.click(); }},
        {"the end marked by Pos. 2 where it paused",
         [&] {
             window->PauseBtn.click();
             window->Pos2Btn.click();
         }},
        {"a loop that reached its end",
         [&] {
             window->evon.setText("40");
             window->ebis.setText("50");
             window->LoopBtn.click();
             player->emitTime(5000);
         }},
        {"a coding replayed to its end",
         [&] {
             window->CG.mouseDown(MouseButton::Left, 3, 1);
             window->CG.mouseUp(MouseButton::Left, 3, 1);
             player->emitTime(5000);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window and player each pass, so no state carries over from the case before.
        auto fresh = std::make_unique<ScriptedPlayer>();
        player = fresh.get();
        window = std::make_unique<Tfaudioan>(run, dialogs, host, files, starter, std::move(fresh));
        choose(1);
        window->PlayBtn.click();
        player->emitLength(60000);
        player->emitTime(5000);
        c.pauseAtFive();
        ASSERT_EQ(player->state(), PlayerState::Paused);
        ASSERT_EQ(window->ProgBar.Position(), 50);
        player->clearCalls();

        window->ResumeBtn.click();
        // Continue only resumes: no seek back to a segment start and no pause at the old end.
        EXPECT_EQ(player->calls(), Lines{"resume"});  // no seek, no pause
        EXPECT_EQ(player->state(), PlayerState::Playing);
        EXPECT_FALSE(window->LoopMode);
        player->emitTime(5100);
        // Playing past 5 s no longer pauses, because Continue left loop mode.
        player->emitTime(9000);
        EXPECT_EQ(player->state(), PlayerState::Playing);
        EXPECT_EQ(window->ProgLabel1.Caption(), "90");
    }
}

TEST_F(CodingWindow, TheFirstPositionEventFillsAnEmptyEnd) {
    choose(1);
    window->PlayBtn.click();
    player->setLength(61234);
    player->emitPosition(0.01);
    // The empty end is filled with the length in tenths: 61234 ms gives 612.
    EXPECT_EQ(window->ebis.Text(), "612");
    window->ebis.setText("300");
    player->emitPosition(0.02);
    // An end that holds text is left as typed.
    EXPECT_EQ(window->ebis.Text(), "300");
}

TEST_F(CodingWindow, LoopSeeksToTheStartAndPausesAtTheEnd) {
    choose(1);
    window->PlayBtn.click();
    player->emitLength(60000);
    window->PauseBtn.click();
    window->evon.setText("120");
    window->ebis.setText("150");  // typed: the end the user sees
    window->LoopBtn.click();
    EXPECT_EQ(window->ProgBar.SelEnd(), 150);
    EXPECT_TRUE(window->LoopMode);
    // "play" and "pause" come from the earlier clicks; Loop adds a seek to 120 tenths, 12000 ms,
    // and a resume.
    EXPECT_EQ(player->calls(),
              (Lines{"play " + dir.at("s/a.mp3"), "pause", "seek 12000", "resume"}));
    EXPECT_EQ(window->ProgBar.Position(), 120);  // the seek while paused moved it at once
    player->emitTime(14900);
    // 14900 ms is still before the end at 150 tenths.
    EXPECT_EQ(player->state(), PlayerState::Playing);
    player->emitTime(15000);
    EXPECT_EQ(player->state(), PlayerState::Paused);
    EXPECT_EQ(window->ProgLabel1.Caption(), "150");
}

TEST_F(CodingWindow, LoopWithoutStartOrEndWarnsTwiceAtMostSayingWhatIsMissing) {
    choose(1);
    window->LoopBtn.click();
    // One click warns about both missing fields, the start first.
    EXPECT_EQ(dialogs.shown(), (std::vector<testing::ScriptedDialogs::Shown>{
                                   {Kind::Warning, OwnTexts::kLoopNeedsStart},
                                   {Kind::Warning, OwnTexts::kLoopNeedsEnd}}));
    EXPECT_FALSE(window->LoopMode);
}

TEST_F(CodingWindow, LoopWithAStartThatIsNoNumberSaysWhatToEnterAndChangesNothing) {
    struct Case {
        const char* from;
        const char* to;
        std::string message;
    };
    // "12a" and "1 5" are refused as well as letters alone; each refusal changes nothing: no loop
    // mode, no end mark and no player call.
    const Case cases[] = {
        {"abc", "150", OwnTexts::kStartNotANumber},
        {"12a", "150", OwnTexts::kStartNotANumber},
        {"12", "1 5", OwnTexts::kEndNotANumber},
    };
    choose(1);
    for (const auto& c : cases) {
        dialogs = {};
        window->evon.setText(c.from);
        window->ebis.setText(c.to);
        window->LoopBtn.click();
        EXPECT_EQ(dialogs.shown(),
                  (std::vector<testing::ScriptedDialogs::Shown>{{Kind::Warning, c.message}}))
            << c.from;
        EXPECT_FALSE(window->LoopMode);
        EXPECT_EQ(window->ProgBar.SelEnd(), 0);
        EXPECT_TRUE(player->calls().empty());
    }
}

TEST_F(CodingWindow, PositionsBeforePlaybackStartedSayHowToTakeThem) {
    choose(1);
    window->Pos1Btn.click();
    window->Pos2Btn.click();
    // Before playback both buttons give the same information and leave the fields empty.
    EXPECT_EQ(dialogs.shown(), (std::vector<testing::ScriptedDialogs::Shown>{
                                   {Kind::Information, OwnTexts::kNoPositionYet},
                                   {Kind::Information, OwnTexts::kNoPositionYet}}));
    EXPECT_EQ(window->evon.Text(), "");
    EXPECT_EQ(window->ebis.Text(), "");
}

TEST_F(CodingWindow, DraggingIsNotFoughtByTimeEventsAndSeeksOnRelease) {
    choose(1);
    window->PlayBtn.click();
    player->emitLength(60000);
    player->emitTime(1000);
    window->ProgBar.mouseDown(MouseButton::Left);
    window->ProgBar.userMove(400);
    player->emitTime(2000);
    // While the bar is dragged, time events do not move it.
    EXPECT_EQ(window->ProgBar.Position(), 400);
    window->ProgBar.mouseUp(MouseButton::Left);
    // Release seeks to the dragged place: 400 tenths, that is 40000 ms.
    EXPECT_EQ(player->calls().back(), "seek 40000");
    EXPECT_FALSE(window->Dragging);
    player->emitTime(40100);
    // After release, time events move the bar again: 40100 ms gives 401.
    EXPECT_EQ(window->ProgBar.Position(), 401);
}

TEST_F(CodingWindow, TheTrackBarFollowsTheLengthAndKeepsWithinIt) {
    choose(1);
    player->emitOpening();
    player->emitLength(5000);
    // A 5000 ms length gives a bar maximum of 50 tenths.
    EXPECT_EQ(window->ProgBar.Max(), 50);
    EXPECT_EQ(window->ProgLabel2.Caption(), "50");
    player->emitTime(9000);
    // A time past the length is held at the maximum.
    EXPECT_EQ(window->ProgBar.Position(), 50);
    EXPECT_EQ(window->ProgLabel1.Caption(), "50");
}

TEST_F(CodingWindow, MouseOnTheVideoPausesOrResumes) {
    choose(1);
    window->PlayBtn.click();
    window->PasLibVlcPlayer1.mouseDown(MouseButton::Left);
    // A left press on the video pauses it and a right press resumes it.
    EXPECT_EQ(player->state(), PlayerState::Paused);
    window->PasLibVlcPlayer1.mouseDown(MouseButton::Right);
    EXPECT_EQ(player->state(), PlayerState::Playing);
}

TEST_F(CodingWindow, TheCodingPanelOpensOnlyWhilePausedWithTheMasterCodes) {
    dir.write("s/cod/p.tmc", "Joy|1\r\nAnger|2\r\n");
    choose(1);
    window->CodeBtn.click();
    // Before playback Code opens nothing.
    EXPECT_FALSE(window->Codieren.visible());
    window->PlayBtn.click();
    window->PauseBtn.click();
    // The box is emptied first to prove that opening the panel reloads it from the master file,
    // sorted.
    window->mcbox.clear();
    window->CodeBtn.click();
    EXPECT_TRUE(window->Codieren.visible());
    EXPECT_EQ(window->mcbox.Items(), (Lines{"Anger", "Joy"}));
}

TEST_F(CodingWindow, CodeAfterTheRecordingPlayedToItsEndOpensThePanelAtTheEnd) {
    dir.write("s/cod/p.tmc", "Joy|1\r\nAnger|2\r\n");
    playToTheEnd();
    EXPECT_EQ(window->ProgLabel1.Caption(), "600");
    EXPECT_EQ(window->ProgBar.Position(), 600);
    window->mcbox.clear();
    window->CodeBtn.click();
    EXPECT_TRUE(window->Codieren.visible());
    EXPECT_EQ(window->mcbox.Items(), (Lines{"Anger", "Joy"}));
    window->Pos2Btn.click();
    // At the end Pos. 2 takes the end position, 600, without any player call.
    EXPECT_EQ(window->ebis.Text(), "600");
    EXPECT_TRUE(player->calls().empty());
}

TEST_F(CodingWindow, AtTheEndContinueHasNothingLeftToPlay) {
    playToTheEnd();
    window->ResumeBtn.click();
    EXPECT_EQ(player->calls(), Lines{"resume"});
    // Continue at the end sends a resume, but the player stays ended and the label stays at 600;
    // Code still opens the panel.
    EXPECT_EQ(player->state(), PlayerState::Ended);
    EXPECT_EQ(window->ProgLabel1.Caption(), "600");
    window->CodeBtn.click();
    EXPECT_TRUE(window->Codieren.visible());
}

TEST_F(CodingWindow, AtTheEndASeekPausesThereAndContinuePlaysOnFromIt) {
    playToTheEnd();
    window->ProgBar.mouseDown(MouseButton::Left);
    window->ProgBar.userMove(300);
    window->ProgBar.mouseUp(MouseButton::Left);
    // A seek after the end pauses at the new place instead of playing on.
    EXPECT_EQ(player->state(), PlayerState::Paused);
    EXPECT_EQ(window->ProgLabel1.Caption(), "300");
    window->ResumeBtn.click();
    // Continue from there seeks again before it resumes, unlike Continue after a normal pause.
    EXPECT_EQ(player->calls(), (Lines{"seek 30000", "resume"}));
    EXPECT_EQ(player->state(), PlayerState::Playing);
    player->emitTime(31000);
    EXPECT_EQ(window->ProgLabel1.Caption(), "310");
}

TEST_F(CodingWindow, AtTheEndLoopPlaysTheSegmentOnce) {
    playToTheEnd();
    window->evon.setText("100");
    window->ebis.setText("150");
    window->LoopBtn.click();
    // At the end Loop seeks to 100 tenths and resumes, with no play or pause call.
    EXPECT_EQ(player->calls(), (Lines{"seek 10000", "resume"}));
    EXPECT_EQ(player->state(), PlayerState::Playing);
    EXPECT_EQ(window->ProgLabel1.Caption(), "100");
    player->emitTime(15000);
    EXPECT_EQ(player->state(), PlayerState::Paused);
    EXPECT_EQ(window->ProgLabel1.Caption(), "150");
}

TEST_F(CodingWindow, AtTheEndPlayStartsAgainAndAfterStopCodeDoesNothing) {
    playToTheEnd();
    window->PlayBtn.click();
    // Play at the end starts the file again from 0.
    EXPECT_EQ(player->calls(), Lines{"play " + dir.at("s/a.mp3")});
    EXPECT_EQ(player->state(), PlayerState::Playing);
    EXPECT_EQ(window->ProgLabel1.Caption(), "0");

    player->emitEnd();
    window->StopBtn.click();
    EXPECT_EQ(player->state(), PlayerState::Stopped);
    window->CodeBtn.click();
    // After Stop, Code does nothing.
    EXPECT_FALSE(window->Codieren.visible());
}

TEST_F(CodingWindow, ARecordingThatCannotBePlayedIsNamedOnceAndCodeThenDoesNothing) {
    dir.write("s/cod/p.tmc", "Joy|1\r\n");
    choose(2);
    window->PlayBtn.click();
    player->emitOpening();
    player->emitError();
    player->emitTime(0);
    player->emitPosition(0);
    const std::string named = OwnTexts::kCannotPlay1 + dir.at("s/b.mp3") + OwnTexts::kCannotPlay2;
    // The failure is named once, although time and position events follow the error.
    EXPECT_EQ(dialogs.shown(),
              (std::vector<testing::ScriptedDialogs::Shown>{{Kind::Error, named}}));
    window->CodeBtn.click();
    // A recording that failed does not open the coding panel.
    EXPECT_FALSE(window->Codieren.visible());

    // Each Play that fails is told.
    window->PlayBtn.click();
    player->emitError();
    EXPECT_EQ(dialogs.texts(), (Lines{named, named}));
    EXPECT_FALSE(window->Codieren.visible());
}

// libvlc takes over a second to give up on some files; the user may choose another meanwhile.
TEST_F(CodingWindow, ChoosingAnotherRecordingLeavesNoErrorOfTheOneBefore) {
    choose(1);
    window->PlayBtn.click();
    choose(2);
    // Choosing another file stops the player that was playing the first one.
    EXPECT_EQ(player->calls(), (Lines{"play " + dir.at("s/a.mp3"), "stop 1000"}));
    EXPECT_EQ(player->state(), PlayerState::Stopped);
    player->emitError();  // a.mp3's, come late
    // An error arriving after the change of file is not shown.
    EXPECT_TRUE(dialogs.shown().empty());

    window->PlayBtn.click();
    player->emitError();
    // The new file's own error is still named.
    EXPECT_EQ(dialogs.texts(),
              Lines{OwnTexts::kCannotPlay1 + dir.at("s/b.mp3") + OwnTexts::kCannotPlay2});
}

TEST_F(CodingWindow, DoubleClicksEmptyTheSegmentFields) {
    choose(1);
    window->evon.setText("12");
    window->ebis.setText("34");
    window->evon.doubleClick();
    window->ebis.doubleClick();
    // A double-click empties its field.
    EXPECT_EQ(window->evon.Text(), "");
    EXPECT_EQ(window->ebis.Text(), "");
}

TEST_F(CodingWindow, HelpFollowsWhatIsShown) {
    window->shown();
    window->HBtn1.click();
    choose(1);
    window->HBtn1.click();
    window->Codieren.setVisible(true);
    window->HBtn1.click();
    // Help depends on what is visible: the file grid, the work area, then the coding panel.
    EXPECT_EQ(dialogs.texts(), (Lines{HelpTexts[2], HelpTexts[3], HelpTexts[4]}));
}

TEST_F(CodingWindow, APositionBeyondTheFieldIsRefused) {
    choose(1);
    player->emitLength(20000000);
    // 100000 tenths has six digits and does not fit the five-character field, so the position is
    // refused and the start stays empty.
    player->emitTime(10000000);  // 100000 tenths of a second
    window->Pos1Btn.click();
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kPositionTooLarge});
    EXPECT_EQ(window->evon.Text(), "");
}

TEST_F(CodingWindow, CloseClosesTheWindow) {
    choose(1);
    window->CancBtn.click();
    // The close button closes the window.
    EXPECT_TRUE(window->closing());
}

TEST_F(CodingWindow, WithoutASettingsFileTheShowingFailsWithTheFileError) {
    files.remove(dir.at("s/prg/tirvo8.ini"));
    // Without the settings file, showing throws FileError.
    EXPECT_THROW(window->shown(), FileError);
}

TEST_F(CodingWindow, ACatalogEntryThatLeadsOutOfTheCodeFolderIsRefused) {
    // "../../x.mp3" leads from s/cod up to the temporary folder's top.
    dir.write("s/cod/p.nam", "a.mp3\r\n../../x.mp3\r\n");
    EXPECT_THROW(window->shown(), FileFormatError);
    // The only top-level entry is still s, so nothing was created outside the project before the
    // refusal.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"s"});
}

}  // namespace
}  // namespace tirvo
