#include "retrieval/retrieval_window.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "core/encoding.h"
#include "core/own_texts.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_catalog.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "retrieval/distance_dialog.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/retrieval_modes.h"

namespace tirvo {

Tf_retc::Tf_retc(RunState& run, Dialogs& dialogs, WindowHost& host, const FileSystem& files,
                 ProcessStarter& starter)
    : FileListBox1(files),
      run_(run),
      dialogs_(dialogs),
      host_(host),
      files_(files),
      starter_(starter) {
    add("p_select", p_select);
    add("Label1", Label1, &p_select);
    add("FileListBox1", FileListBox1, &p_select);
    add("Edit1", Edit1, &p_select);
    add("ListBox1", ListBox1, &p_select);
    add("CheckBox1", CheckBox1);
    add("CheckBox2", CheckBox2);
    add("Panel2", Panel2);
    add("b_ok", b_ok, &Panel2);
    add("b_cancel", b_cancel, &Panel2);
    add("b_help", b_help, &Panel2);
    add("p_gauge", p_gauge);
    add("Label3", Label3, &p_gauge);
    add("Edit2", Edit2, &p_gauge);
    add("ListBox2", ListBox2, &p_gauge);
    add("vifi", vifi);
    add("LB", LB);
    add("SG", SG);
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox1.OnDblClick = [this] { ListBox1DblClick(); };
    b_ok.OnClick = [this] { b_okClick(); };
    b_cancel.OnClick = [this] { b_cancelClick(); };
    b_help.OnClick = [this] { b_helpClick(); };
    b_ok.setDefault(true);
    b_cancel.setCancel(true);
    CheckBox1.setChecked(false);
    CheckBox2.setChecked(true);
    CheckBox2.setVisible(false);
    p_gauge.setVisible(false);
    Edit2.setReadOnly(true);
    vifi.setVisible(false);
    LB.setVisible(false);
    SG.setVisible(false);
}

namespace {

std::string modeName(int mode) {
    switch (mode) {
        case RetrievalMode::kParticular:
            return CaptionTexts[39];
        case RetrievalMode::kSubordinate:
            return CaptionTexts[46];
        case RetrievalMode::kSuperordinate:
            return CaptionTexts[47];
        case RetrievalMode::kOverlapping:
            return CaptionTexts[42];
        case RetrievalMode::kMultiple:
            return CaptionTexts[43];
        case RetrievalMode::kSequences:
            return CaptionTexts[44];
        case RetrievalMode::kUnused:
            return MessageTexts[272];
        case RetrievalMode::kFrequency:
            return CaptionTexts[49];
        default:
            return {};
    }
}

}  // namespace

void Tf_retc::FormShow() {
    // Every mode is named as its menu entry names it; with only "Retrieval: " the user
    // could not tell which retrieval the window runs.
    setCaption(CaptionTexts[37] + ": " + modeName(run_.TaskCode));
    CheckBox1.setCaption(CaptionTexts[107]);
    CheckBox2.setCaption(CaptionTexts[108]);
    Label1.setCaption(CaptionTexts[86]);
    Label3.setCaption(CaptionTexts[112]);
    b_ok.setCaption(CaptionTexts[14]);
    b_cancel.setCaption(CaptionTexts[13]);
    b_help.setCaption(CaptionTexts[20]);
    // The mask first: the code folder is listed once, for the catalogs only, not with every
    // code file in it.
    FileListBox1.setMask(CodeCatalog::kMask);
    FileListBox1.setDirectory(run_.CodDir);
    if (run_.TaskCode == RetrievalMode::kFrequency) {
        CheckBox2.setVisible(true);
    }
    if (FileListBox1.Count() == 0) {
        dialogs_.message(MessageTexts[253]);
    }
}

void Tf_retc::FileListBox1Click() {
    if (FileListBox1.Count() == 0) {
        return;
    }
    const std::vector<int> selected = FileListBox1.selectedIndexes();
    if (selected.empty()) {
        return;
    }
    const std::string name = FileListBox1.item(selected.front());
    Edit1.setText(name);
    catalogChosen_ = true;
    baseName_ = containsText(name, ".") ? textBefore(name, '.') : std::string();
    std::vector<std::string> codes =
        CodeCatalog::read(files_, CodeCatalog::path(run_.CodDir, name));
    for (auto& code : codes) {
        code = ToUtf8(code);
    }
    ListBox1.setItems(std::move(codes));
}

void Tf_retc::ListBox1Click() {
    // Codes are not chosen one by one: a click discards the catalog choice.
    if (ListBox1.SelCount() > 0) {
        ListBox1.clear();
        FileListBox1.clearSelection();
    }
}

void Tf_retc::ListBox1DblClick() {
    ListBox1Click();
}

void Tf_retc::showCloseOnly() {
    // Without a window manager there is no frame to close the window by.
    b_ok.setVisible(false);
    b_help.setVisible(false);
    b_cancel.setCaption(MessageTexts[275]);
    Panel2.setVisible(true);
}

void Tf_retc::b_cancelClick() {
    Close();
}

void Tf_retc::b_helpClick() {
    if (p_select.visible()) {
        dialogs_.message(HelpTexts[40]);
    }
}

namespace {

// The code text (from character 11 on) of each of count lines that begins a speaker code
// there, each distinct text once.
template <class TextOf>
std::vector<std::string> speakerCodes(size_t count, TextOf textOf) {
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> speakers;
    for (size_t i = 0; i < count; ++i) {
        const std::string_view text = textOf(i);
        if (text.size() < 12 || text[10] != '/' || text[11] != '$') {
            continue;
        }
        const std::string_view code = text.substr(10);
        if (seen.insert(code).second) {
            speakers.emplace_back(code);
        }
    }
    return speakers;
}

}  // namespace

void Tf_retc::VirtFiles(const std::vector<std::string>& lines) {
    vifi.clear();
    vifi.setItems(
        speakerCodes(lines.size(), [&lines](size_t i) { return std::string_view(lines[i]); }));
}

void Tf_retc::VirtFiles(const ParsedCodeFile& file) {
    vifi.clear();
    // A line that begins a speaker code has one as its trimmed code: the lines of those
    // codes are looked at, not every line. The lines in file order, as speakerCodes takes them.
    std::vector<int> lines;
    for (int id = 0; id < file.codeCount(); ++id) {
        if (file.code(id).starts_with("/$")) {
            const auto of = file.linesOf(file.code(id));
            lines.insert(lines.end(), of.begin(), of.end());
        }
    }
    std::sort(lines.begin(), lines.end());
    vifi.setItems(
        speakerCodes(lines.size(), [&file, &lines](size_t i) { return file[lines[i]].text(); }));
}

bool Tf_retc::readyToCount() const {
    return catalogChosen_ && ListBox1.Count() > 0;
}

bool Tf_retc::countRefused(const std::vector<std::string>& entries) {
    // Such a code comes only from files made outside the program.
    for (const auto& code : catalogCodes(ListBox1.Items())) {
        if (containsText(code.trimmed, ";")) {
            dialogs_.message(OwnTexts::kCountCodeBreaksTable1 + code.trimmed +
                             OwnTexts::kCountCodeBreaksTable2);
            return true;
        }
    }
    // A recording's name may hold one; only the part that labels its row matters.
    for (const auto& entry : entries) {
        if (containsText(countRowLabel(entry), ";")) {
            dialogs_.message(OwnTexts::kCountDataFileBreaksTable1 + entry +
                             OwnTexts::kCountDataFileBreaksTable2);
            return true;
        }
    }
    return false;
}

void Tf_retc::b_okClick() {
    const int mode = run_.TaskCode;
    // Without a catalog of this window the count would have nothing to count and no name for
    // its result files, or the name of an earlier window's catalog.
    if (mode == RetrievalMode::kFrequency && !readyToCount()) {
        dialogs_.message(OwnTexts::kCountNeedsCatalog);
        return;
    }
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.FileCatalogName);
    // The count looks at its data files before it writes anything; a missing file catalog
    // is told below, as in every mode.
    std::optional<std::vector<std::string>> entries;
    if (mode == RetrievalMode::kFrequency) {
        if (files_.fileExists(catalog)) {
            entries = FileCatalog::read(files_, catalog);
        }
        if (countRefused(entries.value_or(std::vector<std::string>{}))) {
            return;
        }
    }
    if (mode == RetrievalMode::kSequences) {
        b_help.setVisible(false);
        Tf_distan distance(run_);
        host_.showModal(distance);
    }
    p_select.setVisible(false);
    Panel2.setVisible(false);
    p_gauge.setVisible(true);
    Repaint();
    GrowingReport report(run_, files_, starter_);
    report.begin();

