#include "retrieval/parsed_code_file.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "core/line_breaks.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

constexpr size_t kWidth = kPositionWidth;
// A line's size and places in it are kept in 32 bits.
constexpr size_t kLongestLine = UINT32_MAX;

bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The five bytes of a field at at as one word, the first character in the lowest byte.
inline std::uint64_t fieldWord(const char* at) {
    std::uint32_t low = 0;
    std::memcpy(&low, at, sizeof low);
    return std::uint64_t{low} | (std::uint64_t{static_cast<unsigned char>(at[4])} << 32);
}

// A field as the program writes it: the number right-aligned in blanks, without leading
// zeros. Between such fields the order as text is the order of their numbers. Every line has
// two fields: the five bytes are tested at once, as one word.
inline bool rightAlignedWord(std::uint64_t word, int& value) {
    constexpr std::uint64_t kOnes = 0x0101010101ull;  // one in each byte of the field
    constexpr std::uint64_t kHigh = 0x80 * kOnes;
    if ((word & kHigh) != 0) {
        return false;
    }
    // Bytes below 0x80 add without carrying into the next: the high bit of each sum tells
    // whether the byte is at least '0', above '9', or not a blank.
    const std::uint64_t digits = (word + 0x50 * kOnes) & ~(word + 0x46 * kOnes) & kHigh;
    const std::uint64_t blanks = ~((word ^ 0x20 * kOnes) + 0x7F * kOnes) & kHigh;
    // Every byte a blank or a digit, at least one digit, and every blank before it.
    if ((digits | blanks) != kHigh || digits == 0 || blanks >= (digits & (~digits + 1))) {
        return false;
    }
    // No leading zero: the first digit is a zero only when it is the last byte.
    const auto first = static_cast<unsigned>(std::countr_zero(digits));  // 8 * byte + 7
    if (first < 8 * (kWidth - 1) && ((word >> (first - 7)) & 0xFF) == '0') {
        return false;
    }
    // Blanks made '0', then every byte its digit.
    const std::uint64_t numbers = word + (blanks >> 7) * 0x10 - 0x30 * kOnes;
    value = static_cast<int>((numbers & 0xFF) * 10000 + ((numbers >> 8) & 0xFF) * 1000 +
                             ((numbers >> 16) & 0xFF) * 100 + ((numbers >> 24) & 0xFF) * 10 +
                             ((numbers >> 32) & 0xFF));
    return true;
}

bool rightAlignedValue(std::string_view field, int& value) {
    return field.size() == kWidth && rightAlignedWord(fieldWord(field.data()), value);
}

// A field as a number that orders fields as text does: its bytes, then its length, since
// a field that is the beginning of another comes before it.
std::uint64_t textKey(std::string_view field) {
    std::uint64_t key = 0;
    for (size_t i = 0; i < kWidth; ++i) {
        key = (key << 8) | (i < field.size() ? static_cast<unsigned char>(field[i]) : 0u);
    }
    return (key << 3) | field.size();
}

std::uint64_t load(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

int positionValue(std::string_view field) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty() || field.front() < '0' || field.front() > '9') {
        return 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        return 0;
    }
    return negative ? -value : value;
}

ParsedCodeFile::ParsedCodeFile(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines) {
        size += line.size();
    }
    text_.reserve(size);
    for (const auto& line : lines) {
        text_ += line;
    }
    reserveLines(lines.size());
    slots_.assign(64, 0);
    size_t begin = 0;
    for (const auto& line : lines) {
        addLine<true>(begin, begin + line.size());
        begin += line.size();
    }
    finish(true);
}

void ParsedCodeFile::reserveLines(size_t count) {
    if (count <= lineRoom_) {
        return;
    }
    auto room = std::make_unique_for_overwrite<ParsedLine[]>(count);
    std::copy(lines_.get(), lines_.get() + lineCount_, room.get());
    lines_ = std::move(room);
    lineRoom_ = count;
}

void ParsedCodeFile::clear() {
    lineCount_ = 0;
    lineCodes_.clear();
    canonicalFields_ = true;
    if (slots_.empty()) {
        slots_.assign(64, 0);
    } else {
        std::fill(slots_.begin(), slots_.end(), 0);
    }
    codes_.clear();
    codeKeys_.clear();
}

