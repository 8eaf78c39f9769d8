#pragma once

// Eight bytes at a time, for the loops over every line of many code files: lines are short
// and nearly always ASCII. Inline, because a call per word would cost more than the word.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tirvo::ascii {

inline constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr uint64_t kHighBits = 0x80 * kEveryByte;
inline constexpr uint64_t kLowBits = 0x7F * kEveryByte;

inline uint64_t load8(const char* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The last count (1 to 7) bytes of text in a word, the rest zero, as load8 would put them.
inline uint64_t loadTail(std::string_view text, size_t count) {
    if (text.size() >= 8) {
        const uint64_t word = load8(text.data() + text.size() - 8);
        const unsigned drop = static_cast<unsigned>(8 - count) * 8;
        return std::endian::native == std::endian::little ? word >> drop : word << drop;
    }
    uint64_t word = 0;
    std::memcpy(&word, text.data() + text.size() - count, count);
    return word;
}

// The ASCII letters of eight ASCII bytes in upper case; no byte carries into the next.
inline uint64_t upperAscii8(uint64_t word) {
    const uint64_t fromA = word + (0x80 - 'a') * kEveryByte;
    const uint64_t pastZ = word + (0x80 - 'z' - 1) * kEveryByte;
    return word - ((fromA & ~pastZ & kHighBits) >> 2);
}

// 0x80 in every byte of word equal to c, 0 in the others (exact, no carries).
inline uint64_t bytesEqual(uint64_t word, char c) {
    const uint64_t v = word ^ (static_cast<unsigned char>(c) * kEveryByte);
    return ~(((v & kLowBits) + kLowBits) | v | kLowBits);
}

// The position in memory of the first byte marked by bytesEqual (marks not 0).
inline unsigned firstMarked(uint64_t marks) {
    return std::endian::native == std::endian::little
               ? static_cast<unsigned>(std::countr_zero(marks)) / 8
               : static_cast<unsigned>(std::countl_zero(marks)) / 8;
}

// How many bytes at the start of text are ASCII.
inline size_t prefixLength(std::string_view text) {
    size_t at = 0;
    while (at + 8 <= text.size() && (load8(text.data() + at) & kHighBits) == 0) {
        at += 8;
    }
    const size_t rest = text.size() - at;
    if (rest > 0 && rest < 8 && (loadTail(text, rest) & kHighBits) == 0) {
        return text.size();
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

}  // namespace tirvo::ascii
