#include "linkages/sequence_hits.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace tirvo {

namespace {

using Slot = std::array<char, 1 + SequenceHits::kFieldsWidth>;

// A blank or a digit as a number of four bits that keeps their byte order; 16 for any other
// character.
constexpr std::array<unsigned char, 256> kPlainValue = [] {
    std::array<unsigned char, 256> values{};
    values.fill(16);
    values[' '] = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        values[static_cast<size_t>('0' + digit)] = static_cast<unsigned char>(digit + 1);
    }
    return values;
}();
constexpr std::string_view kPlainCharacter = " 0123456789";

// The slot's fields as one number, when they are whole and blanks and digits.
bool plainKey(const Slot& slot, std::uint64_t& key) {
    unsigned other = static_cast<size_t>(slot[0]) != SequenceHits::kFieldsWidth ? 16u : 0u;
    std::uint64_t packed = 0;
    for (size_t c = 1; c < slot.size(); ++c) {
        const unsigned value = kPlainValue[static_cast<unsigned char>(slot[c])];
        other |= value;
        packed = packed << 4 | (value & 15u);
    }
    key = packed;
    return (other & 16u) == 0;
}

bool plainSlot(const Slot& slot) {
    std::uint64_t key = 0;
    return plainKey(slot, key);
}

// Sorts keys of at most 40 bits: a stable pass for each 10 bits, the lowest first, and none
// for bits that all keys share, as the blanks before short numbers are.
void sortKeys(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& room) {
    if (std::is_sorted(keys.begin(), keys.end())) {
        return;
    }
    constexpr int kDigitBits = 10;
    constexpr size_t kValues = size_t{1} << kDigitBits;
    constexpr int kPasses = 4;
    std::vector<std::array<size_t, kValues>> counts(kPasses);
    for (const std::uint64_t key : keys) {
        for (int pass = 0; pass < kPasses; ++pass) {
            ++counts[pass][(key >> (pass * kDigitBits)) & (kValues - 1)];
        }
    }
    room.resize(keys.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<size_t, kValues>& starts = counts[pass];
        const int shift = pass * kDigitBits;
        if (starts[(keys.front() >> shift) & (kValues - 1)] == keys.size()) {
            continue;
        }
        size_t sum = 0;
        for (size_t& start : starts) {
            sum += std::exchange(start, sum);
        }
        for (const std::uint64_t key : keys) {
            room[starts[(key >> shift) & (kValues - 1)]++] = key;
        }
        keys.swap(room);
    }
}

}  // namespace

void SequenceHits::add(std::string_view startField, std::string_view endField) {
    constexpr size_t kWidth = kPositionWidth;
    assert(startField.size() <= kWidth && endField.size() <= kWidth);
    startField = startField.substr(0, std::min(startField.size(), kWidth));
    endField = endField.substr(0, std::min(endField.size(), kWidth));
    keptOnce_ = slots_.empty();
    Slot& slot = slots_.emplace_back();
    slot[0] = static_cast<char>(startField.size() + endField.size());
    // copy_n, not memcpy: an empty field may have no bytes at all (a null data()).
    std::copy_n(startField.data(), startField.size(), slot.data() + 1);
    std::copy_n(endField.data(), endField.size(), slot.data() + 1 + startField.size());
    if (keptOnce_) {
        plain_ = plainSlot(slot);
    }
}

void SequenceHits::append(const SequenceHits& more) {
    if (empty()) {
        plain_ = more.plain_;
    }
    keptOnce_ = more.empty() ? keptOnce_ : empty() && more.keptOnce_;
    slots_.insert(slots_.end(), more.slots_.begin(), more.slots_.end());
}

void SequenceHits::clear() {
    slots_.clear();
    keptOnce_ = true;
    plain_ = true;
}

std::string_view SequenceHits::fields(size_t i) const {
    const Slot& slot = slots_[i];
    return {slot.data() + 1, static_cast<size_t>(slot[0])};
}

bool SequenceHits::holds(std::string_view fields) const {
    // Whole fields are of one length: the slots' order is then the order of their fields.
    const auto fieldsOf = [](const Slot& slot) {
        return std::string_view(slot.data() + 1, static_cast<size_t>(slot[0]));
    };
    const auto at = std::lower_bound(
        slots_.begin(), slots_.end(), fields,
        [&fieldsOf](const Slot& slot, std::string_view wanted) { return fieldsOf(slot) < wanted; });
    return at != slots_.end() && fieldsOf(*at) == fields;
}

std::string SequenceHits::line(size_t i, std::string_view sequenceCode) const {
    const std::string_view joined = fields(i);
    std::string made;
    made.reserve(joined.size() + sequenceCode.size());
    made.append(joined).append(sequenceCode);
    return made;
}

void SequenceHits::keepEachOnce() {
    if (keptOnce_) {
        return;
    }
    sortEachOnce();
    // A run keeps a file's hits till the write-back: no room beyond them.
    slots_.shrink_to_fit();
    keys_ = {};
    sortedKeys_ = {};
}

SequenceHits SequenceHits::takeEachOnce() {
    if (!keptOnce_) {
        sortEachOnce();
    }
    SequenceHits taken;
    taken.slots_.assign(slots_.begin(), slots_.end());
    taken.plain_ = plain_;
    clear();
    return taken;
}

void SequenceHits::sortEachOnce() {
    keptOnce_ = true;
    plain_ = sortPlain();
    if (plain_) {
        return;
    }
    // In the order of their bytes, as strings compare: the length first only parts the short
    // ones. Hits kept once already come again in order, when a file's are put together. Hits
    // of other characters come from files the program did not write: a plain sort will do.
    const auto before = [](const Slot& a, const Slot& b) {
        return std::memcmp(a.data(), b.data(), sizeof(Slot)) < 0;
    };
    if (!std::is_sorted(slots_.begin(), slots_.end(), before)) {
        std::sort(slots_.begin(), slots_.end(), before);
    }
    const auto same = [](const Slot& a, const Slot& b) {
        return std::memcmp(a.data(), b.data(), sizeof(Slot)) == 0;
    };
    slots_.erase(std::unique(slots_.begin(), slots_.end(), same), slots_.end());
}

bool SequenceHits::sortPlain() {
    // Fields of blanks and digits are numbers of eleven values a character, which keep the
    // order of the bytes: ten of them fit one word, compared at once.
    keys_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!plainKey(slots_[i], keys_[i])) {
            return false;
        }
    }
    sortKeys(keys_, sortedKeys_);
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    slots_.resize(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i) {
        Slot& slot = slots_[i];
        slot[0] = static_cast<char>(kFieldsWidth);
        std::uint64_t key = keys_[i];
        for (size_t c = slot.size(); c-- > 1;) {
            slot[c] = kPlainCharacter[key & 15u];
            key >>= 4;
        }
    }
    return true;
}

}  // namespace tirvo
