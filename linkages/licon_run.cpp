/*
 * Runs the constructed linkage over the project's code files when GO is pressed. b_GOClick first
 * lets einfuegen check the grid, then checks the distance, the optional sequence code and the NOT
 * count. It then compacts the grid with compactRows and builds a ConstructedLinkage from
 * RowOperator and RowCode. The report is written through GrowingReport, and sequence codes are
 * written back only after a Yes in MessBtn3Click.
 */
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/report.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/codes_as_utf8.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_run.h"
#include "linkages/constructed_linkage_write_back.h"
#include "linkages/licon_window.h"
#include "linkages/linkage_run_checks.h"
#include "linkages/sequence_codes.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

namespace {

// An empty text passes as well; b_GOClick tests for an empty edit first.
bool onlyDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void Tf_licon::MessBtn3Click() {
    if (dialogs_.question(MessageTexts[387]) == Answer::Yes) {
        AddSeqCodes = true;
        // Trimmed here, whereas sequenceCodeProblem was given the untrimmed text.
        SequenceCode = trim(Edit3.Text());
        SeqCodeCount = 0;
    }
}

int Tf_licon::compactRows() {
    int count = 0;
    std::array<LinkageDefinition::Row, kRows> rows{};
    // A row counts by its operator alone; a code in a row without an operator is dropped.
    for (int row = 1; row <= kRows; ++row) {
        if (!trim(SG.Cells(kOperatorCol, row)).empty()) {
            rows[static_cast<size_t>(count++)] = {SG.Cells(kOperatorCol, row),
                                                  SG.Cells(kCodeCol, row)};
        }
    }
    // With fewer than two rows, neither the grid nor RowOperator and RowCode are touched.
    if (count < 2) {
        return count;
    }
    // The rows past the last one taken are emptied, so that a second run takes the same rows.
    SG.beginUpdate();
    // Example: operators in rows 1, 3 and 5 move to rows 1 to 3, and rows 4 and 5 get the empty
    // cells of the value-initialised array.
    for (int row = 1; row <= kRows; ++row) {
        const auto& cells = rows[static_cast<size_t>(row - 1)];
        SG.setCells(kOperatorCol, row, cells.op);
        SG.setCells(kCodeCol, row, cells.code);
        if (row <= count) {
            // Row 1 holds kAnd at this point, so this overwrites the row-1 operator einfuegen
            // stored, and the linkage always starts with kAnd.
            RowOperator[static_cast<size_t>(row - 1)] = cells.op;
            RowCode[static_cast<size_t>(row - 1)] = cells.code;
        }
    }
    SG.endUpdate();
    return count;
}

void Tf_licon::b_GOClick() {
    ConstructionError = 0;
    einfuegen();
    if (ConstructionError == 1) {
        return;
    }
    // An empty distance ends the press silently once the grid checks have passed.
    if (Edit1.Text().empty()) {
        return;
    }
    if (!onlyDigits(Edit1.Text())) {
        dialogs_.message(MessageTexts[382]);
        Edit1.setText("");
        return;
    }
    // These are cleared on every press, so a sequence code only applies to the run in which the
    // question was answered Yes.
    AddSeqCodes = false;
    SequenceCode.clear();
    if (!Edit3.Text().empty()) {
        // Refused before the question: a code that no code file or master line could hold.
        const std::string problem = sequenceCodeProblem(Edit3.Text());
        if (!problem.empty()) {
            dialogs_.message(problem);
            return;
        }
        MessBtn3Click();
    }
    LinkageDistance = toInt(Edit1.Text());
    int nots = 0;
    for (int row = 1; row <= kRows; ++row) {
        nots += SG.Cells(kOperatorCol, row) == LinkageOperator::kNot ? 1 : 0;
    }
    if (nots > 2) {
        dialogs_.message(MessageTexts[419]);
        return;
    }
    PB1.setVisible(true);
    setRow1Operator();
    const int rows = compactRows();
    if (rows < 2) {
        dialogs_.message(MessageTexts[136]);
        return;
    }
    ConstructedLinkage linkage;
    // Only the first rows entries are copied; entries past them may still hold texts from an
    // earlier run.
    linkage.operators.assign(RowOperator.begin(), RowOperator.begin() + rows);
    linkage.codes.assign(RowCode.begin(), RowCode.begin() + rows);
    for (auto& code : linkage.codes) {
        code = codeAsUtf8(code);
    }
    linkage.distance = LinkageDistance;
    linkage.sequenceCode = SequenceCode;

    const std::vector<std::string> header = constructedLinkageHeader(run_.FileCatalogName, linkage);
    const std::vector<std::string> entries =
        readRunCatalog(files_, run_.CodDir, run_.FileCatalogName);
    const auto missing = missingCodeFiles(files_, run_.CodDir, entries);
    // If any code file is missing, nothing is run and the window closes with Ok.
    if (!missing.empty()) {
        tellMissingCodeFiles(dialogs_, missing);
        setModalResult(ModalResult::Ok);
        return;
    }
    // The report grows beside the report file, one code file's part at a time, every line
    // through ToUtf8, and takes its place once the run is through.
    GrowingReport report(run_, files_, starter_);
    report.beginAside();
    std::string converted;
    // converted is one buffer reused by every call, and each call appends the converted text to
    // the report.
    const auto write = [&report, &converted](std::string_view text) {
        report.append(linesThroughToUtf8(text, converted));
    };
    ReportText heading;
    for (const auto& line : header) {
        heading.add(line);
    }
    write(heading.text());
    const int count = static_cast<int>(entries.size());
    ConstructedLinkageRun found = runConstructedLinkage(
        files_, run_.CodDir, entries, linkage, write, AddSeqCodes, [this, count](int file) {
            PB1.setPosition(progressPercent(file, count));
            PB1.Repaint();
        });
    // Sequence lines exist only when AddSeqCodes was passed as true; SeqCodeCount keeps what the
    // write-back returns.
    if (AddSeqCodes && !found.sequenceLines.empty()) {
        SeqCodeCount = writeConstructedSequenceCodes(
            files_, std::move(found.sequenceLines), run_.CodDir, entries,
            masterCodeFilePath(run_.CodDir, run_.ProjectName), SequenceCode);
    }
    PB1.setVisible(false);
    report.finish();
}

}  // namespace tirvo
