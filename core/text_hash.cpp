#include "core/text_hash.h"

#include "core/ascii_words.h"

namespace tirvo {

namespace {

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

uint64_t mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * kMultiplier;
    return hash ^ (hash >> 29);
}

// Transform returns false for a word the hash cannot take; the hash then gives up.
template <typename Transform>
bool hashWords(std::string_view text, Transform transform, uint64_t& hash) {
    hash = text.size() * kMultiplier;
    size_t at = 0;
    uint64_t word = 0;
    for (; at + 8 <= text.size(); at += 8) {
        if (!transform(ascii::load8(text.data() + at), word)) {
            return false;
        }
        hash = mix(hash, word);
    }
    if (at < text.size()) {
        if (!transform(ascii::loadTail(text, text.size() - at), word)) {
            return false;
        }
        hash = mix(hash, word);
    }
    // The table takes the low bits: let every bit of the input reach them.
    hash *= kMultiplier;
    hash ^= hash >> 32;
    return true;
}

}  // namespace

uint64_t hashText(std::string_view text) {
    uint64_t hash = 0;
    hashWords(
        text,
        [](uint64_t word, uint64_t& out) {
            out = word;
            return true;
        },
        hash);
    return hash;
}

std::optional<uint64_t> hashUpperAscii(std::string_view text) {
    uint64_t hash = 0;
    const bool ascii = hashWords(
        text,
        [](uint64_t word, uint64_t& out) {
            out = ascii::upperAscii8(word);
            return (word & ascii::kHighBits) == 0;
        },
        hash);
    return ascii ? std::optional<uint64_t>(hash) : std::nullopt;
}

}  // namespace tirvo
