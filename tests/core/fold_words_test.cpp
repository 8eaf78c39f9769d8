// The eight-bytes-at-a-time paths of folding, hashing and the UTF-8 check give what a plain
// reading byte by byte gives.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <random>

#include "core/encoding.h"
#include "core/text_hash.h"

namespace tirvo {
namespace {

// foldCase as its contract says, one byte or code point at a time.
std::string plainFold(std::string_view text) {
    std::string out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t at = 0;
    while (at < length) {
        const int32_t begin = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        // U8_NEXT gives a negative value for an ill-formed sequence and has already moved at past
        // it; those bytes are copied unchanged, so text that is not UTF-8 keeps its bytes.
        if (c < 0) {
            out.append(text.substr(static_cast<size_t>(begin), static_cast<size_t>(at - begin)));
            continue;
        }
        char encoded[U8_MAX_LENGTH];
        int32_t size = 0;
        // u_toupper maps one code point to one code point; U8_MAX_LENGTH bytes hold any encoded
        // code point.
        U8_APPEND_UNSAFE(encoded, size, u_toupper(c));
        out.append(encoded, static_cast<size_t>(size));
    }
    return out;
}

// Well-formed means U8_NEXT decodes every sequence to its end; the first negative value stops the
// check.
bool plainWellFormed(std::string_view text) {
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

std::vector<std::string> randomTexts() {
    // The pieces include '`', '{', '@' and '[', which sit just outside the ASCII letter ranges,
    // next to letters, multi-byte sequences and single bytes that are not well-formed UTF-8 by
    // themselves.
    const char* const pieces[] = {"a",        "z",        "A",
                                  "Z",        "m",        "`",
                                  "{",        "@",        "[",
                                  " ",        "\x7F",     "\xC3\xA4",
                                  "\xC3\x84", "\xE4",     "\xC4",
                                  "\xC3",     "\x80",     "\xEF\xBB\xBF",
                                  "\xFF\xFE", "\xCF\x83", "\xE2\x84\xAA",
                                  "0"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(13);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(0, 30);
    std::uniform_int_distribution<int> asciiOnly(0, 1);
    std::vector<std::string> texts;
    for (int i = 0; i < 5000; ++i) {
        const bool ascii = asciiOnly(random) == 1;
        std::string text;
        for (int n = count(random); n > 0; --n) {
            const char* next = pieces[piece(random)];
            // About half of the texts keep only the pieces whose first byte is below 0x80, so many
            // texts are pure ASCII.
            if (!ascii || static_cast<unsigned char>(next[0]) < 0x80) {
                text += next;
            }
        }
        texts.push_back(text);
    }
    for (int c = 0; c < 128; ++c) {
        // Nine copies of each ASCII byte fill one word of eight bytes plus a tail of one.
        texts.push_back(std::string(9, static_cast<char>(c)));
    }
    return texts;
}

TEST(FoldWords, FoldingMatchesAPlainFold) {
    for (const auto& text : randomTexts()) {
        EXPECT_EQ(foldCase(text), plainFold(text)) << ::testing::PrintToString(text);
        std::string appended = "x";
        // The folded text must go after the existing "x", not replace it.
        appendFoldedCase(text, appended);
        std::string expected("x");
        expected += plainFold(text);
        EXPECT_EQ(appended, expected);
    }
}

TEST(FoldWords, TheUtf8CheckMatchesAPlainOne) {
    for (const auto& text : randomTexts()) {
        EXPECT_EQ(isWellFormedUtf8(text), plainWellFormed(text)) << ::testing::PrintToString(text);
        // keepsUtf8 must be true exactly when ToUtf8 returns the text unchanged.
        EXPECT_EQ(keepsUtf8(text), ToUtf8(text) == text) << ::testing::PrintToString(text);
    }
}

TEST(FoldWords, TextsEqualWithoutRegardToCaseHashAlike) {
    const std::vector<std::string> texts = randomTexts();
    std::string scratch;
    // Each text is compared with the one after it, so the last text is only hashed through its
    // predecessor's turn.
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string& text = texts[i];
        EXPECT_EQ(foldedCaseHash(text, scratch), hashText(plainFold(text)));
        const std::string& other = texts[i + 1];
        EXPECT_EQ(sameTextIgnoringCase(text, other), plainFold(text) == plainFold(other));
        // A text must equal its own fold unless folding it twice gives something else again.
        EXPECT_TRUE(sameTextIgnoringCase(text, plainFold(text)) ||
                    plainFold(plainFold(text)) != plainFold(text));
    }
}

TEST(FoldWords, TheHashSeesEveryByte) {
    // The second pair differs only in the thirteenth byte, beyond the first eight; a trailing zero
    // byte must change the hash as well.
    EXPECT_NE(hashText("Code 1"), hashText("Code 2"));
    EXPECT_NE(hashText("Code 12345678"), hashText("Code 12345679"));
    EXPECT_NE(hashText("a"), hashText(std::string_view("a\0", 2)));
    // hashUpperAscii hashes as if the text were uppercased, and gives no value for a text with a
    // byte outside ASCII.
    EXPECT_EQ(hashUpperAscii("Code abc"), hashText("CODE ABC"));
    EXPECT_FALSE(hashUpperAscii("K\xC3\xA4se").has_value());
}

}  // namespace
}  // namespace tirvo
