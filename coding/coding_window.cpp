// The window and its controls, start-up, the choice of a data file or code catalog, help, close.
#include "coding/coding_window.h"

#include "coding/timeline_window.h"
#include "core/collation.h"
#include "core/encoding.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/memo_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

// Integer division truncates: 1234 ms gives 12 tenths and 99 ms gives 0. The player code turns
// tenths back with "* 100", so 12 seeks to 1200 ms.
long long toTenths(long long milliseconds) {
    return milliseconds / 100;
}

// PasLibVlcPlayer1 refers to the object the unique_ptr owns; moving the pointer into player_ moves
// ownership, not the object. The controls are registered first, then the handlers are attached,
// and the fixed layout comes last.
Tfaudioan::Tfaudioan(RunState& run, Dialogs& dialogs, WindowHost& host, const FileSystem& files,
                     ProcessStarter& starter, std::unique_ptr<MediaPlayer> player)
    : PasLibVlcPlayer1(*player),
      run_(run),
      dialogs_(dialogs),
      host_(host),
      files_(files),
      starter_(starter),
      player_(std::move(player)) {
    add("Label1", Label1);
    add("SG1", SG1);
    add("WorkArea", WorkArea);
    // The player, its buttons, the segment fields and the code grid sit under WorkArea, which the
    // window shows and hides as one.
    addAll(WorkArea, {
                         {"PasLibVlcPlayer1", &PasLibVlcPlayer1},
                         {"PlayBtn", &PlayBtn},
                         {"PauseBtn", &PauseBtn},
                         {"ResumeBtn", &ResumeBtn},
                         {"StopBtn", &StopBtn},
                         {"LoopBtn", &LoopBtn},
                         {"Pos1Btn", &Pos1Btn},
                         {"Pos2Btn", &Pos2Btn},
                         {"CodeBtn", &CodeBtn},
                         {"ProgBar", &ProgBar},
                         {"ProgLabel1", &ProgLabel1},
                         {"ProgLabel2", &ProgLabel2},
                         {"lvon", &lvon},
                         {"evon", &evon},
                         {"lbis", &lbis},
                         {"ebis", &ebis},
                         {"CG", &CG},
                         {"Label3", &Label3},
                         {"searchB", &searchB},
                         {"substitB", &substitB},
                         {"BtnTimeLine", &BtnTimeLine},
                     });
    add("Codieren", Codieren);
    // The coding fields and the master code box sit under Codieren, which CodeBtnClick,
    // takePosition and the save or cancel buttons toggle.
    addAll(Codieren, {
                         {"ecod1", &ecod1},
                         {"ecod2", &ecod2},
                         {"ecod3", &ecod3},
                         {"mcbox", &mcbox},
                         {"csaveBtn", &csaveBtn},
                         {"ccancBtn", &ccancBtn},
                         {"clearBtn", &clearBtn},
                     });
    add("FRPanel", FRPanel);
    addAll(FRPanel, {
                        {"holmc", &holmc},
                        {"LabFEdit", &LabFEdit},
                        {"LabREdit", &LabREdit},
                        {"RepEdit", &RepEdit},
                        {"FRBtn", &FRBtn},
                        {"NextBtn", &NextBtn},
                        {"AllBtn", &AllBtn},
                        {"RepBtn", &RepBtn},
                        {"FRCBtn", &FRCBtn},
                        {"ListBox4", &ListBox4},
                    });
    add("MessYNC", MessYNC);
    // The yes, no and cancel question sits under MessYNC, shown by PMessYNC and hidden by
    // hideQuestion.
    addAll(MessYNC, {
                        {"StaticText1", &StaticText1},
                        {"ListBox2", &ListBox2},
                        {"YesB", &YesB},
                        {"NoB", &NoB},
                        {"CaB", &CaB},
                    });
    add("HBtn1", HBtn1);
    add("CancBtn", CancBtn);
    wire();
    FormCreate();
}

