#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tirvo {

// One code line taken apart once. The views point into the line as read.
struct ParsedLine {
    std::string_view text;        // the whole line
    std::string_view startField;  // characters 1-5, as text
    std::string_view endField;    // characters 6-10, as text
    std::string_view codeText;    // from character 11 to the end, untrimmed
    std::string_view code;        // codeText trimmed
    int start = 0;                // the fields as whole numbers
    int end = 0;
    // Places of the fields among all position fields of the file ordered as text, so that
    // comparing fields as text is comparing these numbers.
    int startRank = 0;
    int endRank = 0;
};

// A code file as every retrieval reads it: numbers parsed once, codes trimmed once, and the
// lines of each code found without a search.
class ParsedCodeFile {
public:
    explicit ParsedCodeFile(std::vector<std::string> lines);
    // The views point into the lines held here.
    ParsedCodeFile(const ParsedCodeFile&) = delete;
    ParsedCodeFile& operator=(const ParsedCodeFile&) = delete;

    int size() const { return static_cast<int>(parsed_.size()); }
    const ParsedLine& operator[](int index) const { return parsed_[static_cast<size_t>(index)]; }
    const std::vector<std::string>& lines() const { return lines_; }

    // The lines whose trimmed code is code, letter case counting, in file order.
    const std::vector<int>& linesOf(std::string_view code) const;

private:
    std::vector<std::string> lines_;
    std::vector<ParsedLine> parsed_;
    std::unordered_map<std::string_view, std::vector<int>> byCode_;
};

// A position field as a whole number: leading blanks, an optional sign and digits with
// nothing after them; anything else, an empty field too, reads as 0.
int positionValue(std::string_view field);

}  // namespace tirvo
