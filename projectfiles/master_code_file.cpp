#include "projectfiles/master_code_file.h"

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

void MasterCodeCounter::addCodeFile(const std::vector<std::string>& lines) {
    ++codeFiles_;
    std::unordered_set<std::string> seen;
    seen.reserve(lines.size());
    for (const auto& line : lines) {
        if (!seen.insert(foldCase(line)).second) {
            continue;
        }
        std::string code = ToUtf8(codeOf(line));
        if (code != kNoCode) {
            ++counts_[std::move(code)];
        }
    }
}

std::vector<std::string> MasterCodeCounter::masterLines() const {
    std::vector<std::string> lines;
    lines.reserve(counts_.size());
    for (const auto& [code, count] : counts_) {
        lines.push_back(masterCodeLine(code, count));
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
        auto [at, added] = counts.try_emplace(code, 0);
        if (added) {
            order.push_back(&at->first);
        }
        ++at->second;
    }
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (const std::string* code : order) {
        lines.push_back(masterCodeLine(trim(*code), counts.at(*code)));
    }
    return lines;
}

}  // namespace tirvo
