#include "coding/coding_window.h"

#include <unordered_set>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/own_texts.h"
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
    for (auto [name, control] : std::initializer_list<std::pair<const char*, Control*>>{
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
         }) {
        add(name, *control, &WorkArea);
    }
    add("Codieren", Codieren);
    for (auto [name, control] : std::initializer_list<std::pair<const char*, Control*>>{
             {"ecod1", &ecod1},
             {"ecod2", &ecod2},
             {"ecod3", &ecod3},
             {"mcbox", &mcbox},
             {"csaveBtn", &csaveBtn},
             {"ccancBtn", &ccancBtn},
             {"clearBtn", &clearBtn},
         }) {
        add(name, *control, &Codieren);
    }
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
    run_.ProjectName = lines[2];
    run_.RootDir = lines[3];
    run_.CodDir = lines[4];
    run_.McoDir = lines[5];
    run_.ResDir = lines[6];
    run_.PrgDir = lines[7];
    run_.FileCatalogName = lines[8];
    run_.RExePath = lines[9];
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
    OKFselectionClick();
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
        CodeLines.clear();
        if (files_.fileExists(CodeFileName)) {
            TextFile file = files_.readText(CodeFileName);
            CodeFileEncoding = file.encoding;
            CodeLines = std::move(file.lines);
            for (auto& line : CodeLines) {
                line = ToUtf8(line);
            }
            sortLines(CodeLines);
        }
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
    player_->resume();
    if (ProgBar.Position() >= ProgBar.SelEnd()) {
        player_->pause();
    }
}

void Tfaudioan::StopBtnClick() {
    player_->stop(1000);
}

void Tfaudioan::LoopBtnClick() {
    if (evon.Text().empty()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[402]);
    }
    if (ebis.Text().empty()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[403]);
    }
    if (evon.Text().empty() || ebis.Text().empty()) {
        return;
    }
    // Both numbers first: a field that is no number changes nothing.
    const int start = toInt(evon.Text());
    const int end = toInt(ebis.Text());
    // The segment ends where "to" says, typed or filled by the player.
    ProgBar.setSelEnd(end);
    player_->setTime(static_cast<long long>(start) * 100);
    LoopMode = true;
    player_->resume();
}

void Tfaudioan::takePosition(Edit& field, bool isStart) {
    if (player_->state() == PlayerState::Playing) {
        return;
    }
    const std::string position = ProgLabel1.Caption();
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

void Tfaudioan::aktual_CS(bool addEntered) {
    if (addEntered && (!fitsPositionField(evon.Text()) || !fitsPositionField(ebis.Text()))) {
        dialogs_.message(OwnTexts::kPositionTooLarge);
        return;
    }
    CodeLines.clear();
    CodeFileEncoding = TextEncoding::Utf8;
    if (files_.fileExists(CodeFileName)) {
        TextFile file = files_.readText(CodeFileName);
        CodeLines = std::move(file.lines);
        CodeFileEncoding = file.encoding;
    }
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
    fillCodeGrid();
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    CG.Repaint();
}

void Tfaudioan::aktual_SGME() {
    MemoLines.clear();
    if (!files_.fileExists(MemoFileName)) {
        return;
    }
    MemoLines = files_.readLines(MemoFileName);
    for (const auto& line : MemoLines) {
        const MemoLine memo = parseMemoLine(ToUtf8(line));
        if (memo.dataFile != CurrentFile) {
            continue;
        }
        const std::string code = trim(memo.code);
        const std::string position = trim(memo.position);
        for (int row = 1; row < CG.RowCount(); ++row) {
            if (trim(CG.Cells(3, row)) == code && trim(CG.Cells(1, row)) == position) {
                CG.setCells(0, row, "X");
            }
        }
    }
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
    for (const auto& entry : FileCatalog::read(files_, catalog)) {
        if (!seen.insert(foldCase(entry)).second) {
            continue;
        }
        const std::string codeFile = codeFilePath(run_.CodDir, entry);
        if (files_.fileExists(codeFile)) {
            counter.addCodeFile(files_.readLines(codeFile));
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

}  // namespace tirvo
