// A definition as the analysis reads it: its shape, the order and names of its table
// columns, the report header and the progress lines.
#include "tables/table_layout.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Reads the lines, records a failure if a problem is given, and returns the table either way.
AnalysedTable read(const Lines& lines) {
    const ReadAnalysedTable read = readAnalysedTable(lines);
    EXPECT_EQ(read.problem, "");
    return read.table;
}

struct ShapeCase {
    const char* name;
    Lines definition;
    TableShape shape;
    Lines columnNames;
    Lines progress;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Checks the shape, the column names in table order and the progress lines at the start.
TEST_P(Shapes, NestTheLevelsInTheirOrder) {
    const ShapeCase& c = GetParam();
    const AnalysedTable table = read(c.definition);
    EXPECT_EQ(table.shape, c.shape);
    Lines names;
    for (const auto& column : tableColumns(table)) {
        names.push_back(column.name);
    }
    EXPECT_EQ(names, c.columnNames);
    EXPECT_EQ(progressAtStart(table), c.progress);
}

// Level 1 is outermost and level 3 changes fastest: 2 × 1 × 2 gives four columns. The progress has
// one line per level used and one for the rows. A level-3 code without level 2 gives shape None
// with no columns and no progress.
INSTANTIATE_TEST_SUITE_P(
    Definitions, Shapes,
    ::testing::Values(ShapeCase{"ThreeLevels",
                                {"2", "1", "2", "1", "/$A", "/f", "/o", "/x", "/y", "joy"},
                                TableShape::ThreeLevels,
                                {"Column /$A with /o with /x", "Column /$A with /o with /y",
                                 "Column /f with /o with /x", "Column /f with /o with /y"},
                                {"level: 2 Columns ", "level: 1 Columns ", "level: 2 Columns ",
                                 "          1 Rows  "}},
                      ShapeCase{"TwoLevels",
                                {"1", "2", "0", "2", "/f", "/o", "/y", "joy", "anger"},
                                TableShape::TwoLevels,
                                {"Column /f with /o", "Column /f with /y"},
                                {"level: 1 Columns ", "level: 2 Columns ", "          2 Rows  "}},
                      ShapeCase{"OneLevel",
                                {"2", "0", "0", "1", "/f", "/m", "joy"},
                                TableShape::OneLevel,
                                {"Column /f", "Column /m"},
                                {"2 Columns ", "1 Rows  "}},
                      ShapeCase{"Level3WithoutLevel2",
                                {"1", "0", "1", "1", "/f", "/x", "joy"},
                                TableShape::None,
                                {},
                                {}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// A column is a speaker column when its level-1 code starts with /$, the bare /$ included.
TEST(TableColumns, AreSpeakerColumnsByTheirLevel1CodeAlone) {
    const auto columns = tableColumns(read({"3", "0", "0", "1", "/$A", "/a", "/$", "joy"}));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_TRUE(columns[0].speaker);
    EXPECT_FALSE(columns[1].speaker);
    EXPECT_TRUE(columns[2].speaker);
    EXPECT_EQ(columns[1].places, std::vector<int>{1});
}

// The header keeps the first count as written, leading blank included, lists each code under its
// level with later ones indented, skips level 3 for having none, and ends with a blank line.
TEST(TableReportHeader, ShowsTheCountsAsTheFileHoldsThem) {
    const AnalysedTable table = read({" 2", "1", "0", "2", "/f", "/m", "/o", "joy", "anger"});
    EXPECT_EQ(tableReportHeader(table),
              (Lines{" TABLE ANALYSIS", "  2 with 1 with 0 columns:", "    level: 1 /f",
                     "              /m", "    level: 2 /o", " 2 rows:", " joy", " anger", " "}));
}

// For this 2 × 2 table the third column is /m with /o: place 2 on level 1 and 1 on level 2; row
// index 1 shows as finished 2 of 3 rows.
TEST(ProgressAfterRow, NamesTheCodeOfEachLevelAndTheRowFinished) {
    const AnalysedTable table = read({"2", "2", "0", "3", "/f", "/m", "/o", "/y", "a", "b", "c"});
    const auto columns = tableColumns(table);
    EXPECT_EQ(progressAfterRow(table, columns[2], 1),
              (Lines{"level: 2 columns - finished 2", "level: 2 columns - finished 1",
                     "          3 rows   - finished 2"}));
}

}  // namespace
}  // namespace tirvo
