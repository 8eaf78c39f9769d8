#pragma once

#include <span>
#include <vector>

#include "retrieval/parsed_code_file.h"

namespace tirvo {

// Lines in file order with their starts, for the search of the lines that start within a
// span: where the starts do not fall from one line to the next, as in a sorted code file,
// those lines lie between two starts, found by halving. Else the caller asks its index.
class SortedStarts {
public:
    void assign(const ParsedCodeFile& file, std::span<const int> lines);
    bool inOrder() const { return inOrder_; }

    // With inOrder(): the lines with from <= start <= to, in file order, into found.
    void startingIn(long long from, long long to, std::vector<int>& found) const;
    bool anyStartingIn(long long from, long long to) const;

private:
    std::vector<int> lines_;
    std::vector<long long> starts_;
    bool inOrder_ = false;
};

}  // namespace tirvo
