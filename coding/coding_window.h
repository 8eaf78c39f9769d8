#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/button.h"
#include "core/dialogs.h"
#include "core/edit.h"
#include "core/file_system.h"
#include "core/label.h"
#include "core/list_box.h"
#include "core/panel.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "core/string_grid.h"
#include "core/track_bar.h"
#include "core/window.h"
#include "core/window_host.h"
#include "player/media_player.h"

namespace tirvo {

// The coding window: one data file of the project is played, its segments marked and coded.
// One showing serves one data file.
class Tfaudioan : public Window {
public:
    Tfaudioan(RunState& run, Dialogs& dialogs, WindowHost& host, const FileSystem& files,
              ProcessStarter& starter, std::unique_ptr<MediaPlayer> player);
    std::string_view className() const override { return "Tfaudioan"; }
    MediaPlayer& player() const { return *player_; }

    // Choosing: the data files of the project.
    Label Label1;
    StringGrid SG1;

    // The working area: player, its commands, the segment and the code grid.
    Panel WorkArea;
    PlayerControl PasLibVlcPlayer1;
    Button PlayBtn;
    Button PauseBtn;
    Button ResumeBtn;
    Button StopBtn;
    Button LoopBtn;
    Button Pos1Btn;
    Button Pos2Btn;
    Button CodeBtn;
    TrackBar ProgBar;
    Label ProgLabel1;
    Label ProgLabel2;
    Label lvon;
    Edit evon;
    Label lbis;
    Edit ebis;
    // The code grid: "M" (memo mark), from, to, code; row 0 is the header.
    StringGrid CG;
    Label Label3;
    Button searchB;
    Button substitB;
    Button BtnTimeLine;

    // The coding panel.
    Panel Codieren;
    Edit ecod1;
    Edit ecod2;
    Edit ecod3;
    // The codes of the master code file, for picking.
    ListBox mcbox{ListBox::Sorted};
    Button csaveBtn;
    Button ccancBtn;
    Button clearBtn;

    Button HBtn1;
    Button CancBtn;

    // Work lists: the code lines of the current data file, the memo lines, the master-code
    // lines, and a scratch list.
    std::vector<std::string> CodeLines;
    TextEncoding CodeFileEncoding = TextEncoding::Utf8;
    std::vector<std::string> MemoLines;
    std::vector<std::string> MasterLines;
    std::vector<std::string> ScratchLines;

    // The current data file's catalog entry and the files it is coded in.
    std::string CurrentFile;
    std::string CodeFileName;
    std::string MasterFileName;
    std::string MemoFileName;
    // One slot a code field; "@" marks an empty one.
    std::array<std::string, 3> CodeSlots{"@", "@", "@"};
    // While on, the player pauses when it reaches the segment end.
    bool LoopMode = false;
    // While the mouse holds the track bar, time events do not move it.
    bool Dragging = false;

    // File operations, called in a fixed order by the commands.
    void aktual_CS(bool addEntered);
    void aktual_SGME();
    void aktual_MC();
    void MCeinlesen();

    void SG1Click();
    void OKFselectionClick();
    void PlayBtnClick();
    void PauseBtnClick();
    void ResumeBtnClick();
    void StopBtnClick();
    void LoopBtnClick();
    void Pos1BtnClick();
    void Pos2BtnClick();
    void CodeBtnClick();
    void ProgBarMouseDown(MouseButton button);
    void ProgBarMouseUp(MouseButton button);
    void PasLibVlcPlayer1MouseDown(MouseButton button);
    void PasLibVlcPlayer1MediaPlayerOpening();
    void PasLibVlcPlayer1MediaPlayerLengthChanged(long long length);
    void PasLibVlcPlayer1MediaPlayerTimeChanged(long long time);
    void PasLibVlcPlayer1MediaPlayerPositionChanged(double position);
    void evonDblClick();
    void ebisDblClick();
    void HBtn1Click();
    void CancBtnClick();

    // The names of the files of a data file, as choosing it forms them.
    void setCurrentFile(const std::string& catalogEntry);

protected:
    void FormShow() override;

private:
    void FormCreate();
    void wire();
    void fillCodeGrid();
    void readSettings();
    void fillFileGrid();
    // Pos. 1 and Pos. 2: the current position into a segment field and the selection.
    void takePosition(Edit& field, bool isStart);

    RunState& run_;
    Dialogs& dialogs_;
    WindowHost& host_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    std::unique_ptr<MediaPlayer> player_;
};

// Player times are milliseconds, positions tenths of a second.
long long toTenths(long long milliseconds);

}  // namespace tirvo
