/*
 * Resolves each catalog entry's code file once and groups the entries by resolved path. The first
 * entry of each path is marked, and every entry of a path gets the total of the taken flags of all
 * entries sharing it.
 */
#include "projectfiles/catalog_code_files.h"

#include <unordered_map>

#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

CatalogCodeFiles::CatalogCodeFiles(const FileSystem& files, const std::string& codDir,
                                   const std::vector<std::string>& catalog)
    : first_(catalog.size(), 0), times_(catalog.size(), 0) {
    const std::vector<char> taken = entriesTakenForCounting(catalog);
    // Each file's first entry, and how often the files of first entries are counted.
    std::unordered_map<std::string, size_t> firstEntry;
    std::vector<int> counted(catalog.size(), 0);
    paths_.reserve(catalog.size());
    for (size_t entry = 0; entry < catalog.size(); ++entry) {
        paths_.push_back(files.resolve(codeFilePath(codDir, catalog[entry])));
        const auto [at, added] = firstEntry.try_emplace(paths_.back(), entry);
        first_[entry] = added ? 1 : 0;
        // at->second is the group's first entry, so the counts gather there. If a.mp3 and a.wav
        // are both taken and both resolve to a.tco, counted[0] becomes 2.
        counted[at->second] += taken[entry];
    }
    // Needs a second pass, since a group's total is complete only after every entry has been seen.
    for (size_t entry = 0; entry < catalog.size(); ++entry) {
        times_[entry] = counted[firstEntry.at(paths_[entry])];
    }
}

}  // namespace tirvo
