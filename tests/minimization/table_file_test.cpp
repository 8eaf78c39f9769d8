// Data and truth tables: how every reader takes a table into cells, the semicolon and the
// fixed-width layouts, and what a refused or failed write leaves behind.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/strings.h"
#include "minimization/table_file.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// Checks how table files are read and written, always through real files in a temporary directory.
// Reading turns a header line and the lines after it into a TableCells grid. The header's
// semicolons alone fix the number of conditions, and every later line is one case whose first cell
// is a label and is dropped. cellsOf flattens the grid into one "|"-joined string per case, so
// whole tables compare as lists. The writer tests check the semicolon layout byte for byte, that a
// same-named file differing only in letter case is replaced, and that a refused or failed write
// leaves the directory as it was; the fixed-width writer is checked for field width, trimming and
// refusal of line breaks.
Lines cellsOf(const TableCells& table) {
    Lines cells;
    for (int i = 0; i < table.caseCount(); ++i) {
        std::string row;
        for (int k = 0; k < table.conditionCount(); ++k) {
            row += (k == 0 ? "" : "|") + table.cell(i, k);
        }
        cells.push_back(row);
    }
    return cells;
}

// One reader input: the file's bytes as they lie on disk, and the condition count and cells the
// reader must make of them.
struct ReadCase {
    const char* name;
    std::string bytes;
    int conditions;
    Lines cells;  // a case a line, its cells joined by "|"
};
// Googletest prints a parameter with this on failure; printing only the name keeps raw bytes, such
// as the UTF-16 sample, out of the output.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadTableFileTest : public ::testing::TestWithParam<ReadCase> {};

// The bytes go through a real file so that the reader itself handles byte order marks, UTF-16 and
// the three kinds of line end, not just the splitting.
TEST_P(ReadTableFileTest, TakesTheCellsAsEveryReaderDoes) {
    const ReadCase& c = GetParam();
    TempDir dir;
    dir.write("t_DT.csv", c.bytes);
    const TableCells table = ReadTableFile(FileSystem(), dir.at("t_DT.csv"));
    EXPECT_EQ(table.conditionCount(), c.conditions);
    EXPECT_EQ(table.caseCount(), static_cast<int>(c.cells.size()));
    EXPECT_EQ(cellsOf(table), c.cells);
}

