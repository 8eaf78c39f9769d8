#include "linkages/sequence_codes.h"

#include <charconv>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/errors.h"
#include "core/file_batch.h"
#include "core/line_buffer.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "linkages/codes_as_utf8.h"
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
    std::string problem = codeProblem(text);
    if (!problem.empty()) {
        return problem;
    }
    const std::string code = trim(text);
    if (code.empty() || code == kNoCode) {
        return OwnTexts::kSequenceCodeEmpty;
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

// Adds to the file's lines those of lines it does not hold yet and sorts them; false, with
// the file as it was, when it holds every one.
bool addNewLines(TextFile& file, const std::vector<std::string>& lines) {
    std::unordered_set<std::string> held;
    held.reserve(file.lines.size() + lines.size());
    for (const auto& line : file.lines) {
        held.insert(codeLineAsUtf8(line));
    }
    bool added = false;
    for (const auto& line : lines) {
        if (held.insert(codeLineAsUtf8(line)).second) {
            file.lines.push_back(line);
            added = true;
        }
    }
    if (added) {
        sortLines(file.lines);
    }
    return added;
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
    if (addNewLines(file, lines)) {
        files.writeText(path, file);
    }
    return countSequenceCodeLines(file.lines, sequenceCode);
}

long long countCodeInCodeFiles(const FileSystem& files, const std::string& codDir,
                               const std::vector<std::string>& catalog, std::string_view code) {
    // The very counting of the rebuild, so that the entry is what the next rebuild writes.
    std::unordered_set<std::string> seen;
    MasterCodeCounter counter;
    LineBuffer codeLines;
    for (const auto& entry : catalog) {
        if (!seen.insert(foldCase(entry)).second) {
            continue;
        }
        const std::string path = codeFilePath(codDir, entry);
        if (files.fileExists(path)) {
            codeLines.read(files, path);
            counter.addCodeLines(codeLines.lines());
        }
    }
    for (const auto& line : counter.masterLines()) {
        if (masterCodeOf(line) == code) {
            const std::string_view digits = std::string_view(line).substr(code.size() + 1);
            long long count = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), count);
            return count;
        }
    }
    return 0;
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
                                         const std::string& codDir,
                                         const std::vector<std::string>& catalog,
                                         const std::string& masterPath,
                                         std::string_view sequenceCode) {
    SequenceCodeWriteBack result;
    // Entries that name one code file give it their lines together, so that it is read,
    // checked and written once.
    std::vector<SequenceCodeLines> byFile;
    std::unordered_map<std::string, size_t> fileIndex;
    for (const auto& file : perFile) {
        if (file.lines.empty()) {
            continue;
        }
        if (!files.fileExists(file.codeFilePath)) {
            throw FileError(file.codeFilePath, "Code file not found; no sequence code was written");
        }
        const auto [at, added] =
            fileIndex.try_emplace(files.resolve(file.codeFilePath), byFile.size());
        if (added) {
            byFile.push_back({at->first, {}});
        }
        std::vector<std::string>& lines = byFile[at->second].lines;
        lines.insert(lines.end(), file.lines.begin(), file.lines.end());
    }
    if (byFile.empty()) {
        return result;
    }
    if (!files.fileExists(masterPath)) {
        throw FileError(masterPath, OwnTexts::kNoMasterCodeFileForSequenceCodes);
    }
    // Everything read and put together before the first write.
    std::vector<std::pair<std::string, TextFile>> writes;
    for (const auto& file : byFile) {
        TextFile text = files.readText(file.codeFilePath);
        if (addNewLines(text, file.lines)) {
            writes.emplace_back(file.codeFilePath, std::move(text));
        }
    }
    // One batch: a write that fails puts back every file written before it.
    FileBatch batch(files);
    for (const auto& write : writes) {
        batch.add(write.first, [&files, &write, &result, sequenceCode] {
            files.writeText(write.first, write.second);
            result.countInWrittenFiles += countSequenceCodeLines(write.second.lines, sequenceCode);
            ++result.filesWritten;
        });
    }
    // Counted once the code files are written, as the rebuild would count them; also when
    // every line was there already, so that a run broken off before this step is completed.
    batch.add(masterPath, [&] {
        result.masterCount = countCodeInCodeFiles(files, codDir, catalog, sequenceCode);
        if (result.masterCount >= 1) {
            writeMasterCodeEntry(files, masterPath, sequenceCode, result.masterCount);
        }
    });
    batch.write();
    return result;
}

}  // namespace tirvo
