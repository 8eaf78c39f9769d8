#include "coding/coding_window.h"

#include <unordered_set>

#include "coding/memo_window.h"
#include "coding/timeline_window.h"
#include "core/collation.h"
#include "core/encoding.h"
#include "core/line_buffer.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/memo_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

long long toTenths(long long milliseconds) {
    return milliseconds / 100;
}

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
}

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
    ProgBar.setMax(100);
    evon.setMaxLength(10);
    ebis.setMaxLength(10);
    for (Edit* code : {&ecod1, &ecod2, &ecod3}) {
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
    run_.EditorPath = CaptionTexts[117];
}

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
    const std::vector<std::string> catalogs = files_.list(run_.CodDir, "*.cco");
    if (catalogs.empty()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[18] + CaptionTexts[50]);
        return;
    }
    WorkArea.setVisible(false);
    SG1.beginUpdate();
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
    const std::string entry = SG1.Row() >= 1 ? SG1.Cells(1, SG1.Row()) : std::string();
    CurrentFile = entry;
    setCaption(CaptionTexts[6] + " - " + entry);
    if (entry.empty()) {
        dialogs_.message(MessageTexts[3]);
    } else {
        WorkArea.setVisible(true);
        CG.setRows(0, {"M", MessageTexts[82], MessageTexts[83], MessageTexts[84]});
        setCurrentFile(entry);
        loadCodeFile();
        sortLines(CodeLines);
        fillCodeGrid();
        if (files_.fileExists(MasterFileName)) {
            MCeinlesen();
        }
        if (files_.fileExists(MemoFileName)) {
            aktual_SGME();
        }
    }
    SG1.setVisible(false);
}

