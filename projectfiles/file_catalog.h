#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// A project's data files, one name (with extension, without folder) a line.
struct FileCatalog {
    static std::string path(const std::string& codDir, const std::string& catalogName);
    static std::vector<std::string> read(const FileSystem& files, const std::string& path);
    static void write(const FileSystem& files, const std::string& path,
                      const std::vector<std::string>& entries);
};

}  // namespace tirvo
