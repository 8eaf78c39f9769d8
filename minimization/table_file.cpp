/*
 * Reads and writes the semicolon files of data and truth tables and their fixed-width copies.
 * Reading counts the header line's ";" as the conditions, splits each later line with
 * caseLineCells and stores the trimmed cells in TableCells. Writing builds every line first and
 * refuses any text that would break the layout with a FileFormatError naming the line, so
 * writeLines is called only once all lines are known. shownInMessage and fixedWidthField cut texts
 * where a UTF-8 character begins, never inside one.
 */
#include "minimization/table_file.h"

#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/strings.h"

namespace tirvo {

namespace {

// A static empty string, so cell can return a reference for cells past a short row.
const std::string kEmpty;

// The semicolon layout also refuses ";", which would move later cells; the fixed-width copy
// refuses only line breaks.
bool breaksLine(std::string_view text, bool semicolonToo) {
    return text.find_first_of(semicolonToo ? std::string_view(";\r\n", 3)
                                           : std::string_view("\r\n", 2)) != std::string::npos;
}

[[noreturn]] void refuseText(const std::string& path, size_t lineIndex, std::string_view text) {
    // lineIndex counts from 0, the message from 1.
    throw FileFormatError(path, OwnTexts::kTableLine +
                                    intToStr(static_cast<long long>(lineIndex) + 1) +
                                    OwnTexts::kTableTextBreaksLine1 + shownInMessage(text) +
                                    OwnTexts::kTableTextBreaksLine2);
}

}  // namespace

TableCells::TableCells(int conditionCount, std::vector<std::vector<std::string>> rows)
    : conditionCount_(conditionCount), rows_(std::move(rows)) {}

const std::string& TableCells::cell(int caseIndex, int conditionIndex) const {
    const auto& row = rows_.at(static_cast<size_t>(caseIndex));
    // A bad case index throws from at(); a condition outside the header's count throws here; one
    // inside it but past the row's end reads as empty.
    if (conditionIndex < 0 || conditionIndex >= conditionCount_) {
        throw std::out_of_range("TableCells::cell: no such condition");
    }
    const auto at = static_cast<size_t>(conditionIndex);
    return at < row.size() ? row[at] : kEmpty;
}

std::string shownInMessage(std::string_view text) {
    constexpr size_t kShown = 24;
    // Lengths are bytes: up to 24 bytes are shown whole.
    if (text.size() <= kShown) {
        return std::string(text);
    }
    size_t end = kShown;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls where a character
    // begins; e.g. a two-byte character starting at byte 23 puts a continuation byte at 24 and
    // moves the cut to 23.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

std::vector<std::string_view> caseLineCells(std::string_view line, int count) {
    std::vector<std::string_view> cells;
    size_t at = line.find(';');
    // The text before the first ";" is the case label and is skipped.
    if (at == std::string_view::npos || count <= 0) {
        return cells;
    }
    ++at;
    // E.g. "1;a;B" with count 3 gives "a" and "B", the last cell running to the line's end; with
    // count 1 it gives "a" alone and leaves the rest unread.
    while (static_cast<int>(cells.size()) < count) {
        const size_t next = line.find(';', at);
        if (next == std::string_view::npos) {
            cells.push_back(line.substr(at));
            break;
        }
        cells.push_back(line.substr(at, next - at));
        at = next + 1;
    }
    return cells;
}

TableCells ReadTableFile(const FileSystem& files, const std::string& path) {
    return parseTableLines(files.readLines(path));
}

TableCells parseTableLines(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return TableCells(0, {});
    }
    // E.g. a header "T;A;B;C" gives 3 conditions, whatever the labels say.
    const auto conditions = static_cast<int>(std::count(lines[0].begin(), lines[0].end(), ';'));
    std::vector<std::vector<std::string>> rows;
    rows.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> row;
        for (const auto cell : caseLineCells(lines[i], conditions)) {
            row.push_back(trim(cell));
        }
        rows.push_back(std::move(row));
    }
    return TableCells(conditions, std::move(rows));
}

void WriteTableFile(const FileSystem& files, const std::string& path, const std::string& title,
                    const std::vector<std::string>& conditionLabels,
                    const std::vector<std::string>& caseLabels,
                    const std::vector<std::vector<std::string>>& cells) {
    files.writeLines(path, tableFileLines(path, title, conditionLabels, caseLabels, cells));
}

std::vector<std::string> tableFileLines(const std::string& path, const std::string& title,
                                        const std::vector<std::string>& conditionLabels,
                                        const std::vector<std::string>& caseLabels,
                                        const std::vector<std::vector<std::string>>& cells) {
    // Shape errors throw invalid_argument, unlike the FileFormatError for texts that would break a
    // line.
    if (cells.size() != caseLabels.size()) {
        throw std::invalid_argument("WriteTableFile: one case label per row of cells");
    }
    std::vector<std::string> lines;
    lines.reserve(caseLabels.size() + 1);
    const auto addLine = [&](const std::string& first, const std::vector<std::string>& rest) {
        // The index of the line being built, for the error message.
        const size_t lineIndex = lines.size();
        if (breaksLine(first, true)) {
            refuseText(path, lineIndex, first);
        }
        std::string line = first;
        for (const auto& text : rest) {
            if (breaksLine(text, true)) {
                refuseText(path, lineIndex, text);
            }
            line += ';';
            line += text;
        }
        lines.push_back(std::move(line));
    };
    addLine(title, conditionLabels);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].size() != conditionLabels.size()) {
            throw std::invalid_argument("WriteTableFile: one cell per condition in every row");
        }
        addLine(caseLabels[i], cells[i]);
    }
    return lines;
}

std::string fixedWidthField(std::string_view cell) {
    constexpr int kWidth = 5;
    const std::string text = trimLeft(cell);
    // Counted in characters: a cut inside a UTF-8 character would leave no valid text.
    int characters = 0;
    size_t end = 0;
    for (; end < text.size(); ++end) {
        // A byte that is not a continuation byte begins a character; the loop stops at the byte
        // that begins the sixth, e.g. "abcdefg" stops at 5 and keeps "abcde".
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && ++characters > kWidth) {
            break;
        }
    }
    std::string field = text.substr(0, end);
    // Pads by the characters missing to 5, e.g. "ab" gets three blanks, and a two-byte character
    // followed by "bc" gets two.
    field.append(static_cast<size_t>(std::max(0, kWidth - std::min(characters, kWidth))), ' ');
    return field;
}

void WriteFixedWidthTable(const FileSystem& files, const std::string& path,
                          const std::vector<std::vector<std::string>>& grid) {
    files.writeLines(path, fixedWidthTableLines(path, grid));
}

std::vector<std::string> fixedWidthTableLines(const std::string& path,
                                              const std::vector<std::vector<std::string>>& grid) {
    std::vector<std::string> lines;
    lines.reserve(grid.size());
    for (const auto& row : grid) {
        // Each line opens with one blank, then the fields follow without separators.
        std::string line = " ";
        for (const auto& cell : row) {
            const std::string field = fixedWidthField(cell);
            // The field is checked after the cut, so a line break after the fifth character is cut
            // away with the rest; the message quotes the whole cell.
            if (breaksLine(field, false)) {
                refuseText(path, lines.size(), cell);
            }
            line += field;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tirvo
