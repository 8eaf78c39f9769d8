#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// The program's one sorted order: the user's locale collation without regard to case,
// blanks and punctuation counted (so right-aligned numbers sort as numbers), ties broken
// by bytes so that the order never depends on the input order.
int compareLines(std::string_view a, std::string_view b);

void sortLines(std::vector<std::string>& lines);

}  // namespace tirvo
