/*
 * Builds the copy's path in the code folder from kName and writes the given list there through
 * FileSystem::writeText.
 */
#include "projectfiles/catalog_copy_file.h"

namespace tirvo {

std::string CatalogCopyFile::path(const std::string& codDir) {
    return FileSystem::join(codDir, kName);
}

void CatalogCopyFile::write(const FileSystem& files, const std::string& codDir,
                            const TextFile& list) {
    files.writeText(path(codDir), list);
}

}  // namespace tirvo
