/*
 * Tests the Memo control. Its text splits into lines at CRLF, lone CR and lone LF. OnChange fires
 * once for each real change. Listeners hear of each added line by row and delta, or once for a
 * whole beginUpdate/endUpdate block.
 */
#include "controls/memo.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

TEST(Memo, SplitsTextAtEveryKindOfLineBreak) {
    struct Case {
        const char* text;
        Lines lines;
    };
    // A break at the end leaves an empty last line. "\n\r" counts as two breaks and gives three
    // empty lines. "\r\r\n" is a lone CR followed by a CRLF.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a", ""}},
        {"\n\r", {"", "", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(memoLines(c.text), c.lines) << c.text;
        Memo memo;
        memo.setText(c.text);
        EXPECT_EQ(memo.Lines(), c.lines) << c.text;
    }
}

TEST(Memo, ChangesOfTheLinesFireOnChangeAndReachTheViewLineByLine) {
    Memo memo;
    int changes = 0;
    std::vector<ControlChange> told;
    memo.OnChange = [&] { ++changes; };
    memo.listen([&](const ControlChange& change) { told.push_back(change); });

    // Each add runs OnChange once but tells the listener once per added line. These two adds give
    // 2 changes and 3 notices, and the last notice is at row 2 with delta 1.
    memo.add("Speaker A\r\nSpeaker B");
    memo.add("");
    EXPECT_EQ(memo.Lines(), (Lines{"Speaker A", "Speaker B", ""}));
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2].row, 2);
    EXPECT_EQ(told[2].delta, 1);

    memo.setLine(2, "C");
    // Setting a line to the text it already holds is no change, so the count stays at 3.
    memo.setLine(2, "C");
    EXPECT_EQ(changes, 3);
    // A break inside the new line splits it into two lines, so the memo grows to four lines. Text
    // joins the lines with CRLF.
    memo.setLine(0, "A1\rA2");
    EXPECT_EQ(memo.Text(), "A1\r\nA2\r\nSpeaker B\r\nC");
    EXPECT_THROW(memo.setLine(4, "x"), std::out_of_range);

    memo.setReadOnly(true);
    memo.userEdit("typed");
    EXPECT_EQ(memo.Count(), 4);
    memo.setReadOnly(false);
    memo.userEdit("typed\n");
    EXPECT_EQ(memo.Lines(), (Lines{"typed", ""}));
    // The split setLine makes the count 4 and the accepted user edit makes it 5. The first clear
    // makes it 6. The read-only edit and the clear of an already empty memo fire nothing.
    memo.clear();
    memo.clear();
    EXPECT_EQ(changes, 6);
}

TEST(Memo, AnUpdateTellsTheViewOnce) {
    Memo memo;
    int told = 0;
    memo.listen([&](const ControlChange&) { ++told; });
    memo.beginUpdate();
    for (int i = 0; i < 100; ++i) {
        memo.add("line");
    }
    memo.endUpdate();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(memo.Count(), 100);
}

}  // namespace
}  // namespace tirvo
