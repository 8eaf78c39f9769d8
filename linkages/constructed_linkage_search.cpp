/*
 * Answers window questions about one row's codings by where they start, so a search visits only
 * codings inside a window. CodingStarts holds a SortedStarts, used when the starts are in order,
 * and a PointIndex of (start, end, line) points, used otherwise and always for covering tests.
 * Window bounds arrive as 64-bit values and are checked against the int range before being
 * clamped. linesOfAny merges the lines of several codes, and span builds the usual start-end
 * prefix.
 */
#include "linkages/constructed_linkage_search.h"

#include <algorithm>
#include <climits>

namespace tirvo {

namespace {

// Narrows a 64-bit bound to int, clamping it at the ends of the range instead of wrapping.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

CodingStarts::CodingStarts(const ParsedCodeFile& file, std::span<const int> lines) {
    for (const int line : lines) {
        index_.add({file[line].start, file[line].end, line});
    }
    index_.build();
    starts_.assign(file, lines);
}

void CodingStarts::startingIn(long long from, long long to, std::vector<int>& lines) const {
    lines.clear();
    // An empty range, or one lying wholly above or below int, gives nothing. For example, from =
    // INT_MAX + 5 returns empty rather than being clamped to INT_MAX and matching a start there.
    if (from > to || from > INT_MAX || to < INT_MIN) {
        return;
    }
    if (starts_.inOrder()) {
        starts_.startingIn(from, to, lines);
        return;
    }
    // INT_MIN as the end bound sets no limit on where the coding ends.
    index_.yAtLeast(clampToInt(from), clampToInt(to), INT_MIN, lines);
}

bool CodingStarts::anyStartingIn(long long from, long long to) const {
    if (from > to || from > INT_MAX || to < INT_MIN) {
        return false;
    }
    if (starts_.inOrder()) {
        return starts_.anyStartingIn(from, to);
    }
    return index_.countYAtMost(clampToInt(from), clampToInt(to), INT_MAX) > 0;
}

bool CodingStarts::anyCovering(long long start, long long end) const {
    // No int end can reach an end above INT_MAX, and no int start lies at or before a start below
    // INT_MIN.
    if (end > INT_MAX || start < INT_MIN) {
        return false;
    }
    // Looks for starts in INT_MIN..start with ends of at least end. The mutable buffer found_ lets
    // this const method reuse its storage.
    index_.yAtLeast(INT_MIN, clampToInt(start), clampToInt(end), found_);
    return !found_.empty();
}

std::vector<int> linesOfAny(const ParsedCodeFile& file,
                            std::initializer_list<std::string_view> codes) {
    std::vector<int> lines;
    for (const std::string_view code : codes) {
        const auto of = file.linesOf(code);
        lines.insert(lines.end(), of.begin(), of.end());
    }
    std::sort(lines.begin(), lines.end());
    // A code listed twice would add its lines twice, so the lines are sorted and made unique.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::vector<int> linesOfAny(const ParsedCodeFile& file, const std::vector<std::string>& codes) {
    std::vector<int> lines;
    for (const std::string& code : codes) {
        const auto of = file.linesOf(code);
        lines.insert(lines.end(), of.begin(), of.end());
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::string span(const ParsedLine& line, std::string_view separator) {
    std::string text;
    // Only a capacity hint, sized as if the end field were as long as the start field.
    text.reserve(2 * line.startField().size() + 1 + separator.size());
    text += line.startField();
    text += '-';
    text += line.endField();
    text += separator;
    return text;
}

}  // namespace tirvo
