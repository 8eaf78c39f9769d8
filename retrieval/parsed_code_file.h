#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "projectfiles/code_file.h"

namespace tirvo {

// One code line taken apart once, small so that the lines of a large file stay in the
// cache: the fields are the line's parts, found again from its length. Filled in by the
// parse alone, so that its room is not cleared first.
struct ParsedLine {
    static constexpr std::uint32_t kWidth = kPositionWidth;

    const char* data;  // the line as read, inside the file's text
    std::uint32_t size;
    std::uint32_t codeBegin;  // where the trimmed code begins in the line
    std::uint32_t codeSize;
    int start;  // the fields as whole numbers
    int end;
    // Places of the fields among all position fields of the file ordered as text, so that
    // comparing fields as text is comparing these numbers.
    int startRank;
    int endRank;
    // The same number for the same trimmed code, within the file.
    int codeId;

    // The whole line.
    std::string_view text() const { return {data, size}; }
    // Characters 1-5, as text.
    std::string_view startField() const { return {data, std::min(size, kWidth)}; }
    // Characters 6-10, as text.
    std::string_view endField() const {
        return size > kWidth ? std::string_view(data + kWidth, std::min(size - kWidth, kWidth))
                             : std::string_view();
    }
    // From character 11 to the end, untrimmed.
    std::string_view codeText() const {
        return size > 2 * kWidth ? std::string_view(data + 2 * kWidth, size - 2 * kWidth)
                                 : std::string_view();
    }
    // codeText trimmed.
    std::string_view code() const { return {data + codeBegin, codeSize}; }
};

// A code file as every retrieval reads it: numbers parsed once, codes trimmed once, and the
// lines of each code found without a search. The lines stay in one buffer.
class ParsedCodeFile {
public:
    ParsedCodeFile() = default;
    explicit ParsedCodeFile(const std::vector<std::string>& lines);
    // Takes the text of a whole file apart, split into lines as the file reader splits
    // them, in place of the file held before. text is swapped in: it comes back holding the
    // earlier text, whose room a run reads its next file into, and the room of the earlier
    // lines is used again too. Without positions, start, end and the ranks stay 0: a
    // retrieval that only looks at codes does not pay for them.
    void parse(std::string& text, bool positions = true);
    bool hasPositions() const { return positions_; }
    // The views point into the text held here.
    ParsedCodeFile(const ParsedCodeFile&) = delete;
    ParsedCodeFile& operator=(const ParsedCodeFile&) = delete;

    int size() const { return static_cast<int>(lineCount_); }
    const ParsedLine& operator[](int index) const { return lines_[static_cast<size_t>(index)]; }

    // The lines whose trimmed code is code, letter case counting, in file order.
    std::span<const int> linesOf(std::string_view code) const;
    // The number linesOf's code has in codeId, or -1 when no line has it.
    int codeIdOf(std::string_view code) const;
    // Codes are numbered from 0 to codeCount() - 1.
    int codeCount() const { return static_cast<int>(codes_.size()); }
    // The trimmed code of number id, as the file has it.
    std::string_view code(int id) const { return codes_[static_cast<size_t>(id)]; }

private:
    // A code's bytes as two words: all of them up to sixteen bytes, else the first and the
    // last eight, which then need the bytes compared too.
    struct CodeKey {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        size_t size = 0;
        bool operator==(const CodeKey&) const = default;
    };
    static CodeKey keyOf(std::string_view code);
    // The same for a code inside text_, read a word at a time.
    CodeKey keyInText(std::string_view code) const;
    size_t slotOf(const CodeKey& key) const;
    int find(const CodeKey& key, std::string_view code, size_t& slot) const;

    void clear();
    template <bool kPositions>
    void scan();
    template <bool kPositions>
    void addLine(size_t begin, size_t end);
    void finish(bool positions);
    int intern(std::string_view code);
    int add(const CodeKey& key, std::string_view code);
    void rankFieldsAsText();

    std::string text_;
    // The parsed lines, in room kept from one file to the next and stored into without a
    // call: most lines only need their place.
    std::unique_ptr<ParsedLine[]> lines_;
    size_t lineCount_ = 0;
    size_t lineRoom_ = 0;
    void reserveLines(size_t count);
    void addParsed(const ParsedLine& line) {
        if (lineCount_ == lineRoom_) [[unlikely]] {
            reserveLines(2 * lineRoom_ + 64);
        }
        lines_[lineCount_++] = line;
    }
    bool positions_ = true;
    // Every field a right-aligned whole number: the numbers order the fields as text.
    bool canonicalFields_ = true;
    // Open addressing over the distinct codes; a slot holds a code's number + 1.
    std::vector<int> slots_;
    std::vector<std::string_view> codes_;
    std::vector<CodeKey> codeKeys_;
    // The lines of code number c: codeLines_[codeBegin_[c] .. codeBegin_[c + 1]).
    std::vector<int> codeBegin_;
    std::vector<int> codeLines_;
    // Each line's code number, in file order, and the room finish fills codeLines_ with.
    std::vector<int> lineCodes_;
    std::vector<int> filled_;
};

// A position field as a whole number: leading blanks, an optional sign and digits with
// nothing after them; anything else, an empty field too, reads as 0.
int positionValue(std::string_view field);

}  // namespace tirvo
