#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "linkages/sorted_starts.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/point_index.h"

namespace tirvo {

// How a scan compares a line's code with a field's text: the line's code trimmed (the
// field as it stands, or trimmed too), or both as they stand.
enum class CodeMatch { TrimmedBoth, TrimmedLine, Untrimmed };

// The lines of one code file that match some fields, in file order, with an index of
// their positions made when first asked, so that a test finds a line's partners without
// looking at the others.
class LineGroup {
public:
    // The lines matching any of the fields, each once, in file order.
    void assign(const ParsedCodeFile& file, CodeMatch match,
                std::initializer_list<std::string_view> fields);
    const std::vector<int>& lines() const { return lines_; }
    bool empty() const { return lines_.empty(); }

    // The lines with startFrom <= start <= startTo and end <= endMax, in file order.
    void find(long long startFrom, long long startTo, long long endMax,
              std::vector<int>& found) const;

private:
    const ParsedCodeFile* file_ = nullptr;
    std::vector<int> lines_;
    mutable PointIndex index_;
    mutable bool indexed_ = false;
    mutable SortedStarts starts_;
    mutable bool startsRead_ = false;
};

// Does the line's code match the field as the scan compares them?
bool codeMatches(const ParsedLine& line, CodeMatch match, std::string_view field);

}  // namespace tirvo
