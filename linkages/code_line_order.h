#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Whether line a may stand before line b in a code file sorted like a code file, as
// compareLines(a, b) <= 0 says, but without a collation where the position fields tell:
// two lines whose first ten characters are blanks and digits, not the same, are in the
// order of those characters whatever follows, when the collation orders blanks and digits
// as their bytes (as it does in every locale the program knows).
bool inCodeFileOrder(std::string_view a, std::string_view b);

// Whether lines[0, to) stand each before the next by the order above.
bool inCodeFileOrder(const std::vector<std::string>& lines, size_t to);

// Whether every character of text is a blank or a digit, as position fields are.
bool blanksAndDigits(std::string_view text);

// Whether the collation orders blanks and digits as their bytes, so that fields of them
// compare as bytes do; it does in every locale the program knows.
bool blanksAndDigitsSortAsBytes();

// Sorts lines as sortLines does. When the lines before from are in that order, as a code
// file's are with new lines added after them, only the new ones are sorted, by the order
// above, and merged in: no collation key for every line of the file.
void sortCodeLines(std::vector<std::string>& lines, size_t from);

}  // namespace tirvo
