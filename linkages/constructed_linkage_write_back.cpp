#include "linkages/constructed_linkage_write_back.h"

namespace tirvo {

long long writeConstructedSequenceCodes(const FileSystem& files,
                                        const std::vector<SequenceCodeLines>& perFile,
                                        const std::string& codDir,
                                        const std::vector<std::string>& catalog,
                                        const std::string& masterPath,
                                        const std::string& sequenceCode) {
    return writeSequenceCodes(files, perFile, codDir, catalog, masterPath, sequenceCode)
        .masterCount;
}

}  // namespace tirvo