// Traced rules: ";A;B;C;" has four semicolons and so four conditions, the last with an empty
// label. Under three conditions, "7;3" gives "3||". A final line break ends the last line without
// adding one, but "\r\n\r\n" leaves one empty case. The UTF-16 sample gives its length, 16,
// because a plain literal would end at its first NUL byte, and it keeps "7\0" apart so the NUL and
// the digit cannot merge into one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadTableFileTest,
    ::testing::Values(
        ReadCase{
            "AsTheEditorWritesIt", ";A;B;C\r\n1;4;0;12\r\n2;7;3;5\r\n", 3, {"4|0|12", "7|3|5"}},
        ReadCase{"ATrailingSemicolonIsOneMoreCondition", ";A;B;C;\r\n1;a;B;C\r\n", 4, {"a|B|C|"}},
        ReadCase{"LabelsNeverMatter", "Files;Anger;Joy\r\nInterview1;2;5\r\n", 2, {"2|5"}},
        ReadCase{"AShortLineEndsInEmptyCells", ";A;B;C\r\n7;3\r\n", 3, {"3||"}},
        ReadCase{"CellsBeyondTheLastConditionAreIgnored", ";A;B;C\r\n2;1;2;3;4\r\n", 3, {"1|2|3"}},
        ReadCase{"AnEmptyLastLineIsOneMoreCase", ";A;B\r\n1;4;5\r\n\r\n", 2, {"4|5", "|"}},
        ReadCase{"ALineWithoutSemicolonHasOnlyEmptyCells", ";A;B\r\nnothing\r\n", 2, {"|"}},
        ReadCase{"AnEmptyCellInTheMiddleStaysEmpty", ";A;B;C\r\n1;a;;c\r\n", 3, {"a||c"}},
        ReadCase{"BlanksAndControlCharactersAroundACellGo",
                 ";A;B\r\n1;  12  ;\t-3 \x01\r\n",
                 2,
                 {"12|-3"}},
        ReadCase{"ACountTableReadsAsPlainNumbers",
                 ";Anger;Joy\r\nInterview1;          4;         12\r\nnotes;          0;\r\n",
                 2,
                 {"4|12", "0|"}},
        ReadCase{"LineFeedsAndCarriageReturnsEndLinesToo", ";A;B\n1;1;2\r2;3;4", 2, {"1|2", "3|4"}},
        ReadCase{"AUtf8MarkIsHonoured", "\xEF\xBB\xBF;A\r\n1;\xC3\xA4\r\n", 1, {"\xC3\xA4"}},
        ReadCase{"Utf16IsDecoded",
                 std::string("\xFF\xFE;\0A\0\r\0\n\0"
                             "1\0;\0"
                             "7\0",
                             16),
                 1,
                 {"7"}},
        ReadCase{"AHeaderWithoutSemicolonHasNoConditions", "title\r\n1;2\r\n", 0, {""}},
        ReadCase{"AFileOfOneLineHasNoCases", ";A;B;C\r\n", 3, {}},
        ReadCase{"AnEmptyFileHasNothing", "", 0, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The header has 200000 semicolons and so 200000 conditions, while each of the 2000 case lines has
// one cell after its label.
TEST(ReadTableFile, AManySemicolonHeaderOverShortLinesCostsNoCells) {
    TempDir dir;
    std::string bytes(200000, ';');
    bytes += "\r\n";
    for (int i = 0; i < 2000; ++i) {
        bytes += "1;x\r\n";
    }
    dir.write("wide_DT.csv", bytes);
    const TableCells table = ReadTableFile(FileSystem(), dir.at("wide_DT.csv"));
    EXPECT_EQ(table.conditionCount(), 200000);
    EXPECT_EQ(table.caseCount(), 2000);
    // Case 1999 is the last case; its single cell is condition 0, and every later condition reads
    // as empty.
    EXPECT_EQ(table.cell(1999, 0), "x");
    EXPECT_EQ(table.cell(1999, 199999), "");
    // The bound is the header's count, not the line's: index 200000 is one past the last condition
    // and throws.
    EXPECT_THROW(table.cell(0, 200000), std::out_of_range);
}

// The path must come back both from path() and inside the message text.
TEST(ReadTableFile, AMissingFileIsAFileErrorNamingIt) {
    TempDir dir;
    try {
        ReadTableFile(FileSystem(), dir.at("gone_DT.csv"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), dir.at("gone_DT.csv"));
        EXPECT_TRUE(containsText(error.what(), "gone_DT.csv")) << error.what();
    }
}

// The file lies on disk with a capital extension but is asked for with a small one, and must still
// be found.
TEST(ReadTableFile, NamesMatchWithoutRegardToCase) {
    TempDir dir;
    dir.write("counts_DT.CSV", ";A\r\n1;5\r\n");
    EXPECT_EQ(ReadTableFile(FileSystem(), dir.at("counts_DT.csv")).cell(0, 0), "5");
}

class WriteTableFileTest : public ::testing::Test {
protected:
    void write(const std::string& title, const Lines& labels, const Lines& caseLabels,
               const std::vector<Lines>& cells) {
        WriteTableFile(files, path, title, labels, caseLabels, cells);
    }

    TempDir dir;
    FileSystem files;
    // Members initialise in declaration order, so dir must stay declared before path, which asks
    // it for a location.
    const std::string path = dir.at("survey_DT.csv");
};

// An empty title gives the header its leading ";", and every line, the last included, ends in CR
// LF.
TEST_F(WriteTableFileTest, WritesTheSemicolonLayout) {
    write("", {"A", "B", "C"}, {"1", "2"}, {{"4", "0", "12"}, {"7", "3", "5"}});
    EXPECT_EQ(dir.read("survey_DT.csv"), ";A;B;C\r\n1;4;0;12\r\n2;7;3;5\r\n");
}

// The writer keeps the blanks that the reader strips around cells, so such texts do not read back
// as written.
TEST_F(WriteTableFileTest, WritesEveryTextAsItStandsBlanksIncluded) {
    write("Case", {" A", "B "}, {" 1"}, {{"  7", ""}});
    EXPECT_EQ(dir.read("survey_DT.csv"), "Case; A;B \r\n 1;  7;\r\n");
}

// Without conditions, the header is just the empty title and each case line is just its label.
TEST_F(WriteTableFileTest, ATableWithoutConditionsIsItsLabels) {
    write("", {}, {"1", "2"}, {{}, {}});
    EXPECT_EQ(dir.read("survey_DT.csv"), "\r\n1\r\n2\r\n");
}

// Small and capital letters come back unchanged, so neither the writer nor the reader folds case.
TEST_F(WriteTableFileTest, ReadsBackAsWritten) {
    const std::vector<Lines> cells = {{"a", "B", "c"}, {"A", "b", "C"}, {"a", "b", "c"}};
    write("", {"A", "B", "C"}, {"1", "2", "3"}, cells);
    const TableCells table = ReadTableFile(files, path);
    ASSERT_EQ(table.conditionCount(), 3);
    ASSERT_EQ(table.caseCount(), 3);
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(table.cell(i, k), cells[static_cast<size_t>(i)][static_cast<size_t>(k)]);
        }
    }
}

