#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// Files named after a data file's code file (its backup, the saved states of a meta-code
// run) are one for each code file. Names match without regard to letter case, so two code
// files whose names differ only in case would share each such file, and the second write
// would replace the first's. These find such a pair before anything is written.

struct EntryPair {
    std::string first;
    std::string second;
};

// The first two catalog entries whose code files differ but whose files named by nameOf
// (from the entry and the path its code file resolves to) differ only in letter case. With
// existingOnly, entries without a code file are passed over.
std::optional<EntryPair> entriesSharingANamedFile(
    const FileSystem& files, const std::string& codDir, const std::vector<std::string>& catalog,
    bool existingOnly,
    const std::function<std::string(const std::string& entry, const std::string& codeFile)>&
        nameOf);

// Two data files equal but for letter case (a.mp3 and A.mp3) with code files of their own
// (a.tco and A.tco on a disk that tells them apart): the master code file counts only the
// first, so codes added to the second would count nowhere. Nothing when there are none.
std::optional<EntryPair> entriesWithUncountedCodeFile(const FileSystem& files,
                                                      const std::string& codDir,
                                                      const std::vector<std::string>& catalog);

// The message that names both data files; ending tells what they would share.
std::string sharedFileMessage(const EntryPair& entries, const std::string& ending);

}  // namespace tirvo
