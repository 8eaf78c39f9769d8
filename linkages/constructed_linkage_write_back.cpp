#include "linkages/constructed_linkage_write_back.h"

#include "core/errors.h"
#include "core/file_batch.h"
#include "core/own_texts.h"

namespace tirvo {

long long writeConstructedSequenceCodes(const FileSystem& files,
                                        const std::vector<SequenceCodeLines>& perFile,
                                        const std::vector<std::string>& allCodeFiles,
                                        const std::string& masterPath,
                                        const std::string& sequenceCode) {
    if (perFile.empty()) {
        return 0;
    }
    if (!files.fileExists(masterPath)) {
        throw FileError(masterPath, OwnTexts::kNoMasterCodeFileForSequenceCodes);
    }
    FileBatch batch(files);
    for (const auto& file : perFile) {
        batch.add(file.codeFilePath, [&files, &file, &sequenceCode] {
            appendSequenceCodes(files, file.codeFilePath, file.lines, sequenceCode);
        });
    }
    // Counted once the code files are written, as the rebuild would count them.
    long long count = 0;
    batch.add(masterPath, [&] {
        count = countCodeInCodeFiles(files, allCodeFiles, sequenceCode);
        writeMasterCodeEntry(files, masterPath, sequenceCode, count);
    });
    batch.write();
    return count;
}

}  // namespace tirvo
