// The count table read back as the minimization reads a data table: the number of
// conditions is the number of ";" in line 1, every further line is a case, its first cell
// dropped and the others trimmed.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/strings.h"
#include "tests/retrieval/retrieval_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// One count table as read back: conditions is the number of columns, and each case holds one value
// per column.
struct DataTable {
    int conditions = 0;
    std::vector<Lines> cases;
};

// No lines give zero conditions and no cases.
DataTable readDataTable(const Lines& lines) {
    DataTable table;
    if (lines.empty()) {
        return table;
    }
    table.conditions = static_cast<int>(std::count(lines[0].begin(), lines[0].end(), ';'));
    for (size_t i = 1; i < lines.size(); ++i) {
        // A case always has conditions values: a short line leaves the rest empty and cells past
        // the last column are ignored; with 2 conditions, "f;1; 2 ;3" gives {"1", "2"}.
        Lines values(static_cast<size_t>(table.conditions));
        const std::string& line = lines[i];
        // Starting at the first ";" skips the first cell; a line without one gives only empty
        // values.
        size_t at = line.find(';');
        for (size_t c = 0; c < values.size() && at != std::string::npos; ++c) {
            const size_t next = line.find(';', at + 1);
            values[c] = trim(
                line.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
            at = next;
        }
        table.cases.push_back(values);
    }
    return table;
}

class DataTableReaderTest : public testing::RetrievalProjectTest {
protected:
    // Runs retrieval mode 40 over the fixture's project and reads the table it writes to
    // s/res/emotions_DT.CSV.
    DataTable count(bool speakers, bool withMissing) {
        retrieve(40, speakers, withMissing);
        return readDataTable(files.readLines(dir.at("s/res/emotions_DT.CSV")));
    }
};

TEST_F(DataTableReaderTest, ReadsACountWithMissingDataAsPlainNumbers) {
    const DataTable table = count(false, true);
    EXPECT_EQ(table.conditions, 5);
    ASSERT_EQ(table.cases.size(), 3u);
    EXPECT_EQ(table.cases[0], (Lines{"4", "4", "1", "1", "0"}));
    EXPECT_EQ(table.cases[1], (Lines{"3", "1", "2", "0", "0"}));
    EXPECT_EQ(table.cases[2], (Lines{"2", "1", "0", "2", "0"}));
}

TEST_F(DataTableReaderTest, KeepsEachCodeInItsColumnWithoutMissingData) {
    const DataTable table = count(false, false);
    EXPECT_EQ(table.conditions, 4);
    ASSERT_EQ(table.cases.size(), 3u);
    // Without missing data a zero count is left empty instead of "0", and each column keeps one
    // code across the rows.
    EXPECT_EQ(table.cases[1], (Lines{"3", "1", "2", ""}));
    EXPECT_EQ(table.cases[2], (Lines{"2", "1", "", "2"}));
}

TEST_F(DataTableReaderTest, ReadsACountBySpeakersColumnForColumn) {
    const DataTable table = count(true, true);
    EXPECT_EQ(table.conditions, 12);
    ASSERT_EQ(table.cases.size(), 3u);
    EXPECT_EQ(table.cases[0], (Lines{"2", "2", "1", "0", "2", "1", "0", "0", "", "", "", ""}));
    // The second case fills none of the twelve columns.
    EXPECT_EQ(table.cases[1], Lines(12));
    EXPECT_EQ(table.cases[2], (Lines{"4", "2", "0", "0", "", "", "", "", "1", "0", "0", "0"}));
}

TEST_F(DataTableReaderTest, ReadsACountBySpeakersWithoutMissingData) {
    const DataTable table = count(true, false);
    EXPECT_EQ(table.conditions, 6);
    ASSERT_EQ(table.cases.size(), 3u);
    EXPECT_EQ(table.cases[0], (Lines{"2", "2", "1", "2", "1", ""}));
    EXPECT_EQ(table.cases[2], (Lines{"4", "2", "", "", "", "1"}));
}

}  // namespace
}  // namespace tirvo
