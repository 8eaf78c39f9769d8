// The encodings: guessing and converting to UTF-8, UTF-16 both ways, case folding, and the
// byte-order mark of a text file as FileSystem reads and writes it.
#include <cstddef>
#include <cstdint>

#include <unicode/utf8.h>

#include "core/encoding.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"

using namespace tirvo;

namespace {

// The byte-order marks for UTF-8, UTF-16 little-endian and UTF-16 big-endian, as readFile below
// expects readText to tell them apart.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleMark = "\xFF\xFE";
constexpr std::string_view kBigMark = "\xFE\xFF";

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

void convert(std::string_view bytes) {
    const std::string utf8 = ToUtf8(bytes);
    if (!startsWith(bytes, kUtf8Mark)) {
        fuzz::check(isWellFormedUtf8(utf8), "ToUtf8 gives UTF-8");
    }
    // Only unmarked input that is already well-formed UTF-8 must pass through unchanged, since a
    // mark decides how the rest is decoded.
    if (!startsWith(bytes, kUtf8Mark) && !startsWith(bytes, kLittleMark) &&
        !startsWith(bytes, kBigMark) && isWellFormedUtf8(bytes)) {
        fuzz::check(utf8 == bytes, "UTF-8 stays as it is");
    }
    fuzz::check(isWellFormedUtf8(windows1252ToUtf8(bytes)), "Windows-1252 gives UTF-8");

    // Each pass reads the bytes as UTF-16 in one byte order. Even a one-byte input, which is half
    // a code unit, must decode to something non-empty.
    for (const bool little : {true, false}) {
        const std::string decoded = utf16ToUtf8(bytes, little);
        fuzz::check(isWellFormedUtf8(decoded), "UTF-16 gives UTF-8");
        fuzz::check(decoded.empty() == bytes.empty(), "no UTF-16 dropped whole");
        // decoded is checked to be well-formed above, so encoding it and decoding again must give
        // it back exactly. Raw bytes are held to the same rule only when they are UTF-8
        // themselves.
        const std::string encoded = utf8ToUtf16(decoded, little);
        fuzz::check(encoded.size() % 2 == 0, "UTF-16 is whole code units");
        fuzz::check(utf16ToUtf8(encoded, little) == decoded, "UTF-8 through UTF-16 and back");
        if (isWellFormedUtf8(bytes)) {
            fuzz::check(utf16ToUtf8(utf8ToUtf16(bytes, little), little) == bytes,
                        "well-formed UTF-8 through UTF-16 and back");
        }
    }
}

// The text with every byte that is not part of a UTF-8 character replaced by another such
// byte (FF, or FE where it was FF); the characters stay as they were. Empty when the text
// is UTF-8 throughout.
std::string otherLegacyBytes(std::string_view text) {
    std::string changed;
    bool any = false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t at = 0;
    // U8_NEXT moves at past one character or past one ill-formed sequence and sets c negative for
    // the latter, so begin to at is exactly the bytes that are changed or kept.
    while (at < length) {
        const int32_t begin = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c >= 0) {
            changed.append(
                text.substr(static_cast<size_t>(begin), static_cast<size_t>(at - begin)));
            continue;
        }
        any = true;
        // FF and FE never occur in UTF-8, so the new bytes stay ill-formed and each one differs
        // from the old byte. For example, "\xC4rger" becomes "\xFFrger".
        for (int32_t i = begin; i < at; ++i) {
            changed += bytes[i] == 0xFF ? '\xFE' : '\xFF';
        }
    }
    return any ? changed : std::string();
}

void fold(std::string_view bytes) {
    const std::string folded = foldCase(bytes);
    // Only ASCII input must keep its length when folded and fold the same as its upper-cased form.
    if (isAscii(bytes)) {
        fuzz::check(folded.size() == bytes.size() && folded == foldCase(asciiUpper(bytes)),
                    "ASCII folds letter for letter");
    }
    fuzz::check(foldCase(folded) == folded, "folding twice is folding once");
    fuzz::check(sameTextIgnoringCase(bytes, folded), "a text is its folded self");
    fuzz::check(sameTextIgnoringCase(asciiLower(bytes), asciiUpper(bytes)),
                "ASCII letter case is ignored");
    // Two names in the legacy code page ("\xC4rger", "\xD6rger") are two files.
    const std::string other = otherLegacyBytes(bytes);
    // other is empty for text that is UTF-8 throughout, where there are no legacy bytes to change,
    // so the check holds at once.
    fuzz::check(other.empty() || !sameTextIgnoringCase(bytes, other),
                "names that differ in bytes that are not UTF-8 stay apart");
}

void readFile(std::string_view bytes) {
    const std::string path = fuzz::writeInput(bytes, "Text.txt");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const TextFile file = files.readText(path);
        // An unmarked file is expected as Utf8 even when its bytes are not UTF-8, and its lines
        // are split from the raw bytes without conversion.
        TextEncoding expected = TextEncoding::Utf8;
        std::vector<std::string> lines;
        if (startsWith(bytes, kUtf8Mark)) {
            expected = TextEncoding::Utf8Bom;
            lines = splitLines(bytes.substr(3));
        } else if (startsWith(bytes, kLittleMark)) {
            expected = TextEncoding::Utf16LE;
            lines = splitLines(utf16ToUtf8(bytes.substr(2), true));
        } else if (startsWith(bytes, kBigMark)) {
            expected = TextEncoding::Utf16BE;
            lines = splitLines(utf16ToUtf8(bytes.substr(2), false));
        } else {
            lines = splitLines(bytes);
        }
        fuzz::check(file.encoding == expected, "the mark decides the encoding");
        fuzz::check(file.lines == lines, "the lines after the mark");
        // Only marked files must split the same through ToUtf8, because for unmarked ill-formed
        // bytes ToUtf8 may change what readText keeps raw.
        if (expected != TextEncoding::Utf8) {
            fuzz::check(splitLines(ToUtf8(bytes)) == lines, "a marked file reads as ToUtf8");
        }

        const std::string copy = fuzz::scratchFolder() + "/copy.txt";
        // Written as a new file: ext4 flushes a replaced one, milliseconds a run.
        files.remove(copy);
        files.writeText(copy, file);
        const TextFile again = files.readText(copy);
        fuzz::check(again.encoding == file.encoding, "written back in its encoding");
        fuzz::check(again.lines == file.lines, "written back line for line");
    });
}

}  // namespace

// convert and fold take the bytes as they are, and readFile takes them as a file on disk.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    convert(bytes);
    fold(bytes);
    readFile(bytes);
    return 0;
}
