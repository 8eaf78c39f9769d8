#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// One memo a line: data file "|a|" position "|b|" code "|c|" and each line of the memo
// followed by "@". Fields are found by the first of each marker.
struct MemoLine {
    std::string dataFile;
    std::string position;
    std::string code;
    std::vector<std::string> text;
};

std::string memoFilePath(const std::string& codDir, const std::string& projectName);

// A line without its markers gives empty fields from the first missing marker on.
MemoLine parseMemoLine(std::string_view line);

// The start of a memo line up to and including "|c|", which names the memo: the position
// right-aligned in five characters.
std::string memoKey(std::string_view dataFile, std::string_view positionText,
                    std::string_view code);
// A line's text up to and including its first "|c|"; the whole line when it has none.
std::string memoKeyOf(std::string_view line);
// Everything after a line's first "|c|"; empty when it has none.
std::string memoTextOf(std::string_view line);

// The position right-aligned in five characters; an empty memo line stored as two blanks.
std::string makeMemoLine(std::string_view dataFile, std::string_view positionText,
                         std::string_view code, const std::vector<std::string>& text);

}  // namespace tirvo
