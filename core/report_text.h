#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Report lines as the report file holds them, each followed by CR LF, in one buffer that
// keeps its room from one data file to the next: a line costs copying its parts, no
// allocation of its own.
class ReportText {
public:
    // Adds one line, the parts one after the other. Inline, so that the few parts of a line
    // are copied at the call, their number and often their sizes known there.
    void add(std::initializer_list<std::string_view> parts);
    void add(std::string_view line) { add({line}); }
    // The same for parts whose number is known only as the line is made.
    void addParts(std::span<const std::string_view> parts);
    // Adds lines made before, each followed by CR LF as text holds them, in one copy.
    void addLines(std::string_view lines);

    std::string_view text() const { return {data_.get(), size_}; }
    bool empty() const { return size_ == 0; }
    // Forgets the lines, keeps the room.
    void clear() { size_ = 0; }
    // Lets the room go too.
    void release();

    // The lines apart, without their line breaks.
    std::vector<std::string> lines() const;

    // From now on, whenever the lines exceed above bytes, hands them to sink and forgets
    // them: a long section goes out in pieces that stay in the processor's cache instead of
    // growing a buffer the size of the section.
    void drainTo(std::function<void(std::string_view)> sink, size_t above = kCachedPiece);
    static constexpr size_t kCachedPiece = 128 * 1024;

private:
    void grow(size_t needed);
    void drain();

    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
    std::function<void(std::string_view)> sink_;
    size_t drainAbove_ = SIZE_MAX;
};

// Appends one line as the files hold it, the parts one after the other, then CR LF: a line
// made once to be copied many times (ReportText::addLines).
void appendLine(std::string& text, std::span<const std::string_view> parts);
inline void appendLine(std::string& text, std::initializer_list<std::string_view> parts) {
    appendLine(text, std::span<const std::string_view>(parts.begin(), parts.size()));
}

// Lines as the report file holds them, each followed by CR LF, each passed through ToUtf8
// as a report that converts every line saves them: text itself where that changes no line,
// which a look at the whole text tells, else the lines as converted, made in room.
std::string_view linesThroughToUtf8(std::string_view text, std::string& room);

namespace detail {

// Report lines are made of short parts: copied with fixed-size moves that overlap instead
// of a call for every few bytes.
inline void copyReportPart(char* to, const char* from, size_t size) {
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

}  // namespace detail

inline void ReportText::add(std::initializer_list<std::string_view> parts) {
    addParts(std::span<const std::string_view>(parts.begin(), parts.size()));
}

inline void ReportText::addParts(std::span<const std::string_view> parts) {
    size_t size = 2;
    for (const auto part : parts) {
        size += part.size();
    }
    if (size_ + size > capacity_) {
        grow(size_ + size);
    }
    char* at = data_.get() + size_;
    for (const auto part : parts) {
        detail::copyReportPart(at, part.data(), part.size());
        at += part.size();
    }
    at[0] = '\r';
    at[1] = '\n';
    size_ += size;
    if (size_ > drainAbove_) [[unlikely]] {
        drain();
    }
}

}  // namespace tirvo