void Tfaudioan::PlayBtnClick() {
    LoopMode = false;
    player_->play(FileSystem::join(run_.RootDir, CurrentFile));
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

void Tfaudioan::CodeBtnClick() {
    if (player_->state() != PlayerState::Paused) {
        return;
    }
    Codieren.setVisible(true);
    mcbox.beginUpdate();
    mcbox.clear();
    for (const auto& line : MasterLines) {
        mcbox.add(masterCodeOf(ToUtf8(line)));
    }
    mcbox.endUpdate();
    mcbox.Repaint();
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

void Tfaudioan::evonDblClick() {
    evon.setText("");
}

void Tfaudioan::ebisDblClick() {
    ebis.setText("");
}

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

void Tfaudioan::setCurrentFile(const std::string& catalogEntry) {
    CurrentFile = catalogEntry;
    CodeFileName = codeFilePath(run_.CodDir, catalogEntry);
    MasterFileName = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    MemoFileName = memoFilePath(run_.CodDir, run_.ProjectName);
}

void Tfaudioan::fillCodeGrid() {
    CG.beginUpdate();
    CG.setRowCount(static_cast<int>(CodeLines.size()) + 1);
    for (size_t i = 0; i < CodeLines.size(); ++i) {
        const std::string& line = CodeLines[i];
        CG.setRows(static_cast<int>(i) + 1, {" ", startField(line), endField(line), codeOf(line)});
    }
    CG.endUpdate();
}

void Tfaudioan::loadCodeFile() {
    CodeLines.clear();
    CodeFileEncoding = TextEncoding::Utf8;
    if (files_.fileExists(CodeFileName)) {
        TextFile file = files_.readText(CodeFileName);
        CodeLines = std::move(file.lines);
        CodeFileEncoding = file.encoding;
    }
    // The grid shows and compares codes in UTF-8, and codes are written so.
    for (auto& line : CodeLines) {
        line = ToUtf8(line);
    }
}

bool Tfaudioan::aktual_CS(bool addEntered) {
    if (addEntered && (!fitsPositionField(evon.Text()) || !fitsPositionField(ebis.Text()))) {
        dialogs_.message(OwnTexts::kPositionTooLarge);
        return false;
    }
    loadCodeFile();
    if (addEntered) {
        // Only neighbouring slots are compared: equal codes in slots 1 and 3 both stay.
        for (size_t slot = 1; slot < CodeSlots.size(); ++slot) {
            if (CodeSlots[slot] != kNoCode && CodeSlots[slot] == CodeSlots[slot - 1]) {
                CodeSlots[slot] = std::string(kNoCode);
            }
        }
        for (const auto& slot : CodeSlots) {
            if (slot != kNoCode) {
                CodeLines.push_back(makeCodeLine(evon.Text(), ebis.Text(), slot));
            }
        }
    }
    sortLines(CodeLines);
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    // Only what was written: after a failed save the grid still shows the file on disk.
    fillCodeGrid();
    CG.Repaint();
    return true;
}

void Tfaudioan::aktual_SGME() {
    MemoLines.clear();
    if (files_.fileExists(MemoFileName)) {
        MemoLines = files_.readLines(MemoFileName);
    }
    // The marks follow the memo file both ways: a deleted memo takes its "X" along. One set
    // of the memos' codings instead of comparing every memo with every row.
    std::unordered_set<std::string> withMemo;
    for (const auto& line : MemoLines) {
        const MemoLine memo = parseMemoLine(ToUtf8(line));
        if (memo.dataFile == CurrentFile) {
            withMemo.insert(trim(memo.code) + '\n' + trim(memo.position));
        }
    }
    CG.beginUpdate();
    for (int row = 1; row < CG.RowCount(); ++row) {
        const bool marked =
            withMemo.count(trim(CG.Cells(3, row)) + '\n' + trim(CG.Cells(1, row))) > 0;
        if (marked || CG.Cells(0, row) == "X") {
            CG.setCells(0, row, marked ? "X" : " ");
        }
    }
    CG.endUpdate();
}

void Tfaudioan::aktual_MC() {
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.ProjectName + ".nam");
    if (!files_.fileExists(catalog)) {
        dialogs_.message(MessageTexts[5]);
        return;
    }
    // Entries equal without regard to case name one code file: each is read once.
    std::unordered_set<std::string> seen;
    MasterCodeCounter counter;
    LineBuffer codeLines;
    for (const auto& entry : FileCatalog::read(files_, catalog)) {
        if (!seen.insert(foldCase(entry)).second) {
            continue;
        }
        const std::string codeFile = codeFilePath(run_.CodDir, entry);
        if (files_.fileExists(codeFile)) {
            codeLines.read(files_, codeFile);
            counter.addCodeLines(codeLines.lines());
        }
    }
    ScratchLines.clear();
    if (!counter.anyCodeFile()) {
        dialogs_.message(MessageTexts[17]);
        return;
    }
    MasterLines = counter.masterLines();
    files_.writeLines(masterCodeFilePath(run_.CodDir, run_.ProjectName), MasterLines);
}

void Tfaudioan::MCeinlesen() {
    MasterLines = files_.readLines(MasterFileName);
    mcbox.beginUpdate();
    mcbox.clear();
    for (const auto& line : MasterLines) {
        mcbox.add(masterCodeOf(ToUtf8(line)));
    }
    mcbox.endUpdate();
    mcbox.Repaint();
}

void Tfaudioan::mcboxClick() {
    if (mcbox.ItemIndex() < 0) {
        return;
    }
    const std::string& code = mcbox.item(mcbox.ItemIndex());
    // A field holding blanks counts as full.
    for (Edit* field : {&ecod1, &ecod2, &ecod3}) {
        if (field->Text().empty()) {
            field->setText(code);
            return;
        }
    }
}

void Tfaudioan::clearBtnClick() {
    ecod1.setText("");
    ecod2.setText("");
    ecod3.setText("");
    mcbox.clearSelection();
}

void Tfaudioan::ccancBtnClick() {
    clearBtnClick();
    Codieren.setVisible(false);
}

void Tfaudioan::ecod1DblClick() {
    ecod1.setText("");
}
void Tfaudioan::ecod2DblClick() {
    ecod2.setText("");
}
void Tfaudioan::ecod3DblClick() {
    ecod3.setText("");
}

void Tfaudioan::csaveBtnClick() {
    ecod1.SetFocus();
    const Edit* fields[] = {&ecod1, &ecod2, &ecod3};
    for (size_t i = 0; i < CodeSlots.size(); ++i) {
        const std::string& text = fields[i]->Text();
        CodeSlots[i] = trim(text).empty() ? std::string(kNoCode) : ToUtf8(text);
    }
    if (CodeSlots[0] == kNoCode && CodeSlots[1] == kNoCode && CodeSlots[2] == kNoCode) {
        dialogs_.typedMessage(MessageKind::Information, MessageTexts[13]);
        return;
    }
    for (const auto& slot : CodeSlots) {
        if (const std::string problem = codeProblem(slot); !problem.empty()) {
            dialogs_.typedMessage(MessageKind::Warning, problem);
            return;
        }
    }
    const auto segment = enteredSegment();
    if (!segment) {
        return;
    }
    const auto [start, end] = *segment;
    // A negative position, or one beyond the five characters of its field, would be
    // written wrong.
    if (start < 0 || end < 0 || start > kLargestPosition || end > kLargestPosition) {
        dialogs_.typedMessage(MessageKind::Error, OwnTexts::kPositionOutOfRange);
        return;
    }
    if (start > end) {
        dialogs_.typedMessage(MessageKind::Error, MessageTexts[199]);
        return;
    }
    if (!aktual_CS(true)) {
        return;
    }
    aktual_SGME();
    MasterLines.clear();
    aktual_MC();
    mcbox.beginUpdate();
    mcbox.clear();
    for (const auto& line : MasterLines) {
        mcbox.add(masterCodeOf(ToUtf8(line)));
    }
    mcbox.endUpdate();
    Codieren.setVisible(false);
}

void Tfaudioan::CGMouseDown(MouseButton button) {
    run_.CodeGridCol = CG.mouseCol();
    run_.CodeGridRow = CG.mouseRow();
    const int col = run_.CodeGridCol;
    const int row = run_.CodeGridRow;
    if (row < 1 || col < 0) {
        return;  // the header row, or no cell
    }
    if (button == MouseButton::Right && col >= 1) {
        printCodeGrid();
    } else if (col == 0) {
        openMemo(row);
    } else if (col == 1 || col == 2) {
        CG.setRow(row);
        // The question is about this coding: later presses on the grid must not change
        // which one YES deletes.
        QuestionCoding = trim(CG.Cells(1, row) + CG.Cells(2, row) + CG.Cells(3, row));
        run_.TaskCode = 501;
        PMessYNC();
    } else {
        replay(row);
    }
}

void Tfaudioan::printCodeGrid() {
    std::vector<std::string> lines;
    for (int row = 0; row < CG.RowCount(); ++row) {
        lines.push_back(CG.Cells(1, row) + " - " + CG.Cells(2, row) + "  " + CG.Cells(3, row));
    }
    ReportWriter(run_, files_, starter_).printList(lines);
}

void Tfaudioan::openMemo(int row) {
    run_.TaskCode = 200;
    Tf_memos memo(run_, dialogs_, files_, starter_);
    memo.e_mtext.setText(CurrentFile);
    memo.e_mcode.setText(trim(CG.Cells(3, row)));
    memo.e_mfli.setText(CG.Cells(1, row));
    memo.m_memo.setLines({});
    memo.RG1.setVisible(false);
    if (trim(CG.Cells(0, row)) == "X" && files_.fileExists(MemoFileName)) {
        const std::string start = trim(CG.Cells(1, row));
        const std::string code = trim(CG.Cells(3, row));
        std::vector<std::string> text;
        for (const auto& line : files_.readLines(MemoFileName)) {
            const MemoLine found = parseMemoLine(ToUtf8(line));
            if (trim(found.dataFile) == trim(CurrentFile) && trim(found.position) == start &&
                trim(found.code) == code) {
                text.insert(text.end(), found.text.begin(), found.text.end());
            }
        }
        memo.m_memo.setLines(text);
    }
    host_.showModal(memo);
    run_.TaskCode = 0;
    aktual_SGME();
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

void Tfaudioan::PMessYNC() {
    MessYNC.setVisible(true);
    MessYNC.BringToFront();
    StaticText1.setCaption(CaptionTexts[15]);
    YesB.setCaption(CaptionTexts[30]);
    NoB.setCaption(CaptionTexts[29]);
    CaB.setCaption(CaptionTexts[13]);
    ListBox2.clear();
    ListBox2.add(" ");
    ListBox2.setFontColor(kRed);
    ListBox2.add(run_.TaskCode == 502 ? CaptionTexts[35] : CaptionTexts[28]);
}

void Tfaudioan::hideQuestion() {
    // Behind the other controls, as the window had it; nothing overlaps it here, so it hides.
    MessYNC.SendToBack();
    MessYNC.setVisible(false);
}

void Tfaudioan::YesBClick() {
    if (run_.TaskCode == 501) {
        deleteCoding(QuestionCoding);
    } else if (run_.TaskCode == 502) {
        ReplaceEverywhere = true;
        setArmed(true);
        hideQuestion();
    }
}

void Tfaudioan::NoBClick() {
    hideQuestion();
    ListBox2.clear();
    ReplaceEverywhere = false;
}

void Tfaudioan::CaBClick() {
    NoBClick();
}

void Tfaudioan::deleteCoding(const std::string& coding) {
    if (coding.empty()) {
        return;
    }
    loadCodeFile();
    for (auto line = CodeLines.begin(); line != CodeLines.end(); ++line) {
        if (trim(*line) == coding) {
            CodeLines.erase(line);
            break;
        }
    }
    sortLines(CodeLines);
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    // Counted again from every code file: a lowered count would lose a code that other
    // codings still carry.
    aktual_MC();
    hideQuestion();
    fillHolmc();
    fillCodeGrid();
    CG.Repaint();
    aktual_SGME();
}

void Tfaudioan::fillHolmc() {
    holmc.beginUpdate();
    holmc.clear();
    for (const auto& line : MasterLines) {
        holmc.add(masterCodeOf(line));
    }
    holmc.endUpdate();
}

void Tfaudioan::openFindPanel() {
    LabFEdit.setLabelCaption(CaptionTexts[24]);
    LabREdit.setLabelCaption(CaptionTexts[25]);
    FRBtn.setCaption(CaptionTexts[24]);
    NextBtn.setCaption(CaptionTexts[31]);
    AllBtn.setCaption(CaptionTexts[32]);
    RepBtn.setCaption(CaptionTexts[14]);
    MasterLines = files_.readLines(MasterFileName);
    fillHolmc();
    FoundRow = -1;
}

void Tfaudioan::searchBClick() {
    Codieren.setVisible(false);
    FRPanel.setVisible(true);
    LabREdit.setVisible(false);
    RepEdit.setVisible(false);
    RepBtn.setVisible(false);
    openFindPanel();
}

void Tfaudioan::substitBClick() {
    Codieren.setVisible(false);
    run_.TaskCode = 502;
    ListBox4.clear();
    ListBox4.setVisible(false);
    FRPanel.setVisible(true);
    LabFEdit.setText("");
    LabREdit.setVisible(true);
    LabREdit.setText("");
    RepEdit.setVisible(true);
    RepBtn.setVisible(true);
    RepEdit.setText("");
    openFindPanel();
}

void Tfaudioan::holmcClick() {
    if (holmc.ItemIndex() < 0) {
        return;
    }
    const std::string code = holmc.item(holmc.ItemIndex());
    if (!LabREdit.visible()) {
        LabFEdit.setText(code);
        FoundRow = -1;
    } else if (LabFEdit.Text().empty()) {
        LabFEdit.setText(code);
    } else {
        LabREdit.setText(code);
    }
    holmc.clearSelection();
}

void Tfaudioan::LabFEditDblClick() {
    LabFEdit.setText("");
    holmc.clearSelection();
}

void Tfaudioan::LabREditDblClick() {
    LabREdit.setText("");
    holmc.clearSelection();
}

bool Tfaudioan::searchRefused() {
    if (LabFEdit.Text().empty()) {
        dialogs_.message(MessageTexts[3]);
        return true;
    }
    if (RepBtn.visible()) {
        ReplaceEverywhere = false;
        if (LabREdit.Text().empty()) {
            dialogs_.message(MessageTexts[19]);
            return true;
        }
    }
    return false;
}

bool Tfaudioan::hasSearchCode(int row) const {
    return trim(CG.Cells(3, row)) == trim(LabFEdit.Text());
}

void Tfaudioan::addHit(int row) {
    FoundRow = row;
    ListBox4.add(CG.Cells(1, row) + "  " + CG.Cells(2, row) + "  " + CG.Cells(3, row));
    // Replace acts on the found row: what RepEdit shows must be that row, whether Find or
    // Next found it.
    if (RepBtn.visible()) {
        RepEdit.setText(CG.Cells(1, row) + CG.Cells(2, row) + "   " + CG.Cells(3, row));
        setArmed(true);
    }
}

void Tfaudioan::setArmed(bool armed) {
    Armed = armed;
    RepBtn.setFontColor(armed ? kGreen : kWhite);
}

void Tfaudioan::FRBtnClick() {
    ListBox4.setVisible(true);
    if (searchRefused()) {
        return;
    }
    for (int row = 1; row < CG.RowCount(); ++row) {
        if (hasSearchCode(row)) {
            addHit(row);
            return;
        }
    }
    if (RepBtn.visible()) {
        RepEdit.setText("");
        setArmed(false);
    }
}

void Tfaudioan::NextBtnClick() {
    if (searchRefused()) {
        return;
    }
    const int last = CG.RowCount() - 1;
    if (FoundRow > last) {
        --FoundRow;
    }
    // The header row is never a hit, also when a search starts afresh.
    for (int row = std::max(FoundRow + 1, 1); row <= last; ++row) {
        if (hasSearchCode(row)) {
            addHit(row);
            return;
        }
    }
}

void Tfaudioan::AllBtnClick() {
    if (LabFEdit.Text().empty()) {
        dialogs_.message(MessageTexts[3]);
        return;
    }
    ListBox4.setVisible(false);
    auto& report = run_.ReportLines;
    report.clear();
    report.push_back(CaptionTexts[1] + " " + run_.ProjectName + "  -  " + CodeFileName);
    report.push_back(">>>   " + LabFEdit.Text() + "   <<<");
    report.push_back(" ");
    for (int row = 1; row < CG.RowCount(); ++row) {
        if (hasSearchCode(row)) {
            report.push_back(" " + CG.Cells(1, row) + "  " + CG.Cells(2, row) + "  " +
                             CG.Cells(3, row));
        }
    }
    report.push_back(" ");
    ReportWriter(run_, files_, starter_).write();
    if (RepBtn.visible()) {
        run_.TaskCode = 502;
        PMessYNC();
    }
}

void Tfaudioan::RepBtnClick() {
    if (LabFEdit.Text().empty() || LabREdit.Text().empty()) {
        dialogs_.message(MessageTexts[3]);
        return;
    }
    if (const std::string problem = codeProblem(LabREdit.Text()); !problem.empty()) {
        dialogs_.typedMessage(MessageKind::Warning, problem);
        return;
    }
    if (!Armed) {
        return;
    }
    loadCodeFile();
    if (ReplaceEverywhere) {
        replaceEverywhere();
    } else {
        replaceAtFoundRow();
    }
}

void Tfaudioan::replaceAtFoundRow() {
    if (FoundRow < 1 || FoundRow >= CG.RowCount()) {
        setArmed(false);
        return;
    }
    const std::string start = CG.Cells(1, FoundRow);
    const std::string end = CG.Cells(2, FoundRow);
    const std::string code = CG.Cells(3, FoundRow);
    const std::string& replacement = LabREdit.Text();
    // The coding shown in the row, field by field: a line that merely contains the same
    // texts may be another coding.
    for (auto& line : CodeLines) {
        if (startField(line) == start && endField(line) == end && codeOf(line) == code) {
            line = makeCodeLine(trim(start), trim(end), replacement);
            break;
        }
    }
    sortLines(CodeLines);
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    // The grid follows the file once it is written, whatever the rewrite below meets.
    fillCodeGrid();
    aktual_CS(false);
    aktual_SGME();
    MasterLines.clear();
    aktual_MC();
    fillHolmc();
    setArmed(false);
}

void Tfaudioan::replaceEverywhere() {
    const std::string& replacement = LabREdit.Text();
    const std::string search = trim(LabFEdit.Text());
    for (auto& line : CodeLines) {
        if (trim(codeOf(line)) == search) {
            line = copyText(line, 1, 2 * kPositionWidth) + replacement;
        }
    }
    sortLines(CodeLines);
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    // The view only once the file holds it; a failed write leaves replace mode armed.
    RepBtn.setVisible(false);
    setArmed(false);
    CG.beginUpdate();
    for (int row = 1; row < CG.RowCount(); ++row) {
        if (hasSearchCode(row)) {
            CG.setCells(3, row, replacement);
        }
    }
    CG.endUpdate();
    aktual_SGME();
    MasterLines.clear();
    aktual_MC();
    fillHolmc();
}

void Tfaudioan::FRCBtnClick() {
    FRPanel.setVisible(false);
}

void Tfaudioan::ListBox4DblClick() {
    ListBox4.clear();
    ListBox4.setVisible(false);
}

void Tfaudioan::ListBox4MouseDown(MouseButton button) {
    if (button == MouseButton::Right) {
        ReportWriter(run_, files_, starter_).printList(ListBox4.Items());
    }
}

}  // namespace tirvo
