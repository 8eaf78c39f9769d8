/*
 * Gives each distinct text a number in a hash table with linear probing. add hashes the text and
 * probes from hash & mask until it finds the text or a free slot. grow rebuilds the slots from the
 * stored hashes.
 */
#include "core/text_index.h"

#include "core/text_hash.h"

namespace tirvo {

size_t TextIndex::add(std::string_view text) {
    // texts_.size() + 1 is the count after this insert, so the table is never more than half full
    // and probing always reaches a free slot. The first add grows from 0 to 64 slots, and the 33rd
    // grows 64 to 128.
    if (2 * (texts_.size() + 1) > slots_.size()) {
        grow();
    }
    const uint64_t hash = hashText(text);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const uint32_t slot = slots_[at];
        if (slot == 0) {
            texts_.emplace_back(text);
            hashes_.push_back(hash);
            slots_[at] = static_cast<uint32_t>(texts_.size());
            return texts_.size() - 1;
        }
        // The stored hash is compared first, so most mismatches never compare strings.
        if (hashes_[slot - 1] == hash && texts_[slot - 1] == text) {
            return slot - 1;
        }
    }
}

void TextIndex::grow() {
    slots_.assign(slots_.empty() ? 64 : 2 * slots_.size(), 0);
    const size_t mask = slots_.size() - 1;
    for (size_t number = 0; number < texts_.size(); ++number) {
        size_t at = hashes_[number] & mask;
        while (slots_[at] != 0) {
            at = (at + 1) & mask;
        }
        slots_[at] = static_cast<uint32_t>(number + 1);
    }
}

}  // namespace tirvo
