/*
 * Names the backup that sits beside each code file. For a run that changes code files, it queues
 * into one FileBatch the backup of each file, followed by the file's changed lines, so the files
 * are written only when the batch is.
 */
#include "codesystem/code_backup_file.h"

#include "core/strings.h"
#include "projectfiles/catalog_code_files.h"
#include "projectfiles/code_file.h"

namespace tirvo {

std::string CodeBackupFile::pathOf(std::string_view codeFilePath) {
    std::string path(codeFilePath);
    // An empty path stays empty; otherwise the last character becomes '_', so "a.tco" gives
    // "a.tc_".
    if (!path.empty()) {
        path.back() = '_';
    }
    return path;
}

std::optional<EntryPair> entriesSharingABackup(const FileSystem& files, const std::string& codDir,
                                               const std::vector<std::string>& catalog) {
    // Two catalog entries clash when their code files map to the same backup name.
    return entriesSharingANamedFile(files, codDir, catalog, true,
                                    [](const std::string&, const std::string& codeFile) {
                                        return CodeBackupFile::pathOf(codeFile);
                                    });
}

void addChangedCodeFiles(FileBatch& batch, const FileSystem& files, const std::string& codDir,
                         const std::vector<std::string>& catalog, const CodeFileChange& change,
                         const std::function<void(int percent)>& progress) {
    const CatalogCodeFiles codeFiles(files, codDir, catalog);
    const int count = static_cast<int>(catalog.size());
    for (int i = 0; i < count; ++i) {
        const std::string& path = codeFiles.path(static_cast<size_t>(i));
        // Missing code files, and later catalog entries sharing a code file, are skipped.
        if (!files.fileExists(path) || !codeFiles.first(static_cast<size_t>(i))) {
            continue;
        }
        TextFile file = files.readText(path);
        const std::string backup = CodeBackupFile::pathOf(path);
        // The change is computed now, before anything is written.
        std::vector<std::string> changed =
            change(file.lines, codeFiles.timesCounted(static_cast<size_t>(i)));
        // The backup keeps the file as read, encoding included, while the changed lines go out as
        // UTF-8; the percent is fixed here and reported just before the backup is written.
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
