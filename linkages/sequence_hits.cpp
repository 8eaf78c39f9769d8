#include "linkages/sequence_hits.h"

#include <algorithm>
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

void SequenceHits::keepEachOnce() {
    if (keptOnce_) {
        return;
    }
    keptOnce_ = true;
    // In the order of their bytes, as strings compare: the length first only parts the short
    // ones. Hits kept once already come again in order, when a file's are put together.
    const auto before = [](const Slot& a, const Slot& b) {
        return std::memcmp(a.data(), b.data(), sizeof(Slot)) < 0;
    };
    if (!std::is_sorted(slots_.begin(), slots_.end(), before)) {
        sortByBytes();
    }
    const auto same = [](const Slot& a, const Slot& b) {
        return std::memcmp(a.data(), b.data(), sizeof(Slot)) == 0;
    };
    slots_.erase(std::unique(slots_.begin(), slots_.end(), same), slots_.end());
    // A run keeps a file's hits till the write-back: no room beyond them.
    slots_.shrink_to_fit();
}

void SequenceHits::sortByBytes() {
    // A stable pass a byte, the last byte first, so that the slots end in the order of all
    // their bytes: a few passes over many hits instead of a comparison sort. A byte that all
    // slots share, as the blanks before short numbers are, takes no pass.
    std::vector<Slot> sorted(slots_.size());
    for (size_t byte = sizeof(Slot); byte-- > 0;) {
        std::array<size_t, 257> starts{};
        for (const Slot& slot : slots_) {
            ++starts[static_cast<unsigned char>(slot[byte]) + 1u];
        }
        if (starts[static_cast<unsigned char>(slots_.front()[byte]) + 1u] == slots_.size()) {
            continue;
        }
        for (size_t value = 1; value < starts.size(); ++value) {
            starts[value] += starts[value - 1];
        }
        for (const Slot& slot : slots_) {
            sorted[starts[static_cast<unsigned char>(slot[byte])]++] = slot;
        }
        slots_.swap(sorted);
    }
}

}  // namespace tirvo
