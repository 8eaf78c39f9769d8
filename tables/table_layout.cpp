/*
 * Turns the lines of a definition file into the table the analysis works on, and lays out what the
 * analysis shows. readAnalysedTable cuts off lines past the announced codes before the shared
 * parser checks them, and shapeOf decides how many levels are analysed. tableColumns expands the
 * levels into every combination of codes. The report header and the progress lines are built from
 * the same table. The order of the columns produced here is the order in which the frequency
 * counts are later appended, so the grid and the progress box rely on it.
 */
#include "tables/table_layout.h"

#include <optional>

#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

constexpr size_t kCountLines = 4;
// Blanks put before each code of a level after its first one in the report header.
constexpr int kHeaderIndent = 14;
// Blanks put before the rows line of the progress box when the levels are listed one a line.
constexpr int kProgressIndent = 10;

// The lines up to the last code the counts announce, when they announce fewer than there
// are; the definition's own reader refuses everything else with its reason.
std::vector<std::string> announcedLines(const std::vector<std::string>& lines) {
    if (lines.size() < kCountLines) {
        return lines;
    }
    size_t total = kCountLines;
    for (size_t i = 0; i < kCountLines; ++i) {
        const std::optional<int> count = tryToInt(lines[i]);
        if (!count || *count < 0) {
            return lines;
        }
        total += static_cast<size_t>(*count);
    }
    // Example: counts 2, 0, 0, 1 give a total of 7, so of nine lines the first seven are kept. A
    // total at or past the line count keeps all lines, so too few lines still reach the parser's
    // mismatch message.
    if (total >= lines.size()) {
        return lines;
    }
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(total)};
}

int levelsOf(TableShape shape) {
    switch (shape) {
        case TableShape::ThreeLevels:
            return 3;
        case TableShape::TwoLevels:
            return 2;
        case TableShape::OneLevel:
            return 1;
        case TableShape::None:
            break;
    }
    return 0;
}

std::string levelWord() {
    return trimLeft(MessageTexts[291]);
}

}  // namespace

ReadAnalysedTable readAnalysedTable(const std::vector<std::string>& lines) {
    ReadAnalysedTable read;
    ParsedTableDefinition parsed = parseTableDefinition(announcedLines(lines));
    if (!parsed.problem.empty()) {
        read.problem = parsed.problem;
        return read;
    }
    AnalysedTable& table = read.table;
    table.definition = std::move(parsed.definition);
    // This is reached only after the parse succeeded, so at least four lines exist. The first
    // three are kept as the file writes them, not as parsed.
    for (size_t level = 0; level < table.countLines.size(); ++level) {
        table.countLines[level] = lines[level];
    }
    // These two problems still leave the definition and its shape filled in, so callers must look
    // at problem first.
    if (table.definition.columns[0].empty()) {
        read.problem = OwnTexts::kTableHasNoColumn;
    } else if (table.definition.rows.empty()) {
        read.problem = OwnTexts::kTableHasNoRow;
    }
    table.shape = shapeOf(table.definition);
    return read;
}

TableShape shapeOf(const TableDefinition& definition) {
    const bool one = !definition.columns[0].empty();
    const bool two = !definition.columns[1].empty();
    const bool three = !definition.columns[2].empty();
    // Level 3 without level 2 is no shape. Codes only on levels 1 and 3 give None, as does an
    // empty level 1.
    if (one && two && three) {
        return TableShape::ThreeLevels;
    }
    if (one && two) {
        return TableShape::TwoLevels;
    }
    if (one && !three) {
        return TableShape::OneLevel;
    }
    return TableShape::None;
}

