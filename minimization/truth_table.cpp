#include "minimization/truth_table.h"

#include <algorithm>
#include <unordered_set>

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "minimization/table_file.h"

namespace tirvo {

namespace {

std::string lineName(size_t lineIndex) {
    return OwnTexts::kTableLine + intToStr(static_cast<long long>(lineIndex) + 1);
}

}  // namespace

TruthTable parseTruthTable(const std::vector<std::string>& lines, const std::string& path) {
    if (lines.empty()) {
        throw FileFormatError(path, OwnTexts::kTruthTableEmpty);
    }
    TruthTable table;
    // A first line with three semicolons gives three conditions, whatever the text between them.
    const auto conditions = std::count(lines[0].begin(), lines[0].end(), ';');
    if (conditions == 0) {
        throw FileFormatError(path, OwnTexts::kTruthTableNoCondition);
    }
    // Each condition needs its own pair of letters, so there can be no more conditions than
    // ConditionLetters holds.
    if (conditions > static_cast<long>(ConditionLetters.size())) {
        throw FileFormatError(path, OwnTexts::kTruthTableTooManyConditions1 + intToStr(conditions) +
                                        OwnTexts::kTruthTableTooManyConditions2);
    }
    table.CondCount = static_cast<int>(conditions);

    const size_t last = lines.size() - 1;
    // The last line's text before its first semicolon must be a whole number of at least 0.
    const auto caseCount = tryToInt(textBefore(lines[last], ';'));
    if (!caseCount || *caseCount < 0) {
        throw FileFormatError(path, lineName(last) + OwnTexts::kTruthTableNoCaseCount);
    }
    if (static_cast<size_t>(*caseCount) > last) {
        throw FileFormatError(path, lineName(last) + OwnTexts::kTruthTableTooFewCases1 +
                                        intToStr(*caseCount) + OwnTexts::kTruthTableTooFewCases2 +
                                        intToStr(static_cast<long long>(last)) +
                                        OwnTexts::kTruthTableTooFewCases3);
    }
    table.CaseCount = *caseCount;

    const auto count = static_cast<size_t>(table.CondCount);
    table.rows.reserve(static_cast<size_t>(table.CaseCount));
    for (size_t i = 1; i <= static_cast<size_t>(table.CaseCount); ++i) {
        // A line with fewer cells than conditions leaves the missing ones as empty views, which
        // then fail the one-character check.
        const auto cells = caseLineCells(lines[i], table.CondCount);
        std::string configuration;
        configuration.reserve(count);
        for (size_t k = 0; k < count; ++k) {
            const std::string_view cell = k < cells.size() ? cells[k] : std::string_view();
            if (cell.size() != 1 ||
                (cell[0] != ConditionLetters[k] && cell[0] != SmallLetters[k])) {
                throw FileFormatError(
                    path, lineName(i) + OwnTexts::kTruthTableBadCell1 + ConditionLetters[k] +
                              OwnTexts::kTruthTableBadCell2 + shownInMessage(cell) +
                              OwnTexts::kTruthTableBadCell3 + ConditionLetters[k] + " or " +
                              SmallLetters[k] + ".");
            }
            // A case with the cells A, b, C becomes the configuration "AbC".
            configuration += cell[0];
        }
        table.rows.push_back(std::move(configuration));
    }

    for (size_t k = 0; k < count; ++k) {
        table.labels.emplace_back(1, ConditionLetters[k]);
    }
    // Cells beyond the first such line would go past the last condition column.
    if (last > static_cast<size_t>(table.CaseCount)) {
        // Labels come from the line at index CaseCount + 1, and a missing cell there leaves that
        // label empty.
        const auto cells =
            caseLineCells(lines[static_cast<size_t>(table.CaseCount) + 1], table.CondCount);
        for (size_t k = 0; k < count; ++k) {
            table.labels[k] = k < cells.size() ? std::string(cells[k]) : std::string();
        }
    }

    // The views point into rows, which is not changed after this, so they stay valid while seen is
    // used.
    std::unordered_set<std::string_view> seen;
    for (const auto& row : table.rows) {
        // Rows "Ab", "aB", "Ab" give the configurations "Ab", "aB": only a row's first appearance
        // is kept.
        if (seen.insert(row).second) {
            table.configurations.push_back(row);
        }
    }
    return table;
}

TruthTable ReadWTA(const FileSystem& files, const std::string& path) {
    return parseTruthTable(files.readLines(path), path);
}

}  // namespace tirvo