    if (!entries) {
        if (!files_.fileExists(catalog)) {
            dialogs_.message(MessageTexts[76] + run_.FileCatalogName + MessageTexts[77]);
            Close();
            return;
        }
        entries = FileCatalog::read(files_, catalog);
    }
    const std::vector<CatalogCode> codes = catalogCodes(ListBox1.Items());
    RetrievalOptions options;
    options.mode = mode;
    options.speakers = CheckBox1.Checked();
    options.withMissing = CheckBox2.Checked();
    options.distance = run_.CriticalDistance;
    CountTable table(codes);
    std::vector<FrequencyCount> counts;
    bool speakerCodesTold = false;

    // One data file's section at a time, written to the report file and let go; the
    // buffers of one file are used again for the next.
    ReportText section;
    section.drainTo([&report](std::string_view text) { report.append(text); });
    std::string text;
    ParsedCodeFile file;
    RetrievalRoom room;
    for (const auto& entry : *entries) {
        Edit2.setText(asciiLower(entry));
        const std::string name = codeFileName(entry);
        const std::string path = codeFilePath(run_.CodDir, entry);
        if (!files_.readWholeTextIfFile(path, text)) {
            // The run ends here; the report file holds the data files before this one.
            dialogs_.message(MessageTexts[76] + name + MessageTexts[77] + "\r" +
                             OwnTexts::kCodeFileMissingHint);
            showCloseOnly();
            return;
        }
        ListBox2.add(name);
        Repaint();
        file.parse(text, usesPositions(options));
        VirtFiles(file);
        if (mode == RetrievalMode::kFrequency && options.speakers && !speakerCodesTold) {
            speakerCodesTold = true;
            for (const auto& code : codes) {
                if (startsWith(code.listed, "/$")) {
                    dialogs_.message(MessageTexts[429]);
                    break;
                }
            }
        }
        counts.clear();
        section.clear();
        writeRetrievalSection(options, entry, file, vifi.Items(), codes, section, &counts, &room);
        if (mode == RetrievalMode::kFrequency) {
            table.addRow(entry, counts);
        }
        report.append(section.text());
    }
    section.release();
    if (mode == RetrievalMode::kFrequency) {
        finishCount(report, table);
        return;
    }
    report.finish();
    Close();
}

void Tf_retc::finishCount(GrowingReport& report, const CountTable& table) {
    SG.setColCount(table.colCount());
    SG.setRowCount(table.rowCount());
    SG.beginUpdate();
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int col = 0; col < table.colCount(); ++col) {
            SG.setCells(col, row, table.cell(col, row));
        }
    }
    SG.endUpdate();
    SG.setVisible(true);
    SG.BringToFront();

    const std::string base = ToUtf8(baseName_);
    report.copyTo(FileSystem::join(run_.ResDir, base + ".txt"));
    report.finish();
    const std::string tableName = base + "_DT.CSV";
    run_.ReportLines = table.lines();
    files_.writeLines(FileSystem::join(run_.ResDir, tableName), run_.ReportLines);
    run_.ReportLines.clear();
    dialogs_.message(MessageTexts[94] + FileSystem::join(run_.ResDir, tableName));
    Close();
}

}  // namespace tirvo
