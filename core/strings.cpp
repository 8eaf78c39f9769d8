/*
 * Implements the string helpers on byte positions counted from 1: copies clamp and searches return
 * 0 instead of failing, trimming drops every byte up to the blank, and number parsing takes
 * leading blanks and one sign. Rounding is half to even whatever the floating-point mode.
 * trimmedView alone returns a view into its argument; the rest return new values.
 */
#include "core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/errors.h"

namespace tirvo {

std::string Blanks(int count) {
    return count > 0 ? std::string(count, ' ') : std::string();
}

std::string copyText(std::string_view text, int index, int count) {
    if (count <= 0) {
        return {};
    }
    if (index < 1) {
        // A start before the text still begins at the first byte.
        index = 1;
    }
    // copyText("abcdef", 2, 3) gives start 1 and "bcd"; substr clamps the count at the end, so a
    // count of 100 gives "bcdef".
    const auto start = static_cast<size_t>(index - 1);
    if (start >= text.size()) {
        return {};
    }
    return std::string(text.substr(start, static_cast<size_t>(count)));
}

int findText(std::string_view needle, std::string_view text) {
    if (needle.empty()) {
        return 0;
    }
    const auto at = text.find(needle);
    // 0 stands for absent, so a hit at the first byte is returned as 1.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool containsText(std::string_view text, std::string_view needle) {
    return findText(needle, text) > 0;
}

namespace {
bool isTrimmed(char c) {
    // Compared unsigned, so bytes of 0x80 and above are kept rather than read as negative and
    // trimmed.
    return static_cast<unsigned char>(c) <= ' ';
}
}  // namespace

std::string trimLeft(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && isTrimmed(text[begin])) {
        ++begin;
    }
    return std::string(text.substr(begin));
}

std::string trimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && isTrimmed(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(0, end));
}

std::string trim(std::string_view text) {
    return std::string(trimmedView(text));
}

std::string_view trimmedView(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size() && isTrimmed(text[begin])) {
        ++begin;
    }
    size_t end = text.size();
    // end stops at begin, so an all-blank text gives an empty view.
    while (end > begin && isTrimmed(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

std::optional<int> tryToInt(std::string_view text) {
    size_t at = 0;
    // Only plain blanks are skipped, not tabs.
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    std::string_view rest = text.substr(at);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // A digit must follow the sign, since from_chars itself takes a minus: without this check,
    // "--5" would parse as 5.
    if (rest.empty() || rest.front() < '0' || rest.front() > '9') {
        return std::nullopt;
    }
    long long value = 0;
    // Parsed as long long and range-checked after the sign, so "-2147483648" fits although its
    // digits alone exceed INT32_MAX.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end != rest.data() + rest.size()) {
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

int toInt(std::string_view text) {
    const std::optional<int> value = tryToInt(text);
    if (!value) {
        throw ConversionError(std::string(text));
    }
    return *value;
}

std::string intToStr(long long value) {
    return std::to_string(value);
}

std::string rightAligned(std::string_view text, int width) {
    // Blanks first, then only the last width bytes are kept: ("42", 5) gives "   42", ("123456",
    // 3) gives "456", and a width of 0 or less gives an empty text.
    std::string padded = Blanks(width);
    padded += text;
    const auto keep = static_cast<size_t>(std::max(width, 0));
    return padded.substr(padded.size() - std::min(keep, padded.size()));
}

std::string textBefore(std::string_view text, char separator) {
    // When separator is absent, find gives npos, which as a length keeps the whole text.
    return std::string(text.substr(0, text.find(separator)));
}

std::string textBeforeBar(std::string_view text) {
    const auto bar = text.find('|');
    return bar == std::string_view::npos ? std::string() : std::string(text.substr(0, bar));
}

std::string asciiLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string asciiUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr clamps, so a prefix longer than text compares unequal instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool hasPathSeparator(std::string_view text) {
    return text.find('/') != std::string_view::npos || text.find('\\') != std::string_view::npos;
}

long long roundHalfEven(double value) {
    // Written out rather than nearbyint, which follows whatever rounding mode is set.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto result = static_cast<long long>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

int progressPercent(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    // Index 0 of 3 gives 33.33, so 33; the last item, index count - 1, always gives 100.
    return static_cast<int>(roundHalfEven((index + 1) * 100.0 / count));
}

}  // namespace tirvo
