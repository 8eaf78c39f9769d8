#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/table_definition.h"

namespace tirvo {

// The shapes a table definition can take; only the first three are analysed.
enum class TableShape { ThreeLevels, TwoLevels, OneLevel, None };

// A table definition as the analysis reads it: the counts of the three levels also as the
// file holds them, since the report shows them so.
struct AnalysedTable {
    TableDefinition definition;
    std::array<std::string, TableDefinition::kLevels> countLines;
    TableShape shape = TableShape::None;

    int count(int level) const {
        return static_cast<int>(definition.columns[static_cast<size_t>(level - 1)].size());
    }
    int rowCount() const { return static_cast<int>(definition.rows.size()); }
};

struct ReadAnalysedTable {
    AnalysedTable table;
    // Why the lines hold no table to analyse; empty when they do.
    std::string problem;
};
// Lines after the codes the counts announce are not read. A definition without a level-1
// column or without a row is refused: it names codes that do not exist and has no cells.
ReadAnalysedTable readAnalysedTable(const std::vector<std::string>& lines);

TableShape shapeOf(const TableDefinition& definition);

// One combination of column codes, at most one per level.
struct TableColumn {
    std::vector<std::string> codes;  // level 1 first
    std::string name;                // "Column " + the codes joined by " with "
    // The level-1 code is a speaker code: the column takes the row codes' lines inside the
    // speaker's segments only.
    bool speaker = false;
    // The place of each code on its level, counted from 0.
    std::vector<int> places;
};
// In nested order, level 1 outermost, each level in the order of its codes; none for a
// shape that is not analysed.
std::vector<TableColumn> tableColumns(const AnalysedTable& table);

// The report's opening lines, the last of them one blank.
std::vector<std::string> tableReportHeader(const AnalysedTable& table);

// The progress box before the first cell, and after the row of a column is done (both
// counted from 0).
std::vector<std::string> progressAtStart(const AnalysedTable& table);
std::vector<std::string> progressAfterRow(const AnalysedTable& table, const TableColumn& column,
                                          int row);

}  // namespace tirvo
