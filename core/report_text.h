#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Report lines as the report file holds them, each followed by CR LF, in one buffer that
// keeps its room from one data file to the next: a line costs copying its parts, no
// allocation of its own.
class ReportText {
public:
    // Adds one line, the parts one after the other.
    void add(std::initializer_list<std::string_view> parts);
    void add(std::string_view line) { add({line}); }

    std::string_view text() const { return {data_.get(), size_}; }
    bool empty() const { return size_ == 0; }
    // Forgets the lines, keeps the room.
    void clear() { size_ = 0; }
    // Lets the room go too.
    void release();

    // The lines apart, without their line breaks.
    std::vector<std::string> lines() const;

private:
    void grow(size_t needed);

    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace tirvo
