// sortLines keeps the order of a sort by one ICU sort key per line, each made on its own
// (UTF-16 counted first, the key in a string of its own), ties broken by bytes.
#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <random>

#include "core/collation.h"

namespace tirvo {
namespace {

// Builds reference keys without going through sortLines. It uses a collator for the default ICU
// locale, or the root locale when the default is empty, "c", POSIX, or fails to open.
class PlainKeys {
public:
    PlainKeys() {
        UErrorCode status = U_ZERO_ERROR;
        std::string locale = uloc_getDefault();
        if (locale.empty() || locale == "c" || locale.find("POSIX") != std::string::npos) {
            locale = "";
        }
        collator_ = ucol_open(locale.c_str(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            collator_ = ucol_open("", &status);
        }
        // Secondary strength ignores case but keeps accent differences. Non-ignorable handling
        // makes blanks and punctuation weigh like base characters instead of being skipped.
        ucol_setStrength(collator_, UCOL_SECONDARY);
        ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    ~PlainKeys() { ucol_close(collator_); }
    PlainKeys(const PlainKeys&) = delete;
    PlainKeys& operator=(const PlainKeys&) = delete;

    std::string key(const std::string& line) const {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        // This first call only measures the UTF-16 length, leaving an overflow status that is
        // reset before the real conversion. Bytes that are not valid UTF-8 become U+FFFD.
        u_strFromUTF8WithSub(nullptr, 0, &length, line.data(), static_cast<int32_t>(line.size()),
                             0xFFFD, nullptr, &status);
        std::u16string text(static_cast<size_t>(length), u'\0');
        status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(text.data(), length, &length, line.data(),
                             static_cast<int32_t>(line.size()), 0xFFFD, nullptr, &status);
        // With a null buffer, ucol_getSortKey returns the size including the key's terminating
        // zero byte. The resize drops that byte, so std::string::compare orders keys purely by
        // their bytes.
        const int32_t needed = ucol_getSortKey(collator_, text.data(), length, nullptr, 0);
        std::string key(static_cast<size_t>(needed), '\0');
        ucol_getSortKey(collator_, text.data(), length, reinterpret_cast<uint8_t*>(key.data()),
                        needed);
        key.resize(needed > 0 ? static_cast<size_t>(needed) - 1 : 0);
        return key;
    }

private:
    UCollator* collator_ = nullptr;
};

// The pieces mix case, accented characters, lone invalid bytes, "ss" against a single character,
// blanks and punctuation. Each of 20 rounds makes 300 lines of 0 to 12 pieces.
TEST(SortKeys, SortLinesKeepsTheOrderOfOneKeyPerLine) {
    const char* const pieces[] = {
        "a",    "A",        "b",        "Z",    " ",    "-",  "|",        "1",
        "  12", "\xC3\xA4", "\xC3\x84", "\xE4", "\xC3", "ss", "\xC3\x9F", "\xEF\xBF\xBD",
        "/$",   "@",        "Code "};
    // The fixed seed makes every round, and any failure, repeat identically.
    std::mt19937 random(23);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(0, 12);
    const PlainKeys plain;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> lines;
        for (int i = 0; i < 300; ++i) {
            std::string line;
            for (int n = count(random); n > 0; --n) {
                line += pieces[piece(random)];
            }
            lines.push_back(line);
        }
        std::vector<std::string> expected = lines;
        // Lines with equal keys, such as ones differing only in case, fall back to byte order.
        // sortLines must reproduce exactly that tie-break.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const std::string& x, const std::string& y) {
                             const int byKey = plain.key(x).compare(plain.key(y));
                             return byKey != 0 ? byKey < 0 : x < y;
                         });
        sortLines(lines);
        ASSERT_EQ(lines, expected);
    }
}

}  // namespace
}  // namespace tirvo
