/*
 * Runs the checks a linkage run makes before it analyses anything. Each function works only
 * through the FileSystem or Dialogs it is given and keeps no state between calls, so the caller
 * sets the order. A run reads the catalog first, then asks which entries have no code file, then
 * tells the user in plain or error form. An empty catalog becomes a FileFormatError here rather
 * than a run over nothing.
 */
#include "linkages/linkage_run_checks.h"

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "linkages/codes_as_utf8.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

std::vector<MissingCodeFile> missingCodeFiles(const FileSystem& files, const std::string& codDir,
                                              const std::vector<std::string>& entries,
                                              const CodeFileNamer& nameOf) {
    std::vector<MissingCodeFile> missing;
    for (const auto& entry : entries) {
        // An empty nameOf falls back to codeFileName, so callers that pass nothing get the default
        // rule; the name tested is the name kept, so the message shows exactly the file looked
        // for.
        std::string name = nameOf ? nameOf(entry) : codeFileName(entry);
        if (!files.fileExists(FileSystem::join(codDir, name))) {
            missing.push_back({entry, std::move(name)});
        }
    }
    return missing;
}

std::string codeFileNotFoundMessage(std::string_view name) {
    // The name comes first and the text table entry is appended as it stands, with no separator
    // added here.
    return std::string(name) + MessageTexts[77];
}

void tellMissingCodeFiles(Dialogs& dialogs, const std::vector<MissingCodeFile>& missing) {
    for (const auto& file : missing) {
        dialogs.message(codeFileNotFoundMessage(file.name));
    }
}

void tellMissingCodeFilesAsErrors(Dialogs& dialogs, const std::vector<MissingCodeFile>& missing) {
    for (const auto& file : missing) {
        dialogs.typedMessage(MessageKind::Error, codeFileNotFoundMessage(file.name));
    }
}

std::vector<std::string> masterListCodes(const FileSystem& files, const std::string& path) {
    std::vector<std::string> codes;
    for (const auto& line : files.readLines(path)) {
        // One code per line of the file, in file order: masterCodeOf picks the code out of the
        // line and codeAsUtf8 converts it, so these compare with codes converted the same way.
        codes.push_back(codeAsUtf8(masterCodeOf(line)));
    }
    return codes;
}

void tellMissingMasterCodeList(Dialogs& dialogs) {
    dialogs.message(MessageTexts[17]);
}

std::vector<std::string> readRunCatalog(const FileSystem& files, const std::string& codDir,
                                        const std::string& catalogName) {
    const std::string path = FileCatalog::path(codDir, catalogName);
    std::vector<std::string> entries = FileCatalog::read(files, path);
    // Only an empty result reaches this test, and the error carries the catalog's full path rather
    // than just its name.
    if (entries.empty()) {
        throw FileFormatError(path, OwnTexts::kEmptyFileCatalog);
    }
    return entries;
}

}  // namespace tirvo
