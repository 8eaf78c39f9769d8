#include "projectfiles/file_catalog.h"

namespace tirvo {

std::string FileCatalog::path(const std::string& codDir, const std::string& catalogName) {
    return FileSystem::join(codDir, catalogName);
}

std::vector<std::string> FileCatalog::read(const FileSystem& files, const std::string& path) {
    return files.readLines(path);
}

void FileCatalog::write(const FileSystem& files, const std::string& path,
                        const std::vector<std::string>& entries) {
    files.writeLines(path, entries);
}

}  // namespace tirvo
