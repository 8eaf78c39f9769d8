// Find and replace of codes in the current data file.
#include "core/names.h"
#include "core/text_table.h"
#include "tests/coding/coding_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Fixture over one project: a.tco holds four codings (two of them for Joy), b.tco holds one more
// Joy coding, and p.tmc lists each code with a count. Every test starts with data file 1 loaded,
// so the grid CG shows a.tco's codings in file order.
class FindReplace : public testing::CodingWindowTest {
protected:
    void SetUp() override {
        // Each coding line is two right-aligned five-character numbers followed by the code text.
        // The 5 6 coding is "Joy " with a trailing space, so tests can check that a search for Joy
        // still finds it and that outputs keep the space.
        dir.write("s/cod/a.tco",
                  "    1    2Joy\r\n    3    4Anger\r\n    5    6Joy \r\n    7    8Hope\r\n");
        dir.write("s/cod/b.tco", "    1    2Joy\r\n");
        // Master lines are "code|count". The replace tests show these counts being recounted over
        // the project's code files after a replacement.
        dir.write("s/cod/p.tmc", "Anger|1\r\nHope|1\r\nJoy|2\r\n");
        run.ResDir = dir.at("s/res");
        choose(1);
    }
    // Selects the holmc entry whose text is code, the way a user click would. In search mode this
    // fills the search field. In replace mode the first pick fills the search field and the second
    // fills the replacement field.
    void pick(const std::string& code) { window->holmc.userClick(window->holmc.indexOf(code)); }
    std::string codeFile() const { return dir.read("s/cod/a.tco"); }
    std::string masterFile() const { return dir.read("s/cod/p.tmc"); }
};

// searchB swaps the coding panel for the find panel and keeps the replace button hidden. holmc
// offers the master codes sorted, and its selection is reset to -1 after a pick. FRBtn finds the
// first hit and each NextBtn finds the next one. ListBox4 collects the hits with the positions
// widened to a seven-character column.
TEST_F(FindReplace, FindAndNextWalkTheCodingsOfTheSearchCode) {
    window->Codieren.setVisible(true);
    window->searchB.click();
    EXPECT_FALSE(window->Codieren.visible());
    EXPECT_TRUE(window->FRPanel.visible());
    EXPECT_FALSE(window->RepBtn.visible());
    EXPECT_EQ(window->holmc.Items(), (Lines{"Anger", "Hope", "Joy"}));
    pick("Joy");
    EXPECT_EQ(window->LabFEdit.Text(), "Joy");
    EXPECT_EQ(window->holmc.ItemIndex(), -1);
    window->FRBtn.click();
    window->NextBtn.click();
    // A Next with no further hit shows no dialog and leaves FoundRow unchanged.
    window->NextBtn.click();  // no third hit
    EXPECT_EQ(window->ListBox4.Items(), (Lines{"    1      2  Joy", "    5      6  Joy "}));
    // Row 3 is a.tco's third line (the 5 6 coding), counting the header as row 0.
    EXPECT_EQ(window->FoundRow, 3);
    EXPECT_TRUE(dialogs.shown().empty());
}

// An unknown code yields no hits and no message. An empty search text instead shows
// MessageTexts[3].
TEST_F(FindReplace, FindWithoutHitsAddsNothingAndSaysNothing) {
    window->searchB.click();
    window->LabFEdit.setText("Fear");
    window->FRBtn.click();
    EXPECT_EQ(window->ListBox4.Count(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
    window->LabFEdit.setText("");
    window->FRBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[3]});
}

// In search mode AllBtn writes a report with a project line, the code between >>> and <<<, and one
// line per coding whose positions are right-aligned to six characters. It starts one process on
// that report and leaves run.ReportLines empty. A code without codings still gets the header and
// blank lines.
TEST_F(FindReplace, AllReportsEveryCodingOfTheCode) {
    window->searchB.click();
    pick("Joy");
    window->AllBtn.click();
    EXPECT_EQ(dir.read("s/res/work.}}}"), "Project p  -  " + dir.at("s/cod/a.tco") +
                                              "\r\n>>>   Joy   <<<\r\n \r\n" +
                                              "     1      2  Joy\r\n     5      6  Joy \r\n \r\n");
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_EQ(starter.starts().size(), 1u);

    window->LabFEdit.setText("Fear");
    window->AllBtn.click();
    EXPECT_EQ(dir.read("s/res/work.}}}"),
              "Project p  -  " + dir.at("s/cod/a.tco") + "\r\n>>>   Fear   <<<\r\n \r\n \r\n");
}

