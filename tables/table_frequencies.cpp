// The frequency mode of the table analysis: the counts in the grid, and a one-level table
// saved as a result text and a data table.
#include "core/own_texts.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "tables/frequency_grid.h"
#include "tables/table_analysis_window.h"

namespace tirvo {

void Tf_taban::countFrequencies(const AnalysedTable& table, const std::vector<TableColumn>& columns,
                                const TableAnalysisCells& cells) {
    run_.ReportLines = tableReportHeader(table);
    const size_t headerLines = run_.ReportLines.size();
    for (size_t c = 0; c < columns.size(); ++c) {
        for (int row = 0; row < table.rowCount(); ++row) {
            // Appended rather than joined to a literal: GCC 12 sees a false overlap there.
            std::string count(" ");
            count += intToStr(cells.count(static_cast<int>(c), row));
            run_.ReportLines.push_back(std::move(count));
            progress.setLines(progressAfterRow(table, columns[c], row));
        }
    }
    switch (table.shape) {
        case TableShape::None:
            return;
        case TableShape::ThreeLevels:
            // The three-level grid is shown only; the report file stays as it was.
            showGrid(table, headerLines);
            return;
        case TableShape::TwoLevels:
        case TableShape::OneLevel:
            files_.writeLines(reportFilePath(run_), run_.ReportLines);
            showGrid(table, headerLines);
            progress.setVisible(false);
            break;
    }
    if (table.shape == TableShape::OneLevel) {
        saveTable(table, headerLines);
    }
}

void Tf_taban::showGrid(const AnalysedTable& table, size_t countsFrom) {
    // The counts follow the header, whatever its lines hold.
    const std::vector<std::string> counts(
        run_.ReportLines.begin() + static_cast<std::ptrdiff_t>(countsFrom), run_.ReportLines.end());
    const FrequencyGrid grid(table, counts);
    SG.setColCount(grid.colCount());
    SG.setRowCount(grid.rowCount());
    SG.setFixedRows(grid.headerRows());
    SG.setFixedCols(1);
    SG.beginUpdate();
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int col = 0; col < grid.colCount(); ++col) {
            SG.setCells(col, row, grid.cell(col, row));
        }
    }
    SG.endUpdate();
    SG.setVisible(true);
    SG.BringToFront();
    Repaint();
}

void Tf_taban::saveTable(const AnalysedTable& table, size_t headerLines) {
    answer_ = Answer::Closed;
    MessBtnClick();
    if (answer_ != Answer::Yes) {
        return;
    }
    const std::vector<std::string> header(
        run_.ReportLines.begin(),
        run_.ReportLines.begin() + static_cast<std::ptrdiff_t>(headerLines));
    const std::vector<std::string> counts(
        run_.ReportLines.begin() + static_cast<std::ptrdiff_t>(headerLines),
        run_.ReportLines.end());
    const FrequencyGrid grid(table, counts);
    // A ";" in a row code would move the counts of its line into other columns.
    const auto& rows = table.definition.rows;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (containsText(rows[row], ";")) {
            dialogs_.message(OwnTexts::kTableLine + intToStr(static_cast<long long>(row) + 2) +
                             OwnTexts::kTableTextBreaksLine1 + rows[row] +
                             OwnTexts::kTableTextBreaksLine2);
            return;
        }
    }
    const std::vector<std::string> result = resultTextLines(header, grid);
    const std::vector<std::string> dataTable = dataTableLines(grid);
    const std::string name = Edit1.Text();
    files_.writeLines(reportFilePath(run_), result);
    files_.writeLines(FileSystem::join(run_.ResDir, resultTextName(name)), result);
    run_.ReportLines = dataTable;
    files_.writeLines(FileSystem::join(run_.ResDir, dataTableName(name)), run_.ReportLines);
}

void Tf_taban::MessBtnClick() {
    answer_ = dialogs_.question(CaptionTexts[169]);
}

}  // namespace tirvo
