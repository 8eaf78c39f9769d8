#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Distinct texts numbered from 0 in the order they first occur, each found by its text at
// once: for counting many lines into few entries without a string per line.
class TextIndex {
public:
    // The number of the text; a text not seen before gets the next number.
    size_t add(std::string_view text);
    size_t size() const { return texts_.size(); }
    const std::string& text(size_t number) const { return texts_[number]; }

private:
    void grow();

    std::vector<std::string> texts_;
    std::vector<uint64_t> hashes_;
    // Open addressing, a power of two long: 0 for a free slot, else the number + 1.
    std::vector<uint32_t> slots_;
};

}  // namespace tirvo
