/*
 * Fills and edits the construction grid and checks it before a run. Clicks on the code list and on
 * the operator buttons fill the first empty code or operator cell among rows 1 to kRows. A press
 * and a release on two different rows exchange those rows' operator and code, and a double click
 * empties the cell of the last press. Row 1 gets kAnd after each release within the cells.
 * einfuegen runs its checks in a fixed order, stops at the first refusal with ConstructionError at
 * 1, and otherwise copies the rows it takes into RowOperator and RowCode.
 */
#include <algorithm>
#include <vector>

#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_patterns.h"
#include "linkages/licon_window.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

// A cell of blanks only counts as empty, so it is filled by the next code or operator.
bool isEmptyCell(const std::string& cell) {
    return trim(cell).empty();
}

// The comparison is exact and untrimmed: a cell with extra blanks around an operator's text is
// refused as an unknown operator.
bool isOperator(const std::string& cell) {
    using namespace LinkageOperator;
    return cell == kAnd || cell == kOr || cell == kNot;
}

}  // namespace

void Tf_licon::SrcListClick() {
    const int selected = SrcList.ItemIndex();
    if (selected < 0) {
        return;
    }
    // Rows are filled from the top; when all kRows code cells hold text, the click is dropped
    // without a message.
    for (int row = 1; row <= kRows; ++row) {
        if (isEmptyCell(SG.Cells(kCodeCol, row))) {
            SG.setCells(kCodeCol, row, SrcList.item(selected));
            return;
        }
    }
}

void Tf_licon::putOperator(const std::string& op) {
    for (int row = 1; row <= kRows; ++row) {
        if (isEmptyCell(SG.Cells(kOperatorCol, row))) {
            SG.setCells(kOperatorCol, row, op);
            return;
        }
    }
}

void Tf_licon::A_btnClick() {
    putOperator(LinkageOperator::kAnd);
}

void Tf_licon::O_BtnClick() {
    putOperator(LinkageOperator::kOr);
}

void Tf_licon::N_btnClick() {
    putOperator(LinkageOperator::kNot);
}

void Tf_licon::setRow1Operator() {
    SG.setCells(kOperatorCol, 1, LinkageOperator::kAnd);
}

void Tf_licon::SGMouseDown(MouseButton) {
    PressedCol = SG.mouseCol();
    PressedRow = SG.mouseRow();
    // The header press is remembered so that the matching release is swallowed; the Pressed texts
    // keep their earlier values.
    if (PressedRow == 0) {
        HeaderPressed = true;
        return;
    }
    // Outside the cells: the release that follows exchanges nothing.
    if (PressedRow < 0) {
        return;
    }
    PressedOperator = SG.Cells(kOperatorCol, PressedRow);
    PressedCode = SG.Cells(kCodeCol, PressedRow);
}

void Tf_licon::SGMouseUp(MouseButton) {
    if (HeaderPressed) {
        HeaderPressed = false;
        return;
    }
    ReleasedRow = SG.mouseRow();
    // A press outside the cells leaves PressedRow at -1, so nothing is exchanged and row 1's
    // operator is left as it is.
    if (ReleasedRow <= 0 || PressedRow <= 0) {
        return;
    }
    ReleasedOperator = SG.Cells(kOperatorCol, ReleasedRow);
    ReleasedCode = SG.Cells(kCodeCol, ReleasedRow);
    // Example: a press on row 3 and a release on row 1 move row 3's operator and code to row 1,
    // and row 1's to row 3.
    if (ReleasedRow != PressedRow) {
        SG.beginUpdate();
        SG.setCells(kOperatorCol, ReleasedRow, PressedOperator);
        SG.setCells(kCodeCol, ReleasedRow, PressedCode);
        SG.setCells(kOperatorCol, PressedRow, ReleasedOperator);
        SG.setCells(kCodeCol, PressedRow, ReleasedCode);
        SG.endUpdate();
    }
    // This also runs on a plain click, so whatever sits in row 1 gets kAnd, including an operator
    // that was just moved there.
    setRow1Operator();
}

void Tf_licon::SGDblClick() {
    // Only the construction rows: the header keeps its texts.
    if (PressedRow < 1 || PressedCol < 0) {
        return;
    }
    if (!SG.Cells(PressedCol, PressedRow).empty()) {
        SG.setCells(PressedCol, PressedRow, "");
    }
}

// The result is always true and is ignored here; callers test ConstructionError instead. An empty
// message refuses silently, either where no text is given or where messages were already shown.
bool Tf_licon::refused(const std::string& message) {
    if (!message.empty()) {
        dialogs_.message(message);
    }
    ConstructionError = 1;
    return true;
}

