#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tirvo {

// String helpers with the semantics the program's algorithms are written in:
// positions are 1-based byte positions, copies clamp, an empty needle finds nothing.

// A text of count blanks; empty for a count of 0 or less.
std::string Blanks(int count);

// count bytes from the 1-based position index on, clamped at both ends.
std::string copyText(std::string_view text, int index, int count);

// 1-based position of the first needle in text, 0 when absent or when needle is empty.
int findText(std::string_view needle, std::string_view text);
bool containsText(std::string_view text, std::string_view needle);

// Removes blanks and control characters (every byte up to the blank) at the ends.
std::string trim(std::string_view text);
// trim without a copy: the part of text it would keep.
std::string_view trimmedView(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// Whole number: leading blanks and a sign allowed, nothing after the digits.
// Throws ConversionError otherwise, and on overflow.
int toInt(std::string_view text);
// The same rule without the throw: nothing when the text is no whole number.
std::optional<int> tryToInt(std::string_view text);
std::string intToStr(long long value);

// The last width bytes of Blanks(width) followed by text: right-aligned, cut on overflow.
std::string rightAligned(std::string_view text, int width);

// The text before the first "|"; empty when the text has none, as a master line is read.
std::string textBeforeBar(std::string_view text);

// The text before the first occurrence of separator, or the whole text.
std::string textBefore(std::string_view text, char separator);

std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);

bool hasPathSeparator(std::string_view text);

// Banker's rounding, as the progress bars round their percentages.
long long roundHalfEven(double value);

// round((index + 1) * 100 / count) for item index counted from 0; 0 when it cannot be computed.
int progressPercent(int index, int count);

}  // namespace tirvo