// Every lambda captures this, so the window must outlive the controls and the player that hold
// these handlers. Player events go through player_, while the mouse on the video goes through
// PasLibVlcPlayer1.
void Tfaudioan::wire() {
    SG1.OnClick = [this] { SG1Click(); };
    PlayBtn.OnClick = [this] { PlayBtnClick(); };
    PauseBtn.OnClick = [this] { PauseBtnClick(); };
    ResumeBtn.OnClick = [this] { ResumeBtnClick(); };
    StopBtn.OnClick = [this] { StopBtnClick(); };
    LoopBtn.OnClick = [this] { LoopBtnClick(); };
    Pos1Btn.OnClick = [this] { Pos1BtnClick(); };
    Pos2Btn.OnClick = [this] { Pos2BtnClick(); };
    CodeBtn.OnClick = [this] { CodeBtnClick(); };
    ProgBar.OnMouseDown = [this](MouseButton button) { ProgBarMouseDown(button); };
    ProgBar.OnMouseUp = [this](MouseButton button) { ProgBarMouseUp(button); };
    PasLibVlcPlayer1.OnMouseDown = [this](MouseButton button) {
        PasLibVlcPlayer1MouseDown(button);
    };
    evon.OnDblClick = [this] { evonDblClick(); };
    ebis.OnDblClick = [this] { ebisDblClick(); };
    HBtn1.OnClick = [this] { HBtn1Click(); };
    CancBtn.OnClick = [this] { CancBtnClick(); };
    BtnTimeLine.OnClick = [this] { BtnTimeLineClick(); };
    mcbox.OnClick = [this] { mcboxClick(); };
    clearBtn.OnClick = [this] { clearBtnClick(); };
    ccancBtn.OnClick = [this] { ccancBtnClick(); };
    ecod1.OnDblClick = [this] { ecod1DblClick(); };
    ecod2.OnDblClick = [this] { ecod2DblClick(); };
    ecod3.OnDblClick = [this] { ecod3DblClick(); };
    csaveBtn.OnClick = [this] { csaveBtnClick(); };
    CG.OnMouseDown = [this](MouseButton button) { CGMouseDown(button); };
    searchB.OnClick = [this] { searchBClick(); };
    substitB.OnClick = [this] { substitBClick(); };
    holmc.OnClick = [this] { holmcClick(); };
    LabFEdit.OnDblClick = [this] { LabFEditDblClick(); };
    LabREdit.OnDblClick = [this] { LabREditDblClick(); };
    FRBtn.OnClick = [this] { FRBtnClick(); };
    NextBtn.OnClick = [this] { NextBtnClick(); };
    AllBtn.OnClick = [this] { AllBtnClick(); };
    RepBtn.OnClick = [this] { RepBtnClick(); };
    FRCBtn.OnClick = [this] { FRCBtnClick(); };
    ListBox4.OnDblClick = [this] { ListBox4DblClick(); };
    ListBox4.OnMouseDown = [this](MouseButton button) { ListBox4MouseDown(button); };
    YesB.OnClick = [this] { YesBClick(); };
    NoB.OnClick = [this] { NoBClick(); };
    CaB.OnClick = [this] { CaBClick(); };
    player_->OnMediaPlayerOpening = [this] { PasLibVlcPlayer1MediaPlayerOpening(); };
    player_->OnMediaPlayerLengthChanged = [this](long long length) {
        PasLibVlcPlayer1MediaPlayerLengthChanged(length);
    };
    player_->OnMediaPlayerTimeChanged = [this](long long time) {
        PasLibVlcPlayer1MediaPlayerTimeChanged(time);
    };
    player_->OnMediaPlayerPositionChanged = [this](double position) {
        PasLibVlcPlayer1MediaPlayerPositionChanged(position);
    };
    player_->OnMediaPlayerEncounteredError = [this] {
        PasLibVlcPlayer1MediaPlayerEncounteredError();
    };
}