std::vector<TableColumn> tableColumns(const AnalysedTable& table) {
    const int levels = levelsOf(table.shape);
    std::vector<TableColumn> columns;
    if (levels == 0) {
        return columns;
    }
    const auto& codes = table.definition.columns;
    // places works as an odometer over the code indexes of each level, starting at all zeros.
    std::vector<int> places(static_cast<size_t>(levels), 0);
    while (true) {
        TableColumn column;
        column.places = places;
        for (int level = 0; level < levels; ++level) {
            const std::string& code =
                codes[static_cast<size_t>(level)][static_cast<size_t>(places[level])];
            column.codes.push_back(code);
            column.name += (level == 0 ? MessageTexts[295] : MessageTexts[289]) + code;
        }
        // Only the level-1 code decides whether the column is a speaker column.
        column.speaker = isSpeakerCode(column.codes.front());
        columns.push_back(std::move(column));
        // The innermost level counts fastest.
        int level = levels - 1;
        // Example with two level-1 codes and three level-2 codes: places run 0,0 0,1 0,2 1,0 1,1
        // 1,2, giving six columns. When level 1 also wraps, level becomes -1 and the list is
        // complete.
        while (level >= 0 && ++places[static_cast<size_t>(level)] ==
                                 static_cast<int>(codes[static_cast<size_t>(level)].size())) {
            places[static_cast<size_t>(level)] = 0;
            --level;
        }
        if (level < 0) {
            return columns;
        }
    }
}

std::vector<std::string> tableReportHeader(const AnalysedTable& table) {
    const TableDefinition& definition = table.definition;
    std::vector<std::string> lines;
    lines.push_back(" " + MessageTexts[288]);
    // The level counts appear here as the file holds them in countLines, not as parsed numbers.
    lines.push_back(" " + table.countLines[0] + MessageTexts[289] + table.countLines[1] +
                    MessageTexts[289] + table.countLines[2] + MessageTexts[290]);
    for (int level = 1; level <= TableDefinition::kLevels; ++level) {
        const auto& codes = definition.columns[static_cast<size_t>(level - 1)];
        // Level 1 is always there; the definition's checks make sure of it.
        if (codes.empty()) {
            continue;
        }
        // Each shown level gets one line with its first code, then one indented line for each
        // further code.
        lines.push_back("  " + MessageTexts[291] + intToStr(level) + " " + codes.front());
        for (size_t i = 1; i < codes.size(); ++i) {
            lines.push_back(Blanks(kHeaderIndent) + codes[i]);
        }
    }
    // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
    std::string rows(" ");
    rows += intToStr(table.rowCount());
    rows += MessageTexts[294];
    lines.push_back(std::move(rows));
    for (const auto& row : definition.rows) {
        // Each row code is indented by one blank, like each count countFrequencies appends after
        // the header.
        lines.push_back(" " + row);
    }
    lines.push_back(" ");
    return lines;
}

std::vector<std::string> progressAtStart(const AnalysedTable& table) {
    const int levels = levelsOf(table.shape);
    const std::string rows = intToStr(table.rowCount());
    // With one level the box has two lines, columns and then rows. With more levels it has one
    // line per level plus an indented rows line. None gives an empty box.
    if (levels == 1) {
        return {intToStr(table.count(1)) + MessageTexts[300], rows + MessageTexts[301]};
    }
    std::vector<std::string> lines;
    for (int level = 1; level <= levels; ++level) {
        lines.push_back(levelWord() + intToStr(table.count(level)) + MessageTexts[302]);
    }
    if (levels > 0) {
        lines.push_back(Blanks(kProgressIndent) + rows + MessageTexts[301]);
    }
    return lines;
}

std::vector<std::string> progressAfterRow(const AnalysedTable& table, const TableColumn& column,
                                          int row) {
    // The level count comes from the column rather than the table shape, so it always matches the
    // places printed.
    const int levels = static_cast<int>(column.places.size());
    const std::string rows = intToStr(table.rowCount());
    const std::string rowDone = MessageTexts[299] + intToStr(row + 1);
    if (levels == 1) {
        // Places and rows are counted from 0 and shown from 1; the row just finished is shown as
        // row + 1.
        return {intToStr(table.count(1)) + MessageTexts[298] + intToStr(column.places[0] + 1),
                rows + rowDone};
    }
    std::vector<std::string> lines;
    for (int level = 1; level <= levels; ++level) {
        lines.push_back(levelWord() + intToStr(table.count(level)) + MessageTexts[298] +
                        intToStr(column.places[static_cast<size_t>(level - 1)] + 1));
    }
    lines.push_back(Blanks(kProgressIndent) + rows + rowDone);
    return lines;
}

}  // namespace tirvo
