/*
 * Works on the lines of code files and of the master code file: counting, replacing, deleting and
 * adding codings of a code, and keeping the master's counts in step. A code-file line begins with
 * its start and end positions, followed by the code; a master entry holds a code, a bar and a
 * count. CodesAdder is given each code file in turn through addTo, gathering totals over all of
 * them. masterAfterAdding then turns those totals into the new master lines.
 */
#include "codesystem/codes_in_all_files.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/collation.h"
#include "core/strings.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

namespace {

// The start and end fields of a line side by side.
constexpr int kPositionsWidth = 2 * kPositionWidth;

std::string positionsOf(std::string_view line) {
    return copyText(line, 1, kPositionsWidth);
}

std::string startOf(std::string_view line) {
    return copyText(line, 1, kPositionWidth);
}

// The count of a master entry; one that is no whole number counts as 0.
long long countOf(std::string_view entry) {
    const size_t bar = entry.find('|');
    if (bar == std::string_view::npos) {
        return 0;
    }
    // Only the text after the first bar is read as the count.
    return tryToInt(entry.substr(bar + 1)).value_or(0);
}

bool hasCode(std::string_view entry, std::string_view code) {
    // An entry without a bar never matches, whatever its code.
    return entry.find('|') != std::string_view::npos && masterCodeOf(entry) == code;
}

}  // namespace

long long linesWithCode(const std::vector<std::string>& lines, std::string_view code) {
    return static_cast<long long>(std::count_if(
        lines.begin(), lines.end(), [code](const auto& line) { return codeViewOf(line) == code; }));
}

std::vector<std::string> masterCodes(const std::vector<std::string>& masterLines) {
    std::vector<std::string> codes;
    codes.reserve(masterLines.size());
    for (const auto& line : masterLines) {
        codes.push_back(masterCodeOf(line));
    }
    return codes;
}

long long replaceCode(std::vector<std::string>& lines, std::string_view oldCode,
                      std::string_view newCode) {
    long long replaced = 0;
    for (auto& line : lines) {
        // Only exact matches are replaced; the positions stay and the new code follows them.
        if (codeViewOf(line) == oldCode) {
            line = positionsOf(line) + std::string(newCode);
            ++replaced;
        }
    }
    return replaced;
}

std::vector<std::string> withoutCode(const std::vector<std::string>& lines, std::string_view gone) {
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (const auto& line : lines) {
        // Unlike replaceCode, the code is trimmed before comparing, so a coding with spaces around
        // the code goes too.
        if (trimmedView(codeViewOf(line)) != gone) {
            kept.push_back(line);
        }
    }
    return kept;
}

std::vector<std::string> masterAfterReplacing(std::vector<std::string> masterLines,
                                              std::string_view oldCode, std::string_view newCode,
                                              long long replaced) {
    // The new code's count is the lines replaced plus what the master already gave it: replacing 7
    // codings into a code counted 3 gives 10. Only the first entry of each code is touched, and
    // the new entry is appended unsorted.
    long long count = replaced;
    for (auto at = masterLines.begin(); at != masterLines.end(); ++at) {
        if (hasCode(*at, newCode)) {
            count += countOf(*at);
            masterLines.erase(at);
            break;
        }
    }
    masterLines.push_back(masterCodeLine(newCode, count));
    for (auto at = masterLines.begin(); at != masterLines.end(); ++at) {
        if (hasCode(*at, oldCode)) {
            // The old code's entry is removed after the new one is made; its count is dropped.
            masterLines.erase(at);
            break;
        }
    }
    return masterLines;
}

std::vector<std::string> masterAfterDeleting(const std::vector<std::string>& masterLines,
                                             std::string_view gone) {
    std::vector<std::string> kept;
    kept.reserve(masterLines.size());
    for (const auto& entry : masterLines) {
        // Every entry of the code goes, compared trimmed.
        if (trim(masterCodeOf(entry)) != gone) {
            kept.push_back(entry);
        }
    }
    return kept;
}

