#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// The code files of a file catalog as a run over every data file reads them: each entry's
// code file resolved once, whether an earlier entry names the same file (a.mp3 and a.wav
// share a.tco), and how often the master code file counts it: once for every entry
// entriesCounted takes that names it, so not at all for an entry that differs from an
// earlier one only in letter case.
class CatalogCodeFiles {
public:
    CatalogCodeFiles(const FileSystem& files, const std::string& codDir,
                     const std::vector<std::string>& catalog);
    const std::string& path(size_t entry) const { return paths_[entry]; }
    // No earlier entry names this entry's code file.
    bool first(size_t entry) const { return first_[entry] != 0; }
    int timesCounted(size_t entry) const { return times_[entry]; }

private:
    std::vector<std::string> paths_;
    std::vector<char> first_;
    std::vector<int> times_;
};

}  // namespace tirvo
