#include "linkages/sequence_codes.h"

#include <unordered_set>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/errors.h"
#include "core/file_batch.h"
#include "core/folded_line_set.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

std::string sequenceCodeLine(std::string_view startField, std::string_view endField,
                             std::string_view sequenceCode) {
    std::string line;
    line.reserve(startField.size() + endField.size() + sequenceCode.size());
    line.append(startField).append(endField).append(sequenceCode);
    return line;
}

std::string sequenceCodeProblem(std::string_view text) {
    const std::string code = trim(text);
    if (hasControlCharacter(text)) {
        return OwnTexts::kSequenceCodeWithControlCharacter;
    }
    if (code.empty() || code == kNoCode) {
        return OwnTexts::kSequenceCodeEmpty;
    }
    if (containsText(code, "|")) {
        return OwnTexts::kSequenceCodeWithSeparator;
    }
    return {};
}

namespace {

// A code as the master file compares it: UTF-8.
bool codeIs(std::string_view code, std::string_view wanted, std::string& scratch) {
    if (keepsUtf8(code)) {
        return code == wanted;
    }
    scratch = ToUtf8(code);
    return scratch == wanted;
}

}  // namespace

long long countSequenceCodeLines(const std::vector<std::string>& lines, std::string_view code) {
    long long count = 0;
    std::string scratch;
    for (const auto& line : lines) {
        if (codeIs(trimmedView(codeViewOf(line)), code, scratch)) {
            ++count;
        }
    }
    return count;
}

long long appendSequenceCodes(const FileSystem& files, const std::string& path,
                              const std::vector<std::string>& lines,
                              std::string_view sequenceCode) {
    TextFile file = files.readText(path);
    file.lines.insert(file.lines.end(), lines.begin(), lines.end());
    sortLines(file.lines);
    files.writeText(path, file);
    return countSequenceCodeLines(file.lines, sequenceCode);
}

long long countCodeInCodeFiles(const FileSystem& files, const std::vector<std::string>& paths,
                               std::string_view code) {
    std::unordered_set<std::string> seen;
    FoldedLineSet lineSeen;
    std::string scratch;
    long long count = 0;
    for (const auto& path : paths) {
        if (!files.fileExists(path) || !seen.insert(foldCase(files.resolve(path))).second) {
            continue;
        }
        const std::vector<std::string> lines = files.readLines(path);
        lineSeen.clear(lines.size());
        for (const auto& line : lines) {
            if (lineSeen.insert(line) && codeIs(codeViewOf(line), code, scratch)) {
                ++count;
            }
        }
    }
    return count;
}

void putMasterCodeEntry(std::vector<std::string>& masterLines, std::string_view code,
                        long long count) {
    std::string entry = masterCodeLine(code, count);
    bool replaced = false;
    for (auto& line : masterLines) {
        if (trimmedView(textBeforeBar(line)) == code) {
            line = std::move(entry);
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        masterLines.push_back(std::move(entry));
    }
    sortLines(masterLines);
}

void writeMasterCodeEntry(const FileSystem& files, const std::string& masterPath,
                          std::string_view code, long long count) {
    TextFile master = files.readText(masterPath);
    putMasterCodeEntry(master.lines, code, count);
    files.writeText(masterPath, master);
}

SequenceCodeWriteBack writeSequenceCodes(const FileSystem& files,
                                         const std::vector<SequenceCodeLines>& perFile,
                                         const std::vector<std::string>& allCodeFiles,
                                         const std::string& masterPath,
                                         std::string_view sequenceCode) {
    SequenceCodeWriteBack result;
    bool anyLines = false;
    for (const auto& file : perFile) {
        if (file.lines.empty()) {
            continue;
        }
        anyLines = true;
        if (!files.fileExists(file.codeFilePath)) {
            throw FileError(file.codeFilePath, "Code file not found; no sequence code was written");
        }
    }
    if (!anyLines) {
        return result;
    }
    if (!files.fileExists(masterPath)) {
        throw FileError(masterPath, OwnTexts::kNoMasterCodeFileForSequenceCodes);
    }
    // One batch: a write that fails puts back every file written before it.
    FileBatch batch(files);
    for (const auto& file : perFile) {
        if (file.lines.empty()) {
            continue;
        }
        batch.add(file.codeFilePath, [&files, &file, &result, sequenceCode] {
            result.countInWrittenFiles +=
                appendSequenceCodes(files, file.codeFilePath, file.lines, sequenceCode);
            ++result.filesWritten;
        });
    }
    // Counted once the code files are written, as the rebuild would count them.
    batch.add(masterPath, [&] {
        if (result.countInWrittenFiles < 1) {
            return;
        }
        result.masterCount = countCodeInCodeFiles(files, allCodeFiles, sequenceCode);
        writeMasterCodeEntry(files, masterPath, sequenceCode, result.masterCount);
    });
    batch.write();
    return result;
}

}  // namespace tirvo
