#include "linkages/sequence_codes.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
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
#include "core/report_text.h"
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

// What one code file adds, in the rebuild's count, to each code whose master line reads as
// code: the rebuild's counts are sums over the files, so a file written is counted from the
// lines it was written with.
using CodeCounts = std::vector<std::pair<std::string, long long>>;

void addCount(CodeCounts& counts, const std::string& code, long long count) {
    const auto in = std::find_if(counts.begin(), counts.end(),
                                 [&code](const auto& counted) { return counted.first == code; });
    if (in == counts.end()) {
        counts.emplace_back(code, count);
    } else {
        in->second += count;
    }
}

CodeCounts countsReadAs(MasterCodeCounter& counter, std::span<const std::string_view> lines,
                        std::string_view code) {
    counter.restart();
    counter.addCodeLines(lines);
    const CodeTally& tally = counter.tally();
    CodeCounts counts;
    for (size_t number = 0; number < tally.size(); ++number) {
        if (masterCodeOf(masterCodeLine(tally.code(number), 0)) == code) {
            counts.emplace_back(tally.code(number), tally.count(number));
        }
    }
    return counts;
}

// True when each hit's line is, without regard to case, unlike every other line of the file,
// so that the rebuild counts each of them once: fields of blanks and digits part the hits,
// and no line the file holds folds to a hit's line.
bool hitsCountApart(const std::vector<std::string>& held, const SequenceHits& hits,
                    std::string_view sequenceCode) {
    if (!hits.plainInOrder()) {
        for (size_t hit = 0; hit < hits.size(); ++hit) {
            if (!blanksAndDigits(hits.fields(hit))) {
                return false;
            }
        }
    }
    const std::string code = foldCase(sequenceCode);
    std::string folded;
    for (const auto& line : held) {
        folded.clear();
        appendFoldedCase(line, folded);
        if (folded.size() < SequenceHits::kFieldsWidth ||
            std::string_view(folded).substr(SequenceHits::kFieldsWidth) != code) {
            continue;
        }
        const std::string_view fields =
            std::string_view(folded).substr(0, SequenceHits::kFieldsWidth);
        if (hits.holds(fields)) {
            return false;
        }
    }
    return true;
}

// The text of a code file once it holds the hits and the new lines, as joining the lines
// addLines gives, and what it adds to the rebuild's count: when the file's lines and the
// hits are each in order already, as they mostly are, the hits are merged in as they are
// written out, with no string a line.
struct WrittenCodeFile {
    std::string text;
    long long sequenceCodeLines = 0;
    CodeCounts counts;
    // Kept from one file to the next, with the text's room: a file allocates little.
    MasterCodeCounter counter;
    std::vector<std::string_view> lines;
};

// The slow way: every line a string, sorted as addLines sorts them.
void writeSorted(WrittenCodeFile& written, TextFile& file, const SequenceHits& hits,
                 std::string_view sequenceCode, const std::vector<std::string>& fresh) {
    addLines(file, hits, sequenceCode, fresh);
    written.text.clear();
    for (const auto& line : file.lines) {
        appendLine(written.text, {line});
    }
    written.sequenceCodeLines = countSequenceCodeLines(file.lines, sequenceCode);
    written.lines.clear();
    splitLineViews(written.text, written.lines);
    written.counts = countsReadAs(written.counter, written.lines, sequenceCode);
}

