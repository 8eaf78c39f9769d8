#pragma once

#include <string>

#include "core/file_system.h"

namespace tirvo {

// "tvx8{mem.fil" in the code folder: the file list a rebuild of the master code file was
// last given, kept in the encoding it was read in. Nothing in the program reads it.
struct CatalogCopyFile {
    static constexpr const char* kName = "tvx8{mem.fil";

    static std::string path(const std::string& codDir);
    static void write(const FileSystem& files, const std::string& codDir, const TextFile& list);
};

}  // namespace tirvo
