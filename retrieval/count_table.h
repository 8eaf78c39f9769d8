#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "retrieval/retrieval_modes.h"

namespace tirvo {

// The count table of the frequency retrieval: one row per data file, one column per catalog
// code (per speaker and code with the speaker option), each column headed by its code. A
// count goes into its code's column whatever the codes before it in its file, so that the
// minimization never reads one code's counts under another's name.
class CountTable {
public:
    explicit CountTable(const std::vector<CatalogCode>& codes) : codes_(codes) {}

    // A data file's row: its label and its counts; cells without a count stay empty.
    void addRow(std::string_view entry, const std::vector<FrequencyCount>& counts);

    // Columns and rows with the header column and row, as the grid shows them.
    int colCount() const { return static_cast<int>(headers_.size()) + 1; }
    int rowCount() const { return static_cast<int>(rows_.size()) + 1; }
    std::string cell(int col, int row) const;

    // One line a row, the header first: the cells joined by ";".
    std::vector<std::string> lines() const;

private:
    using Key = std::pair<std::string, int>;
    struct Row {
        std::string label;
        std::vector<std::string> cells;
    };

    const std::vector<CatalogCode>& codes_;
    std::map<Key, int> columns_;
    std::vector<std::string> headers_;
    std::vector<Row> rows_;
};

// A data file's row label: its catalog entry without the extension.
std::string countRowLabel(std::string_view entry);

}  // namespace tirvo