TEST_F(WriteTableFileTest, ReplacesALongerTableOfTheSameName) {
    // The old file has four conditions and three cases, under a name spelled in other letter case.
    dir.write("SURVEY_dt.csv", ";A;B;C;D\r\n1;1;2;3;4\r\n2;1;2;3;4\r\n3;1;2;3;4\r\n");
    write("", {"A"}, {"1"}, {{"9"}});
    // One entry stays and keeps its old spelling, so the writer replaced the file instead of
    // adding a second one.
    EXPECT_EQ(dir.entries(), Lines{"SURVEY_dt.csv"});
    EXPECT_EQ(dir.read("SURVEY_dt.csv"), ";A\r\n1;9\r\n");
}

struct BreakingCase {
    const char* name;
    std::string title;
    Lines labels;
    Lines caseLabels;
    std::vector<Lines> cells;
    int line;
};
void PrintTo(const BreakingCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTableTest : public ::testing::TestWithParam<BreakingCase> {};

// A ";" would give the line one more cell, a line break one more case.
TEST_P(RefusedTableTest, NamesTheLineAndWritesNothing) {
    const BreakingCase& c = GetParam();
    TempDir dir;
    const FileSystem files;
    // The existing file shows that a refusal neither replaces nor alters it; new_TT.csv shows that
    // a refusal creates nothing.
    dir.write("old_TT.csv", ";A\r\n1;a\r\n");
    for (const std::string name : {"new_TT.csv", "old_TT.csv"}) {
        try {
            WriteTableFile(files, dir.at(name), c.title, c.labels, c.caseLabels, c.cells);
            FAIL() << "written";
        } catch (const FileFormatError& error) {
            EXPECT_EQ(error.path(), dir.at(name));
            EXPECT_TRUE(startsWith(error.what(), "Line " + std::to_string(c.line) + " "))
                << error.what();
            EXPECT_TRUE(containsText(error.what(), name)) << error.what();
        }
    }
    // After both refusals only the old file is there, with its old bytes, so no partial or extra
    // file is left behind.
    EXPECT_EQ(dir.entries(), Lines{"old_TT.csv"});
    EXPECT_EQ(dir.read("old_TT.csv"), ";A\r\n1;a\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedTableTest,
    ::testing::Values(
        BreakingCase{"SemicolonInACell", "", {"A", "B"}, {"1", "2"}, {{"a", "b"}, {"A", "b;c"}}, 3},
        BreakingCase{"CarriageReturnInACell", "", {"A"}, {"1"}, {{"a\r"}}, 2},
        BreakingCase{"LineFeedInACaseLabel", "", {"A"}, {"1\n2"}, {{"a"}}, 2},
        BreakingCase{"SemicolonInALabel", "", {"A;B"}, {"1"}, {{"a"}}, 1},
        BreakingCase{"SemicolonInTheTitle", "Case;s", {"A"}, {"1"}, {{"a"}}, 1}),
    [](const ::testing::TestParamInfo<BreakingCase>& info) { return info.param.name; });

// files is set to make writing to the table's path fail part way, after which WriteTableFile must
// throw FileError.
TEST(WriteTableFile, AFullDiskLeavesTheOldTableWhole) {
    TempDir dir;
    testing::FailingFileSystem files;
    dir.write("survey_TT.csv", ";A\r\n1;a\r\n");
    files.failWritesTo(dir.at("survey_TT.csv"), 5);
    EXPECT_THROW(
        WriteTableFile(files, dir.at("survey_TT.csv"), "", {"A", "B"}, {"1"}, {{"A", "b"}}),
        FileError);
    // Only the old file remains, with its old bytes, so a failed write neither cuts the old table
    // short nor leaves a second file.
    EXPECT_EQ(dir.entries(), Lines{"survey_TT.csv"});
    EXPECT_EQ(dir.read("survey_TT.csv"), ";A\r\n1;a\r\n");
}

// Each line is one blank, then a five-character field per cell, left-aligned and padded with
// blanks, so the empty header cell becomes five blanks.
TEST(WriteFixedWidthTable, WritesFiveCharacterFieldsAfterOneBlank) {
    TempDir dir;
    WriteFixedWidthTable(FileSystem(), dir.at("survey_DT.txt"),
                         {{"", "A", "B"}, {"1", "4", "0"}, {"2", "7", "3"}});
    EXPECT_EQ(dir.read("survey_DT.txt"),
              "      A    B    \r\n"
              " 1    4    0    \r\n"
              " 2    7    3    \r\n");
    // One blank and three fields of five make 1 + 3 × 5 = 16 characters, with the line end not
    // counted.
    for (const auto& line : FileSystem().readLines(dir.at("survey_DT.txt"))) {
        EXPECT_EQ(line.size(), 16u);
    }
}

TEST(WriteFixedWidthTable, FieldsAreLeftAlignedAndCut) {
    struct Case {
        std::string cell;
        std::string field;
    };
    // Blanks and control characters go from both ends while inner blanks stay, then the rest is
    // cut or padded to five. " -1 2" becomes "-1 2" and gains one blank, "12345\r\n" loses its CR
    // LF, and "123456" loses its last digit.
    for (const Case& c :
         {Case{"123456", "12345"}, Case{"  7", "7    "}, Case{"", "     "},
          Case{"\t\x01 ab", "ab   "}, Case{"12345\r\n", "12345"}, Case{" -1 2", "-1 2 "},
          // Five characters, not five bytes: no UTF-8 character is cut.
          Case{"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"
               "x",
               "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"
               "x"},
          Case{"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"
               "xy",
               "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"
               "x"},
          Case{" \xC3\x84", "\xC3\x84    "},
          Case{"\xE2\x82\xAC"
               "12345",
               "\xE2\x82\xAC"
               "1234"}}) {
        EXPECT_EQ(fixedWidthField(c.cell), c.field) << c.cell;
    }
}

TEST(WriteFixedWidthTable, AFieldWithALineBreakIsRefusedAndNothingWritten) {
    TempDir dir;
    const std::string path = dir.at("survey_TT.txt");
    try {
        WriteFixedWidthTable(FileSystem(), path, {{"", "A"}, {"1", "a"}, {"2", "a\r\nb"}});
        FAIL() << "written";
    } catch (const FileFormatError& error) {
        EXPECT_TRUE(startsWith(error.what(), "Line 3 ")) << error.what();
    }
    EXPECT_FALSE(dir.exists("survey_TT.txt"));
}

}  // namespace
}  // namespace tirvo