void ParsedCodeFile::parse(std::string& text, bool positions) {
    clear();
    text_.swap(text);
    // Code lines are some twenty bytes long: room for lines of sixteen bytes is seldom
    // too little and never far too much.
    reserveLines(text_.size() / 16 + 1);
    lineCodes_.reserve(text_.size() / 16 + 1);
    if (positions) {
        scan<true>();
    } else {
        scan<false>();
    }
    finish(positions);
}

// Every line taken apart in one pass over the text, its fields read as it goes.
template <bool kPositions>
void ParsedCodeFile::scan() {
    const char* const data = text_.data();
    const size_t size = text_.size();
    // Inline, so that a line costs no call.
    forEachLine(
        data, size, [this](size_t begin, size_t end) __attribute__((always_inline)) {
            addLine<kPositions>(begin, end);
        });
}

template <bool kPositions>
[[gnu::always_inline]] inline void ParsedCodeFile::addLine(size_t begin, size_t end) {
    const char* const line = text_.data() + begin;
    const size_t length = end - begin;
    if (length > kLongestLine) [[unlikely]] {
        throw std::length_error("a code line of more than 4 GiB");
    }
    const std::string_view startField(line, std::min(length, kWidth));
    const std::string_view endField =
        length > kWidth ? std::string_view(line + kWidth, std::min(length - kWidth, kWidth))
                        : std::string_view();
    const std::string_view codeText = length > 2 * kWidth
                                          ? std::string_view(line + 2 * kWidth, length - 2 * kWidth)
                                          : std::string_view();
    // Most codes have nothing to trim.
    const std::string_view code =
        !codeText.empty() && !isTrimmed(codeText.front()) && !isTrimmed(codeText.back())
            ? codeText
            : trimmedView(codeText);
    const int codeId = intern(code);
    lineCodes_.push_back(codeId);
    int start = 0;
    int stop = 0;
    if constexpr (kPositions) {
        // Both fields whole in the line, as the program writes every line, or else each by
        // itself.
        if (length < 2 * kWidth || !rightAlignedWord(fieldWord(line), start) ||
            !rightAlignedWord(fieldWord(line + kWidth), stop)) {
            if (!rightAlignedValue(startField, start)) {
                canonicalFields_ = false;
                start = positionValue(startField);
            }
            if (!rightAlignedValue(endField, stop)) {
                canonicalFields_ = false;
                stop = positionValue(endField);
            }
        }
    }
    // Ranks as the values; fields that are not all canonical are ranked as text at the end.
    addParsed(ParsedLine{line, static_cast<std::uint32_t>(length),
                         static_cast<std::uint32_t>(code.empty() ? 0 : code.data() - line),
                         static_cast<std::uint32_t>(code.size()), start, stop, start, stop,
                         codeId});
}

ParsedCodeFile::CodeKey ParsedCodeFile::keyOf(std::string_view code) {
    CodeKey key;
    key.size = code.size();
    if (code.size() <= 8) {
        if (!code.empty()) {
            std::memcpy(&key.head, code.data(), code.size());
        }
    } else {
        key.head = load(code.data());
        key.tail = load(code.data() + code.size() - 8);
    }
    return key;
}

[[gnu::always_inline]] inline ParsedCodeFile::CodeKey ParsedCodeFile::keyInText(
    std::string_view code) const {
    // A code begins after the position fields, so the eight bytes before its end lie in the
    // text: a short code is one word read and shifted, no copy of its length.
    if constexpr (std::endian::native == std::endian::little) {
        if (code.size() <= 8 && code.data() + code.size() >= text_.data() + 8) {
            CodeKey key;
            key.size = code.size();
            if (!code.empty()) {
                key.head = load(code.data() + code.size() - 8) >> (64 - 8 * code.size());
            }
            return key;
        }
    }
    return keyOf(code);
}

[[gnu::always_inline]] inline size_t ParsedCodeFile::slotOf(const CodeKey& key) const {
    // The top bits of the product, which every bit of the key reaches: codes often differ
    // only in their last bytes.
    const std::uint64_t hash =
        (key.head ^ (key.tail * 0x9E3779B97F4A7C15ull) ^ key.size) * 0xFF51AFD7ED558CCDull;
    return static_cast<size_t>(hash >> (64 - std::countr_zero(slots_.size())));
}

