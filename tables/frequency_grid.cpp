/*
 * Lays out a table's counts as a grid of text cells, stored by row. The grid has header rows with
 * the level labels, then one row per row code with its counts, and for one- and two-level tables a
 * legend below. The constructor sizes and fills every cell from the analysed table's shape and the
 * count lines. tableLines then joins the header and table rows into ";"-separated lines, which
 * resultTextLines and dataTableLines hand on, and the two name helpers derive the names of the
 * files they go to.
 */
#include "tables/frequency_grid.h"

#include "core/strings.h"

namespace tirvo {

namespace {

// The one-character label of a place within a level; level counts from 1 and place from 0.
std::string labelOf(int level, int place) {
    return std::string(
        1, TableDefinition::kLabels[static_cast<size_t>(level - 1)][static_cast<size_t>(place)]);
}

// The label as the header rows show it, behind one blank; the legend uses labelOf without the
// blank.
std::string shownLabel(int level, int place) {
    // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
    std::string label(" ");
    label += labelOf(level, place);
    return label;
}

}  // namespace

FrequencyGrid::FrequencyGrid(const AnalysedTable& table,
                             const std::vector<std::string>& countLines) {
    const int c1 = table.count(1);
    const int c2 = table.count(2);
    const int c3 = table.count(3);
    const int rows = table.rowCount();
    int legendRows = 0;
    // One column per combination of level codes, plus column 0 for the row codes: c1=2 and c2=3
    // give 7 columns for two levels. The legend rows include one empty row before the level codes,
    // and a three-level table reserves none.
    switch (table.shape) {
        case TableShape::ThreeLevels:
            colCount_ = c1 * c2 * c3 + 1;
            headerRows_ = 3;
            break;
        case TableShape::TwoLevels:
            colCount_ = c1 * c2 + 1;
            headerRows_ = 2;
            legendRows = 1 + c1 + c2;
            break;
        case TableShape::OneLevel:
            colCount_ = c1 + 1;
            headerRows_ = 1;
            legendRows = 1 + c1;
            break;
        case TableShape::None:
            // With no shape the grid stays empty, so colCount and rowCount are 0 and tableLines
            // gives no line.
            return;
    }
    tableRows_ = rows;
    cells_.assign(static_cast<size_t>(headerRows_ + rows + legendRows), {});
    for (auto& row : cells_) {
        row.assign(static_cast<size_t>(colCount_), {});
    }

    switch (table.shape) {
        case TableShape::ThreeLevels:
            // A level-1 label sits over the last column of its block: with c2=c3=2, at columns 4
            // and 8.
            for (int v = 1; v <= c1; ++v) {
                set(v * c2 * c3, 0, shownLabel(1, v - 1));
            }
            // Level-2 groups are counted across the whole table.
            for (int g = 1; g <= c1 * c2; ++g) {
                set(g * c3, 1, shownLabel(2, (g - 1) % c2));
            }
            // Level 3 repeats across every column: with c3=2, column 5 takes place (5-1)%2=0.
            for (int col = 1; col < colCount_; ++col) {
                set(col, 2, shownLabel(3, (col - 1) % c3));
            }
            break;
        case TableShape::TwoLevels:
            // Each level-1 label goes over its block's last column and its level-2 labels over
            // each column of the block: with c2=3, v=2 labels columns 4 to 6 and puts the level-1
            // label at 6.
            for (int v = 1; v <= c1; ++v) {
                set(v * c2, 0, shownLabel(1, v - 1));
                for (int i = 1; i <= c2; ++i) {
                    set((v - 1) * c2 + i, 1, shownLabel(2, i - 1));
                }
            }
            break;
        case TableShape::OneLevel:
            for (int v = 1; v <= c1; ++v) {
                set(v, 0, shownLabel(1, v - 1));
            }
            break;
        case TableShape::None:
            break;
    }

    const auto& codes = table.definition.rows;
    for (int row = 0; row < rows; ++row) {
        set(0, headerRows_ + row, codes[static_cast<size_t>(row)]);
    }
    // Count lines fill the grid column by column: with 3 rows, line k=4 goes to column 2, second
    // table row. Fewer lines leave the remaining cells empty, and extra lines are ignored.
    const int cells = (colCount_ - 1) * rows;
    for (int k = 0; k < cells && k < static_cast<int>(countLines.size()); ++k) {
        set(k / rows + 1, headerRows_ + k % rows, countLines[static_cast<size_t>(k)]);
    }

    // The legend, after one empty row: the codes of level 1, then of level 2, by label.
    int legend = headerRows_ + rows + 1;
    // A three-level table has legendRows 0, so this loop does not run for it.
    for (int level = 1; level <= 2 && legendRows > 0; ++level) {
        const auto& levelCodes = table.definition.columns[static_cast<size_t>(level - 1)];
        for (size_t place = 0; place < levelCodes.size(); ++place) {
            set(0, legend++, labelOf(level, static_cast<int>(place)) + ": " + levelCodes[place]);
        }
    }
}

void FrequencyGrid::set(int col, int row, std::string text) {
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(text);
}

// Bounds-checked with at, unlike set: a column or row outside the grid throws std::out_of_range.
const std::string& FrequencyGrid::cell(int col, int row) const {
    return cells_.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

std::vector<std::string> FrequencyGrid::tableLines() const {
    std::vector<std::string> lines;
    // The legend rows below the table are left out.
    for (int row = 0; row < headerRows_ + tableRows_; ++row) {
        std::string line;
        for (int col = 0; col < colCount_; ++col) {
            if (col > 0) {
                line += ';';
            }
            line += trim(cell(col, row));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> resultTextLines(const std::vector<std::string>& header,
                                         const FrequencyGrid& grid) {
    std::vector<std::string> lines = header;
    for (auto& line : grid.tableLines()) {
        lines.push_back(std::move(line));
    }
    lines.emplace_back();
    return lines;
}

std::vector<std::string> dataTableLines(const FrequencyGrid& grid) {
    return grid.tableLines();
}

std::string resultTextName(const std::string& definitionName) {
    // Keeps size − 3 characters from the first, so "T1.def" becomes "T1." + "txt"; dataTableName
    // keeps size − 4 and adds "_DT.csv".
    return copyText(definitionName, 1, static_cast<int>(definitionName.size()) - 3) + "txt";
}

std::string dataTableName(const std::string& definitionName) {
    return copyText(definitionName, 1, static_cast<int>(definitionName.size()) - 4) + "_DT.csv";
}

}  // namespace tirvo
