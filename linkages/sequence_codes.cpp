#include "linkages/sequence_codes.h"

#include <algorithm>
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
#include "linkages/code_line_order.h"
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

// Those of lines that the file's lines and the hits' lines do not hold yet, each once (a line
// is held when one has its positions and its code as UTF-8), in their order.
std::vector<std::string> newLines(const std::vector<std::string>& held, const SequenceHits& hits,
                                  std::string_view codeUtf8, std::vector<std::string> lines) {
    std::unordered_set<std::string> seen;
    seen.reserve(held.size() + hits.size() + lines.size());
    for (const auto& line : held) {
        seen.insert(codeLineAsUtf8(line));
    }
    for (size_t hit = 0; hit < hits.size(); ++hit) {
        seen.insert(hits.line(hit, codeUtf8));
    }
    std::vector<std::string> fresh;
    for (auto& line : lines) {
        if (seen.insert(codeLineAsUtf8(line)).second) {
            fresh.push_back(std::move(line));
        }
    }
    return fresh;
}

// Keeps of a file's hits and lines those the file does not hold yet, each once. A hit whose
// fields are whole is held when a line has its fields and the sequence code as UTF-8, so
// the file's lines are looked at without being converted; hits with shorter fields split
// their line elsewhere and are taken as lines.
void keepNew(const std::vector<std::string>& held, SequenceCodeLines& file,
             std::string_view sequenceCode) {
    const std::string codeUtf8 = codeAsUtf8(sequenceCode);
    SequenceHits& hits = file.hits;
    for (size_t hit = 0; hit < hits.size(); ++hit) {
        if (hits.fields(hit).size() != SequenceHits::kFieldsWidth) {
            file.lines.push_back(hits.line(hit, sequenceCode));
        }
    }
    hits.dropIf(
        [](std::string_view fields) { return fields.size() != SequenceHits::kFieldsWidth; });
    hits.keepEachOnce();
    std::vector<std::string_view> heldFields;
    for (const auto& line : held) {
        if (line.size() < SequenceHits::kFieldsWidth) {
            continue;
        }
        const std::string_view code = codeViewOf(line);
        if (keepsUtf8(code) ? code == codeUtf8 : ToUtf8(code) == codeUtf8) {
            heldFields.push_back(std::string_view(line).substr(0, SequenceHits::kFieldsWidth));
        }
    }
    std::sort(heldFields.begin(), heldFields.end());
    hits.dropIf([&heldFields](std::string_view fields) {
        return std::binary_search(heldFields.begin(), heldFields.end(), fields);
    });
    if (!file.lines.empty()) {
        file.lines = newLines(held, hits, codeUtf8, std::move(file.lines));
    }
}

// The file's lines with the new lines and hits added, sorted like a code file. The hits come
// in the order of their fields, mostly the order they take in the file.
void addLines(TextFile& file, const SequenceHits& hits, std::string_view sequenceCode,
              const std::vector<std::string>& fresh) {
    const size_t held = file.lines.size();
    file.lines.reserve(held + hits.size() + fresh.size());
    for (size_t hit = 0; hit < hits.size(); ++hit) {
        file.lines.push_back(hits.line(hit, sequenceCode));
    }
    file.lines.insert(file.lines.end(), fresh.begin(), fresh.end());
    sortCodeLines(file.lines, held);
}

}  // namespace

std::vector<std::string> eachLineOnce(std::vector<std::string> lines) {
    std::vector<std::string> once;
    // Room for all of them, so that the lines looked at stay where they are.
    once.reserve(lines.size());
    std::unordered_set<std::string_view> seen;
    seen.reserve(lines.size());
    for (auto& line : lines) {
        if (!seen.contains(line)) {
            once.push_back(std::move(line));
            seen.insert(once.back());
        }
    }
    return once;
}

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
    const std::vector<std::string> fresh = newLines(file.lines, {}, {}, lines);
    if (!fresh.empty()) {
        addLines(file, {}, {}, fresh);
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
                                         std::vector<SequenceCodeLines> perFile,
                                         const std::string& codDir,
                                         const std::vector<std::string>& catalog,
                                         const std::string& masterPath,
                                         std::string_view sequenceCode) {
    SequenceCodeWriteBack result;
    // Entries that name one code file give it their lines together, so that it is read,
    // checked and written once.
    std::vector<SequenceCodeLines> byFile;
    std::unordered_map<std::string, size_t> fileIndex;
    for (auto& file : perFile) {
        if (file.lines.empty() && file.hits.empty()) {
            continue;
        }
        if (!files.fileExists(file.codeFilePath)) {
            throw FileError(file.codeFilePath, "Code file not found; no sequence code was written");
        }
        const auto [at, added] =
            fileIndex.try_emplace(files.resolve(file.codeFilePath), byFile.size());
        if (added) {
            byFile.push_back({at->first, std::move(file.lines), std::move(file.hits)});
            continue;
        }
        SequenceCodeLines& together = byFile[at->second];
        together.lines.insert(together.lines.end(), std::make_move_iterator(file.lines.begin()),
                              std::make_move_iterator(file.lines.end()));
        together.hits.append(file.hits);
        file.hits = {};
    }
    if (byFile.empty()) {
        return result;
    }
    if (!files.fileExists(masterPath)) {
        throw FileError(masterPath, OwnTexts::kNoMasterCodeFileForSequenceCodes);
    }
    // Everything read and put together before the first write: the lines and hits each file
    // does not hold yet. A file is read again as it is written, so that one is held at a time.
    std::vector<SequenceCodeLines> writes;
    for (auto& file : byFile) {
        keepNew(files.readText(file.codeFilePath).lines, file, sequenceCode);
        if (!file.lines.empty() || !file.hits.empty()) {
            writes.push_back(std::move(file));
        }
    }
    byFile.clear();
    // One batch: a write that fails puts back every file written before it.
    FileBatch batch(files);
    for (const auto& write : writes) {
        batch.add(write.codeFilePath, [&files, &write, &result, sequenceCode] {
            TextFile text = files.readText(write.codeFilePath);
            addLines(text, write.hits, sequenceCode, write.lines);
            files.writeText(write.codeFilePath, text);
            result.countInWrittenFiles += countSequenceCodeLines(text.lines, sequenceCode);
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
