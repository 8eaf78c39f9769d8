#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// A named selection of codes in the code folder: one code a line, nothing else.
struct CodeCatalog {
    static constexpr const char* kExtension = ".cco";
    static constexpr const char* kMask = "*.cco";

    // The catalog name the name field gives: its text before the first ".", trimmed.
    static std::string nameFrom(std::string_view fieldText);
    // False for an empty name, for one that would lead out of the code folder and for one
    // with a control character.
    static bool isUsableName(std::string_view name);

    static std::string fileName(const std::string& name);
    static std::string path(const std::string& codDir, const std::string& fileName);

    // The lines as read.
    static std::vector<std::string> read(const FileSystem& files, const std::string& path);
    // Always a fresh UTF-8 file without a byte-order mark, whatever the old one was.
    static void write(const FileSystem& files, const std::string& path,
                      const std::vector<std::string>& codes);
};

}  // namespace tirvo
