#include "core/encoding.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <vector>

namespace tirvo {

namespace {

// Converts with ICU's substitution callbacks; returns false when the converter is unknown.
bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    if (in.empty()) {
        out.clear();
        return true;
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto length = static_cast<int32_t>(in.size());
    int32_t needed = ucnv_convert(to, from, nullptr, 0, in.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return false;
    }
    out.assign(static_cast<size_t>(needed), '\0');
    status = U_ZERO_ERROR;
    needed = ucnv_convert(to, from, out.data(), needed, in.data(), length, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        return false;
    }
    out.resize(static_cast<size_t>(needed));
    return true;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string result;
    if (utf8.empty()) {
        return result;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()),
                         0xFFFD, nullptr, &status);
    result.resize(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), length, &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    return result;
}

std::string fromUtf16(const std::u16string& text) {
    std::string result;
    if (text.empty()) {
        return result;
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD,
                       nullptr, &status);
    result.resize(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), length, &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    return result;
}

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isWellFormedUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t at = 0;
    while (at < length) {
        UChar32 c = 0;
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

std::string ToUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        return std::string(text.substr(3));
    }
    if (text.size() >= 2 && text.substr(0, 2) == "\xFF\xFE") {
        return utf16ToUtf8(text.substr(2), true);
    }
    if (text.size() >= 2 && text.substr(0, 2) == "\xFE\xFF") {
        return utf16ToUtf8(text.substr(2), false);
    }
    if (isWellFormedUtf8(text)) {
        return std::string(text);
    }
    return windows1252ToUtf8(text);
}

std::string foldCase(std::string_view utf8) {
    if (isAscii(utf8)) {
        std::string result(utf8);
        for (char& c : result) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return result;
    }
    const std::u16string source = toUtf16(utf8);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed =
        u_strFoldCase(nullptr, 0, source.data(), static_cast<int32_t>(source.size()),
                      U_FOLD_CASE_DEFAULT, &status);
    std::u16string folded(static_cast<size_t>(needed), u'\0');
    status = U_ZERO_ERROR;
    u_strFoldCase(folded.data(), needed, source.data(), static_cast<int32_t>(source.size()),
                  U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        return std::string(utf8);
    }
    return fromUtf16(folded);
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || foldCase(a) == foldCase(b);
}

}  // namespace tirvo
