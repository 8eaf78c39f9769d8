#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Lines told apart without regard to letter case, as foldCase compares them, for one pass
// over a file. The set keeps views of the lines, which must live until the next clear; clear
// keeps the memory, so passes over many files allocate nothing per line.
class FoldedLineSet {
public:
    // Empties the set for about expected lines.
    void clear(size_t expected);
    // True when no line equal to it without regard to case was inserted since clear.
    bool insert(std::string_view line);

private:
    struct Slot {
        uint64_t hash = 0;
        std::string_view line;
        bool used = false;
    };

    void grow();

    std::vector<Slot> slots_;  // open addressing, a power of two long
    size_t count_ = 0;
    std::string scratch_;
};

}  // namespace tirvo
