/*
 * Rewrites the coding lines of one code file for a meta-code and recounts codes for the master
 * code file. A coding line keeps its two position fields, and its code follows them.
 * replaceByMetaCode swaps that code for the meta-code, and addMetaCode adds a second coding at the
 * same positions. masterAfterAdding moves the master count after an add run, and ExactCodeCount
 * tallies the codes for a full recount.
 */
#include "codesystem/meta_code_run.h"

#include <algorithm>
#include <unordered_set>

#include "core/collation.h"
#include "core/strings.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

namespace {

// A coding line starts with two position fields of kPositionWidth characters each, and the code
// follows them.
constexpr int kPositionsWidth = 2 * kPositionWidth;

// Keeps the same positions as line and puts metaCode after them, so everything after the old
// positions, the old code included, is dropped.
std::string metaCodeLine(std::string_view line, std::string_view metaCode) {
    return copyText(line, 1, kPositionsWidth) + std::string(metaCode);
}

}  // namespace

bool holdsListedCode(std::string_view line, const std::vector<std::string>& listedCodes) {
    const std::string_view code = codeViewOf(line);
    for (const auto& listed : listedCodes) {
        if (containsText(code, listed)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> replaceByMetaCode(std::vector<std::string> lines,
                                           const std::vector<std::string>& listedCodes,
                                           std::string_view metaCode) {
    for (auto& line : lines) {
        if (holdsListedCode(line, listedCodes)) {
            line = metaCodeLine(line, metaCode);
        }
    }
    sortLines(lines);
    return lines;
}

long long addMetaCode(std::vector<std::string>& lines, const std::vector<std::string>& listedCodes,
                      std::string_view metaCode, long long* alreadyHeld) {
    // Only the lines as read: a line holding two listed codes still gives two equal lines.
    const std::unordered_set<std::string_view> before(lines.begin(), lines.end());
    // These stay apart from lines until the loop ends, because inserting while iterating would
    // break the loop and the views that before holds.
    std::vector<std::string> added;
    for (const auto& line : lines) {
        const std::string_view code = codeViewOf(line);
        for (const auto& listed : listedCodes) {
            if (!containsText(code, listed)) {
                continue;
            }
            std::string metaLine = metaCodeLine(line, metaCode);
            if (before.contains(metaLine)) {
                if (alreadyHeld != nullptr) {
                    ++*alreadyHeld;
                }
                continue;
            }
            added.push_back(std::move(metaLine));
        }
    }
    lines.insert(lines.end(), added.begin(), added.end());
    sortLines(lines);
    return static_cast<long long>(added.size());
}

std::vector<std::string> masterAfterAdding(std::vector<std::string> masterLines,
                                           std::string_view metaCode, long long added,
                                           long long atLeast) {
    bool found = false;
    for (auto& line : masterLines) {
        // Only a line holding '|' is an entry, and its count is the text after its first '|'.
        // Example: count 5, added 3 and atLeast 10 give 10, while atLeast 0 gives 8.
        if (line.find('|') != std::string::npos && masterCodeOf(line) == metaCode) {
            const std::string count = line.substr(line.find('|') + 1);
            line = masterCodeLine(metaCode, std::max(toInt(count) + added, atLeast));
            found = true;
            break;
        }
    }
    if (!found) {
        masterLines.push_back(masterCodeLine(metaCode, std::max(added, atLeast)));
    }
    sortLines(masterLines);
    return masterLines;
}

void ExactCodeCount::addCodeFile(const std::vector<std::string>& lines, int times) {
    // Each line counts times over, so with times 2 a code on three lines adds six.
    for (int time = 0; time < times; ++time) {
        for (const auto& line : lines) {
            tally_.add(codeViewOf(line));
        }
    }
}

}  // namespace tirvo
