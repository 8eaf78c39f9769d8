#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// A data or truth table as its readers take it: the labels are not read, the cells trimmed.
class TableCells {
public:
    TableCells(int conditionCount, std::vector<std::vector<std::string>> rows);

    int conditionCount() const { return conditionCount_; }
    int caseCount() const { return static_cast<int>(rows_.size()); }
    // Counted from 0; a cell that the case's line does not reach is empty.
    const std::string& cell(int caseIndex, int conditionIndex) const;

private:
    int conditionCount_;
    // Each row only as long as its line, so that a header of many ";" over many short lines
    // costs no memory.
    std::vector<std::vector<std::string>> rows_;
};

// The cells of a case line as every table reader takes them: the text after the first ";"
// split at ";", at most count cells, untrimmed; a line without ";" has none. Fewer than
// count cells means the rest are empty.
std::vector<std::string_view> caseLineCells(std::string_view line, int count);

// A refused text as a message quotes it: its first few characters, cut where a UTF-8
// character begins.
std::string shownInMessage(std::string_view text);

// The conditions are the ";" of line 1, every further line a case, an empty one too.
TableCells ReadTableFile(const FileSystem& files, const std::string& path);
TableCells parseTableLines(const std::vector<std::string>& lines);

// The semicolon layout: the title and the condition labels, then each case label with its
// cells. A text that holds ";" or a line break would move cells or split a line, so such a
// table is refused with a FileFormatError naming the line before anything is written.
void WriteTableFile(const FileSystem& files, const std::string& path, const std::string& title,
                    const std::vector<std::string>& conditionLabels,
                    const std::vector<std::string>& caseLabels,
                    const std::vector<std::vector<std::string>>& cells);

// The lines WriteTableFile writes, refused in the same way; path only names the file in
// the error.
std::vector<std::string> tableFileLines(const std::string& path, const std::string& title,
                                        const std::vector<std::string>& conditionLabels,
                                        const std::vector<std::string>& caseLabels,
                                        const std::vector<std::vector<std::string>>& cells);

// The fixed-width copy of a grid, its header row first: every cell a 5-character field
// after one blank. A field that would hold a line break is refused as in WriteTableFile.
void WriteFixedWidthTable(const FileSystem& files, const std::string& path,
                          const std::vector<std::vector<std::string>>& grid);
std::vector<std::string> fixedWidthTableLines(const std::string& path,
                                              const std::vector<std::vector<std::string>>& grid);

// The cell's text without its leading blanks, left-aligned in five characters, cut after
// the fifth; characters are UTF-8 characters, not bytes.
std::string fixedWidthField(std::string_view cell);

}  // namespace tirvo
