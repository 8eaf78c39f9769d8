/*
 * Converts a data table ("*_DT.csv" in the results folder) into a truth table in this window and
 * saves the result as "_TT.csv" in the same folder. FormShow shows only the file list. A click on
 * a file validates the table, shows its numbers in the grid and shows the cut-off panel. OKBtn2
 * converts the table with the chosen cut-off's critical value and writes the letters over the
 * numbers. OKBtn3 opens the name panel, and b_savo writes the grid's letters to disk and opens the
 * file in an editor. loaded_ stops any second table from being loaded, and converted_, set only by
 * a conversion that ran to its end, gates OKBtn3 and saving.
 */
#include "minimization/conversion_window.h"

#include <initializer_list>

#include "core/names.h"
#include "core/own_texts.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "minimization/truth_table.h"
#include "minimization/truth_table_conversion.h"

namespace tirvo {

// Each control is registered under its name with its parent panel. FileListBox1 is built over the
// same FileSystem that the window reads tables through.
Tf_impltr::Tf_impltr(RunState& run, Dialogs& dialogs, const FileSystem& files,
                     ProcessStarter& starter)
    : FileListBox1(files), run_(run), dialogs_(dialogs), files_(files), starter_(starter) {
    add("p_select", p_select);
    addAll(p_select, {{"Label2", &Label2}, {"FileListBox1", &FileListBox1}, {"Edit2", &Edit2}});
    add("SG", SG);
    add("l_row", l_row);
    add("l_col", l_col);
    add("p_cutoff", p_cutoff);
    add("Spcutoff", Spcutoff, &p_cutoff);
    add("OKBtn2", OKBtn2);
    add("OKBtn3", OKBtn3);
    add("HelpBtn", HelpBtn);
    add("CancelBtn", CancelBtn);
    add("p_name", p_name);
    addAll(p_name,
           {{"Label1", &Label1}, {"e_name", &e_name}, {"b_savo", &b_savo}, {"b_savc", &b_savc}});

    // Edit2 only keeps the loaded table's file name and is never shown.
    Edit2.setVisible(false);
    SG.setFixedCols(1);
    SG.setFixedRows(1);
    // The grid is read-only, so the save writes exactly the letters that the conversion put there.
    SG.setEditing(false);
    Spcutoff.setMinValue(kCutoffMin);
    Spcutoff.setMaxValue(kCutoffMax);
    Spcutoff.setIncrement(kCutoffStep);
    e_name.setMaxLength(kNameLength);
    CancelBtn.setCancel(true);
    // Enter in the name field saves under the name; the button shows only with its panel.
    b_savo.setDefault(true);

    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    OKBtn2.OnClick = [this] { OKBtn2Click(); };
    OKBtn3.OnClick = [this] { OKBtn3Click(); };
    b_savo.OnClick = [this] { b_savoClick(); };
    b_savc.OnClick = [this] { b_savcClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
}

// Each show resets the cut-off to its default and hides every step's controls except the table
// selection.
void Tf_impltr::FormShow() {
    setCaption(CaptionTexts[76] + MessageTexts[39] + run_.ProjectName + ")");
    Spcutoff.setValue(kCutoffDefault);
    p_cutoff.setCaption(MessageTexts[125] + Spcutoff.Text() + "%)");
    Label1.setCaption(CaptionTexts[196]);
    Label2.setCaption(MessageTexts[10]);
    l_col.setCaption(CaptionTexts[137]);
    l_row.setCaption(CaptionTexts[197]);
    OKBtn3.setCaption(CaptionTexts[14]);
    OKBtn2.setCaption(CaptionTexts[136]);
    CancelBtn.setCaption(CaptionTexts[13]);
    b_savc.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    b_savo.setCaption(CaptionTexts[22]);
    for (Control* hidden :
         std::initializer_list<Control*>{&OKBtn2, &OKBtn3, &p_name, &p_cutoff, &HelpBtn}) {
        hidden->setVisible(false);
    }
    p_select.setVisible(true);
    FileListBox1.setMask("*_DT.csv");
    FileListBox1.setDirectory(run_.ResDir);
}

void Tf_impltr::FileListBox1Click() {
    const int index = FileListBox1.ItemIndex();
    // A table cannot be swapped once loaded, and an index below zero means nothing is selected.
    if (loaded_ || index < 0) {
        return;
    }
    const std::string name = FileListBox1.item(index);
    TableCells table = readDataTable(files_, FileSystem::join(run_.ResDir, name));
    const int m = table.conditionCount();
    const int n = table.caseCount();
    // Each condition needs a letter for its column heading, so a table with more conditions than
    // ConditionLetters is refused before anything is kept.
    if (m > static_cast<int>(ConditionLetters.size())) {
        dialogs_.message(OwnTexts::kDataTable1 + name + OwnTexts::kTableHas + intToStr(m) +
                         OwnTexts::kConversionTooManyConditions2);
        return;
    }
    if (m == 0 || n == 0) {
        dialogs_.message(OwnTexts::kDataTable1 + name +
                         (m == 0 ? OwnTexts::kConversionNoCondition : OwnTexts::kConversionNoCase));
        return;
    }
    // The proposed save name is the file name up to its first '.'. For "votes_DT.csv" it is
    // "votes_DT", which the save later turns into "votes_DT_TT.csv".
    Edit2.setText(name);
    e_name.setText(textBefore(name, '.'));
    // table_ takes the table only after every check has passed, so while loaded_ is set it holds a
    // non-empty table whose conditions all have letters.
    table_ = std::move(table);
    loaded_ = true;

    SG.beginUpdate();
    // Column k+1 is condition k and row i+1 is case i. A table of 3 conditions and 5 cases gives a
    // 4 by 6 grid with the letters and case numbers in the fixed row and column.
    SG.setColCount(m + 1);
    SG.setRowCount(n + 1);
    for (int k = 0; k < m; ++k) {
        SG.setCells(k + 1, 0, std::string(1, ConditionLetters[static_cast<size_t>(k)]));
    }
    for (int i = 0; i < n; ++i) {
        SG.setCells(0, i + 1, intToStr(i + 1));
        for (int k = 0; k < m; ++k) {
            SG.setCells(k + 1, i + 1, table_.cell(i, k));
        }
    }
    SG.endUpdate();
    SG.Repaint();
    p_select.setVisible(false);
    p_cutoff.setVisible(true);
    OKBtn2.setVisible(true);
    HelpBtn.setVisible(true);
}

void Tf_impltr::OKBtn2Click() {
    // An empty spin field does nothing, while text that is no number, or a percentage CutoffZ has
    // no value for, gets a message.
    if (Spcutoff.Text().empty()) {
        return;
    }
    const std::optional<int> percent = tryToInt(Spcutoff.Text());
    const std::optional<double> criticalZ = percent ? CutoffZ(*percent) : std::nullopt;
    if (!criticalZ) {
        dialogs_.message(OwnTexts::kCutoffNotOffered);
        return;
    }
    // OKBtn3 is shown even when the conversion stops early; its handler checks converted_ itself.
    OKBtn2.setVisible(false);
    OKBtn3.setVisible(true);
    const TruthTableConversion conversion = convertToTruthTable(table_, *criticalZ);
    SG.beginUpdate();
    // conversion.letters[k] holds one character per case for condition k. Only the cells it
    // reaches are overwritten, so after an early stop the other cells still show their numbers.
    for (size_t k = 0; k < conversion.letters.size(); ++k) {
        const std::string& letters = conversion.letters[k];
        for (size_t i = 0; i < letters.size(); ++i) {
            SG.setCells(static_cast<int>(k) + 1, static_cast<int>(i) + 1,
                        std::string(1, letters[i]));
        }
    }
    SG.endUpdate();
    // Only a full conversion marks the table converted; both stops leave converted_ unchanged and
    // only explain why.
    switch (conversion.stop) {
        case ConversionStop::None:
            converted_ = true;
            HelpBtn.setVisible(false);
            return;
        case ConversionStop::NoVariation:
            dialogs_.message(MessageTexts[126]);
            return;
        case ConversionStop::NotAWholeNumber: {
            // The message names the case as a 1-based number and the condition by its letter, then
            // says the cell is empty or quotes its text.
            const std::string& cell = table_.cell(conversion.stopCase, conversion.stopCondition);
            const std::string where =
                OwnTexts::kTableCell1 + intToStr(conversion.stopCase + 1) + OwnTexts::kTableCell2 +
                ConditionLetters[static_cast<size_t>(conversion.stopCondition)];
            dialogs_.message(where +
                             (cell.empty() ? OwnTexts::kTableCellEmpty
                                           : OwnTexts::kTableCellQuote + shownInMessage(cell) +
                                                 OwnTexts::kTableCellNoNumber) +
                             OwnTexts::kConversionNotANumber);
            return;
        }
    }
}

void Tf_impltr::OKBtn3Click() {
    // The name panel opens only after a full conversion.
    if (!converted_) {
        dialogs_.message(OwnTexts::kConversionIncomplete);
        return;
    }
    p_name.setVisible(true);
    e_name.SetFocus();
}

void Tf_impltr::b_savoClick() {
    // An empty name is ignored without a message.
    if (e_name.Text().empty()) {
        return;
    }
    if (!converted_) {
        dialogs_.message(OwnTexts::kConversionIncomplete);
        return;
    }
    // A separator would put the table outside the results folder.
    if (const std::string problem = typedNameProblem(e_name.Text()); !problem.empty()) {
        dialogs_.message(problem);
        e_name.SetFocus();
        return;
    }
    // Anything from the first '.' of the trimmed name onward is dropped before "_TT.csv" is added.
    const std::string fileName = textBefore(trim(e_name.Text()), '.') + "_TT.csv";
    const std::string path = FileSystem::join(run_.ResDir, fileName);
    if (files_.fileExists(path)) {
        // Answering No empties the name and puts focus back in the field; any answer other than
        // Yes leaves the file untouched.
        const Answer answer =
            dialogs_.question(MessageTexts[95] + "\r" + fileName + "\r" + MessageTexts[96]);
        if (answer == Answer::No) {
            e_name.setText("");
            e_name.SetFocus();
        }
        // Closed without an answer leaves the table on the disk as it is.
        if (answer != Answer::Yes) {
            return;
        }
    }
    // The rows are built from the grid rather than table_, because the grid holds the converted
    // letters. Each cell is trimmed.
    const int m = table_.conditionCount();
    const int n = table_.caseCount();
    std::vector<std::string> labels;
    for (int k = 0; k < m; ++k) {
        labels.emplace_back(1, ConditionLetters[static_cast<size_t>(k)]);
    }
    std::vector<std::string> cases;
    std::vector<std::vector<std::string>> cells;
    for (int i = 0; i < n; ++i) {
        cases.push_back(intToStr(i + 1));
        std::vector<std::string> row;
        for (int k = 0; k < m; ++k) {
            row.push_back(trim(SG.Cells(k + 1, i + 1)));
        }
        cells.push_back(std::move(row));
    }
    WriteTableFile(files_, path, "", labels, cases, cells);
    dialogs_.message(MessageTexts[97] + path + MessageTexts[98]);
    // The window closes with Ok only after the file is written and opened in the editor.
    ReportWriter(run_, files_, starter_).startEditor(path);
    setModalResult(ModalResult::Ok);
}

void Tf_impltr::b_savcClick() {
    // Hiding the name panel keeps the conversion, so OKBtn3 can reopen it.
    p_name.setVisible(false);
}

void Tf_impltr::HelpBtnClick() {
    dialogs_.message(HelpTexts[29]);
}

void Tf_impltr::CancelBtnClick() {
    Close();
}

}  // namespace tirvo
