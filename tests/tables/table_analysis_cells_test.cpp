// The cell rule on single code files: which files a column takes, and which codings.
#include "tables/table_analysis_cells.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Each test builds a one-level table through analyse, so each column is a level-1 code and each
// cell sees only the one file "f.mp3".
class CellRule : public ::testing::Test {
protected:
    // Adds a code file of these lines to a one-level table of the columns and the rows.
    void analyse(const Lines& columns, const Lines& rows, const Lines& lines) {
        // The counts come first: the columns, 0 and 0 for levels 2 and 3, and the rows. The codes
        // follow in that order.
        Lines definition{std::to_string(columns.size()), "0", "0", std::to_string(rows.size())};
        definition.insert(definition.end(), columns.begin(), columns.end());
        definition.insert(definition.end(), rows.begin(), rows.end());
        const ReadAnalysedTable read = readAnalysedTable(definition);
        ASSERT_EQ(read.problem, "");
        cells = std::make_unique<TableAnalysisCells>(read.table, tableColumns(read.table), true);
        std::string text;
        for (const auto& line : lines) {
            // Each line ends in CR LF, as in the generated code files.
            text += line + "\r\n";
        }
        file.parse(text);
        // The file is added with its speaker line indices, in the order speakerLines returns them.
        cells->addFile("f.mp3", file, speakerLines(file));
    }
    Lines codings(int column, int row) {
        ReportText report;
        cells->writeCodings(column, row, report);
        return report.lines();
    }

    ParsedCodeFile file;
    std::unique_ptr<TableAnalysisCells> cells;
};

TEST_F(CellRule, AProfileColumnTakesTheRowCodeWhereverItLies) {
    analyse({"/old", "/$B"}, {"joy"},
            {"    0   10/$A", "    0   10/old", "  500  600joy", "   20   30joy"});
    // The file line comes once, then each row coding in file order, with positions right-aligned
    // in five places.
    EXPECT_EQ(codings(0, 0), (Lines{"     File: f.mp3", "             500-  600: joy",
                                    "              20-   30: joy"}));
    // "/old" is held by the file, so both "joy" codings count, wherever they lie.
    EXPECT_EQ(cells->count(0, 0), 2);
    // A file without the speaker gives that column nothing, not even its file line.
    EXPECT_EQ(codings(1, 0), Lines{});
    // The count agrees with the empty listing.
    EXPECT_EQ(cells->count(1, 0), 0);
}

TEST_F(CellRule, ASpeakerColumnTakesWhatLiesWhollyInsideEachSegment) {
    analyse({"/$A"}, {"anger"},
            {"  100  200/$A", "  150  200/$A", "  120  180anger", "  160  190anger",
             "  190  210anger", "  300  400/$B", "  310  320anger"});
    // 120-180 lies in 100-200 only; 160-190 in both segments.
    EXPECT_EQ(codings(0, 0),
              (Lines{"     File: f.mp3 Segment /$A", "             120-  180: anger",
                     "             160-  190: anger", "             160-  190: anger"}));
    // 190-210 ends past both segments and 310-320 lies only in a /$B segment, which leaves three
    // codings.
    EXPECT_EQ(cells->count(0, 0), 3);
}

TEST_F(CellRule, CodesCompareExactlyCaseAndBlanksIncluded) {
    analyse({"/female", "/Female"}, {"joy", "joy "},
            {"    0   10/Female", "    5    6joy", "    7    8joy ", "    9    9Joy"});
    // Column 0 is "/female", which no line holds in that case, so it counts nothing.
    EXPECT_EQ(cells->count(0, 0), 0);
    EXPECT_EQ(cells->count(1, 0), 1);
    // Row "joy " matches only the line with the trailing blank, and "Joy" matches neither row.
    EXPECT_EQ(cells->count(1, 1), 1);
    EXPECT_EQ(codings(1, 1), (Lines{"     File: f.mp3", "               7-    8: joy "}));
}

TEST(SpeakerLines, FollowTheSortedSpeakerList) {
    std::string text = "  150  200/$b\r\n   50   60/$A\r\n  100  200joy\r\n    5  900/$a\r\n";
    ParsedCodeFile file;
    file.parse(text);
    EXPECT_EQ(speakerLines(file), (std::vector<int>{3, 1, 0}));
}

}  // namespace
}  // namespace tirvo
