#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// A project's data files, one name (with extension, without folder) a line. An entry is
// data, never a path: one that holds a separator or a control character, or is "." or "..",
// is refused on reading and on writing, so that no code file lands outside the code folder,
// and so is one too long for the files named after it.
struct FileCatalog {
    static std::string path(const std::string& codDir, const std::string& catalogName);
    // Throws FileFormatError naming the first entry that is no plain file name or too long.
    static void checkEntries(const std::string& path, const std::vector<std::string>& entries);
    static std::string badEntryMessage(const std::string& entry);
    static std::vector<std::string> read(const FileSystem& files, const std::string& path);
    static void write(const FileSystem& files, const std::string& path,
                      const std::vector<std::string>& entries);
};

}  // namespace tirvo
