// The memo window: its fields, writing a memo, deleting one and printing the one in hand.
#include "coding/memo_window.h"

#include <optional>
#include <string>
#include <vector>

#include "core/encoding.h"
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

namespace {

// The caption shown before FormShow adds the project.
constexpr const char* kStoredCaption = "Memos";

// The pieces of a text cut at each "@"; text after the last "@" is no piece.
std::vector<std::string> piecesAt(std::string_view text) {
    std::vector<std::string> pieces;
    // Example: "a@b@c" gives "a" and "b", and "c" is dropped; "a@@" gives "a" and an empty piece.
    for (auto at = text.find('@'); at != std::string_view::npos; at = text.find('@')) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    return pieces;
}

}  // namespace

// Each control is registered under its own name, with VS_Memo as the parent of the rest. The
// panel, both pickers, RG1 and MessBtn start hidden.
Tf_memos::Tf_memos(RunState& run, Dialogs& dialogs, const FileSystem& files,
                   ProcessStarter& starter)
    : run_(run), dialogs_(dialogs), files_(files), starter_(starter) {
    add("VS_Memo", VS_Memo);
    add("Label6", Label6, &VS_Memo);
    add("Label8", Label8, &VS_Memo);
    add("Label9", Label9, &VS_Memo);
    add("Label11", Label11, &VS_Memo);
    add("Label13", Label13, &VS_Memo);
    add("e_mtext", e_mtext, &VS_Memo);
    add("e_mcode", e_mcode, &VS_Memo);
    add("e_mfli", e_mfli, &VS_Memo);
    add("e_mwort", e_mwort, &VS_Memo);
    add("m_memo", m_memo, &VS_Memo);
    add("SG2", SG2, &VS_Memo);
    add("m_mcbox", m_mcbox, &VS_Memo);
    add("RG1", RG1, &VS_Memo);
    add("b_mnew", b_mnew, &VS_Memo);
    add("b_msave", b_msave, &VS_Memo);
    add("BitBtn1", BitBtn1, &VS_Memo);
    add("b_mcancel", b_mcancel, &VS_Memo);
    add("b_mdelete", b_mdelete, &VS_Memo);
    add("b_mbrowse", b_mbrowse, &VS_Memo);
    add("MessBtn", MessBtn, &VS_Memo);

    e_mtext.OnClick = [this] { e_mtextClick(); };
    e_mtext.OnDblClick = [this] { e_mtextDblClick(); };
    e_mcode.OnClick = [this] { e_mcodeClick(); };
    e_mcode.OnDblClick = [this] { e_mcodeDblClick(); };
    e_mfli.OnDblClick = [this] { e_mfliDblClick(); };
    e_mwort.OnDblClick = [this] { e_mwortDblClick(); };
    SG2.OnClick = [this] { SG2Click(); };
    SG2.OnDblClick = [this] { SG2DblClick(); };
    m_mcbox.OnClick = [this] { m_mcboxClick(); };
    m_mcbox.OnDblClick = [this] { m_mcboxDblClick(); };
    m_memo.OnDblClick = [this] { m_memoDblClick(); };
    m_memo.OnMouseDown = [this](MouseButton button) { m_memoMouseDown(button); };
    RG1.OnClick = [this] { RG1Click(); };
    b_mnew.OnClick = [this] { b_mnewClick(); };
    b_msave.OnClick = [this] { b_msaveClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    b_mcancel.OnClick = [this] { b_mcancelClick(); };
    b_mdelete.OnClick = [this] { b_mdeleteClick(); };
    b_mbrowse.OnClick = [this] { b_mbrowseClick(); };

    setCaption(kStoredCaption);
    // File and code are picked, not typed: a click on either field empties it and shows its list.
    e_mtext.setReadOnly(true);
    e_mcode.setReadOnly(true);
    SG2.setFixedRows(0);
    SG2.setFixedCols(0);
    SG2.setColCount(1);
    SG2.setRowCount(0);
    SG2.setVisible(false);
    m_mcbox.setVisible(false);
    RG1.setVisible(false);
    VS_Memo.setVisible(false);
    MessBtn.setVisible(false);
}

void Tf_memos::FormShow() {
    // When the settings file exists, the project name is taken from its third line, and the master
    // code and memo files are named in the code directory after it.
    setCaption(kStoredCaption + MessageTexts[39] + run_.ProjectName + ")");
    const std::string settings = SettingsFile::pathIn(run_.PrgDir);
    if (!files_.fileExists(settings)) {
        dialogs_.message(MessageTexts[5]);
        // VS_Memo stays hidden, so nothing in the window can be used.
        return;
    }
    run_.ProjectName = SettingsFile::read(files_, settings)[2];
    MasterFileName = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    MemoFileName = memoFilePath(run_.CodDir, run_.ProjectName);

    Label6.setCaption(MessageTexts[392]);
    Label8.setCaption(MessageTexts[76]);
    Label9.setCaption(MessageTexts[391]);
    Label11.setCaption(CaptionTexts[18]);
    Label13.setCaption(CaptionTexts[78]);
    b_mnew.setCaption(MessageTexts[276]);
    b_msave.setCaption(CaptionTexts[22]);
    BitBtn1.setCaption(CaptionTexts[20]);
    b_mcancel.setCaption(CaptionTexts[13]);
    b_mdelete.setCaption(MessageTexts[238]);
    b_mbrowse.setCaption(MessageTexts[224]);
    RG1.setCaption(CaptionTexts[118]);
    // The order of these pieces gives RG1's item indices, which the retrieval reads as all memos,
    // keyword, code and file (0 to 3).
    RG1.setItems(piecesAt(MessageTexts[485]));

    // Without a master code file the code list keeps whatever items it had.
    if (files_.fileExists(MasterFileName)) {
        std::vector<std::string> codes;
        for (const auto& line : files_.readLines(MasterFileName)) {
            codes.push_back(masterCodeOf(line));
        }
        m_mcbox.setItems(std::move(codes));
    }

    VS_Memo.setVisible(true);
    const std::vector<std::string> catalog =
        FileCatalog::read(files_, FileCatalog::path(run_.CodDir, run_.FileCatalogName));
    SG2.beginUpdate();
    SG2.setRowCount(static_cast<int>(catalog.size()));
    for (size_t row = 0; row < catalog.size(); ++row) {
        SG2.setCells(0, static_cast<int>(row), catalog[row]);
    }
    SG2.endUpdate();
}

void Tf_memos::e_mtextClick() {
    e_mtext.setText("");
    SG2.setVisible(true);
}

// Takes the catalog line in the clicked row as the data file and closes the grid.
void Tf_memos::SG2Click() {
    // An empty catalog leaves no row to take.
    if (SG2.Row() >= 0 && SG2.Row() < SG2.RowCount()) {
        e_mtext.setText(SG2.Cells(0, SG2.Row()));
    }
    SG2.setVisible(false);
}

void Tf_memos::SG2DblClick() {
    // A double click closes the grid with no choice and leaves the field empty.
    SG2.setVisible(false);
    e_mtext.setText("");
}

void Tf_memos::e_mcodeClick() {
    e_mcode.setText("");
    m_mcbox.setVisible(true);
}

void Tf_memos::m_mcboxClick() {
    if (m_mcbox.ItemIndex() >= 0) {
        // The code is the first kCodeLength characters of the picked master line; with no pick the
        // field stays as e_mcodeClick emptied it.
        e_mcode.setText(firstCharacters(m_mcbox.item(m_mcbox.ItemIndex()), kCodeLength));
    }
    m_mcbox.setVisible(false);
}

void Tf_memos::m_mcboxDblClick() {
    m_mcbox.setVisible(false);
    e_mcode.setText("");
}

void Tf_memos::e_mtextDblClick() {
    e_mtext.setText("");
}

void Tf_memos::e_mcodeDblClick() {
    e_mcode.setText("");
}

void Tf_memos::e_mfliDblClick() {
    e_mfli.setText("");
}

void Tf_memos::e_mwortDblClick() {
    e_mwort.setText("");
}

void Tf_memos::m_memoDblClick() {
    // Closes both pickers and empties the memo text.
    SG2.setVisible(false);
    m_mcbox.setVisible(false);
    m_memo.clear();
}

void Tf_memos::b_mnewClick() {
    m_memo.clear();
    m_memo.setVisible(true);
    m_memo.SetFocus();
}

void Tf_memos::b_msaveClick() {
    // Checks run in this order: data file, memo text, code, position. Each failure shows a message
    // and returns with nothing written.
    if (trim(e_mtext.Text()).empty()) {
        dialogs_.message(OwnTexts::kMemoNeedsDataFile);
        e_mtext.SetFocus();
        return;
    }
    if (m_memo.Text().empty()) {
        dialogs_.message(MessageTexts[65]);
        return;
    }
    if (e_mcode.Text().empty()) {
        dialogs_.message(MessageTexts[255]);
        return;
    }
    if (e_mfli.Text().empty()) {
        dialogs_.message(MessageTexts[79] + MessageTexts[77]);
        return;
    }
    // Only its last five characters would be kept: the memo would name another position.
    if (!fitsPositionField(e_mfli.Text())) {
        dialogs_.message(OwnTexts::kPositionTooLarge);
        e_mfli.SetFocus();
        return;
    }
    // The coding window finds a memo by the start of its coding, which is a number.
    if (const std::optional<int> position = tryToInt(trim(e_mfli.Text()));
        !position || *position < 0) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kMemoPositionNotANumber);
        e_mfli.SetFocus();
        return;
    }
    // codeProblem returns an empty text for an acceptable code and the message otherwise.
    if (const std::string problem = codeProblem(e_mcode.Text()); !problem.empty()) {
        dialogs_.message(problem);
        return;
    }
    std::vector<std::string> text;
    for (const auto& line : m_memo.Lines()) {
        text.push_back(ToUtf8(line));
        // "@" ends a memo line in the file: the memo would read back split. Escaping it
        // would change what the "@" of existing memo files mean.
        if (containsText(text.back(), "@")) {
            dialogs_.message(OwnTexts::kMemoWithMarker);
            m_memo.SetFocus();
            return;
        }
    }
    // The whole file is read, one line is appended and the whole file is written back; a missing
    // file starts as an empty TextFile.
    TextFile memos;
    if (files_.fileExists(MemoFileName)) {
        memos = files_.readText(MemoFileName);
    }
    memos.lines.push_back(
        makeMemoLine(e_mtext.Text(), e_mfli.Text(), ToUtf8(e_mcode.Text()), text));
    files_.writeText(MemoFileName, memos);
    m_memo.clear();
    Close();
}

