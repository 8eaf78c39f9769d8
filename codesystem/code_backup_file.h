#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codesystem/derived_file_names.h"
#include "core/file_batch.h"
#include "core/file_system.h"

namespace tirvo {

// A code file as it was before a code was replaced or deleted in all files: its name with
// the last character "_" (".tc_"), beside it, in the encoding the code file had. Each such
// run overwrites it; nothing in the program reads it.
struct CodeBackupFile {
    static std::string pathOf(std::string_view codeFilePath);
};

// Two data files whose code files would share one backup; nothing when there are none.
std::optional<EntryPair> entriesSharingABackup(const FileSystem& files, const std::string& codDir,
                                               const std::vector<std::string>& catalog);

// Each code file of the catalog, once even where data files share it, added to batch: its
// backup, then the lines change makes of it. change is told too how often the master code
// file counts that file (CatalogCodeFiles). progress is told the percent of the run as each
// backup is written, since the writes take the time.
using CodeFileChange =
    std::function<std::vector<std::string>(const std::vector<std::string>& lines, int times)>;
void addChangedCodeFiles(FileBatch& batch, const FileSystem& files, const std::string& codDir,
                         const std::vector<std::string>& catalog, const CodeFileChange& change,
                         const std::function<void(int percent)>& progress);

}  // namespace tirvo
