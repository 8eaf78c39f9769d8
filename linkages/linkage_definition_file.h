#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// A saved construction of linkages: operator and code of the five construction rows, one
// cell a line, with no header. Saved as "<name>.tli" in the code folder.
struct LinkageDefinition {
    static constexpr int kRows = 5;
    static constexpr const char* kExtension = ".tli";
    static constexpr const char* kMask = "*.tli";

    struct Row {
        std::string op;
        std::string code;
        bool operator==(const Row&) const = default;
    };
    std::array<Row, kRows> rows;

    bool operator==(const LinkageDefinition&) const = default;

    // The ten lines of the file: cells written as they stand, an empty cell an empty line.
    std::vector<std::string> lines() const;
};

// The lines taken two at a time for rows 1 to 5, as far as they go; lines past the tenth
// belong to no row and are not read.
LinkageDefinition parseLinkageDefinition(const std::vector<std::string>& lines);

// The file name a name typed in the save panel gives: the name before its first "." with
// ".tli". cutAtDot tells whether the name held a "." (the user is then asked).
struct LinkageDefinitionName {
    std::string fileName;
    bool cutAtDot = false;
};
LinkageDefinitionName linkageDefinitionName(const std::string& typed);

void writeLinkageDefinition(const FileSystem& files, const std::string& path,
                            const LinkageDefinition& definition);
LinkageDefinition readLinkageDefinition(const FileSystem& files, const std::string& path);

}  // namespace tirvo
