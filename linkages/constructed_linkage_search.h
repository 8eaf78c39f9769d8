#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "linkages/sorted_starts.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/point_index.h"

namespace tirvo {

// The codings of one row or group of a linkage, found by where they start: each search of
// a window looks only at the codings it finds, in file order.
class CodingStarts {
public:
    CodingStarts(const ParsedCodeFile& file, std::span<const int> lines);

    // The lines whose start lies in from..to (both included), in file order, into lines.
    void startingIn(long long from, long long to, std::vector<int>& lines) const;
    bool anyStartingIn(long long from, long long to) const;
    // Whether a line starts at or before start and ends at or after end.
    bool anyCovering(long long start, long long end) const;

private:
    PointIndex index_;
    mutable std::vector<int> found_;
    SortedStarts starts_;
};

// The lines that have any of the codes (trimmed code text equal), each once, in file order.
std::vector<int> linesOfAny(const ParsedCodeFile& file,
                            std::initializer_list<std::string_view> codes);
std::vector<int> linesOfAny(const ParsedCodeFile& file, const std::vector<std::string>& codes);

// start field + "-" + end field + separator, the beginning of most report lines.
std::string span(const ParsedLine& line, std::string_view separator = ": ");

// A coding's end plus the distance, kept in 64 bits.
inline long long windowEnd(const ParsedLine& line, long long distance) {
    return static_cast<long long>(line.end) + distance;
}

}  // namespace tirvo
