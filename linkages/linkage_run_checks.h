#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "core/file_system.h"

namespace tirvo {

// The checks a linkage run makes before it analyses anything.

// Turns a catalog entry into the name, without folder, of its code file. The default is the
// one code-file rule on the entry as the catalog stores it, so that a linkage run reads the
// file the coding window writes; the file layer finds it as it finds every file.
using CodeFileNamer = std::function<std::string(std::string_view entry)>;

// A catalog entry whose code file is not in the code folder.
struct MissingCodeFile {
    std::string entry;  // as the catalog holds it
    std::string name;   // the code file's name without folder, as the message shows it
};

// Every entry, in catalog order, whose code file codDir/nameOf(entry) does not exist.
std::vector<MissingCodeFile> missingCodeFiles(const FileSystem& files, const std::string& codDir,
                                              const std::vector<std::string>& entries,
                                              const CodeFileNamer& nameOf = {});

// The name followed by " not found!".
std::string codeFileNotFoundMessage(std::string_view name);

// One plain message for each missing code file, in catalog order.
void tellMissingCodeFiles(Dialogs& dialogs, const std::vector<MissingCodeFile>& missing);
// The same as typed error boxes with an OK button.
void tellMissingCodeFilesAsErrors(Dialogs& dialogs, const std::vector<MissingCodeFile>& missing);

// The codes of the master code file a linkage window lists, each through ToUtf8 as the
// runs match codes.
std::vector<std::string> masterListCodes(const FileSystem& files, const std::string& path);

// The one message of every linkage window whose master code list is missing.
void tellMissingMasterCodeList(Dialogs& dialogs);

// The file catalog codDir/catalogName read whole. A missing or unreadable catalog is a
// FileError; a catalog without a single entry is a FileFormatError, so that a run over no
// data file ends before anything is written.
std::vector<std::string> readRunCatalog(const FileSystem& files, const std::string& codDir,
                                        const std::string& catalogName);

}  // namespace tirvo
