#pragma once

#include <string>
#include <vector>

#include "tables/table_layout.h"

namespace tirvo {

// The counts of a table as the frequency grid shows them: column 0 the row codes (and the
// legend), one column per table column, the labels of the levels in the header rows above.
class FrequencyGrid {
public:
    // countLines: " " + the count of each cell, the rows of each table column in turn.
    FrequencyGrid(const AnalysedTable& table, const std::vector<std::string>& countLines);

    int colCount() const { return colCount_; }
    int rowCount() const { return static_cast<int>(cells_.size()); }
    int headerRows() const { return headerRows_; }
    const std::string& cell(int col, int row) const;

    // For a one-level table: the grid's header row and table rows as ";"-separated lines,
    // each cell trimmed.
    std::vector<std::string> tableLines() const;

private:
    void set(int col, int row, std::string text);

    int colCount_ = 0;
    int headerRows_ = 0;
    int tableRows_ = 0;
    std::vector<std::vector<std::string>> cells_;  // by row
};

// The result text of a one-level table: the report header, the grid's table lines and an
// empty line.
std::vector<std::string> resultTextLines(const std::vector<std::string>& header,
                                         const FrequencyGrid& grid);

// The data table the minimization reads: the grid's table lines from its header row on. It
// ends with the last table row, since the reader takes every further line for a case.
std::vector<std::string> dataTableLines(const FrequencyGrid& grid);

// From the definition's file name: the last three characters replaced by "txt", and the
// last four by "_DT.csv".
std::string resultTextName(const std::string& definitionName);
std::string dataTableName(const std::string& definitionName);

}  // namespace tirvo
