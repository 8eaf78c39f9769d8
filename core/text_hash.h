#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tirvo {

// A hash of short texts that reads eight bytes at a time, for tables of code lines.
uint64_t hashText(std::string_view text);
// hashText of the text with its ASCII letters in upper case, which is the hash of its
// foldCase without writing that out; nothing when the text is not all ASCII.
std::optional<uint64_t> hashUpperAscii(std::string_view text);

}  // namespace tirvo