// The "Joyful" coding sits between the two Joy codings. The test checks that Next skips it and
// that the replacement writes only the found line.
TEST_F(FindReplace, ReplacesTheOneCodingThatNextFound) {
    dir.write("s/cod/a.tco", "    1    2Joy\r\n    1    2Joyful\r\n    5    6Joy\r\n");
    choose(1);
    window->substitB.click();
    // substitB enters replace mode, which is recorded as task code 502.
    EXPECT_EQ(run.TaskCode, 502);
    pick("Joy");
    window->LabREdit.setText("Bliss");
    window->RepBtn.click();  // not armed before Next
    EXPECT_EQ(window->CG.Cells(3, 1), "Joy");
    window->NextBtn.click();
    window->NextBtn.click();
    // Two Nexts without a Find start from the top: the first reaches 1 2 and the second reaches 5
    // 6. RepEdit shows the positions with the code after three spaces.
    EXPECT_EQ(window->RepEdit.Text(), "    5    6   Joy");
    EXPECT_TRUE(window->Armed);
    EXPECT_EQ(window->RepBtn.FontColor(), kGreen);
    window->RepBtn.click();
    // Only the coding found, not the first line that merely contains its texts.
    EXPECT_EQ(codeFile(), "    1    2Joy\r\n    1    2Joyful\r\n    5    6Bliss\r\n");
    // The master is recounted from every code file and sorted. a.tco now holds Joy, Joyful and
    // Bliss, and b.tco holds Joy, which gives Bliss|1, Joy|2 and Joyful|1. Anger and Hope drop out
    // because no file holds them anymore.
    EXPECT_EQ(masterFile(), "Bliss|1\r\nJoy|2\r\nJoyful|1\r\n");
    EXPECT_EQ(window->holmc.Items(), (Lines{"Bliss", "Joy", "Joyful"}));
    EXPECT_FALSE(window->Armed);
    // A replace disarms the button and turns it back to white, so a further RepBtn click writes
    // nothing.
    EXPECT_EQ(window->RepBtn.FontColor(), kWhite);
    window->RepBtn.click();  // after a replace: nothing
    EXPECT_EQ(codeFile(), "    1    2Joy\r\n    1    2Joyful\r\n    5    6Bliss\r\n");
}

// FRBtn returns to the first hit and keeps the replacement armed. RepBtn then rewrites that row
// rather than the one Next reached last.
TEST_F(FindReplace, ReplaceActsOnTheCodingThatFindShowsAfterNext) {
    window->substitB.click();
    pick("Joy");
    window->LabREdit.setText("Bliss");
    window->NextBtn.click();
    window->NextBtn.click();
    ASSERT_EQ(window->RepEdit.Text(), "    5    6   Joy ");
    window->FRBtn.click();  // back to the first hit
    EXPECT_EQ(window->RepEdit.Text(), "    1    2   Joy");
    EXPECT_TRUE(window->Armed);
    window->RepBtn.click();
    EXPECT_EQ(codeFile(),
              "    1    2Bliss\r\n    3    4Anger\r\n    5    6Joy \r\n    7    8Hope\r\n");
}

// A Find that fails after an armed Next disarms the replacement and clears RepEdit, so the file
// stays as it was.
TEST_F(FindReplace, FindWithoutAHitInReplaceModeLeavesNothingArmed) {
    window->substitB.click();
    pick("Joy");
    window->LabREdit.setText("Bliss");
    window->NextBtn.click();
    ASSERT_TRUE(window->Armed);
    window->LabFEdit.setText("Fear");
    window->FRBtn.click();
    EXPECT_FALSE(window->Armed);
    EXPECT_EQ(window->RepEdit.Text(), "");
    window->RepBtn.click();
    EXPECT_EQ(codeFile(),
              "    1    2Joy\r\n    3    4Anger\r\n    5    6Joy \r\n    7    8Hope\r\n");
}

// The replacement is applied to FoundRow (row 2) and not to the first line that contains the
// coding's texts.
TEST_F(FindReplace, ReplacesTheCodingFoundNotALongerCodeThatContainsIt) {
    // "Anger Joy" sorts first and contains every text of the 5-6 Joy coding.
    dir.write("s/cod/a.tco", "    5    6Anger Joy\r\n    5    6Joy\r\n");
    choose(1);
    window->substitB.click();
    pick("Joy");
    window->LabREdit.setText("Bliss");
    window->NextBtn.click();
    ASSERT_EQ(window->FoundRow, 2);
    window->RepBtn.click();
    EXPECT_EQ(codeFile(), "    5    6Anger Joy\r\n    5    6Bliss\r\n");
}

// In replace mode AllBtn first asks through the MessYNC panel. Yes sets ReplaceEverywhere and arms
// RepBtn. The replacement covers only the loaded file a.tco, and the master is recounted: Joy
// falls from 2 to 1 and Bliss gets 2.
TEST_F(FindReplace, ReplacesEverywhereInThisFileOnlyAfterYes) {
    window->substitB.click();
    pick("Joy");
    window->LabREdit.setText("Bliss");  // typed: it is no code yet
    window->AllBtn.click();
    EXPECT_TRUE(window->MessYNC.visible());
    EXPECT_EQ(window->ListBox2.Items(), (Lines{" ", CaptionTexts[35]}));
    window->YesB.click();
    EXPECT_TRUE(window->ReplaceEverywhere);
    EXPECT_TRUE(window->Armed);
    EXPECT_EQ(window->RepBtn.FontColor(), kGreen);
    EXPECT_TRUE(window->FRPanel.visible());
    EXPECT_FALSE(window->MessYNC.visible());
    window->RepBtn.click();
    EXPECT_EQ(codeFile(),
              "    1    2Bliss\r\n    3    4Anger\r\n    5    6Bliss\r\n    7    8Hope\r\n");
    EXPECT_EQ(dir.read("s/cod/b.tco"), "    1    2Joy\r\n");
    EXPECT_EQ(masterFile(), "Anger|1\r\nBliss|2\r\nHope|1\r\nJoy|1\r\n");
    // The grid keeps its order until the next refill; replace mode has ended.
    EXPECT_EQ(window->CG.Cols(3), (Lines{"Code", "Bliss", "Anger", "Bliss", "Hope"}));
    EXPECT_FALSE(window->RepBtn.visible());
}

