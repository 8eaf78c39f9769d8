/*
 * Checks the conversion of version-7 files, whose fields sit in fixed columns, into the current
 * layout. It covers code files (two ten-character positions, then a code up to column 80), master
 * code files (an 80-character code, then a ten-character count), memo files, and the reading of a
 * version-7 project file. Each converter takes all lines of a file and returns a
 * Version7Conversion. Its outcome says whether the file was converted, was not in the layout, was
 * refused at a line, or holds codes with a separator. The tests that check lines find them only
 * with the Converted outcome.
 */
#include "projectfiles/version7_files.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Outcome = Version7Conversion::Outcome;

// Left-aligns text in a field of width characters; text must be no longer than width, as the
// difference is unsigned.
std::string padded(const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
}
// Right-aligns text in a field of width characters, with the same limit as padded.
std::string aligned(const std::string& text, size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

// One conversion case: the version-7 lines, the lines expected after converting, and what, a label
// streamed into each failure message.
struct LineCase {
    const char* what;
    Lines version7;
    Lines converted;
};

TEST(Version7CodeFile, ConvertsEachLineInItsOrder) {
    // Each position field is trimmed and right-aligned in five characters, and the code is trimmed
    // and cut at column 80, so aligned("1234", 10) + aligned("1300", 10) + "Anger" becomes " 1234
    // 1300Anger". A field too wide for five loses leading zeros ("0000000500" gives "00500"), and
    // missing fields of a short line become blanks ("12" gives "   12     "). An empty line
    // becomes ten spaces, and lines keep their unsorted order.
    const LineCase cases[] = {
        {"positions right-aligned in ten",
         {aligned("1234", 10) + aligned("1300", 10) + "Anger"},
         {" 1234 1300Anger"}},
        {"positions left-aligned",
         {padded("12", 10) + padded("34", 10) + "Joy"},
         {"   12   34Joy"}},
        {"the code trimmed",
         {aligned("1", 10) + aligned("2", 10) + padded("  a code", 60)},
         {"    1    2a code"}},
        {"no code", {aligned("300", 10) + aligned("310", 10)}, {"  300  310"}},
        {"an empty line among codings",
         {aligned("1", 10) + aligned("2", 10) + "X", ""},
         {"    1    2X", "          "}},
        {"characters after 80 dropped",
         {aligned("1", 10) + aligned("2", 10) + padded("X", 60) + "after"},
         {"    1    2X"}},
        {"leading zeros beyond five characters",
         {"0000000500" + aligned("600", 10) + "X"},
         {"00500  600X"}},
        {"a legacy code page",
         {aligned("1", 10) + aligned("2", 10) + "\xC4rger"},
         {"    1    2\xC3\x84rger"}},
        {"unsorted, as read",
         {aligned("9", 10) + aligned("10", 10) + "B", aligned("1", 10) + aligned("2", 10) + "A"},
         {"    9   10B", "    1    2A"}},
        // Lines shorter than 21 characters: the two position fields and an empty code.
        {"only the start", {aligned("1234", 10)}, {" 1234     "}},
        {"only the start, left-aligned and cut short", {"12"}, {"   12     "}},
        {"a blank end field", {aligned("300", 10) + std::string(10, ' ')}, {"  300     "}},
        {"a blank end field before a code",
         {aligned("300", 10) + std::string(10, ' ') + "Joy"},
         {"  300     Joy"}},
        {"a blank start field", {std::string(10, ' ') + aligned("310", 10) + "X"}, {"       310X"}},
        {"short lines only",
         {aligned("100", 10) + aligned("250", 10), aligned("300", 10), ""},
         {"  100  250", "  300     ", "          "}},
        {"a line the current layout reads too, beside one it does not",
         {padded("12345", 10) + padded("12346", 10) + "X", aligned("1", 10) + aligned("2", 10)},
         {"1234512346X", "    1    2"}},
    };
    // Each case is converted on its own, and EXPECT lets one failing case leave the others
    // checked.
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7CodeFile(c.version7);
        EXPECT_EQ(result.outcome, Outcome::Converted) << c.what;
        EXPECT_EQ(result.lines, c.converted) << c.what;
    }
}

