// The lines a LineBuffer gives are the lines the file layer reads, whatever came before.
#include "core/line_buffer.h"

#include <gtest/gtest.h>

#include <random>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;

// Copies each view into an owned string, so the result compares element by element with the file
// layer's vector of strings and prints readably when it differs.
std::vector<std::string> copies(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

TEST(LineBuffer, ReadsTheLinesAndEncodingTheFileLayerReads) {
    // The cases cover an empty file, no final break, CRLF, LF and lone CR breaks, empty lines,
    // "\n\r" in that order, a UTF-8 byte order mark, UTF-16 text under both byte orders and a
    // single Latin-1 byte; the UTF-16 strings give their lengths because they hold NUL bytes,
    // which would end a plain literal.
    const std::string contents[] = {
        "",
        "a",
        "a\r\nb\r\n",
        "a\nb\nc",
        "a\rb\rc\r",
        "a\r\n\r\n",
        "\n\n",
        "a\n\rb",
        "\r",
        "    1    2Anger\r\n    3    4Joy and more than eight bytes\r\n",
        "\xEF\xBB\xBF    1    2\xC3\x84rger\r\n",
        std::string("\xFF\xFE"
                    "a\0\r\0\n\0\xE4\0",
                    10),
        std::string("\xFE\xFF\0a\0\n\0b", 8),
        "    1    2K\xE4se\r\n",
        "twelve bytes\rtwelve bytes\ntwelve bytes\r\n",
    };
    TempDir dir;
    const FileSystem files;
    // One buffer serves every file, so each read has to replace everything the one before left.
    LineBuffer buffer;
    int n = 0;
    for (const auto& content : contents) {
        const std::string name = "file" + std::to_string(n++) + ".tco";
        dir.write(name, content);
        // The buffer and the file layer read the same file, and the file layer's result is the
        // expected value for both the lines and the encoding.
        buffer.read(files, dir.at(name));
        const TextFile expected = files.readText(dir.at(name));
        EXPECT_EQ(copies(buffer.lines()), expected.lines) << name;
        EXPECT_EQ(buffer.encoding(), expected.encoding) << name;
    }
}

TEST(LineBuffer, KeepsNothingOfTheFileBefore) {
    TempDir dir;
    std::string large;
    for (int i = 0; i < 5000; ++i) {
        large += "   12   34Code " + std::to_string(i) + "\r\n";
    }
    dir.write("large.tco", large);
    dir.write("small.tco", "a\r\nb");
    dir.write("empty.tco", "");
    const FileSystem files;
    LineBuffer buffer;
    // Large, then small, then empty, then large again proves that a shorter read leaves no stale
    // lines from a longer one, and that an empty file gives no lines at all.
    for (const char* name : {"large.tco", "small.tco", "empty.tco", "large.tco", "small.tco"}) {
        buffer.read(files, dir.at(name));
        EXPECT_EQ(copies(buffer.lines()), files.readLines(dir.at(name))) << name;
    }
}

TEST(LineBuffer, FindsTheFileUnderAnyLetterCase) {
    TempDir dir;
    dir.write("cod/Interview.TCO", "   12   34Anger\r\n");
    LineBuffer buffer;
    // The file is written as Interview.TCO but asked for as interview.tco.
    buffer.read(FileSystem(), dir.at("cod/interview.tco"));
    EXPECT_EQ(copies(buffer.lines()), std::vector<std::string>{"   12   34Anger"});
}

TEST(LineBuffer, AMissingFileIsAFileErrorThatNamesIt) {
    TempDir dir;
    LineBuffer buffer;
    try {
        buffer.read(FileSystem(), dir.at("missing.tco"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), dir.at("missing.tco"));
    }
    // A failed read still leaves the buffer empty, not holding some earlier content.
    EXPECT_TRUE(buffer.lines().empty());
}

TEST(SplitLineViews, SplitsAsTheReaderSplits) {
    // Breaks at every position of an eight-byte word, and bytes that only look alike.
    const char alphabet[] = {'a', 'Z', '\r', '\n', '\x8D', '\x8A', '\x0C', '\x0E', ' ', '\xC3'};
    // The fixed seed makes every run draw the same 3000 strings, so a failure can be reproduced.
    std::mt19937 random(7);
    // The bounds are inclusive, so indexes run 0 to 9 over the ten letters.
    std::uniform_int_distribution<size_t> letter(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += alphabet[letter(random)];
        }
        std::vector<std::string_view> lines;
        splitLineViews(text, lines);
        EXPECT_EQ(copies(lines), splitLines(text)) << ::testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace tirvo
