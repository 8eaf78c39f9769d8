#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

inline constexpr std::string_view ConditionLetters = "ABCDEFGHIJKL";
inline constexpr std::string_view SmallLetters = "abcdefghijkl";

// A truth table as the minimization reads it. A configuration is the cells of one case
// joined in column order, one letter per condition.
struct TruthTable {
    int CondCount = 0;
    // The number of cases that the table names: the first cell of its last line.
    int CaseCount = 0;
    // The configuration of every case, in file order, duplicates kept.
    std::vector<std::string> rows;
    // The distinct configurations in order of first appearance; the grid shows these.
    std::vector<std::string> configurations;
    // The headers of the condition columns: the letters, or the cells of the first line
    // after the cases.
    std::vector<std::string> labels;

    int ConfigCount() const { return static_cast<int>(configurations.size()); }
};

// Reads a truth table. The cells are taken as they stand, so the reading refuses, with a
// FileFormatError naming the file and line, what would make a configuration of other
// letters or another length: no condition, more than 12, a last line that does not begin
// with a number of cases the file holds, and a cell that is not its condition's letter.
TruthTable ReadWTA(const FileSystem& files, const std::string& path);
TruthTable parseTruthTable(const std::vector<std::string>& lines, const std::string& path);

}  // namespace tirvo