TEST(Version7CodeFile, AFileNotInTheLayoutIsNotConverted) {
    // In each case a line does not fit the version-7 fields, or every line fits the current
    // five-character fields as well, or no line holds a coding.
    const struct {
        const char* what;
        Lines lines;
    } cases[] = {
        {"a current code file", {"   12   34Anger", "  100  250Joy"}},
        {"a current line with five-digit positions", {"1234567890Anger"}},
        {"a current line beside a version-7 one",
         {aligned("1", 10) + aligned("2", 10) + "X", "   12   34Anger"}},
        {"no position", {"just a text"}},
        {"blank position fields", {std::string(20, ' ') + "Anger"}},
        // Lines the current layout reads as well, by the widths of their fields.
        {"a current line with a blank end field", {"  120     "}},
        {"a current line with a blank end field and a number for its code", {"  120     7"}},
        {"a current line with five-digit positions and no code", {"1234512345"}},
        {"a converted line", {"  120  130Anger"}},
        {"a number inside its field, at neither end", {"   12     " + aligned("34", 10) + "X"}},
        {"no coding at all", {}},
        {"blank lines only", {"", "   "}},
    };
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7CodeFile(c.lines);
        EXPECT_EQ(result.outcome, Outcome::NotVersion7) << c.what;
        EXPECT_TRUE(result.lines.empty()) << c.what;
    }
}

TEST(Version7CodeFile, APositionAboveWhatFiveCharactersHoldIsRefused) {
    const Lines lines{aligned("1", 10) + aligned("2", 10) + "X",
                      aligned("123456", 10) + aligned("123457", 10) + "Y"};
    const Version7Conversion result = convertVersion7CodeFile(lines);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.refusedLine, 2);
    EXPECT_TRUE(result.lines.empty());
}

// A converted file is no longer taken as version 7, so a second pass gives NotVersion7 rather than
// converting again; this holds even for 99999, the largest position five characters hold, and for
// a code that is a number.
TEST(Version7CodeFile, ItsConversionIsNoLongerInTheLayout) {
    const Lines lines{aligned("1234", 10) + aligned("1300", 10) + "Anger",
                      aligned("99999", 10) + aligned("99999", 10) + "7", ""};
    const Version7Conversion once = convertVersion7CodeFile(lines);
    ASSERT_EQ(once.outcome, Outcome::Converted);
    EXPECT_EQ(convertVersion7CodeFile(once.lines).outcome, Outcome::NotVersion7);

    // Short lines convert too: a lone start field gets a blank end field, and a blank end field
    // before a code stays blank in place.
    const Lines cutShort{aligned("300", 10), aligned("400", 10) + std::string(10, ' ') + "7"};
    const Version7Conversion shortOnce = convertVersion7CodeFile(cutShort);
    ASSERT_EQ(shortOnce.outcome, Outcome::Converted);
    EXPECT_EQ(shortOnce.lines, (Lines{"  300     ", "  400     7"}));
    EXPECT_EQ(convertVersion7CodeFile(shortOnce.lines).outcome, Outcome::NotVersion7);
}

// Each entry becomes the trimmed code, "|" and the trimmed count; a blank or missing count is
// written as 0, an empty line stays empty, and an empty code leaves "|" first, as in "|2".
TEST(Version7MasterCodeFile, ConvertsEachEntry) {
    const LineCase cases[] = {
        {"code and count", {padded("Anger", 80) + aligned("12", 10)}, {"Anger|12"}},
        {"a count left-aligned", {padded("Joy", 80) + padded("3", 10)}, {"Joy|3"}},
        {"the code trimmed", {padded("  two words ", 80) + aligned("1", 10)}, {"two words|1"}},
        {"a blank count", {padded("Anger", 80) + std::string(10, ' ')}, {"Anger|0"}},
        {"no count field", {padded("Anger", 80)}, {"Anger|0"}},
        {"a short line", {"Anger"}, {"Anger|0"}},
        {"an empty line stays empty", {"Anger", ""}, {"Anger|0", ""}},
        {"a legacy code page", {padded("\xC4rger", 80) + aligned("2", 10)}, {"\xC3\x84rger|2"}},
        {"an empty code with its count",
         {padded("Joy", 80) + aligned("5", 10), std::string(80, ' ') + aligned("2", 10)},
         {"Joy|5", "|2"}},
        {"only an empty code", {std::string(80, ' ') + aligned("1", 10)}, {"|1"}},
    };
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7MasterCodeFile(c.version7);
        EXPECT_EQ(result.outcome, Outcome::Converted) << c.what;
        EXPECT_EQ(result.lines, c.converted) << c.what;
    }
}

