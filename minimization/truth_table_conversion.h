#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "minimization/table_file.h"

namespace tirvo {

// The cut-off percentages offered: 5 to 95 in steps of 5.
inline constexpr int kCutoffMin = 5;
inline constexpr int kCutoffMax = 95;
inline constexpr int kCutoffStep = 5;
inline constexpr int kCutoffDefault = 50;

// The critical z-value of a cut-off percentage as the conversion's table holds it; these
// are fixed values, not quantiles computed here. Nothing for any other percentage.
std::optional<double> CutoffZ(int percent);

// A data table's cell as a whole number: the cell is taken without the blanks around it.
std::optional<int> dataCellValue(std::string_view cell);

// Mean and standard deviation (divisor n) of a column, summed in the order of its cases.
struct ColumnStatistics {
    double mean = 0;
    double deviation = 0;
};
ColumnStatistics columnStatistics(const std::vector<int>& values);
double zScore(int value, const ColumnStatistics& statistics);

enum class ConversionStop {
    None,
    NotAWholeNumber,  // a cell of the column is no whole number
    NoVariation,      // every value of the column is the same: no z-score exists
};

// The letters of the conditions converted, column by column; a stop keeps the columns
// before the one it stopped at. Conditions and cases are counted from 0.
struct TruthTableConversion {
    std::vector<std::string> letters;  // letters[k][i]: condition k, case i
    ConversionStop stop = ConversionStop::None;
    int stopCondition = -1;
    int stopCase = -1;  // the first cell that is no whole number
    bool complete() const { return stop == ConversionStop::None; }
};

// Each condition's values become z-scores; a score that reaches criticalZ is true (the
// condition's capital letter), one below it false (its small letter). At most 12 conditions.
TruthTableConversion convertToTruthTable(const TableCells& table, double criticalZ);

// A data table as the conversion reads it: empty lines after the last case are no cases
// (the tables that table analysis writes end with one).
TableCells readDataTable(const FileSystem& files, const std::string& path);

}  // namespace tirvo
