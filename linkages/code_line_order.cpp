/*
 * Orders code-file lines. Lines are compared by the collation of compareLines, except that lines
 * whose first 2*ParsedLine::kWidth characters are all blanks and digits, and differ, are compared
 * as bytes. That byte shortcut applies only if a one-time test finds that the collation orders
 * blank and digits as bytes. sortCodeLines uses this order to sort just the lines appended after
 * an already ordered prefix and merge them in.
 */
#include "linkages/code_line_order.h"

#include <algorithm>

#include "core/collation.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

bool blanksAndDigitsSortAsBytes() {
    // The function-local static runs the test once. It compares each neighbouring pair of "
    // 0123456789" with compareLines, and a single pair out of order turns the shortcut off.
    static const bool inOrder = [] {
        const std::string_view order = " 0123456789";
        for (size_t i = 1; i < order.size(); ++i) {
            if (compareLines(order.substr(i - 1, 1), order.substr(i, 1)) >= 0) {
                return false;
            }
        }
        return true;
    }();
    return inOrder;
}

bool blanksAndDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

bool inCodeFileOrder(std::string_view a, std::string_view b) {
    constexpr size_t kFields = 2 * ParsedLine::kWidth;
    // A line shorter than both position fields always goes through compareLines.
    if (a.size() >= kFields && b.size() >= kFields) {
        const std::string_view fieldsA = a.substr(0, kFields);
        const std::string_view fieldsB = b.substr(0, kFields);
        // The first character that differs has a primary weight of its own: it decides.
        if (fieldsA != fieldsB && blanksAndDigits(fieldsA) && blanksAndDigits(fieldsB) &&
            blanksAndDigitsSortAsBytes()) {
            // For example, "   12   15" against "  100  120" first differs at a blank against '1'.
            // The blank is the lower byte, so the first line sorts first.
            return fieldsA < fieldsB;
        }
    }
    // Equal fields, or any non-digit character in them, fall back to the collation. "<= 0" lets
    // equal lines stand in either order.
    return compareLines(a, b) <= 0;
}

bool inCodeFileOrder(const std::vector<std::string>& lines, size_t to) {
    // to is capped at lines.size(). A to of 0 or 1 gives true without any comparison.
    for (size_t line = 1; line < std::min(to, lines.size()); ++line) {
        if (!inCodeFileOrder(lines[line - 1], lines[line])) {
            return false;
        }
    }
    return true;
}

void sortCodeLines(std::vector<std::string>& lines, size_t from) {
    from = std::min(from, lines.size());
    // If the prefix itself is out of order, the whole vector is sorted by sortLines instead of
    // being merged.
    if (!inCodeFileOrder(lines, from)) {
        sortLines(lines);
        return;
    }
    const auto before = [](const std::string& a, const std::string& b) {
        // before is the strict form of the order: a comes before b exactly when b may not stand
        // before a, which is what sort and inplace_merge need.
        return !inCodeFileOrder(b, a);
    };
    const auto added = lines.begin() + static_cast<std::ptrdiff_t>(from);
    // New lines often come in order: the order is total, so they are then what a sort gives.
    if (!std::is_sorted(added, lines.end(), before)) {
        std::sort(added, lines.end(), before);
    }
    // On ties, inplace_merge keeps the prefix's lines ahead of the added ones.
    std::inplace_merge(lines.begin(), added, lines.end(), before);
}

}  // namespace tirvo
