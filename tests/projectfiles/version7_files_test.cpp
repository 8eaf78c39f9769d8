#include "projectfiles/version7_files.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Outcome = Version7Conversion::Outcome;

std::string padded(const std::string& text, size_t width) {
    return text + std::string(width - text.size(), ' ');
}
std::string aligned(const std::string& text, size_t width) {
    return std::string(width - text.size(), ' ') + text;
}

struct LineCase {
    const char* what;
    Lines version7;
    Lines converted;
};

TEST(Version7CodeFile, ConvertsEachLineInItsOrder) {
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
    };
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7CodeFile(c.version7);
        EXPECT_EQ(result.outcome, Outcome::Converted) << c.what;
        EXPECT_EQ(result.lines, c.converted) << c.what;
    }
}

TEST(Version7CodeFile, AFileNotInTheLayoutIsNotConverted) {
    const struct {
        const char* what;
        Lines lines;
    } cases[] = {
        {"a current code file", {"   12   34Anger", "  100  250Joy"}},
        {"a current line with five-digit positions", {"1234567890Anger"}},
        {"a current line beside a version-7 one",
         {aligned("1", 10) + aligned("2", 10) + "X", "   12   34Anger"}},
        {"no position", {"just a text"}},
        {"only the start", {aligned("1234", 10)}},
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

TEST(Version7CodeFile, ItsConversionIsNoLongerInTheLayout) {
    const Lines lines{aligned("1234", 10) + aligned("1300", 10) + "Anger",
                      aligned("99999", 10) + aligned("99999", 10) + "7", ""};
    const Version7Conversion once = convertVersion7CodeFile(lines);
    ASSERT_EQ(once.outcome, Outcome::Converted);
    EXPECT_EQ(convertVersion7CodeFile(once.lines).outcome, Outcome::NotVersion7);
}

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
    };
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7MasterCodeFile(c.version7);
        EXPECT_EQ(result.outcome, Outcome::Converted) << c.what;
        EXPECT_EQ(result.lines, c.converted) << c.what;
    }
}

TEST(Version7MasterCodeFile, AFileNotInTheLayoutIsNotConverted) {
    const struct {
        const char* what;
        Lines lines;
    } cases[] = {
        {"a current master code file", {"Anger|12", "Joy|3"}},
        {"a current entry beside a version-7 one",
         {padded("Anger", 80) + aligned("1", 10), "Joy|3"}},
        {"a count that is no number", {padded("Anger", 80) + aligned("many", 10)}},
        {"text after the count", {padded("Anger", 80) + aligned("1", 10) + "more"}},
        {"no code", {std::string(80, ' ') + aligned("1", 10)}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertVersion7MasterCodeFile(c.lines).outcome, Outcome::NotVersion7) << c.what;
    }
}

std::string memo(const std::string& file, const std::string& position, const std::string& code,
                 const std::string& text) {
    return padded(file, 64) + position + padded(code, 60) + text;
}

TEST(Version7MemoFile, ConvertsEachMemo) {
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
    };
    for (const auto& c : cases) {
        const Version7Conversion result = convertVersion7MemoFile(c.version7);
        EXPECT_EQ(result.outcome, Outcome::Converted) << c.what;
        EXPECT_EQ(result.lines, c.converted) << c.what;
    }
}

TEST(Version7MemoFile, AFileNotInTheLayoutIsNotConverted) {
    const struct {
        const char* what;
        Lines lines;
    } cases[] = {
        {"a current memo file", {"a.mp3|a|  125|b|Joy|c|one@two@"}},
        {"a current memo whose text has digits where a position would stand",
         {"a.mp3|a|  125|b|Joy|c|" + std::string(42, 'x') + "      2023 and more@"}},
        {"no position", {memo("a.mp3", std::string(10, ' '), "Joy", "t")}},
        {"no data file", {memo("", aligned("1", 10), "Joy", "t")}},
        {"nothing", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convertVersion7MemoFile(c.lines).outcome, Outcome::NotVersion7) << c.what;
    }
}

TEST(Version7MemoFile, APositionAboveWhatFiveCharactersHoldIsRefused) {
    const Version7Conversion result =
        convertVersion7MemoFile({memo("a.mp3", aligned("123456", 10), "Joy", "t")});
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.refusedLine, 1);
}

TEST(Version7ProjectFile, NamesTheProjectAndItsCatalog) {
    testing::TempDir dir;
    FileSystem files;
    dir.write("ok.prj", "1\r\nText\r\nstudy\r\n4\r\n5\r\n6\r\n7\r\n8\r\nstudy.nam\r\n");
    const Version7Project project = readVersion7ProjectFile(files, dir.at("ok.prj"));
    EXPECT_EQ(project.projectName, "study");
    EXPECT_EQ(project.catalogName, "study.nam");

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
