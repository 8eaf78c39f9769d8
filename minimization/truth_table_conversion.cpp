/*
 * Converts a data table of whole numbers into condition letters. For each column, the cells are
 * read and the column's mean and standard deviation are computed. Each case's z-score is then
 * compared with a critical value, which CutoffZ picks by percentage from a fixed table. A cell
 * that is not a whole number, or a column without variation, stops the conversion at that column
 * and records where it stopped. readDataTable drops trailing blank lines before parsing.
 */
#include "minimization/truth_table_conversion.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/strings.h"
#include "minimization/truth_table.h"

namespace tirvo {

namespace {

// Indexed by percent / 5 - 1.
constexpr std::array<double, 19> kCriticalZ = {
    -1.645, -1.283, -1.036, -0.842, -0.675, -0.525, -0.385, -0.255, -0.124, 0.0,
    0.124,  0.255,  0.385,  0.525,  0.675,  0.842,  1.036,  1.283,  1.645,
};

}  // namespace

std::optional<double> CutoffZ(int percent) {
    if (percent < kCutoffMin || percent > kCutoffMax || percent % kCutoffStep != 0) {
        return std::nullopt;
    }
    // Only multiples of 5 from 5 to 95 get here, so the index runs from 0 to 18: 50 gives 50 / 5 -
    // 1 = 9, which holds 0.0.
    return kCriticalZ[static_cast<size_t>(percent / kCutoffStep - 1)];
}

std::optional<int> dataCellValue(std::string_view cell) {
    return tryToInt(trim(cell));
}

ColumnStatistics columnStatistics(const std::vector<int>& values) {
    ColumnStatistics statistics;
    // An empty column keeps mean and deviation at 0, so a table with no cases stops as NoVariation
    // at its first condition.
    if (values.empty()) {
        return statistics;
    }
    const auto n = static_cast<double>(values.size());
    double sum = 0;
    for (const int x : values) {
        sum += x;
    }
    // For the values 2 and 4, the mean is 3 and the squared deviations sum to 2, so the deviation
    // is sqrt(2 / 2) = 1.
    statistics.mean = sum / n;
    double squares = 0;
    for (const int x : values) {
        const double deviation = x - statistics.mean;
        squares += deviation * deviation;
    }
    statistics.deviation = std::sqrt(squares / n);
    return statistics;
}

double zScore(int value, const ColumnStatistics& statistics) {
    // The deviation must not be 0; convertToTruthTable checks this before it calls zScore.
    return (value - statistics.mean) / statistics.deviation;
}

TruthTableConversion convertToTruthTable(const TableCells& table, double criticalZ) {
    if (table.conditionCount() > static_cast<int>(ConditionLetters.size())) {
        throw std::invalid_argument("convertToTruthTable: more than 12 conditions");
    }
    TruthTableConversion conversion;
    const int n = table.caseCount();
    for (int k = 0; k < table.conditionCount(); ++k) {
        std::vector<int> values;
        values.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const std::optional<int> value = dataCellValue(table.cell(i, k));
            if (!value) {
                // The first cell that is no number ends everything, and letters keeps only the
                // columns before this one.
                conversion.stop = ConversionStop::NotAWholeNumber;
                conversion.stopCondition = k;
                conversion.stopCase = i;
                return conversion;
            }
            values.push_back(*value);
        }
        const ColumnStatistics statistics = columnStatistics(values);
        // Equal values give a deviation of exactly 0, and so does a single case.
        if (statistics.deviation == 0) {
            conversion.stop = ConversionStop::NoVariation;
            conversion.stopCondition = k;
            return conversion;
        }
        std::string letters(static_cast<size_t>(n), ' ');
        for (int i = 0; i < n; ++i) {
            const auto at = static_cast<size_t>(k);
            // With the values 2 and 4, criticalZ 0 and condition 0, the z-scores are -1 and 1,
            // giving "aA"; a score exactly at the cut-off counts as true.
            letters[static_cast<size_t>(i)] =
                zScore(values[static_cast<size_t>(i)], statistics) >= criticalZ
                    ? ConditionLetters[at]
                    : SmallLetters[at];
        }
        conversion.letters.push_back(std::move(letters));
    }
    return conversion;
}

TableCells readDataTable(const FileSystem& files, const std::string& path) {
    std::vector<std::string> lines = files.readLines(path);
    // At least one line is kept, so a file of only blank lines still reaches parseTableLines.
    while (lines.size() > 1 && trim(lines.back()).empty()) {
        lines.pop_back();
    }
    return parseTableLines(lines);
}

}  // namespace tirvo
