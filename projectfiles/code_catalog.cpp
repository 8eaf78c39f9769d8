/*
 * Helpers for catalog files: the name from the name field, a check of that name through
 * fileNameProblem, the file name and path built from kExtension, and reading and writing through
 * FileSystem.
 */
#include "projectfiles/code_catalog.h"

#include "core/names.h"
#include "core/strings.h"

namespace tirvo {

std::string CodeCatalog::nameFrom(std::string_view fieldText) {
    return trim(textBefore(fieldText, '.'));
}

bool CodeCatalog::isUsableName(std::string_view name) {
    // An empty name is rejected here on its own, because an empty result from fileNameProblem
    // means no problem was found.
    return !name.empty() && fileNameProblem(name).empty();
}

std::string CodeCatalog::fileName(const std::string& name) {
    return name + kExtension;
}

std::string CodeCatalog::path(const std::string& codDir, const std::string& fileName) {
    return FileSystem::join(codDir, fileName);
}

std::vector<std::string> CodeCatalog::read(const FileSystem& files, const std::string& path) {
    return files.readLines(path);
}

void CodeCatalog::write(const FileSystem& files, const std::string& path,
                        const std::vector<std::string>& codes) {
    files.writeLines(path, codes, TextEncoding::Utf8);
}

}  // namespace tirvo
