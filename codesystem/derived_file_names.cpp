#include "codesystem/derived_file_names.h"

#include <unordered_map>

#include "core/encoding.h"
#include "core/own_texts.h"
#include "projectfiles/code_file.h"

namespace tirvo {

std::optional<EntryPair> entriesSharingANamedFile(
    const FileSystem& files, const std::string& codDir, const std::vector<std::string>& catalog,
    bool existingOnly,
    const std::function<std::string(const std::string& entry, const std::string& codeFile)>&
        nameOf) {
    struct Named {
        std::string entry;
        std::string codeFile;
    };
    std::unordered_map<std::string, Named> byName;
    for (const auto& entry : catalog) {
        const std::string codeFile = files.resolve(codeFilePath(codDir, entry));
        if (existingOnly && !files.fileExists(codeFile)) {
            continue;
        }
        const auto [at, added] =
            byName.try_emplace(foldCase(nameOf(entry, codeFile)), Named{entry, codeFile});
        // Data files that share one code file share its files too, rightly.
        if (!added && at->second.codeFile != codeFile) {
            return EntryPair{at->second.entry, entry};
        }
    }
    return std::nullopt;
}

std::optional<EntryPair> entriesWithUncountedCodeFile(const FileSystem& files,
                                                      const std::string& codDir,
                                                      const std::vector<std::string>& catalog) {
    // Keyed by the entry, folded as entriesTakenForCounting folds it to take it once.
    return entriesSharingANamedFile(
        files, codDir, catalog, true,
        [](const std::string& entry, const std::string&) { return entry; });
}

std::string sharedFileMessage(const EntryPair& entries, const std::string& ending) {
    return OwnTexts::kSharedCodeFile1 + entries.first + "\r" + entries.second + ending;
}

}  // namespace tirvo