// Runs once at construction. Captions taken from the text tables are set in FormShow instead, on
// each showing. Every panel stays hidden until a data file or catalog is chosen.
void Tfaudioan::FormCreate() {
    player_->setLibraryFolder("C:\\Program Files\\audioLAN\\VLC");
    PlayBtn.setCaption("Play");
    StopBtn.setCaption("Stop");
    Pos1Btn.setCaption("Pos. 1");
    Pos2Btn.setCaption("Pos. 2");
    LoopBtn.setCaption("Loop");
    SG1.setColCount(2);
    SG1.setRowCount(2);
    CG.setColCount(4);
    CG.setRowCount(2);
    // This is a placeholder maximum; the length event replaces it with the length in tenths.
    ProgBar.setMax(100);
    evon.setMaxLength(10);
    ebis.setMaxLength(10);
    for (Edit* code : {&ecod1, &ecod2, &ecod3}) {
        // The three code fields and both find and replace fields share one limit, so a code that
        // is typed, picked or replaced fits the same length.
        code->setMaxLength(kCodeLength);
    }
    WorkArea.setVisible(false);
    Codieren.setVisible(false);
    MessYNC.setVisible(false);
    FRPanel.setVisible(false);
    LabFEdit.setReadOnly(true);
    LabFEdit.setMaxLength(kCodeLength);
    LabREdit.setMaxLength(kCodeLength);
    RepBtn.setFontColor(kWhite);
}

// Each showing starts from empty lists, a stopped loop and three "@" slots. Settings are applied
// before the file grid is filled, because that grid builds its catalog path from run_, which
// applyProject receives first.
void Tfaudioan::FormShow() {
    CodeLines.clear();
    MemoLines.clear();
    MasterLines.clear();
    ScratchLines.clear();
    setCaption(CaptionTexts[6]);
    Label1.setCaption(MessageTexts[10]);
    Label3.setCaption(CaptionTexts[18]);
    lvon.setCaption(MessageTexts[82]);
    lbis.setCaption(MessageTexts[83]);
    csaveBtn.setCaption(CaptionTexts[22]);
    ccancBtn.setCaption(CaptionTexts[13]);
    clearBtn.setCaption(CaptionTexts[21]);
    PauseBtn.setCaption(CaptionTexts[87]);
    ResumeBtn.setCaption(CaptionTexts[136]);
    CodeBtn.setCaption(CaptionTexts[18]);
    HBtn1.setCaption(CaptionTexts[20]);
    CancBtn.setCaption(MessageTexts[275]);
    BtnTimeLine.setCaption(MessageTexts[29]);
    searchB.setCaption(CaptionTexts[24]);
    substitB.setCaption(MessageTexts[12]);
    LoopMode = false;
    CodeSlots = {"@", "@", "@"};
    readSettings();
    fillFileGrid();
}

void Tfaudioan::readSettings() {
    const std::vector<std::string> lines =
        SettingsFile::read(files_, SettingsFile::pathIn(run_.PrgDir));
    SettingsFile::applyProject(run_, lines);
    // This is set after applyProject, so it replaces any editor path the settings file gave.
    run_.EditorPath = CaptionTexts[117];
}

// Row 0 is the header, so a catalog of 3 entries gives 4 rows and an empty one gives the header
// alone. An entry gets "X" when its code file already exists.
void Tfaudioan::fillFileGrid() {
    const std::vector<std::string> catalog =
        FileCatalog::read(files_, FileCatalog::path(run_.CodDir, run_.FileCatalogName));
    SG1.beginUpdate();
    SG1.setRowCount(static_cast<int>(catalog.size()) + 1);
    SG1.setCells(0, 0, CaptionTexts[18]);
    SG1.setCells(1, 0, CaptionTexts[19]);
    for (size_t i = 0; i < catalog.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const bool coded = files_.fileExists(codeFilePath(run_.CodDir, catalog[i]));
        SG1.setRows(row, {coded ? "  X  " : "", catalog[i]});
    }
    SG1.endUpdate();
    SG1.setVisible(true);
}

void Tfaudioan::SG1Click() {
    // The mode says what the grid lists; a catalog named "X.CCO" is a catalog too.
    if (CatalogMode) {
        openTimeline();
    } else {
        OKFselectionClick();
    }
}

