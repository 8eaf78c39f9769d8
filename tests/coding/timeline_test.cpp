// The time line of a data file for one code catalog.
#include "coding/timeline_window.h"

#include "core/errors.h"
#include "core/text_table.h"
#include "tests/coding/coding_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Kind = testing::ScriptedDialogs::Kind;

// Column 0 holds the names and row 0 is left free, so two names give three rows and 200 positions
// give 201 columns; Cells takes the column first, then the row.
TEST(TimelineGrid, MarksIntervalsAndLooksCellsUp) {
    TimelineGrid grid;
    grid.setNames({"Joy", "Anger"});
    grid.setPositions(200);
    grid.mark(2, 120, 135);
    grid.mark(2, 130, 140);  // overlapping: marked once
    grid.mark(1, 0, 0);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColCount(), 201);
    EXPECT_EQ(grid.Cells(0, 2), "Anger");
    EXPECT_EQ(grid.Cells(1, 1), "\xE2\x96\xA0");  // position 0 in a column of its own
    int marked = 0;
    for (int position = 0; position < 200; ++position) {
        marked += grid.isMarked(2, position) ? 1 : 0;
    }
    // The two overlapping intervals join into positions 120 to 140, both ends included: 140 - 120
    // + 1 = 21.
    EXPECT_EQ(marked, 21);
    EXPECT_FALSE(grid.isMarked(2, 119));
    EXPECT_TRUE(grid.isMarked(2, 140));
    EXPECT_EQ(grid.Cells(0, 0), "");
}

class Timeline : public testing::CodingWindowTest {
protected:
    void SetUp() override {
        // Three codes give three rows below row 0; the spaces around Anger do not stop the codings
        // named Anger from landing on its row.
        dir.write("s/cod/Emotions.CCO", "Joy\r\n Anger \r\nHope\r\n");
        // Each coding is a start and an end of five characters each, then the code; Other is not
        // in the catalog, so it gets no row but still counts among the codings read.
        dir.write("s/cod/a.tco",
                  "  120  135Anger\r\n  130  140Anger\r\n    0    5Joy\r\n"
                  "   10   20Other\r\n");
        choose(1);
        // The figures are taken while the time line is shown, because the codings read for it are
        // emptied once it closes.
        host.onShow = [this](Window& shown) {
            auto& timeline = dynamic_cast<Tf_timeline&>(shown);
            seenCaption = timeline.Caption();
            seenRows = timeline.StringGrid1.RowCount();
            seenCols = timeline.StringGrid1.ColCount();
            for (int row = 1; row < seenRows; ++row) {
                int marks = 0;
                // The bound position + 1 < seenCols leaves out column 0, which holds the names.
                for (int position = 0; position + 1 < seenCols; ++position) {
                    marks += timeline.StringGrid1.isMarked(row, position) ? 1 : 0;
                }
                seenMarks.push_back(marks);
            }
            seenCodings = run.TimelineCodings.size();
        };
    }
    void openTimeline() {
        window->BtnTimeLine.click();
        // Row 1 of the file grid holds the first catalog; selecting its name opens the time line
        // for it.
        window->SG1.userSelectCell(1, 1);
    }

    std::string seenCaption;
    int seenRows = 0;
    int seenCols = 0;
    std::vector<int> seenMarks;
    size_t seenCodings = 0;
};

TEST_F(Timeline, ListsTheCatalogsInTheFileGrid) {
    window->BtnTimeLine.click();
    EXPECT_FALSE(window->WorkArea.visible());
    EXPECT_TRUE(window->SG1.visible());
    EXPECT_EQ(window->SG1.Rows(0), (Lines{"", "Code catalog"}));
    EXPECT_EQ(window->SG1.Rows(1), (Lines{" ZL ", "Emotions.CCO"}));
    EXPECT_EQ(window->SG1.RowCount(), 2);
}

TEST_F(Timeline, ShowsOneRowPerCatalogCodeAndMarksItsCodings) {
    openTimeline();  // a catalog named in capitals is recognised by the mode
    EXPECT_EQ(host.shownClasses(), Lines{"Tf_timeline"});
    EXPECT_EQ(seenCaption, MessageTexts[29]);
    EXPECT_EQ(seenRows, 4);
    EXPECT_EQ(seenCols, 142);  // the names, then positions 0 to 140
    // Joy covers 0 to 5, six positions; Anger 120 to 140, 21 positions; Hope has no coding and
    // Other has no row.
    EXPECT_EQ(seenMarks, (std::vector<int>{6, 21, 0}));
    EXPECT_EQ(seenCodings, 4u);
    EXPECT_TRUE(window->WorkArea.visible());
    EXPECT_FALSE(window->SG1.visible());
    // Once the time line closes, its codings are dropped, but the catalog chosen is kept.
    EXPECT_TRUE(run.TimelineCodings.empty());
    EXPECT_EQ(run.TimelineCatalog, dir.at("s/cod/Emotions.CCO"));
}

TEST_F(Timeline, ShowsCodingsSavedInThisShowing) {
    window->evon.setText("200");
    window->ebis.setText("210");
    window->ecod1.setText("Hope");
    window->csaveBtn.click();
    openTimeline();
    // The coding saved from 200 to 210 adds 11 marks to Hope and widens the grid to positions 0 to
    // 210, which with the names column makes 212 columns.
    EXPECT_EQ(seenMarks, (std::vector<int>{6, 21, 11}));
    EXPECT_EQ(seenCols, 212);
}

TEST_F(Timeline, AFileWithoutCodingsShowsItsRowsWithoutMarks) {
    files.remove(dir.at("s/cod/a.tco"));
    choose(1);
    openTimeline();
    EXPECT_EQ(seenRows, 4);
    // With no codings there are no positions, so only the names column is left, and a missing
    // codings file raises no dialog.
    EXPECT_EQ(seenCols, 1);
    EXPECT_EQ(seenMarks, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Timeline, WithoutCatalogsTheWindowWarnsAndStays) {
    files.remove(dir.at("s/cod/Emotions.CCO"));
    window->BtnTimeLine.click();
    EXPECT_EQ(dialogs.shown(), (std::vector<testing::ScriptedDialogs::Shown>{
                                   {Kind::Warning, MessageTexts[18] + CaptionTexts[50]}}));
    EXPECT_TRUE(window->WorkArea.visible());
}

TEST_F(Timeline, ACodingThatIsNoNumberClosesTheTimeLineAndReturnsToCoding) {
    dir.write("s/cod/a.tco", "  1x0  135Anger\r\n");
    choose(1);
    window->BtnTimeLine.click();
    // The start 1x0 is no number; the conversion error escapes the cell selection, yet the window
    // is already back in coding with no codings kept.
    EXPECT_THROW(window->SG1.userSelectCell(1, 1), ConversionError);
    EXPECT_TRUE(window->WorkArea.visible());
    EXPECT_FALSE(window->CatalogMode);
    EXPECT_TRUE(run.TimelineCodings.empty());
}

}  // namespace
}  // namespace tirvo
