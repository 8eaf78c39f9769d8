/*
 * Writes the collected sequence-code lines through writeSequenceCodes and keeps only the count
 * entered in the master code file.
 */
#include "linkages/constructed_linkage_write_back.h"

#include <utility>

namespace tirvo {

long long writeConstructedSequenceCodes(const FileSystem& files,
                                        std::vector<SequenceCodeLines> perFile,
                                        const std::string& codDir,
                                        const std::vector<std::string>& catalog,
                                        const std::string& masterPath,
                                        const std::string& sequenceCode) {
    // perFile is taken by value and moved on, so the caller's vector is not copied twice.
    return writeSequenceCodes(files, std::move(perFile), codDir, catalog, masterPath, sequenceCode)
        .masterCount;
}

}  // namespace tirvo
