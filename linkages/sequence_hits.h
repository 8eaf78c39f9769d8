#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "projectfiles/code_file.h"

namespace tirvo {

// The hits a run found in one code file, kept in little room until they are written back:
// the sequence code is the same for every hit of a run, so a hit is the start field of its
// first coding and the end field of the coding that closes it, joined as they stand. Each
// hit takes one slot of fixed width in one buffer; its code line is made only when the
// file is written.
class SequenceHits {
public:
    // The joined fields of a code line: start and end, kPositionWidth characters each.
    static constexpr size_t kFieldsWidth = 2 * static_cast<size_t>(kPositionWidth);

    // The fields as a code line has them, each at most kPositionWidth characters.
    void add(std::string_view startField, std::string_view endField);
    void append(const SequenceHits& more);
    // Drops every hit, keeping the room.
    void clear();

    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // The joined fields of hit i.
    std::string_view fields(size_t i) const;
    // sequenceCodeLine of hit i's fields and sequenceCode.
    std::string line(size_t i, std::string_view sequenceCode) const;

    // Each hit once, in the byte order of their fields, which is the order of their lines
    // in a code file when the fields are blanks and digits: a file gets them in order.
    void keepEachOnce();
    // The same, moved into a buffer of their size; these are left empty but keep their room,
    // so that the next file's hits grow into it.
    SequenceHits takeEachOnce();
    // Each hit once and in order, every one of whole fields of blanks and digits: their
    // fields then compare as a code file's order compares them, byte by byte, wherever the
    // collation orders blanks and digits as their bytes.
    bool plainInOrder() const { return keptOnce_ && plain_; }
    // With each hit once and in order, and every one of whole fields: whether a hit has these
    // joined fields.
    bool holds(std::string_view fields) const;
    // Drops the hits whose joined fields drop says.
    template <class Drop>
    void dropIf(Drop drop);

private:
    void sortEachOnce();
    bool sortPlain();

    // The length of the joined fields, then the fields, the rest zero.
    using Slot = std::array<char, 1 + kFieldsWidth>;
    std::vector<Slot> slots_;
    // Each hit once and in order since the last keepEachOnce: a second one has nothing to do.
    bool keptOnce_ = true;
    // With keptOnce_: every hit of whole fields of blanks and digits.
    bool plain_ = true;
    // Room to sort plain hits in, as numbers.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint64_t> sortedKeys_;
};

template <class Drop>
void SequenceHits::dropIf(Drop drop) {
    size_t kept = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!drop(fields(i))) {
            slots_[kept++] = slots_[i];
        }
    }
    slots_.resize(kept);
}

}  // namespace tirvo
