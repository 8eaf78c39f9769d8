// The player: its commands, the track bar, its events, and the segment in "from" and "to".
#include "coding/coding_window.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "projectfiles/code_file.h"

namespace tirvo {

void Tfaudioan::PlayBtnClick() {
    LoopMode = false;
    PlayedFile = FileSystem::join(run_.RootDir, CurrentFile);
    // The recording as the folder names it, which may differ from the entry in letter case.
    player_->play(files_.resolve(PlayedFile));
    const long long position = toTenths(player_->time());
    ProgLabel1.setCaption(std::to_string(position));
    ProgBar.setPosition(static_cast<int>(position));
}

void Tfaudioan::PauseBtnClick() {
    LoopMode = false;
    player_->pause();
}

void Tfaudioan::ResumeBtnClick() {
    LoopMode = false;
    // No pause at the segment end: Continue is pressed where the player paused, and that is
    // the end once Pos. 2 has marked it or a loop has reached it, so the player would stop
    // again at once and Continue could never play on.
    player_->resume();
}

void Tfaudioan::StopBtnClick() {
    player_->stop(1000);
}

void Tfaudioan::LoopBtnClick() {
    // The text table leaves both warnings empty; an empty box would tell nothing.
    if (evon.Text().empty()) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kLoopNeedsStart);
    }
    if (ebis.Text().empty()) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kLoopNeedsEnd);
    }
    if (evon.Text().empty() || ebis.Text().empty()) {
        return;
    }
    // Both numbers first: a field that is no number changes nothing.
    const auto segment = enteredSegment();
    if (!segment) {
        return;
    }
    const auto [start, end] = *segment;
    // The segment ends where "to" says, typed or filled by the player.
    ProgBar.setSelEnd(end);
    player_->setTime(static_cast<long long>(start) * 100);
    LoopMode = true;
    player_->resume();
}

std::optional<std::pair<int, int>> Tfaudioan::enteredSegment() {
    const std::optional<int> start = tryToInt(evon.Text());
    if (!start) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kStartNotANumber);
        evon.SetFocus();
        return std::nullopt;
    }
    const std::optional<int> end = tryToInt(ebis.Text());
    if (!end) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kEndNotANumber);
        ebis.SetFocus();
        return std::nullopt;
    }
    return std::pair{*start, *end};
}

void Tfaudioan::takePosition(Edit& field, bool isStart) {
    if (player_->state() == PlayerState::Playing) {
        return;
    }
    const std::string position = ProgLabel1.Caption();
    if (!tryToInt(position)) {
        dialogs_.typedMessage(MessageKind::Information, OwnTexts::kNoPositionYet);
        return;
    }
    if (!fitsPositionField(position)) {
        dialogs_.message(OwnTexts::kPositionTooLarge);
        return;
    }
    const int tenths = toInt(position);
    Codieren.setVisible(true);
    field.setText(position);
    if (isStart) {
        ProgBar.setSelStart(tenths);
    } else {
        ProgBar.setSelEnd(tenths);
    }
}

void Tfaudioan::Pos1BtnClick() {
    takePosition(evon, true);
}

void Tfaudioan::Pos2BtnClick() {
    takePosition(ebis, false);
}

void Tfaudioan::ProgBarMouseDown(MouseButton /*button*/) {
    Dragging = true;
}

void Tfaudioan::ProgBarMouseUp(MouseButton /*button*/) {
    player_->setTime(static_cast<long long>(ProgBar.Position()) * 100);
    Dragging = false;
}

void Tfaudioan::PasLibVlcPlayer1MouseDown(MouseButton button) {
    if (button == MouseButton::Left) {
        player_->pause();
    } else if (button == MouseButton::Right) {
        player_->resume();
    }
}

void Tfaudioan::PasLibVlcPlayer1MediaPlayerOpening() {
    ProgLabel2.setCaption(std::to_string(toTenths(player_->length())));
}

void Tfaudioan::PasLibVlcPlayer1MediaPlayerLengthChanged(long long length) {
    ProgBar.setMax(static_cast<int>(toTenths(length)));
    ProgLabel2.setCaption(std::to_string(ProgBar.Max()));
}

void Tfaudioan::PasLibVlcPlayer1MediaPlayerTimeChanged(long long time) {
    if (!Dragging) {
        ProgBar.setPosition(static_cast<int>(toTenths(time)));
    }
    ProgLabel1.setCaption(std::to_string(ProgBar.Position()));
    if (LoopMode && ProgBar.Position() >= ProgBar.SelEnd()) {
        player_->pause();
    }
}

void Tfaudioan::PasLibVlcPlayer1MediaPlayerPositionChanged(double /*position*/) {
    if (ebis.Text().empty()) {
        ebis.setText(std::to_string(toTenths(player_->length())));
    }
}

// libvlc tells why nowhere the user sees; the window would stand at 0 / 0 saying nothing.
void Tfaudioan::PasLibVlcPlayer1MediaPlayerEncounteredError() {
    // A late report of a recording played before another data file was chosen.
    if (PlayedFile.empty()) {
        return;
    }
    dialogs_.typedMessage(MessageKind::Error,
                          OwnTexts::kCannotPlay1 + PlayedFile + OwnTexts::kCannotPlay2);
}

void Tfaudioan::evonDblClick() {
    evon.setText("");
}

void Tfaudioan::ebisDblClick() {
    ebis.setText("");
}

void Tfaudioan::replay(int row) {
    LoopMode = true;
    evon.setText(CG.Cells(1, row));
    ebis.setText(CG.Cells(2, row));
    const int start = toInt(evon.Text());
    const int end = toInt(ebis.Text());
    // The end first: the seek's own time event must not see the previous segment's end.
    ProgBar.setSelEnd(end);
    player_->setTime(static_cast<long long>(start) * 100);
    ProgBar.setPosition(start);
    ProgBar.setSelStart(ProgBar.Position());
    player_->resume();
    if (ProgBar.Position() >= ProgBar.SelEnd()) {
        player_->pause();
    }
}

}  // namespace tirvo
