// The find and replace panel: looking for the codings of one code, and replacing it.
#include <algorithm>

#include "coding/coding_window.h"
#include "core/collation.h"
#include "core/names.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

// The list is emptied first so that a refill does not repeat codes.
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
    // The master file is read again each time the panel opens. FoundRow -1 makes the next search
    // start at row 1.
    MasterLines = files_.readLines(MasterFileName);
    fillHolmc();
    FoundRow = -1;
}

// Hiding RepBtn sets search-only mode: searchRefused, addHit, FRBtnClick and AllBtnClick all check
// RepBtn.visible() as the replace flag.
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
    // Sets TaskCode to 502, as AllBtnClick does again in replace mode; both fields and the hit
    // list start empty.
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
    // In search-only mode a pick replaces the code to find and restarts Next from the top. In
    // replace mode the find field is filled first, then the replace field, and later picks
    // overwrite the replacement.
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
    // Each Find or Next in replace mode resets ReplaceEverywhere, so the Replace that follows acts
    // on the found row only.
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
    // Row cells: column 1 is the start, 2 the end and 3 the code, all compared trimmed.
    return trim(CG.Cells(3, row)) == trim(LabFEdit.Text());
}

void Tfaudioan::addHit(int row) {
    // FoundRow is where Next resumes and the row that replaceAtFoundRow changes.
    FoundRow = row;
    ListBox4.add(CG.Cells(1, row) + "  " + CG.Cells(2, row) + "  " + CG.Cells(3, row));
    // Replace acts on the found row: what RepEdit shows must be that row, whether Find or
    // Next found it.
    if (RepBtn.visible()) {
        RepEdit.setText(CG.Cells(1, row) + CG.Cells(2, row) + "   " + CG.Cells(3, row));
        // Arming is what lets RepBtnClick act.
        setArmed(true);
    }
}

void Tfaudioan::setArmed(bool armed) {
    Armed = armed;
    // Green when a replace can act, white when not.
    RepBtn.setFontColor(armed ? kGreen : kWhite);
}

void Tfaudioan::FRBtnClick() {
    ListBox4.setVisible(true);
    if (searchRefused()) {
        return;
    }
    // Starts at row 1, since row 0 is the header, and stops at the first hit.
    for (int row = 1; row < CG.RowCount(); ++row) {
        if (hasSearchCode(row)) {
            addHit(row);
            return;
        }
    }
    // With no hit in replace mode, the field is emptied and replace disarmed, so no earlier row
    // can be replaced.
    if (RepBtn.visible()) {
        RepEdit.setText("");
        setArmed(false);
    }
}

void Tfaudioan::NextBtnClick() {
    if (searchRefused()) {
        return;
    }
    // Nothing wraps: after the last hit, Next leaves FoundRow, the hit list and RepEdit as they
    // are.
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

// Unlike Find and Next, this does not call searchRefused, so it needs no replacement and leaves
// ReplaceEverywhere unchanged.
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
    // Each matching row becomes one report line after the header lines.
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
    // Both codes are checked, then the replacement through codeProblem as a warning, and only then
    // the armed state.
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
    // loadCodeFile runs before either path changes CodeLines.
    loadCodeFile();
    if (ReplaceEverywhere) {
        replaceEverywhere();
    } else {
        replaceAtFoundRow();
    }
}

void Tfaudioan::replaceAtFoundRow() {
    // A found row no longer in the grid disarms replace and writes nothing.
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
            // Only the first line matching all three fields is rewritten; its start and end are
            // trimmed.
            line = makeCodeLine(trim(start), trim(end), replacement);
            break;
        }
    }
    sortLines(CodeLines);
    // Written in the encoding the code file was read in.
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    // The grid follows the file once it is written, whatever the rewrite below meets.
    fillCodeGrid();
    aktual_CS(false);
    aktual_SGME();
    // fillHolmc then lists whatever MasterLines holds after aktual_MC.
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
            // Keeps the line's first 2*kPositionWidth characters and puts the replacement after
            // them, so only the code changes.
            line = copyText(line, 1, 2 * kPositionWidth) + replacement;
        }
    }
    sortLines(CodeLines);
    files_.writeText(CodeFileName, {CodeLines, CodeFileEncoding});
    // The view only once the file holds it; a failed write leaves replace mode armed.
    RepBtn.setVisible(false);
    setArmed(false);
    CG.beginUpdate();
    // The grid is changed in place. hasSearchCode still compares against the old code in LabFEdit,
    // so exactly the replaced rows change.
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
    // Only hides the panel; the fields and FoundRow stay for the next time it opens.
    FRPanel.setVisible(false);
}

void Tfaudioan::ListBox4DblClick() {
    ListBox4.clear();
    ListBox4.setVisible(false);
}

void Tfaudioan::ListBox4MouseDown(MouseButton button) {
    // A right click prints the hit list.
    if (button == MouseButton::Right) {
        ReportWriter(run_, files_, starter_).printList(ListBox4.Items());
    }
}

}  // namespace tirvo
