/*
 * Runs the analysis of a table definition from its window. The user picks a definition file. The
 * OK button then reads that file and the data file catalog, feeds every code file to one
 * TableAnalysisCells and, depending on the task code, writes a codings report or counts the
 * frequencies. VirtFiles has to run on each parsed file before addFile, because it sets speakers_,
 * the speaker lines that addFile takes. While a run goes on, progress text replaces the choice
 * panel.
 */
#include "tables/table_analysis_window.h"

#include <initializer_list>

#include "core/own_texts.h"
#include "core/report.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"

namespace tirvo {

namespace {

// Rule lengths: '=' after each column's heading and '-' after each row's heading in the codings
// report.
constexpr int kColumnRule = 68;
constexpr int kRowRule = 34;

}  // namespace

Tf_taban::Tf_taban(RunState& run, Dialogs& dialogs, const FileSystem& files,
                   ProcessStarter& starter)
    : FileListBox1(files), run_(run), dialogs_(dialogs), files_(files), starter_(starter) {
    add("p_edit", p_edit);
    addAll(p_edit, {{"Memo1", &Memo1}, {"FileListBox1", &FileListBox1}, {"Edit1", &Edit1}});
    add("progress", progress);
    add("SG", SG);
    add("vifi", vifi);
    add("OKBtn", OKBtn);
    add("OKBtn2", OKBtn2);
    add("CancelBtn", CancelBtn);
    add("HelpBtn", HelpBtn);
    add("MessBtn", MessBtn);

    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    OKBtn2.OnClick = [this] { OKBtn2Click(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    MessBtn.OnClick = [this] { MessBtnClick(); };

    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    Memo1.setReadOnly(true);
    Edit1.setReadOnly(true);
    progress.setReadOnly(true);
    SG.setFixedCols(1);
    for (Control* hidden : std::initializer_list<Control*>{&vifi, &MessBtn, &OKBtn2}) {
        hidden->setVisible(false);
    }
}

void Tf_taban::FormShow() {
    const std::string& title = MessageTexts[332];
    // Keeps the title up to and including its first ':'. With no ':', find gives npos, npos + 1
    // wraps to 0, and none of the title is kept.
    setCaption(title.substr(0, title.find(':') + 1) + " " + MessageTexts[39] + run_.ProjectName +
               ")" + (run_.TaskCode == kCodingsMode ? MessageTexts[283] : MessageTexts[284]));
    // Help stays hidden until a frequency run begins.
    progress.setVisible(false);
    HelpBtn.setVisible(false);
    OKBtn.setCaption(CaptionTexts[14]);
    CancelBtn.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    FileListBox1.setMask(TableDefinition::kMask);
    FileListBox1.setDirectory(run_.CodDir);
    Memo1.add(MessageTexts[293]);
    p_edit.setVisible(true);
    SG.setVisible(false);
}

void Tf_taban::FileListBox1Click() {
    const int index = FileListBox1.ItemIndex();
    // A click with no item selected (index -1) leaves Edit1 as it was.
    if (index >= 0) {
        Edit1.setText(FileListBox1.item(index));
    }
}

void Tf_taban::CancelBtnClick() {
    Close();
}

void Tf_taban::HelpBtnClick() {
    dialogs_.message(HelpTexts[42]);
}

void Tf_taban::OKBtn2Click() {}

void Tf_taban::VirtFiles(const ParsedCodeFile& file) {
    // The speaker lines in speaker-list order; readCodeFiles passes them straight on to addFile.
    speakers_ = speakerLines(file);
    std::vector<std::string> lines;
    lines.reserve(speakers_.size());
    for (const int line : speakers_) {
        lines.emplace_back(file[line].text());
    }
    vifi.setItems(std::move(lines));
}

// The checks run in order: no definition files, no name or only the mask, file missing, and a
// parse problem. Each failed check shows its message and returns false, leaving table untouched.
bool Tf_taban::readDefinition(AnalysedTable& table) {
    if (FileListBox1.Count() == 0) {
        dialogs_.message(MessageTexts[285]);
        return false;
    }
    const std::string name = Edit1.Text();
    if (name == TableDefinition::kMask || name.empty()) {
        dialogs_.message(MessageTexts[286]);
        return false;
    }
    const std::string path = tableDefinitionPath(run_.CodDir, name);
    if (!files_.fileExists(path)) {
        dialogs_.message(MessageTexts[287] + name + MessageTexts[77]);
        return false;
    }
    ReadAnalysedTable read = readAnalysedTable(files_.readLines(path));
    if (!read.problem.empty()) {
        dialogs_.message(OwnTexts::kBadTableDefinition1 + name + OwnTexts::kTableNotAnalysed +
                         read.problem + OwnTexts::kTableNothingWritten);
        return false;
    }
    table = std::move(read.table);
    return true;
}

// An existing catalog with no entries is refused as well.
bool Tf_taban::readCatalog(std::vector<std::string>& entries) {
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.FileCatalogName);
    if (!files_.fileExists(catalog)) {
        dialogs_.message(MessageTexts[76] + run_.FileCatalogName + MessageTexts[77]);
        return false;
    }
    entries = FileCatalog::read(files_, catalog);
    if (entries.empty()) {
        dialogs_.message(OwnTexts::kTableNoDataFiles);
        return false;
    }
    return true;
}

void Tf_taban::OKBtnClick() {
    // From here on the window offers only Close, whatever happens next.
    OKBtn.setVisible(false);
    OKBtn2.setVisible(false);
    CancelBtn.setCaption(MessageTexts[275]);
    AnalysedTable table;
    std::vector<std::string> entries;
    // If either read fails, the choice panel stays shown with Close as the only way on; the
    // catalog is read only after the definition has been accepted.
    if (!readDefinition(table) || !readCatalog(entries)) {
        return;
    }
    p_edit.setVisible(false);
    progress.setVisible(true);
    const int mode = run_.TaskCode;
    if (mode == kFrequencyMode) {
        HelpBtn.setVisible(true);
    }
    progress.setLines(progressAtStart(table));
    Repaint();

    const std::vector<TableColumn> columns = tableColumns(table);
    // Only a codings run keeps the codings themselves; a count keeps just their numbers.
    TableAnalysisCells cells(table, columns, mode == kCodingsMode);
    // A shape that is not analysed has no cells: its code files are not read.
    if (!columns.empty()) {
        readCodeFiles(entries, cells);
    }
    // With no columns, the report or the count still runs, over cells to which no file was added.
    if (mode == kCodingsMode) {
        writeCodingsReport(table, columns, cells);
    } else {
        countFrequencies(table, columns, cells);
    }
}

void Tf_taban::readCodeFiles(const std::vector<std::string>& entries, TableAnalysisCells& cells) {
    // Each code file is read once for all cells; its text's room serves the next file.
    std::string text;
    ParsedCodeFile file;
    for (const auto& entry : entries) {
        const std::string path = codeFilePath(run_.CodDir, entry);
        if (!files_.readWholeTextIfFile(path, text)) {
            // Not there or no file: the read's own error, which names it, stops the run
            // before anything is written.
            text = files_.readWholeText(path);
        }
        file.parse(text);
        // Must come before addFile, because it sets speakers_ from this file.
        VirtFiles(file);
        cells.addFile(entry, file, speakers_);
        // Repainting after each file keeps the progress view current during a long run.
        Repaint();
    }
}

void Tf_taban::writeCodingsReport(const AnalysedTable& table,
                                  const std::vector<TableColumn>& columns,
                                  const TableAnalysisCells& cells) {
    // Saved a row at a time, so that a large report is never held whole.
    GrowingReport report(run_, files_, starter_);
    report.begin();
    // The header goes through run_.ReportLines and is saved before any section is appended.
    run_.ReportLines = tableReportHeader(table);
    report.save();
    const std::string columnRule = " " + std::string(kColumnRule, '=');
    const std::string rowRule(kRowRule, '-');
    ReportText section;
    section.drainTo([&report](std::string_view text) { report.append(text); });
    for (size_t c = 0; c < columns.size(); ++c) {
        section.clear();
        section.add({" ", columns[c].name, columnRule});
        for (int row = 0; row < table.rowCount(); ++row) {
            section.add({"\x7f--> ", table.definition.rows[static_cast<size_t>(row)], rowRule});
            cells.writeCodings(static_cast<int>(c), row, section);
            // Appended and cleared after every row, so the section holds only one cell's codings
            // at a time.
            report.append(section.text());
            section.clear();
            progress.setLines(progressAfterRow(table, columns[c], row));
        }
    }
    progress.setVisible(false);
    report.finish();
}

}  // namespace tirvo