void codeFileWith(WrittenCodeFile& written, TextFile& file, const SequenceHits& hits,
                  std::string_view sequenceCode, const std::vector<std::string>& fresh) {
    written.text.clear();
    written.counts.clear();
    const std::vector<std::string>& held = file.lines;
    if (!fresh.empty() || !inCodeFileOrder(held, held.size())) {
        writeSorted(written, file, hits, sequenceCode, fresh);
        return;
    }
    size_t size = hits.size() * (SequenceHits::kFieldsWidth + sequenceCode.size() + 2);
    for (const auto& line : held) {
        size += line.size() + 2;
    }
    written.text.reserve(size);
    // As the merge of addLines: a held line stays before a hit unless the hit must precede it.
    // Hits out of order, which a run hardly gives, are sorted the slow way.
    size_t next = 0;
    std::string line;
    std::string before;
    if (hits.plainInOrder() && blanksAndDigitsSortAsBytes()) {
        // The hits' fields decide against a held line's fields of blanks and digits that
        // differ from them, as they decide between the hits: no line is made to compare.
        constexpr size_t kFields = SequenceHits::kFieldsWidth;
        std::vector<char> heldPlain(held.size());
        for (size_t at = 0; at < held.size(); ++at) {
            heldPlain[at] = held[at].size() >= kFields &&
                            blanksAndDigits(std::string_view(held[at]).substr(0, kFields));
        }
        const auto heldFirst = [&](size_t at, std::string_view fields) {
            if (heldPlain[at]) {
                const int order = std::memcmp(held[at].data(), fields.data(), kFields);
                if (order != 0) {
                    return order < 0;
                }
            }
            line.assign(fields).append(sequenceCode);
            return inCodeFileOrder(held[at], line);
        };
        for (size_t hit = 0; hit < hits.size(); ++hit) {
            const std::string_view fields = hits.fields(hit);
            while (next < held.size() && heldFirst(next, fields)) {
                appendLine(written.text, {held[next++]});
            }
            appendLine(written.text, {fields, sequenceCode});
        }
    } else {
        for (size_t hit = 0; hit < hits.size(); ++hit) {
            line.assign(hits.fields(hit)).append(sequenceCode);
            if (hit > 0 && !inCodeFileOrder(before, line)) {
                writeSorted(written, file, hits, sequenceCode, fresh);
                return;
            }
            while (next < held.size() && inCodeFileOrder(held[next], line)) {
                appendLine(written.text, {held[next++]});
            }
            appendLine(written.text, {line});
            before.swap(line);
        }
    }
    for (; next < held.size(); ++next) {
        appendLine(written.text, {held[next]});
    }
    written.sequenceCodeLines = countSequenceCodeLines(held, sequenceCode);
    if (hits.empty()) {
        return;
    }
    const long long perHit = countSequenceCodeLines({hits.line(0, sequenceCode)}, sequenceCode);
    written.sequenceCodeLines += static_cast<long long>(hits.size()) * perHit;
    if (!hitsCountApart(held, hits, sequenceCode)) {
        written.lines.clear();
        splitLineViews(written.text, written.lines);
        written.counts = countsReadAs(written.counter, written.lines, sequenceCode);
        return;
    }
    // The held lines count as they would alone, and every hit once under its code.
    written.lines.assign(held.begin(), held.end());
    written.counts = countsReadAs(written.counter, written.lines, sequenceCode);
    const std::string hitCode =
        keepsUtf8(sequenceCode) ? std::string(sequenceCode) : ToUtf8(sequenceCode);
    if (hitCode == kNoCode || masterCodeOf(masterCodeLine(hitCode, 0)) != sequenceCode) {
        return;
    }
    addCount(written.counts, hitCode, static_cast<long long>(hits.size()));
}

long long countCodeOverCatalog(const FileSystem& files, const std::string& codDir,
                               const std::vector<std::string>& catalog, std::string_view code,
                               const std::unordered_map<std::string, CodeCounts>& counted) {
    // The very counting of the rebuild, so that the entry is what the next rebuild writes:
    // the codes in the order they first come over the files, and the first master line of
    // them, sorted, that reads as code.
    CodeCounts total;
    LineBuffer codeLines;
    MasterCodeCounter counter;
    for (const auto& entry : entriesCounted(catalog)) {
        const std::string path = codeFilePath(codDir, entry);
        CodeCounts read;
        const CodeCounts* counts = nullptr;
        if (const auto known = counted.find(files.resolve(path)); known != counted.end()) {
            counts = &known->second;
        } else if (files.fileExists(path)) {
            codeLines.read(files, path);
            read = countsReadAs(counter, codeLines.lines(), code);
            counts = &read;
        }
        if (counts) {
            for (const auto& counted : *counts) {
                addCount(total, counted.first, counted.second);
            }
        }
    }
    std::vector<std::string> masterLines;
    for (const auto& [text, count] : total) {
        masterLines.push_back(masterCodeLine(text, count));
    }
    sortLines(masterLines);
    for (const auto& line : masterLines) {
        if (masterCodeOf(line) == code) {
            const std::string_view digits = std::string_view(line).substr(code.size() + 1);
            long long count = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), count);
            return count;
        }
    }
    return 0;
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
    return countCodeOverCatalog(files, codDir, catalog, code, {});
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
    std::unordered_map<std::string, CodeCounts> counted;
    WrittenCodeFile made;
    for (const auto& write : writes) {
        batch.add(write.codeFilePath, [&files, &write, &result, &counted, &made, sequenceCode] {
            TextFile text = files.readText(write.codeFilePath);
            codeFileWith(made, text, write.hits, sequenceCode, write.lines);
            files.writeLineText(write.codeFilePath, made.text, text.encoding);
            result.countInWrittenFiles += made.sequenceCodeLines;
            ++result.filesWritten;
            // A UTF-8 file reads back as the text it was written from.
            if (text.encoding == TextEncoding::Utf8 || text.encoding == TextEncoding::Utf8Bom) {
                counted[write.codeFilePath] = made.counts;
            }
        });
    }
    // Counted once the code files are written, as the rebuild would count them; also when
    // every line was there already, so that a run broken off before this step is completed.
    batch.add(masterPath, [&] {
        result.masterCount = countCodeOverCatalog(files, codDir, catalog, sequenceCode, counted);
        if (result.masterCount >= 1) {
            writeMasterCodeEntry(files, masterPath, sequenceCode, result.masterCount);
        }
    });
    batch.write();
    return result;
}

}  // namespace tirvo