bool Tf_memos::MessBtnClick() {
    // Any answer other than Yes gives false.
    return dialogs_.question(MessageTexts[202]) == Answer::Yes;
}

void Tf_memos::b_mdeleteClick() {
    if (!MessBtnClick()) {
        return;
    }
    if (!files_.fileExists(MemoFileName)) {
        dialogs_.message(MessageTexts[63]);
        return;
    }
    // Cut to its last five characters the key would name another memo, which would be lost.
    if (!fitsPositionField(e_mfli.Text())) {
        dialogs_.message(OwnTexts::kMemoPositionTooLarge);
        e_mfli.SetFocus();
        return;
    }
    // The key is formed from the three fields as the memo was saved under.
    const std::string key = memoKey(e_mtext.Text(), e_mfli.Text(), ToUtf8(e_mcode.Text()));
    TextFile memos = files_.readText(MemoFileName);
    // The key is UTF-8; a line of another code page is compared as the retrievals show it.
    std::erase_if(memos.lines,
                  [&key](const std::string& line) { return ToUtf8(memoKeyOf(line)) == key; });
    files_.writeText(MemoFileName, memos);
    // The fields are emptied so the deleted memo is not shown again when the window reopens.
    emptyFields();
    Close();
}

void Tf_memos::m_memoMouseDown(MouseButton button) {
    if (button != MouseButton::Right) {
        return;
    }
    // The printout is a header of file and "code / position" between two rules of 50 underscores,
    // then the memo lines, all indented by two blanks.
    const std::string rule = "  " + std::string(50, '_');
    std::vector<std::string> lines{rule, "  " + e_mtext.Text(),
                                   "  " + e_mcode.Text() + " / " + e_mfli.Text(), rule};
    for (const auto& line : m_memo.Lines()) {
        lines.push_back("  " + ToUtf8(line));
    }
    ReportWriter(run_, files_, starter_).printList(lines);
}

// The keyword field is kept.
void Tf_memos::emptyFields() {
    e_mtext.setText("");
    e_mfli.setText("");
    e_mcode.setText("");
    m_memo.clear();
}

void Tf_memos::b_mcancelClick() {
    emptyFields();
    Close();
}

void Tf_memos::BitBtn1Click() {
    dialogs_.message(HelpTexts[14]);
}

}  // namespace tirvo
