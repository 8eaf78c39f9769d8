#include "linkages/sequence_hits.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace tirvo {

void SequenceHits::add(std::string_view startField, std::string_view endField) {
    constexpr size_t kWidth = kPositionWidth;
    assert(startField.size() <= kWidth && endField.size() <= kWidth);
    startField = startField.substr(0, std::min(startField.size(), kWidth));
    endField = endField.substr(0, std::min(endField.size(), kWidth));
    Slot& slot = slots_.emplace_back();
    slot[0] = static_cast<char>(startField.size() + endField.size());
    std::memcpy(slot.data() + 1, startField.data(), startField.size());
    std::memcpy(slot.data() + 1 + startField.size(), endField.data(), endField.size());
}

void SequenceHits::append(const SequenceHits& more) {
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
    // Slots compare as bytes, as strings do: the length first only parts the short ones.
    const auto before = [](const Slot& a, const Slot& b) {
        return std::memcmp(a.data(), b.data(), a.size()) < 0;
    };
    std::sort(slots_.begin(), slots_.end(), before);
    slots_.erase(std::unique(slots_.begin(), slots_.end()), slots_.end());
    // A run keeps a file's hits till the write-back: no room beyond them.
    slots_.shrink_to_fit();
}

}  // namespace tirvo