TEST(Version7MasterCodeFile, AFileNotInTheLayoutIsNotConverted) {
    // Lines already written as "code|count", a count field that is no number, text past the count
    // field and an empty file are all left unconverted.
    const struct {
        const char* what;
        Lines lines;
    } cases[] = {
        {"a current master code file", {"Anger|12", "Joy|3"}},
        {"a current entry without a count", {"Anger|"}},
        {"current entries without counts", {"Anger|", "", "Joy|"}},
        {"a current entry beside a version-7 one",
         {padded("Anger", 80) + aligned("1", 10), "Joy|3"}},
        {"a count that is no number", {padded("Anger", 80) + aligned("many", 10)}},
        {"text after the count", {padded("Anger", 80) + aligned("1", 10) + "more"}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertVersion7MasterCodeFile(c.lines).outcome, Outcome::NotVersion7) << c.what;
    }
}

// Builds a version-7 memo line: the data file in 64 characters, the position as given (ten
// characters in these tests), the code in 60, then the text from column 134, its lines divided by
// "@".
std::string memo(const std::string& file, const std::string& position, const std::string& code,
                 const std::string& text) {
    return padded(file, 64) + position + padded(code, 60) + text;
}

TEST(Version7MemoFile, ConvertsEachMemo) {
    // A non-empty text gets a closing "@" unless it ends with one, the position is right-aligned
    // in five, and the code is trimmed. The last three characters of the data file name become
    // "mp3", so "talk.wav" gives "talk.mp3" and "interview" gives "intervmp3". A line cut before
    // its position still converts, with a blank position and an empty code.
    const LineCase cases[] = {
        {"a text of two lines",
         {memo("a.mp3", aligned("125", 10), "Joy", "one@two")},
         {"a.mp3|a|  125|b|Joy|c|one@two@"}},
        {"a text that ends with its marker",
         {memo("a.mp3", aligned("1", 10), "Joy", "one@")},
         {"a.mp3|a|    1|b|Joy|c|one@"}},
        {"no text", {memo("a.mp3", aligned("1", 10), "Joy", "")}, {"a.mp3|a|    1|b|Joy|c|"}},
        {"a wav file",
         {memo("talk.wav", aligned("1", 10), "Joy", "t")},
         {"talk.mp3|a|    1|b|Joy|c|t@"}},
        {"a name without a three-letter extension",
         {memo("interview", aligned("1", 10), "Joy", "t")},
         {"intervmp3|a|    1|b|Joy|c|t@"}},
        {"a position left-aligned",
         {memo("a.mp3", padded("125", 10), "Joy", "t")},
         {"a.mp3|a|  125|b|Joy|c|t@"}},
        {"the code trimmed",
         {memo("a.mp3", aligned("1", 10), " two words ", "t")},
         {"a.mp3|a|    1|b|two words|c|t@"}},
        {"a legacy code page",
         {memo("a.mp3", aligned("1", 10), "\xC4rger",
               "Gr\xFC\xDF"
               "e")},
         {"a.mp3|a|    1|b|\xC3\x84rger|c|Gr\xC3\xBC\xC3\x9F"
          "e@"}},
        {"an empty line stays empty",
         {memo("a.mp3", aligned("1", 10), "Joy", "t"), ""},
         {"a.mp3|a|    1|b|Joy|c|t@", ""}},
        {"a blank position field",
         {memo("a.mp3", std::string(10, ' '), "Joy", "t")},
         {"a.mp3|a|     |b|Joy|c|t@"}},
        {"a line that ends before its position", {"talk.wav"}, {"talk.mp3|a|     |b||c|"}},
    };
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7MemoFile(c.version7);
        EXPECT_EQ(result.outcome, Outcome::Converted) << c.what;
        EXPECT_EQ(result.lines, c.converted) << c.what;
    }
}

TEST(Version7MemoFile, AFileNotInTheLayoutIsNotConverted) {
    // The second case puts "      2023" in the ten columns after column 64, where a version-7
    // position stands, yet the file is still not taken as version 7.
    const struct {
        const char* what;
        Lines lines;
    } cases[] = {
        {"a current memo file", {"a.mp3|a|  125|b|Joy|c|one@two@"}},
        {"a current memo whose text has digits where a position would stand",
         {"a.mp3|a|  125|b|Joy|c|" + std::string(42, 'x') + "      2023 and more@"}},
        {"a position that is no number", {memo("a.mp3", padded("12a", 10), "Joy", "t")}},
        {"no data file", {memo("", aligned("1", 10), "Joy", "t")}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertVersion7MemoFile(c.lines).outcome, Outcome::NotVersion7) << c.what;
    }
}

