/*
 * Reads and writes the file catalog as lines and checks every entry on both ways. The first entry
 * that is not a catalog entry, or is too long, throws FileFormatError with the path, so a catalog
 * with such an entry is neither returned nor written.
 */
#include "projectfiles/file_catalog.h"

#include "core/errors.h"
#include "core/names.h"
#include "core/own_texts.h"

namespace tirvo {

std::string FileCatalog::path(const std::string& codDir, const std::string& catalogName) {
    return FileSystem::join(codDir, catalogName);
}

void FileCatalog::checkEntries(const std::string& path, const std::vector<std::string>& entries) {
    for (const auto& entry : entries) {
        if (!isCatalogEntry(entry)) {
            // The form check runs before the length check, so an entry that fails both gets the
            // bad-entry message.
            throw FileFormatError(path, badEntryMessage(entry));
        }
        if (!catalogEntryFits(entry)) {
            throw FileFormatError(
                path, OwnTexts::kBadCatalogEntry1 + entry + OwnTexts::kLongCatalogEntry2);
        }
    }
}

std::string FileCatalog::badEntryMessage(const std::string& entry) {
    return OwnTexts::kBadCatalogEntry1 + entry + OwnTexts::kBadCatalogEntry2;
}

std::vector<std::string> FileCatalog::read(const FileSystem& files, const std::string& path) {
    std::vector<std::string> entries = files.readLines(path);
    checkEntries(path, entries);
    return entries;
}

void FileCatalog::write(const FileSystem& files, const std::string& path,
                        const std::vector<std::string>& entries) {
    // Checking before writeLines means a throw leaves the file on disk untouched.
    checkEntries(path, entries);
    files.writeLines(path, entries);
}

}  // namespace tirvo
