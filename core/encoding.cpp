/*
 * Converts text between UTF-8, UTF-16 and Windows-1252 through ICU converters, guesses a text's
 * encoding from its byte-order mark or from UTF-8 validity, and folds letter case for names
 * compared without regard to case. All conversions go through one two-pass helper that first asks
 * ICU for the output length and then fills a buffer of exactly that size. Case folding runs over
 * the leading ASCII bytes in place before decoding the rest code point by code point. The hash and
 * the comparison use the folding only when their ASCII shortcuts do not settle the case.
 */
#include "core/encoding.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/ascii_words.h"
#include "core/text_hash.h"

namespace tirvo {

namespace {

// Converts with ICU's substitution callbacks; returns false when the converter is unknown.
bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    // Empty input gives empty output and success without asking ICU.
    if (in.empty()) {
        out.clear();
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(in.size());
    // With no target buffer ICU only measures, reporting U_BUFFER_OVERFLOW_ERROR with the length
    // needed, so that status is expected here.
    int32_t needed = ucnv_convert(to, from, nullptr, 0, in.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return false;
    }
    out.assign(static_cast<size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    needed = ucnv_convert(to, from, out.data(), needed, in.data(), length, &status);
    // The buffer is exactly the needed size with no room for a closing zero, which ICU reports as
    // that warning.
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        return false;
    }
    out.resize(static_cast<size_t>(needed));
    return true;
}

}  // namespace

bool isWellFormedUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // The ASCII start is well formed by itself, so decoding begins after it.
    int32_t at = static_cast<int32_t>(ascii::prefixLength(text));
    while (at < length) {
        UChar32 c = 0;
        // U8_NEXT moves at past one sequence and sets c negative when the sequence is ill-formed.
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

std::string utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    std::string out;
    if (!convert("UTF-8", littleEndian ? "UTF-16LE" : "UTF-16BE", bytes, out)) {
        // A failed conversion gives an empty text, not a partial one.
        out.clear();
    }
    return out;
}

std::string utf8ToUtf16(std::string_view utf8, bool littleEndian) {
    std::string out;
    if (!convert(littleEndian ? "UTF-16LE" : "UTF-16BE", "UTF-8", utf8, out)) {
        out.clear();
    }
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    if (!convert("UTF-8", "windows-1252", bytes, out)) {
        return std::string(bytes);  // an unknown code page leaves the text as it is
    }
    return out;
}

bool keepsUtf8(std::string_view text) {
    // A byte-order mark would be stripped or converted by ToUtf8, so such a text is not kept as it
    // is.
    return !text.starts_with("\xEF\xBB\xBF") && !text.starts_with("\xFF\xFE") &&
           !text.starts_with("\xFE\xFF") && isWellFormedUtf8(text);
}

std::string ToUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The UTF-8 mark is tested before validity because the mark is itself valid UTF-8:
    // "\xEF\xBB\xBFab" becomes "ab".
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        return std::string(text.substr(3));
    }
    if (text.size() >= 2 && text.substr(0, 2) == "\xFF\xFE") {
        return utf16ToUtf8(text.substr(2), true);
    }
    if (text.size() >= 2 && text.substr(0, 2) == "\xFE\xFF") {
        return utf16ToUtf8(text.substr(2), false);
    }
    // Without a mark, a text that fails UTF-8 validation falls to Windows-1252.
    if (isWellFormedUtf8(text)) {
        return std::string(text);
    }
    return windows1252ToUtf8(text);
}

std::string foldCase(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    appendFoldedCase(text, result);
    return result;
}

void appendFoldedCase(std::string_view text, std::string& result) {
    // The ASCII start keeps its length when folded: written in place, eight bytes at a time.
    const size_t asciiLength = ascii::prefixLength(text);
    const size_t from = result.size();
    result.resize(from + asciiLength);
    char* out = result.data() + from;
    size_t done = 0;
    // For an ASCII start of 19 bytes, two eight-byte words cover bytes 0 to 15 and the loop below
    // folds the last 3.
    for (; done + 8 <= asciiLength; done += 8) {
        const uint64_t word = ascii::upperAscii8(ascii::load8(text.data() + done));
        std::memcpy(out + done, &word, sizeof word);
    }
    for (; done < asciiLength; ++done) {
        const char c = text[done];
        out[done] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    auto at = static_cast<int32_t>(asciiLength);
    while (at < length) {
        const uint8_t byte = bytes[at];
        // ASCII after the first non-ASCII byte is folded byte by byte, as above.
        if (byte < 0x80) {
            result += static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
            ++at;
            continue;
        }
        const int32_t begin = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            // Not UTF-8: compared as the bytes they are, so that two legacy names stay apart.
            result.append(text.substr(static_cast<size_t>(begin), static_cast<size_t>(at - begin)));
            // U8_NEXT has already moved at past the bad bytes, so the loop still advances.
            continue;
        }
        // One code point to one: the upper-case mapping keeps "ß", "ﬁ" and the Kelvin sign
        // apart from "SS", "fi" and "K", as a file system that ignores case does.
        char encoded[U8_MAX_LENGTH];
        int32_t size = 0;
        // u_toupper yields one code point, whose encoding fits the U8_MAX_LENGTH bytes of encoded.
        U8_APPEND_UNSAFE(encoded, size, u_toupper(c));
        result.append(encoded, static_cast<size_t>(size));
    }
}

uint64_t foldedCaseHash(std::string_view text, std::string& scratch) {
    // When hashUpperAscii gives a hash, scratch is left untouched.
    if (const std::optional<uint64_t> hash = hashUpperAscii(text)) {
        return *hash;
    }
    scratch.clear();
    appendFoldedCase(text, scratch);
    return hashText(scratch);
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Identical bytes are equal without folding.
    if (a == b) {
        return true;
    }
    // Only when both texts are all ASCII; otherwise a length difference proves nothing.
    if (ascii::prefixLength(a) == a.size() && ascii::prefixLength(b) == b.size()) {
        // ASCII folds letter for letter, keeping the length.
        if (a.size() != b.size()) {
            return false;
        }
        const auto upper = [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        };
        for (size_t at = 0; at < a.size(); ++at) {
            if (upper(a[at]) != upper(b[at])) {
                return false;
            }
        }
        return true;
    }
    // Otherwise both are folded whole, so "é" and "É" both become "É".
    return foldCase(a) == foldCase(b);
}

}  // namespace tirvo
