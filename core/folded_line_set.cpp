/*
 * Keeps lines unique without regard to case in an open-addressing table probed linearly from hash
 * & mask. Insert grows the table first whenever one more line would fill more than half of it, so
 * a probe always reaches a free slot. grow places entries again by their stored hashes alone.
 */
#include "core/folded_line_set.h"

#include "core/encoding.h"

namespace tirvo {

namespace {

// Smallest power of two, 16 at least, not below twice lines: 20 lines give 64 (16 and 32 are below
// 40).
size_t tableSizeFor(size_t lines) {
    size_t size = 16;
    while (size < 2 * lines) {
        size *= 2;
    }
    return size;
}

}  // namespace

void FoldedLineSet::clear(size_t expected) {
    // The vector keeps its memory; only the part this file needs is cleared.
    slots_.assign(tableSizeFor(expected), Slot{});
    count_ = 0;
}

bool FoldedLineSet::insert(std::string_view line) {
    if (2 * (count_ + 1) > slots_.size()) {
        grow();
    }
    const uint64_t hash = foldedCaseHash(line, scratch_);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (!slot.used) {
            slot = Slot{hash, line, true};
            ++count_;
            return true;
        }
        if (slot.hash == hash && sameTextIgnoringCase(slot.line, line)) {
            return false;
        }
    }
}

void FoldedLineSet::grow() {
    std::vector<Slot> old(tableSizeFor(2 * (count_ + 1)), Slot{});
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.used) {
            continue;
        }
        size_t at = slot.hash & mask;
        while (slots_[at].used) {
            at = (at + 1) & mask;
        }
        slots_[at] = slot;
    }
}

}  // namespace tirvo