void Tfaudioan::BtnTimeLineClick() {
    // With no catalog found, the warning appears and the file grid stays as it was.
    const std::vector<std::string> catalogs = files_.list(run_.CodDir, "*.cco");
    if (catalogs.empty()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[18] + CaptionTexts[50]);
        return;
    }
    WorkArea.setVisible(false);
    SG1.beginUpdate();
    // SG1 is reused for the catalogs. CatalogMode makes the next click on it open the time line
    // instead of choosing a data file.
    SG1.Clean();
    SG1.setRowCount(static_cast<int>(catalogs.size()) + 1);
    SG1.setRows(0, {"", CaptionTexts[38]});
    for (size_t i = 0; i < catalogs.size(); ++i) {
        SG1.setRows(static_cast<int>(i) + 1, {" ZL ", catalogs[i]});
    }
    SG1.endUpdate();
    SG1.setVisible(true);
    SG1.BringToFront();
    CatalogMode = true;
}

void Tfaudioan::openTimeline() {
    // A click with no data row selected gives an empty name, which is joined to CodDir as it
    // stands.
    const std::string catalog = SG1.Row() >= 1 ? SG1.Cells(1, SG1.Row()) : std::string();
    run_.TimelineCatalog = FileSystem::join(run_.CodDir, catalog);
    // From the code file itself: after a save the work list no longer holds the codings.
    run_.TimelineCodings.clear();
    if (files_.fileExists(CodeFileName)) {
        for (const auto& line : files_.readLines(CodeFileName)) {
            run_.TimelineCodings.push_back(ToUtf8(line));
        }
    }
    // However the time line ends, the window returns to coding.
    struct BackToCoding {
        Tfaudioan& window;
        RunState& run;
        ~BackToCoding() {
            window.WorkArea.setVisible(true);
            run.TimelineCodings.clear();
            window.SG1.setVisible(false);
            window.CatalogMode = false;
        }
    } back{*this, run_};
    Tf_timeline timeline(run_, files_);
    host_.showModal(timeline);
}

void Tfaudioan::OKFselectionClick() {
    // What played belongs to the former choice: it must not go on under the new one, nor
    // stand at its error there.
    if (!PlayedFile.empty()) {
        player_->stop(1000);
        PlayedFile.clear();
    }
    // The selected row's entry is read only after any playback has stopped. With no entry, the
    // message appears and the grid is still hidden below.
    const std::string entry = SG1.Row() >= 1 ? SG1.Cells(1, SG1.Row()) : std::string();
    CurrentFile = entry;
    setCaption(CaptionTexts[6] + " - " + entry);
    if (entry.empty()) {
        dialogs_.message(MessageTexts[3]);
    } else {
        WorkArea.setVisible(true);
        CG.setRows(0, {"M", MessageTexts[82], MessageTexts[83], MessageTexts[84]});
        // This must come before loadCodeFile, MCeinlesen and aktual_SGME, which all read the file
        // names set here.
        setCurrentFile(entry);
        loadCodeFile();
        // loadCodeFile does not sort, so the grid is filled from sorted lines here.
        sortLines(CodeLines);
        fillCodeGrid();
        // fillCodeGrid has just written " " in every mark cell, so without a memo file no row is
        // marked.
        if (files_.fileExists(MasterFileName)) {
            MCeinlesen();
        }
        if (files_.fileExists(MemoFileName)) {
            aktual_SGME();
        }
    }
    SG1.setVisible(false);
}

// The file grid is tested first, so its help wins while it is visible even if Codieren is shown
// too.
void Tfaudioan::HBtn1Click() {
    if (SG1.visible()) {
        dialogs_.message(HelpTexts[2]);
    } else if (Codieren.visible()) {
        dialogs_.message(HelpTexts[4]);
    } else {
        dialogs_.message(HelpTexts[3]);
    }
}

void Tfaudioan::CancBtnClick() {
    CodeLines.clear();
    MemoLines.clear();
    MasterLines.clear();
    Close();
}

// The code file path depends on the catalog entry. The master and memo paths depend only on the
// project, so every data file of a project shares them.
void Tfaudioan::setCurrentFile(const std::string& catalogEntry) {
    CurrentFile = catalogEntry;
    CodeFileName = codeFilePath(run_.CodDir, catalogEntry);
    MasterFileName = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    MemoFileName = memoFilePath(run_.CodDir, run_.ProjectName);
}

}  // namespace tirvo
