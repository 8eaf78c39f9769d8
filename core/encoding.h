#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tirvo {

// The encodings a text file is read in and written back in.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE };

// Converts a text from its guessed encoding to UTF-8: a byte-order mark decides first,
// well-formed UTF-8 stays as it is, anything else is read as Windows-1252.
std::string ToUtf8(std::string_view text);
// True when ToUtf8 gives the text back as it is, so that it need not be called.
bool keepsUtf8(std::string_view text);

bool isWellFormedUtf8(std::string_view text);

// Byte-level codecs between UTF-8 and the file encodings; malformed input is substituted,
// never dropped silently at the end.
std::string utf16ToUtf8(std::string_view bytes, bool littleEndian);
std::string utf8ToUtf16(std::string_view utf8, bool littleEndian);
std::string windows1252ToUtf8(std::string_view bytes);

// A key for comparing names and code lines without regard to letter case: each code point
// of well-formed UTF-8 mapped one to one to its upper case, every other byte kept as it is.
std::string foldCase(std::string_view text);
// Appends foldCase(text) to out, so that a caller folding many texts reuses one buffer.
void appendFoldedCase(std::string_view text, std::string& out);
bool sameTextIgnoringCase(std::string_view a, std::string_view b);
// A hash of foldCase(text), so that texts equal without regard to case hash alike; written
// out into scratch only where the text is not ASCII.
uint64_t foldedCaseHash(std::string_view text, std::string& scratch);

}  // namespace tirvo
