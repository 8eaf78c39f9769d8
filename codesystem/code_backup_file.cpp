#include "codesystem/code_backup_file.h"

#include <unordered_set>

#include "core/strings.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

std::string CodeBackupFile::pathOf(std::string_view codeFilePath) {
    std::string path(codeFilePath);
    if (!path.empty()) {
        path.back() = '_';
    }
    return path;
}

std::optional<EntryPair> entriesSharingABackup(const FileSystem& files, const std::string& codDir,
                                               const std::vector<std::string>& catalog) {
    return entriesSharingANamedFile(files, codDir, catalog, true,
                                    [](const std::string&, const std::string& codeFile) {
                                        return CodeBackupFile::pathOf(codeFile);
                                    });
}

void addChangedCodeFiles(FileBatch& batch, const FileSystem& files, const std::string& codDir,
                         const std::vector<std::string>& catalog, const CodeFileChange& change,
                         const std::function<void(int percent)>& progress) {
    const TimesCounted times(files, codDir, catalog);
    std::unordered_set<std::string> seen;
    const int count = static_cast<int>(catalog.size());
    for (int i = 0; i < count; ++i) {
        const std::string path = files.resolve(codeFilePath(codDir, catalog[i]));
        if (!files.fileExists(path) || !seen.insert(path).second) {
            continue;
        }
        TextFile file = files.readText(path);
        const std::string backup = CodeBackupFile::pathOf(path);
        std::vector<std::string> changed = change(file.lines, times.of(path));
        batch.add(backup, [&files, backup, file = std::move(file), progress,
                           percent = progressPercent(i, count)] {
            progress(percent);
            files.writeText(backup, file);
        });
        batch.add(path, [&files, path, changed = std::move(changed)] {
            files.writeLines(path, changed, TextEncoding::Utf8);
        });
    }
}

}  // namespace tirvo