TEST_F(FindReplace, AReplacementThatWouldBreakTheFilesIsRefused) {
    // Each replacement text holds a '|', a ';' or a line break. The same window runs the full
    // Yes-and-replace path for each one, and every one must be refused with codeProblem's text
    // while leaving the file and the grid unchanged.
    for (const char* replacement : {"Bliss|2", "a;b", "two\nlines"}) {
        window->substitB.click();
        pick("Joy");
        window->LabREdit.setText(replacement);
        window->AllBtn.click();
        window->YesB.click();
        window->RepBtn.click();
        EXPECT_EQ(dialogs.shown().back().text, codeProblem(replacement)) << replacement;
        EXPECT_EQ(codeFile(),
                  "    1    2Joy\r\n    3    4Anger\r\n    5    6Joy \r\n    7    8Hope\r\n");
        EXPECT_EQ(window->CG.Cells(3, 1), "Joy");
    }
}

// After No the find panel stays open without ReplaceEverywhere, and RepBtn leaves the master file
// untouched.
TEST_F(FindReplace, NoToTheQuestionLeavesEverythingAsItWas) {
    window->substitB.click();
    pick("Joy");
    window->LabREdit.setText("Bliss");
    window->AllBtn.click();
    window->NoB.click();
    EXPECT_FALSE(window->ReplaceEverywhere);
    EXPECT_FALSE(window->MessYNC.visible());
    EXPECT_TRUE(window->FRPanel.visible());
    window->RepBtn.click();
    EXPECT_EQ(masterFile(), "Anger|1\r\nHope|1\r\nJoy|2\r\n");
}

// The code file stores the code in a legacy single-byte code page while the search text is typed
// in UTF-8. The hit must still be found and replaced in place.
TEST_F(FindReplace, ReplacesInACodeFileOfTheLegacyCodePage) {
    dir.write("s/cod/a.tco", "    1    2K\xE4se\r\n    3    4Joy\r\n");
    choose(1);
    window->substitB.click();
    window->LabFEdit.setText("K\xC3\xA4se");
    window->LabREdit.setText("Cheese");
    window->NextBtn.click();
    window->RepBtn.click();
    EXPECT_EQ(codeFile(), "    1    2Cheese\r\n    3    4Joy\r\n");
}

// Next without a replacement text shows MessageTexts[19]. The replace button stays unarmed, so
// RepBtn only adds MessageTexts[3].
TEST_F(FindReplace, NextAsksForTheMissingReplacement) {
    window->substitB.click();
    pick("Joy");
    window->NextBtn.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[19]});
    window->RepBtn.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[19], MessageTexts[3]}));
}

// A right press prints the hit list to the report without touching run.ReportLines. A double-click
// empties and hides the list, and FRCBtn closes the find panel.
TEST_F(FindReplace, TheHitListIsPrintedAndEmptied) {
    window->searchB.click();
    pick("Joy");
    window->FRBtn.click();
    run.ReportLines = {"kept"};
    window->ListBox4.mouseDown(MouseButton::Right);
    EXPECT_EQ(dir.read("s/res/work.}}}"), "    1      2  Joy\r\n");
    EXPECT_EQ(run.ReportLines, Lines{"kept"});
    window->ListBox4.doubleClick();
    EXPECT_EQ(window->ListBox4.Count(), 0);
    EXPECT_FALSE(window->ListBox4.visible());
    window->FRCBtn.click();
    EXPECT_FALSE(window->FRPanel.visible());
}

// Two picks in replace mode fill the search field and then the replacement field. A double-click
// empties the replacement. After switching to search mode a pick goes to the search field again.
TEST_F(FindReplace, AChoiceFillsSearchThenReplacementInReplaceMode) {
    window->substitB.click();
    pick("Hope");
    pick("Anger");
    EXPECT_EQ(window->LabFEdit.Text(), "Hope");
    EXPECT_EQ(window->LabREdit.Text(), "Anger");
    window->LabREdit.doubleClick();
    EXPECT_EQ(window->LabREdit.Text(), "");
    window->searchB.click();
    pick("Joy");
    EXPECT_EQ(window->LabFEdit.Text(), "Joy");
}

}  // namespace
}  // namespace tirvo
