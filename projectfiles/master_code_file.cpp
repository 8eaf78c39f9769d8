/*
 * Builds the lines of the master code file, each a code with the number of its codings as
 * "code|count". entriesCounted and entriesTakenForCounting choose which catalog entries' code
 * files are counted. MasterCodeCounter then takes those code files one at a time: within a file it
 * drops lines already seen, converts a code with ToUtf8 where keepsUtf8 says so, skips kNoCode and
 * feeds the rest to a CodeTally, whose masterLines sorts the result.
 * countCodesInFirstOccurrenceOrder counts a flat list of codes instead and keeps the order in
 * which each code first came.
 */
#include "projectfiles/master_code_file.h"

#include <unordered_map>
#include <unordered_set>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "projectfiles/code_file.h"

namespace tirvo {

std::string masterCodeFilePath(const std::string& codDir, const std::string& projectName) {
    return FileSystem::join(codDir, projectName + ".tmc");
}

std::string masterCodeLine(std::string_view code, long long count) {
    std::string line(code);
    line += '|';
    line += std::to_string(count);
    return line;
}

std::string masterCodeOf(std::string_view line) {
    return textBeforeBar(line);
}

std::vector<char> entriesTakenForCounting(const std::vector<std::string>& catalog) {
    std::unordered_set<std::string> seen;
    std::vector<char> taken;
    taken.reserve(catalog.size());
    for (const auto& entry : catalog) {
        // The set holds folded names, so only the first spelling of a name inserts; for {"A.mp3",
        // "a.MP3", "a.wav"} the flags come out 1, 0, 1.
        taken.push_back(seen.insert(foldCase(entry)).second ? 1 : 0);
    }
    return taken;
}

std::vector<std::string> entriesCounted(const std::vector<std::string>& catalog) {
    const std::vector<char> taken = entriesTakenForCounting(catalog);
    std::vector<std::string> counted;
    counted.reserve(catalog.size());
    for (size_t entry = 0; entry < catalog.size(); ++entry) {
        if (taken[entry] != 0) {
            counted.push_back(catalog[entry]);
        }
    }
    return counted;
}

void MasterCodeCounter::addCodeFile(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    addCodeLines(views);
}

void MasterCodeCounter::restart() {
    tally_ = {};
    codeFiles_ = 0;
}

void MasterCodeCounter::addCodeLines(std::span<const std::string_view> lines) {
    ++codeFiles_;
    // The set is emptied for each file, so a line repeated within one file counts once while the
    // same line in another file counts again.
    seen_.clear(lines.size());
    for (const std::string_view line : lines) {
        if (!seen_.insert(line)) {
            continue;
        }
        std::string_view code = codeViewOf(line);
        // converted_ is a member reused from line to line, so a conversion allocates only when the
        // buffer must grow; code views it until the next conversion.
        if (!keepsUtf8(code)) {
            converted_ = ToUtf8(code);
            code = converted_;
        }
        // The test comes after conversion, so it compares the code as it is counted.
        if (code == kNoCode) {
            continue;
        }
        tally_.add(code);
    }
}

std::vector<std::string> CodeTally::masterLines() const {
    std::vector<std::string> lines;
    lines.reserve(counts_.size());
    // CodeTally::add appends a count exactly when TextIndex hands out a new number, so number
    // indexes both codes_ and counts_.
    for (size_t number = 0; number < counts_.size(); ++number) {
        lines.push_back(masterCodeLine(codes_.text(number), counts_[number]));
    }
    sortLines(lines);
    return lines;
}

std::vector<std::string> countCodesInFirstOccurrenceOrder(const std::vector<std::string>& codes) {
    std::unordered_map<std::string, long long> counts;
    std::vector<const std::string*> order;
    for (const auto& code : codes) {
        if (code == kNoCode) {
            continue;
        }
        // The key's address is kept in order: nodes of an unordered_map do not move on rehash, so
        // the pointers stay valid while more codes are added.
        auto [at, added] = counts.try_emplace(code, 0);
        if (added) {
            order.push_back(&at->first);
        }
        ++at->second;
    }
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (const std::string* code : order) {
        // The trim happens only here, so " A" and "A" keep separate counts and both lines show
        // "A".
        lines.push_back(masterCodeLine(trim(*code), counts.at(*code)));
    }
    return lines;
}

}  // namespace tirvo
