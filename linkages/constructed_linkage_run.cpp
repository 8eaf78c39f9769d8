#include "linkages/constructed_linkage_run.h"

#include <algorithm>
#include <unordered_set>

#include "core/collation.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/codes_as_utf8.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

// The lines of found, each once, in the order found. Which of them the code file holds
// already is left to the write-back, which also completes a run broken off before.
std::vector<std::string> eachOnce(const std::vector<std::string>& found) {
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> lines;
    for (const auto& line : found) {
        if (seen.insert(line).second) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> constructedLinkageHeader(const std::string& catalogName,
                                                  const ConstructedLinkage& linkage) {
    std::vector<std::string> lines;
    lines.push_back(" " + MessageTexts[146] + catalogName);
    lines.push_back(" ");
    lines.push_back(" " + MessageTexts[147] + " Dist. " + intToStr(linkage.distance));
    for (int row = 0; row < linkage.rowCount(); ++row) {
        lines.push_back(" " + linkage.operators[static_cast<size_t>(row)] + " " +
                        linkage.codes[static_cast<size_t>(row)]);
    }
    lines.push_back(" " + std::string(60, '='));
    lines.push_back("  ");
    return lines;
}

ConstructedLinkageRun runConstructedLinkage(const FileSystem& files, const std::string& codDir,
                                            const std::vector<std::string>& entries,
                                            const ConstructedLinkage& linkage,
                                            const std::function<void(int)>& fileDone) {
    ConstructedLinkageRun run;
    const auto byOrder = [](const std::string& a, const std::string& b) {
        return compareLines(a, b) < 0;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const std::string path = codeFilePath(codDir, entry);
        std::vector<std::string> lines = files.readLines(path);
        codesAsUtf8(lines);
        if (!std::is_sorted(lines.begin(), lines.end(), byOrder)) {
            sortLines(lines);
        }
        const ParsedCodeFile file(lines);
        run.report.push_back(MessageTexts[149] + entry + std::string(entry.size(), '-'));
        LinkageFindings findings;
        findConfirmations(linkage, file, findings);
        if (fileDone) {
            fileDone(static_cast<int>(i));
        }
        run.report.insert(run.report.end(), std::make_move_iterator(findings.report.begin()),
                          std::make_move_iterator(findings.report.end()));
        // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
        std::string count(" ");
        count += intToStr(findings.confirmations);
        count += MessageTexts[150];
        run.report.push_back(std::move(count));
        run.confirmations += findings.confirmations;
        std::vector<std::string> found = eachOnce(findings.sequenceLines);
        if (!found.empty()) {
            run.sequenceLines.push_back({path, std::move(found)});
        }
    }
    return run;
}

}  // namespace tirvo
