#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/track_bar.h"
#include "controls/window.h"
#include "controls/window_host.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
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

    // The find panel: look for the codings of one code, and replace it.
    Panel FRPanel;
    // The codes of the master code file in the file's order.
    ListBox holmc;
    LabeledEdit LabFEdit;
    LabeledEdit LabREdit;
    Edit RepEdit;
    Button FRBtn;
    Button NextBtn;
    Button AllBtn;
    Button RepBtn;
    Button FRCBtn;
    ListBox ListBox4;

    // The question panel, for deleting a coding and replacing a code everywhere.
    Panel MessYNC;
    StaticText StaticText1;
    ListBox ListBox2;
    Button YesB;
    Button NoB;
    Button CaB;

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
    // The recording the player was last asked to play, as the window names it; empty until
    // then and again once another data file is chosen, so that nothing the player reports
    // of it afterwards is taken for the new choice.
    std::string PlayedFile;
    // One slot a code field; "@" marks an empty one.
    std::array<std::string, 3> CodeSlots{"@", "@", "@"};
    // While on, the player pauses when it reaches the segment end.
    bool LoopMode = false;
    // While the mouse holds the track bar, time events do not move it.
    bool Dragging = false;
    // Set by YES to the question whether to replace a code everywhere in the file.
    bool ReplaceEverywhere = false;
    // The file grid lists code catalogs for the time line instead of data files.
    bool CatalogMode = false;
    // The code-grid row of the last hit; -1 when a search starts afresh.
    // The coding the delete question asks about, as its row showed it (trimmed).
    std::string QuestionCoding;
    int FoundRow = -1;
    // The replace command acts only while armed.
    bool Armed = false;

    // File operations, called in a fixed order by the commands.
    // False when the entered positions cannot be stored; nothing is written then.
    bool aktual_CS(bool addEntered);
    void aktual_SGME();
    void aktual_MC();
    void MCeinlesen();

    void SG1Click();
    void BtnTimeLineClick();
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
    void PasLibVlcPlayer1MediaPlayerEncounteredError();
    void evonDblClick();
    void ebisDblClick();
    void HBtn1Click();
    void CancBtnClick();

    void mcboxClick();
    void clearBtnClick();
    void ccancBtnClick();
    void ecod1DblClick();
    void ecod2DblClick();
    void ecod3DblClick();
    void csaveBtnClick();
    void CGMouseDown(MouseButton button);
    void YesBClick();
    void NoBClick();
    void CaBClick();
    // Shows the question panel with the question TaskCode names.
    void PMessYNC();

    void searchBClick();
    void substitBClick();
    void holmcClick();
    void LabFEditDblClick();
    void LabREditDblClick();
    void FRBtnClick();
    void NextBtnClick();
    void AllBtnClick();
    void RepBtnClick();
    void FRCBtnClick();
    void ListBox4DblClick();
    void ListBox4MouseDown(MouseButton button);

    // The names of the files of a data file, as choosing it forms them.
    void setCurrentFile(const std::string& catalogEntry);

protected:
    void FormShow() override;

private:
    void FormCreate();
    void wire();
    void fillCodeGrid();
    // The current code file into CodeLines, in UTF-8, remembering its encoding.
    void loadCodeFile();
    void readSettings();
    void fillFileGrid();
    // Pos. 1 and Pos. 2: the current position into a segment field and the selection.
    // The numbers in "from" and "to"; a message names the first that is none.
    std::optional<std::pair<int, int>> enteredSegment();
    void takePosition(Edit& field, bool isStart);
    void printCodeGrid();
    void openMemo(int row);
    void replay(int row);
    void deleteCoding(const std::string& coding);
    void hideQuestion();
    void openFindPanel();
    void openTimeline();
    void fillHolmc();
    bool searchRefused();
    void addHit(int row);
    bool hasSearchCode(int row) const;
    void setArmed(bool armed);
    void replaceAtFoundRow();
    void replaceEverywhere();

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