// added_, alreadyHeld_ and held_ hold one total per further code, summed over every file passed to
// addTo.
CodesAdder::CodesAdder(std::string baseCode, std::vector<std::string> codes)
    : baseCode_(std::move(baseCode)),
      codes_(std::move(codes)),
      added_(codes_.size(), 0),
      alreadyHeld_(codes_.size(), 0),
      held_(codes_.size(), 0) {}

std::vector<long long> CodesAdder::addTo(std::vector<std::string>& lines, int times,
                                         const Warning& warning) {
    std::vector<long long> added(codes_.size(), 0);
    // Room left at one start once each further code takes a line; a warning fires when more lines
    // than this remain after the current one at the latest base coding's start.
    const int most = kCodingsAtOneStart - static_cast<int>(codes_.size());
    // Only the lines as read: lines this run adds twice (a base code twice at one start)
    // stay twice, as they always were.
    const std::unordered_set<std::string> before(lines.begin(), lines.end());
    // The lines after the current one at each start, kept as the walk goes instead of
    // counted again for every line.
    std::unordered_map<std::string, long long> after;
    for (const auto& line : lines) {
        ++after[startOf(line)];
    }
    // Only the lines as read are walked; appended lines follow them at the end.
    const size_t walked = lines.size();
    for (size_t j = 0; j < walked; ++j) {
        --after[startOf(lines[j])];
        if (codeViewOf(lines[j]) == baseCode_) {
            const std::string positions = positionsOf(lines[j]);
            lastStart_ = startOf(lines[j]);
            for (size_t field = 0; field < codes_.size(); ++field) {
                std::string line = positions + codes_[field];
                // A coding present before is not added again and counts as already held, weighted
                // by times.
                if (before.contains(line)) {
                    alreadyHeld_[field] += times;
                    continue;
                }
                lines.push_back(std::move(line));
                ++added[field];
                // added counts lines in this file; added_ weights them by how often the master
                // counts the file.
                added_[field] += times;
                // A new line also lies after the current one at its start.
                ++after[lastStart_];
            }
        }
        // lastStart_ keeps the start of the latest base coding, across files too, so later lines
        // keep checking that start.
        if (j + 1 < lines.size()) {
            const auto found = after.find(lastStart_);
            if (found != after.end() && found->second > most) {
                warning(lastStart_);
            }
        }
    }
    for (size_t field = 0; field < codes_.size(); ++field) {
        // held_ takes every line of the code now in the file, whether added now or before.
        held_[field] += times * linesWithCode(lines, codes_[field]);
    }
    return added;
}

std::vector<std::string> CodesAdder::masterAfterAdding(std::vector<std::string> masterLines) const {
    // The base code's count, 0 when the master has no entry for it.
    long long count = 0;
    for (const auto& entry : masterLines) {
        if (hasCode(entry, baseCode_)) {
            count = countOf(entry);
            break;
        }
    }
    for (size_t field = 0; field < codes_.size(); ++field) {
        const std::string& code = codes_[field];
        // Lines held already were added by an earlier run, which may have been killed before
        // it wrote the master code file: only the lines added now count, and the count is at
        // least what the files hold.
        const auto counted = [&](long long entryCount) {
            // With a base count of 12, a code at 3 with nothing held becomes 15; with held lines,
            // an entry of 5, 4 added and 10 held gives max(9, 10) = 10.
            return alreadyHeld_[field] > 0 ? std::max(entryCount + added_[field], held_[field])
                                           : entryCount + count;
        };
        bool raised = false;
        for (auto& entry : masterLines) {
            if (hasCode(entry, code)) {
                entry = masterCodeLine(code, counted(countOf(entry)));
                raised = true;
                break;
            }
        }
        // A code with no entry gets one, counted from 0.
        if (!raised) {
            masterLines.push_back(masterCodeLine(code, counted(0)));
        }
    }
    // Sorted at the end, since new entries were appended.
    sortLines(masterLines);
    return masterLines;
}

}  // namespace tirvo
