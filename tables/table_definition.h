#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// A table for table analysis: profile or speaker codes as its columns on up to three levels
// (each code of a level subdivides every column of the level above), any codes as its rows.
// Saved as "<name>.tta" in the code folder: the four counts c1, c2, c3 and r, one a line,
// then the codes of level 1, 2 and 3 in the order of their places, then the row codes.
struct TableDefinition {
    static constexpr int kLevels = 3;
    // Places per level; level 1 is labelled "A" to "P", level 2 "a" to "f", level 3 "1" to "6".
    static constexpr std::array<int, kLevels> kPlaces{16, 6, 6};
    static constexpr std::array<std::string_view, kLevels> kLabels{"ABCDEFGHIJKLMNOP", "abcdef",
                                                                   "123456"};
    static constexpr const char* kExtension = ".tta";
    static constexpr const char* kMask = "*.tta";

    // columns[0] is level 1.
    std::array<std::vector<std::string>, kLevels> columns;
    std::vector<std::string> rows;

    bool operator==(const TableDefinition&) const = default;

    // The lines of the file.
    std::vector<std::string> lines() const;
};

// The definition the lines of a file hold; problem says why they hold none (counts that are
// no whole numbers of 0 or more, more codes on a level than it has places, or not as many
// lines as the counts announce) and is empty when they do.
struct ParsedTableDefinition {
    TableDefinition definition;
    std::string problem;
};
ParsedTableDefinition parseTableDefinition(const std::vector<std::string>& lines);

std::string tableDefinitionPath(const std::string& codDir, const std::string& fileName);
// A fresh UTF-8 file without a byte-order mark, replaced whole.
void writeTableDefinition(const FileSystem& files, const std::string& path,
                          const TableDefinition& definition);

// Empty when the code may stand on that level (1 to 3), else the message that refuses it:
// every level takes codes that begin with "/", and a speaker code ("/$") only level 1.
std::string columnCodeRefusal(int level, std::string_view code);

}  // namespace tirvo
