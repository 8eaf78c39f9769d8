/*
 * Builds the frequency count table row by row. addRow gives each new (speaker, code) key the next
 * free column, and its header in the same step, so columns keep the order in which keys first came
 * across all rows. cell maps grid coordinates, with row and column 0 holding the headers and
 * labels, and lines joins each grid row with ";". The table keeps a reference to the catalog codes
 * given to it, which must outlive it.
 */
#include "retrieval/count_table.h"

namespace tirvo {

std::string countRowLabel(std::string_view entry) {
    const size_t dot = entry.rfind('.');
    const size_t folder = entry.find_last_of("/\\");
    // A dot before the last separator belongs to a folder, so "v1.0/clip" stays whole, while
    // "a.b.mp3" becomes "a.b".
    if (dot == std::string_view::npos || (folder != std::string_view::npos && dot < folder)) {
        return std::string(entry);
    }
    return std::string(entry.substr(0, dot));
}

void CountTable::addRow(std::string_view entry, const std::vector<FrequencyCount>& counts) {
    Row row{countRowLabel(entry), {}};
    for (const auto& count : counts) {
        const Key key{count.speaker, count.codeIndex};
        // The new column's number is headers_.size(), pushed just below, so headers_[n] always
        // heads column n.
        const auto [at, added] = columns_.try_emplace(key, static_cast<int>(headers_.size()));
        if (added) {
            headers_.push_back(codes_[static_cast<size_t>(count.codeIndex)].trimmed);
        }
        const auto column = static_cast<size_t>(at->second);
        // A row added before a later key was seen stays shorter; if its keys were X and Y (columns
        // 0, 1) and a later row has only Y, that row gets cells of size 2 with cell 0 empty.
        if (row.cells.size() <= column) {
            row.cells.resize(column + 1);
        }
        row.cells[column] = count.cell;
    }
    rows_.push_back(std::move(row));
}

std::string CountTable::cell(int col, int row) const {
    if (row == 0) {
        return col == 0 ? std::string() : headers_[static_cast<size_t>(col - 1)];
    }
    const Row& data = rows_[static_cast<size_t>(row - 1)];
    if (col == 0) {
        return data.label;
    }
    // Data columns sit one right of the label column, and cells beyond a short row come back
    // empty.
    const auto at = static_cast<size_t>(col - 1);
    return at < data.cells.size() ? data.cells[at] : std::string();
}

std::vector<std::string> CountTable::lines() const {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row) {
        std::string line = cell(0, row);
        // Every line gets colCount() - 1 separators, short rows included, so all lines have the
        // same number of fields.
        for (int col = 1; col < colCount(); ++col) {
            line += ';';
            line += cell(col, row);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tirvo