void Tf_licon::einfuegen() {
    // Reset first, so after any refusal FilledRows is 0 while the row arrays keep their earlier
    // contents.
    FilledRows = 0;
    if (isEmptyCell(SG.Cells(kCodeCol, 1))) {
        refused("");
        return;
    }
    // Row 1 is taken with the operator it held; the grid shows " AND" from here on.
    const std::string firstOperator = SG.Cells(kOperatorCol, 1);
    setRow1Operator();
    if (isEmptyCell(SG.Cells(kOperatorCol, 2)) || isEmptyCell(SG.Cells(kCodeCol, 2))) {
        refused(MessageTexts[136]);
        return;
    }
    // The checks look at the rows the run takes: every row with an operator, gaps closed.
    std::vector<int> used;
    // After setRow1Operator, row 1 is always in used; gaps are skipped, so rows 1, 2 and 4 give
    // used = {1, 2, 4}.
    for (int row = 1; row <= kRows; ++row) {
        if (!isEmptyCell(SG.Cells(kOperatorCol, row))) {
            used.push_back(row);
        }
    }
    for (const int row : used) {
        const std::string& op = SG.Cells(kOperatorCol, row);
        if (!isOperator(op)) {
            // The message names the grid row, not the position in used: the third entry of {1, 2,
            // 4} is reported as row 4.
            refused(OwnTexts::kLinkageRow + intToStr(row) + OwnTexts::kLinkageUnknownOperator1 +
                    op + OwnTexts::kLinkageUnknownOperator2);
            return;
        }
        if (isEmptyCell(SG.Cells(kCodeCol, row))) {
            refused(OwnTexts::kLinkageRow + intToStr(row) + OwnTexts::kLinkageOperatorWithoutCode);
            return;
        }
    }
    // A code without an operator would be left out of the run without a word.
    bool codeWithoutOperator = false;
    // Each such row gets its own message before the single refusal. Row 1 is skipped because it
    // always holds an operator at this point.
    for (int row = 2; row <= kRows; ++row) {
        if (!isEmptyCell(SG.Cells(kCodeCol, row)) && isEmptyCell(SG.Cells(kOperatorCol, row))) {
            dialogs_.message(MessageTexts[137] + "\r" + SG.Cells(kCodeCol, row));
            codeWithoutOperator = true;
        }
    }
    if (codeWithoutOperator) {
        refused("");
        return;
    }
    bool conceptual = false;
    for (const int row : used) {
        conceptual = conceptual || !startsWith(SG.Cells(kCodeCol, row), "/");
    }
    if (!conceptual) {
        refused(MessageTexts[143]);
        return;
    }
    for (const int row : used) {
        if (isProfileCode(SG.Cells(kCodeCol, row))) {
            refused(MessageTexts[127]);
            return;
        }
    }
    // Four or five rows run only in the patterns their searches define.
    std::vector<std::string> operators;
    for (const int row : used) {
        operators.push_back(row == 1 ? LinkageOperator::kAnd : SG.Cells(kOperatorCol, row));
    }
    // More than two NOTs have a message of their own, which the run gives.
    const auto nots = std::count(operators.begin(), operators.end(), LinkageOperator::kNot);
    // Three rows or fewer need no pattern. For four rows of kAnd, kOr, kNot, kAnd with no pattern,
    // named holds the trimmed texts of rows 2 to 4 joined by single spaces, and the count is 4.
    if (used.size() >= 4 && nots <= 2 && linkagePattern(operators) == nullptr) {
        std::string named;
        for (size_t row = 1; row < operators.size(); ++row) {
            if (row > 1) {
                named += ' ';
            }
            named += trim(operators[row]);
        }
        refused(OwnTexts::kLinkageUndefinedPattern1 +
                intToStr(static_cast<long long>(used.size())) +
                OwnTexts::kLinkageUndefinedPattern2 + named + OwnTexts::kLinkageUndefinedPattern3);
        return;
    }
    ConstructionError = 0;
    for (const int row : used) {
        // Row 1 is stored with firstOperator, the text it held before setRow1Operator, and
        // FilledRows ends equal to used.size().
        RowOperator[static_cast<size_t>(FilledRows)] =
            row == 1 ? firstOperator : SG.Cells(kOperatorCol, row);
        RowCode[static_cast<size_t>(FilledRows)] = SG.Cells(kCodeCol, row);
        ++FilledRows;
    }
}

}  // namespace tirvo
