#include "core/report_text.h"

#include <algorithm>
#include <cstring>

namespace tirvo {

namespace {

// Report lines are made of short parts: copied with fixed-size moves that overlap instead
// of a call for every few bytes.
void copyPart(char* to, const char* from, size_t size) {
    if (size >= 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

}  // namespace

void ReportText::add(std::initializer_list<std::string_view> parts) {
    size_t size = 2;
    for (const auto part : parts) {
        size += part.size();
    }
    if (size_ + size > capacity_) {
        grow(size_ + size);
    }
    char* at = data_.get() + size_;
    for (const auto part : parts) {
        copyPart(at, part.data(), part.size());
        at += part.size();
    }
    at[0] = '\r';
    at[1] = '\n';
    size_ += size;
}

void ReportText::grow(size_t needed) {
    const size_t capacity = std::max({needed, 2 * capacity_, size_t{64 * 1024}});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) {
        std::memcpy(data.get(), data_.get(), size_);
    }
    data_ = std::move(data);
    capacity_ = capacity;
}

void ReportText::release() {
    data_.reset();
    size_ = 0;
    capacity_ = 0;
}

std::vector<std::string> ReportText::lines() const {
    std::vector<std::string> lines;
    std::string_view rest = text();
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    return lines;
}

}  // namespace tirvo
