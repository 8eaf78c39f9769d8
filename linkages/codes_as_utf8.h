#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Codes as every linkage window matches them: through ToUtf8, each code on its own, as the
// master code file counts the codes of the code files. So a code in the legacy code page is
// found the same whether the master code file or a code file still holds it so.

// The code itself when ToUtf8 keeps it, else its conversion.
std::string codeAsUtf8(std::string_view code);

// The line with its code (character 11 to the end) through codeAsUtf8; the position fields
// stay as they stand.
std::string codeLineAsUtf8(std::string_view line);

// codeLineAsUtf8 on every line.
void codesAsUtf8(std::vector<std::string>& lines);

// The same on the whole text of a code file, whose lines keep their split.
void codesAsUtf8(std::string& text);

}  // namespace tirvo
