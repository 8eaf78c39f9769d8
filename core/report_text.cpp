/*
 * Keeps report lines, each ending in CR LF, in one byte buffer that grows only when a copy would
 * overflow it. Once drainTo has set a sink, any addition that takes the size past its threshold
 * hands the whole text to that sink and empties the buffer, keeping its room.
 */
#include "core/report_text.h"

#include "core/encoding.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tirvo {

void ReportText::grow(size_t needed) {
    // The largest of what is needed, twice the old room and 64 KiB: adding 10 bytes to a full 64
    // KiB buffer gives 128 KiB.
    const size_t capacity = std::max({needed, 2 * capacity_, size_t{64 * 1024}});
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    // Nothing is copied when nothing is held, as after release, where data_ is null.
    if (size_ > 0) {
        std::memcpy(data.get(), data_.get(), size_);
    }
    data_ = std::move(data);
    capacity_ = capacity;
}

void ReportText::addLines(std::string_view lines) {
    if (size_ + lines.size() > capacity_) {
        grow(size_ + lines.size());
    }
    if (!lines.empty()) {
        std::memcpy(data_.get() + size_, lines.data(), lines.size());
    }
    size_ += lines.size();
    // drainAbove_ starts at SIZE_MAX, which size_ cannot exceed, so this drains only after
    // drainTo.
    if (size_ > drainAbove_) {
        drain();
    }
}

void ReportText::release() {
    data_.reset();
    size_ = 0;
    capacity_ = 0;
}

void ReportText::drainTo(std::function<void(std::string_view)> sink, size_t above) {
    sink_ = std::move(sink);
    drainAbove_ = above;
}

void ReportText::drain() {
    // The sink gets everything held at once; only the size is reset, so the room stays for the
    // next piece.
    sink_(text());
    size_ = 0;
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

void appendLine(std::string& text, std::span<const std::string_view> parts) {
    for (const std::string_view part : parts) {
        text.append(part);
    }
    text.append("\r\n");
}

std::string_view linesThroughToUtf8(std::string_view text, std::string& room) {
    // Well-formed UTF-8 holds no byte of the other marks, and CR LF ends a line inside no
    // character: only a line that begins with the UTF-8 mark would change.
    if (isWellFormedUtf8(text) && text.find("\xEF\xBB\xBF") == std::string_view::npos) {
        return text;
    }
    room.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        room += ToUtf8(rest.substr(0, end));
        room += "\r\n";
        // std::min keeps a last line without CR LF from running past the end; that line still gets
        // CR LF in room.
        rest.remove_prefix(std::min(end + 2, rest.size()));
    }
    return room;
}

}  // namespace tirvo