// A memo position of six digits is refused as in code files; refusedLine 1 names the only line.
TEST(Version7MemoFile, APositionAboveWhatFiveCharactersHoldIsRefused) {
    const Version7Conversion result =
        convertVersion7MemoFile({memo("a.mp3", aligned("123456", 10), "Joy", "t")});
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.refusedLine, 1);
}

// The current files end a code at "|" and a data table's cell at ";": such a code would be
// read back as another one, so the file is not converted and the codes are named.
TEST(Version7Files, ACodeWithASeparatorLeavesItsFileUnconverted) {
    // refusedCodes lists each code with "|" or ";" once, in the order first met, so "A|B" written
    // twice appears once; separators in a memo's text, as in "t|u;v", are not reported.
    const struct {
        const char* what;
        Version7Conversion (*convert)(const Lines&);
        Lines lines;
    } cases[] = {
        {"code file",
         convertVersion7CodeFile,
         {aligned("1", 10) + aligned("2", 10) + "A|B", aligned("3", 10) + aligned("4", 10) + "Joy",
          aligned("5", 10) + aligned("6", 10) + "x;y",
          aligned("7", 10) + aligned("8", 10) + "A|B"}},
        {"master code file",
         convertVersion7MasterCodeFile,
         {padded("A|B", 80) + aligned("1", 10), padded("Joy", 80) + aligned("2", 10),
          padded("x;y", 80)}},
        {"memo file",
         convertVersion7MemoFile,
         {memo("a.mp3", aligned("1", 10), "A|B", "t"), memo("a.mp3", aligned("2", 10), "Joy", "t"),
          memo("b.mp3", aligned("3", 10), "x;y", "t|u;v")}},
    };
    for (const auto& c : cases) {
        const Version7Conversion result = c.convert(c.lines);
        EXPECT_EQ(result.outcome, Outcome::SeparatorInCode) << c.what;
        EXPECT_EQ(result.refusedCodes, (Lines{"A|B", "x;y"})) << c.what;
        EXPECT_TRUE(result.lines.empty()) << c.what;
    }
}

TEST(Version7Files, AByteOfAUtf16CodeIsNoSeparator) {
    // U+7C73 is 73 7C in UTF-16LE: a "|" byte, but no "|" in the code written.
    const Version7Conversion result =
        convertVersion7CodeFile({aligned("1", 10) + aligned("2", 10) + "\xFF\xFE\x73\x7C"});
    // The code begins with the two UTF-16LE byte-order-mark bytes and is decoded before the
    // separator check, so a byte equal to "|" inside a character does not count; the converted
    // code is written as UTF-8.
    EXPECT_EQ(result.outcome, Outcome::Converted);
    EXPECT_EQ(result.lines, (Lines{"    1    2\xE7\xB1\xB3"}));
}

TEST(Version7ProjectFile, NamesTheProjectAndItsCatalog) {
    testing::TempDir dir;
    FileSystem files;
    // The project file's lines end in CRLF; the third holds the project name and the ninth the
    // catalog name.
    dir.write("ok.prj", "1\r\nText\r\nstudy\r\n4\r\n5\r\n6\r\n7\r\n8\r\nstudy.nam\r\n");
    const Version7Project project = readVersion7ProjectFile(files, dir.at("ok.prj"));
    EXPECT_EQ(project.projectName, "study");
    EXPECT_EQ(project.catalogName, "study.nam");

    // Each of these throws FileFormatError: a file without the catalog line, a project name
    // holding "../", and a catalog name given as an absolute path.
    const char* refused[] = {
        "1\r\nText\r\nstudy\r\n4\r\n5\r\n6\r\n7\r\n8\r\n",
        "1\r\nText\r\n../study\r\n4\r\n5\r\n6\r\n7\r\n8\r\nstudy.nam\r\n",
        "1\r\nText\r\nstudy\r\n4\r\n5\r\n6\r\n7\r\n8\r\n/etc/study.nam\r\n",
    };
    for (const char* text : refused) {
        dir.write("bad.prj", text);
        EXPECT_THROW(readVersion7ProjectFile(files, dir.at("bad.prj")), FileFormatError) << text;
    }
}

}  // namespace
}  // namespace tirvo