int ParsedCodeFile::find(const CodeKey& key, std::string_view code, size_t& slot) const {
    const size_t mask = slots_.size() - 1;
    for (slot = slotOf(key); slots_[slot] != 0; slot = (slot + 1) & mask) {
        const auto id = static_cast<size_t>(slots_[slot] - 1);
        if (codeKeys_[id] == key && (key.size <= 16 || codes_[id] == code)) {
            return static_cast<int>(id);
        }
    }
    return -1;
}

[[gnu::always_inline]] inline int ParsedCodeFile::intern(std::string_view code) {
    const CodeKey key = keyInText(code);
    // Most lines meet their code at its first slot; there are always slots.
    const int at = slots_[slotOf(key)];
    if (at != 0 && key.size <= 16 && codeKeys_[static_cast<size_t>(at - 1)] == key) {
        return at - 1;
    }
    return add(key, code);
}

int ParsedCodeFile::add(const CodeKey& key, std::string_view code) {
    size_t slot = 0;
    const int found = find(key, code, slot);
    if (found >= 0) {
        return found;
    }
    const int id = static_cast<int>(codes_.size());
    codes_.push_back(code);
    codeKeys_.push_back(key);
    slots_[slot] = id + 1;
    // A quarter full at most, so that most codes are met at their first slot.
    if (codes_.size() * 4 > slots_.size()) {
        slots_.assign(slots_.size() * 2, 0);
        for (size_t c = 0; c < codes_.size(); ++c) {
            size_t free = 0;
            find(codeKeys_[c], codes_[c], free);
            slots_[free] = static_cast<int>(c) + 1;
        }
    }
    return id;
}

int ParsedCodeFile::codeIdOf(std::string_view code) const {
    if (slots_.empty()) {
        return -1;
    }
    size_t slot = 0;
    return find(keyOf(code), code, slot);
}

std::span<const int> ParsedCodeFile::linesOf(std::string_view code) const {
    const int id = codeIdOf(code);
    if (id < 0) {
        return {};
    }
    const auto from = static_cast<size_t>(codeBegin_[static_cast<size_t>(id)]);
    const auto to = static_cast<size_t>(codeBegin_[static_cast<size_t>(id) + 1]);
    return std::span<const int>(codeLines_).subspan(from, to - from);
}

void ParsedCodeFile::finish(bool positions) {
    positions_ = positions;
    if (positions && !canonicalFields_) {
        rankFieldsAsText();
    }
    // The lines of each code in file order, all in one array.
    codeBegin_.assign(codes_.size() + 1, 0);
    for (const int code : lineCodes_) {
        ++codeBegin_[static_cast<size_t>(code) + 1];
    }
    for (size_t c = 1; c < codeBegin_.size(); ++c) {
        codeBegin_[c] += codeBegin_[c - 1];
    }
    codeLines_.resize(lineCodes_.size());
    filled_.assign(codeBegin_.begin(), codeBegin_.end() - 1);
    for (size_t i = 0; i < lineCodes_.size(); ++i) {
        const auto code = static_cast<size_t>(lineCodes_[i]);
        codeLines_[static_cast<size_t>(filled_[code]++)] = static_cast<int>(i);
    }
}

void ParsedCodeFile::rankFieldsAsText() {
    // Field 2i is line i's start field, 2i + 1 its end field.
    std::vector<std::pair<std::uint64_t, size_t>> keys;
    keys.reserve(2 * lineCount_);
    for (size_t i = 0; i < lineCount_; ++i) {
        keys.emplace_back(textKey(lines_[i].startField()), 2 * i);
        keys.emplace_back(textKey(lines_[i].endField()), 2 * i + 1);
    }
    std::sort(keys.begin(), keys.end());
    int rank = -1;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (k == 0 || keys[k].first != keys[k - 1].first) {
            ++rank;
        }
        ParsedLine& line = lines_[keys[k].second / 2];
        (keys[k].second % 2 == 0 ? line.startRank : line.endRank) = rank;
    }
}

}  // namespace tirvo
