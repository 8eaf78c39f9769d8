/*
 * Turns a LinkageDefinition into the ten lines of its file and back, and derives a definition file
 * name from a typed name.
 */
#include "linkages/linkage_definition_file.h"

#include <algorithm>

#include "core/strings.h"

namespace tirvo {

std::vector<std::string> LinkageDefinition::lines() const {
    std::vector<std::string> out;
    out.reserve(2 * kRows);
    for (const Row& row : rows) {
        out.push_back(row.op);
        out.push_back(row.code);
    }
    return out;
}

LinkageDefinition parseLinkageDefinition(const std::vector<std::string>& lines) {
    LinkageDefinition definition;
    // Example: three lines fill row 1's operator and code and row 2's operator, and every other
    // cell stays empty; an eleventh line is ignored.
    const size_t used = std::min(lines.size(), static_cast<size_t>(2 * LinkageDefinition::kRows));
    for (size_t i = 0; i < used; ++i) {
        auto& row = definition.rows[i / 2];
        (i % 2 == 0 ? row.op : row.code) = lines[i];
    }
    return definition;
}

LinkageDefinitionName linkageDefinitionName(const std::string& typed) {
    const bool dotted = containsText(typed, ".");
    // Example: "old.run" gives "old.tli" with cutAtDot true.
    return {textBefore(typed, '.') + LinkageDefinition::kExtension, dotted};
}

void writeLinkageDefinition(const FileSystem& files, const std::string& path,
                            const LinkageDefinition& definition) {
    files.writeLines(path, definition.lines(), TextEncoding::Utf8);
}

LinkageDefinition readLinkageDefinition(const FileSystem& files, const std::string& path) {
    return parseLinkageDefinition(files.readLines(path));
}

}  // namespace tirvo
