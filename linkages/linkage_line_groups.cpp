/*
 * Collects a code file's lines whose code matches given fields, and finds among them the lines
 * within a start and end range. assign must come before find: it stores the file's address, so the
 * file must outlive the group, and it clears both caches. find builds those caches on first need
 * and reuses them until the next assign.
 */
#include "linkages/linkage_line_groups.h"

#include <algorithm>
#include <climits>

#include "core/strings.h"

namespace tirvo {

// TrimmedLine compares the field as given, so a field with surrounding blanks matches nothing;
// TrimmedBoth trims the field first.
bool codeMatches(const ParsedLine& line, CodeMatch match, std::string_view field) {
    switch (match) {
        case CodeMatch::TrimmedBoth:
            return line.code() == trimmedView(field);
        case CodeMatch::TrimmedLine:
            return line.code() == field;
        case CodeMatch::Untrimmed:
            return line.codeText() == field;
    }
    return false;
}

void LineGroup::assign(const ParsedCodeFile& file, CodeMatch match,
                       std::initializer_list<std::string_view> fields) {
    file_ = &file;
    lines_.clear();
    indexed_ = false;
    startsRead_ = false;
    // Every matching line has the field, trimmed, as its trimmed code.
    for (const std::string_view field : fields) {
        const std::string_view key = match == CodeMatch::TrimmedLine ? field : trimmedView(field);
        for (const int line : file.linesOf(key)) {
            if (codeMatches(file[line], match, field)) {
                lines_.push_back(line);
            }
        }
    }
    // Two fields can match the same line, so sorting and dropping duplicates lists each line once
    // in line order; a single field keeps the order linesOf gives.
    if (fields.size() > 1) {
        std::sort(lines_.begin(), lines_.end());
        lines_.erase(std::unique(lines_.begin(), lines_.end()), lines_.end());
    }
}

namespace {

int clamped(long long value) {
    // Example: LLONG_MAX becomes INT_MAX, so an unbounded end still fits the int index.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

void LineGroup::find(long long startFrom, long long startTo, long long endMax,
                     std::vector<int>& found) const {
    found.clear();
    if (startFrom > startTo || lines_.empty()) {
        return;
    }
    // With no end bound, the sorted starts answer directly if they are in order; otherwise the
    // interval index is built and queried.
    if (endMax == LLONG_MAX) {
        if (!startsRead_) {
            starts_.assign(*file_, lines_);
            startsRead_ = true;
        }
        if (starts_.inOrder()) {
            starts_.startingIn(startFrom, startTo, found);
            return;
        }
    }
    if (!indexed_) {
        index_.clear();
        for (const int line : lines_) {
            const ParsedLine& parsed = (*file_)[line];
            index_.add({parsed.start, parsed.end, line});
        }
        index_.build();
        indexed_ = true;
    }
    index_.yAtMost(clamped(startFrom), clamped(startTo), clamped(endMax), found);
}

}  // namespace tirvo
