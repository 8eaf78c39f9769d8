// The coding panel and the code grid: saving codings, and the question that deletes one.
#include "coding/coding_window.h"
#include "core/collation.h"
#include "core/encoding.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

void Tfaudioan::CodeBtnClick() {
    // A recording played to its end stands paused at its end.
    const PlayerState state = player_->state();
    if (state != PlayerState::Paused && state != PlayerState::Ended) {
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

}  // namespace tirvo
