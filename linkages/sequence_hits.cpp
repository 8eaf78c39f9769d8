#include "linkages/sequence_hits.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>

namespace tirvo {

void SequenceHits::add(std::string_view startField, std::string_view endField) {
    constexpr size_t kWidth = kPositionWidth;
    assert(startField.size() <= kWidth && endField.size() <= kWidth);
    startField = startField.substr(0, std::min(startField.size(), kWidth));
    endField = endField.substr(0, std::min(endField.size(), kWidth));
    keptOnce_ = slots_.empty();
    Slot& slot = slots_.emplace_back();
    slot[0] = static_cast<char>(startField.size() + endField.size());
    std::memcpy(slot.data() + 1, startField.data(), startField.size());
    std::memcpy(slot.data() + 1 + startField.size(), endField.data(), endField.size());
}

void SequenceHits::append(const SequenceHits& more) {
    keptOnce_ = more.empty() ? keptOnce_ : empty() && more.keptOnce_;
    slots_.insert(slots_.end(), more.slots_.begin(), more.slots_.end());
}

std::string_view SequenceHits::fields(size_t i) const {
    const Slot& slot = slots_[i];
    return {slot.data() + 1, static_cast<size_t>(slot[0])};
}

std::string SequenceHits::line(size_t i, std::string_view sequenceCode) const {
    const std::string_view joined = fields(i);
    std::string made;
    made.reserve(joined.size() + sequenceCode.size());
    made.append(joined).append(sequenceCode);
    return made;
}

namespace {

constexpr size_t kHead = 8;
constexpr size_t kTail = sizeof(std::array<char, 1 + SequenceHits::kFieldsWidth>) - kHead;
static_assert(kTail <= 8);

// The bytes from at on as a number that orders them as their bytes, first byte highest.
std::uint64_t headNumber(const char* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, kHead);
    if constexpr (std::endian::native == std::endian::little) {
        value = __builtin_bswap64(value);
    }
    return value;
}

void putHeadNumber(std::uint64_t value, char* at) {
    if constexpr (std::endian::native == std::endian::little) {
        value = __builtin_bswap64(value);
    }
    std::memcpy(at, &value, kHead);
}

std::uint64_t tailNumber(const char* at) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < kTail; ++i) {
        value = (value << 8) | static_cast<unsigned char>(at[i]);
    }
    return value;
}

void putTailNumber(std::uint64_t value, char* at) {
    for (size_t i = kTail; i-- > 0;) {
        at[i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}

}  // namespace

void SequenceHits::keepEachOnce() {
    if (keptOnce_) {
        return;
    }
    keptOnce_ = true;
    // Sorted as two numbers that order a slot as its bytes, as strings compare: the length
    // first only parts the short ones. Numbers move and compare faster than slots.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::vector<Key> keys;
    keys.reserve(slots_.size());
    for (const Slot& slot : slots_) {
        keys.emplace_back(headNumber(slot.data()), tailNumber(slot.data() + kHead));
    }
    // Hits kept once already come again in order, when a file's are put together.
    if (!std::is_sorted(keys.begin(), keys.end())) {
        std::sort(keys.begin(), keys.end());
    }
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    slots_.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        putHeadNumber(keys[i].first, slots_[i].data());
        putTailNumber(keys[i].second, slots_[i].data() + kHead);
    }
    // A run keeps a file's hits till the write-back: no room beyond them.
    slots_.shrink_to_fit();
}

}  // namespace tirvo
