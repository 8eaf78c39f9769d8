// The speaker comparison window: its list, its choice of hypothesis, its fields and its run.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/linkages/speaker_comparison_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using testing::ScriptedDialogs;

class SpeakerComparisonWindow : public testing::SpeakerComparisonTest {
protected:
    // Clicks the list entry whose text is given, the way a user's click would.
    void click(const std::string& entry) {
        window->SrcList.userClick(window->SrcList.indexOf(entry));
    }
    // Edit1 to Edit8 in order, so index 2 is Edit3 and index 5 is Edit6.
    Lines fields() const {
        Lines texts;
        for (int i = 1; i <= 8; ++i) {
            texts.push_back(window->control<Edit>("Edit" + std::to_string(i)).Text());
        }
        return texts;
    }
};

TEST_F(SpeakerComparisonWindow, ShowsTheMasterCodesAndTheHypotheses) {
    open();
    EXPECT_EQ(window->Caption(),
              "Apply pre-constructed linkages: Comparison of 2 speakers (Project: p.prj)");
    EXPECT_EQ(window->OKBtn.Caption(), "Continue");
    EXPECT_EQ(window->CancelBtn.Caption(), "Cancel");
    EXPECT_EQ(window->HelpBtn.Caption(), "Help");
    EXPECT_EQ(window->Label8.Caption(), "Speaker 1:");
    EXPECT_EQ(window->Label9.Caption(), "Speaker 2:");
    // The project's master codes, as the list shows them.
    EXPECT_EQ(window->SrcList.Items(),
              (Lines{"/$Ann", "/$Ben", "/Place", "Anger", "Calm", "Doubt", "Fear", "Hope", "Joy"}));
    EXPECT_EQ(window->RadioButton1.Caption(), "1. S1: Code A -> S2: Code B ");
    EXPECT_EQ(window->RadioButton13.Caption(),
              "13. S1: (Code A AND (Code B OR Code C)) -> S2: (Code D AND (Code E OR Code F))");
    EXPECT_TRUE(window->Panel1.visible());
    // Until a hypothesis is chosen, the code fields stay hidden and the hypothesis panel is shown.
    EXPECT_FALSE(window->p_select.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SpeakerComparisonWindow, ReadsTheMasterCodeFileNamedUpToTheCatalogsFirstDot) {
    // The master code file is named after the catalog up to its first dot. "my.study.nam"
    // therefore reads my.tmc and not my.study.tmc.
    run.FileCatalogName = "my.study.nam";
    dir.write("s/cod/my.tmc", "Joy|1\r\n");
    dir.write("s/cod/my.study.tmc", "Anger|1\r\n");
    open();
    EXPECT_EQ(window->SrcList.Items(), Lines{"Joy"});
}

TEST_F(SpeakerComparisonWindow, WithoutAMasterCodeFileShowsOnlyTheButtons) {
    // other.tmc does not exist. The test expects message 17, both panels hidden and an empty list.
    run.FileCatalogName = "other.nam";
    open();
    EXPECT_EQ(
        dialogs.shown(),
        (std::vector<ScriptedDialogs::Shown>{{ScriptedDialogs::Kind::Message, MessageTexts[17]}}));
    EXPECT_FALSE(window->Panel1.visible());
    EXPECT_FALSE(window->p_select.visible());
    EXPECT_EQ(window->SrcList.Count(), 0);
}

TEST_F(SpeakerComparisonWindow, AnEmptyMasterCodeFileStillOffersTheHypotheses) {
    dir.write("s/cod/p.tmc", "");
    open();
    EXPECT_EQ(window->SrcList.Count(), 0);
    EXPECT_TRUE(window->Panel1.visible());
}

struct ChoiceCase {
    int hypothesis;
    Lines shownFields;                                // beyond Edit3 and Edit6
    std::vector<std::pair<int, const char*>> labels;  // Label number and caption
};

class HypothesisChoice : public SpeakerComparisonWindow,
                         public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(HypothesisChoice, ShowsTheFieldsAndOperatorsOfTheHypothesis) {
    const ChoiceCase& c = GetParam();
    open();
    window->control<RadioButton>("RadioButton" + std::to_string(c.hypothesis)).click();
    EXPECT_FALSE(window->Panel1.visible());
    EXPECT_TRUE(window->p_select.visible());
    for (const char* name : {"Edit4", "Edit5", "Edit7", "Edit8"}) {
        const bool shown =
            std::find(c.shownFields.begin(), c.shownFields.end(), name) != c.shownFields.end();
        EXPECT_EQ(window->control<Edit>(name).visible(), shown) << name;
    }
    for (int label = 2; label <= 5; ++label) {
        const Label& shown = window->control<Label>("Label" + std::to_string(label));
        std::string caption;
        for (const auto& [number, text] : c.labels) {
            // The caption of the label with this number, left empty when the case names none. An
            // empty caption means the label must be hidden.
            caption = number == label ? text : caption;
        }
        EXPECT_EQ(shown.visible(), !caption.empty()) << label;
        EXPECT_EQ(shown.Caption(), caption) << label;
    }
}

const char* const And = " AND ";
const char* const Or = " OR ";

INSTANTIATE_TEST_SUITE_P(
    Hypotheses, HypothesisChoice,
    ::testing::Values(ChoiceCase{1, {}, {}}, ChoiceCase{2, {"Edit7"}, {{5, And}}},
                      ChoiceCase{3, {"Edit7"}, {{5, Or}}}, ChoiceCase{4, {"Edit4"}, {{2, And}}},
                      ChoiceCase{5, {"Edit4", "Edit7"}, {{2, And}, {5, And}}},
                      ChoiceCase{6, {"Edit4", "Edit7"}, {{2, And}, {5, Or}}},
                      ChoiceCase{7, {"Edit4"}, {{2, Or}}},
                      ChoiceCase{8, {"Edit4", "Edit7"}, {{2, Or}, {5, And}}},
                      ChoiceCase{9, {"Edit4", "Edit7"}, {{2, Or}, {5, Or}}},
                      ChoiceCase{10, {"Edit4", "Edit5"}, {{2, And}, {3, Or}}},
                      ChoiceCase{11, {"Edit4", "Edit5", "Edit7"}, {{2, And}, {3, Or}, {5, And}}},
                      ChoiceCase{12, {"Edit4", "Edit5", "Edit7"}, {{2, And}, {3, Or}, {5, Or}}},
                      ChoiceCase{13,
                                 {"Edit4", "Edit5", "Edit7", "Edit8"},
                                 {{2, And}, {3, Or}, {5, And}, {4, Or}}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
        return "Hypothesis" + std::to_string(info.param.hypothesis);
    });

TEST_F(SpeakerComparisonWindow, OneHypothesisFillsItsTwoCodeFields) {
    enter(1, {});
    click("Joy");
    click("Hope");
    // Hypothesis 1 shows only Edit3 and Edit6. By the expected fields, a third code fills nothing
    // once both are taken.
    click("Calm");
    EXPECT_EQ(fields(), (Lines{"", "", "Joy", "", "", "Hope", "", ""}));
    // Plain codes stay in the list.
    EXPECT_EQ(window->SrcList.indexOf("Joy") >= 0, true);
}

TEST_F(SpeakerComparisonWindow, HypothesisThirteenFillsSixFieldsInOrder) {
    enter(13, {});
    for (const char* code : {"Anger", "Calm", "Doubt", "Fear", "Hope", "Joy"}) {
        click(code);
    }
    EXPECT_EQ(fields(), (Lines{"", "", "Anger", "Calm", "Doubt", "Fear", "Hope", "Joy"}));
}

TEST_F(SpeakerComparisonWindow, SpeakerCodesGoIntoTheSpeakerFieldsAndLeaveTheList) {
    // Three speaker codes for two speaker fields, plus /Place, which has no $.
    dir.write("s/cod/p.tmc", "/$Ann|1\r\n/$Ben|1\r\n/$Cleo|1\r\n/Place|1\r\nJoy|1\r\n");
    enter(1, {});
    click("Joy");
    EXPECT_EQ(fields()[2], "Joy");  // Edit3, not the empty Edit1
    click("/$Ann");
    click("/$Ben");
    click("/$Cleo");
    click("/Place");
    // /$Cleo finds no free speaker field and stays listed. /Place fills nothing, even though Edit6
    // is empty.
    EXPECT_EQ(fields(), (Lines{"/$Ann", "/$Ben", "Joy", "", "", "", "", ""}));
    EXPECT_EQ(window->SrcList.Items(), (Lines{"/$Cleo", "/Place", "Joy"}));

    // Emptying Edit1 gives /$Ann back to the list, and that frees Edit1 for /$Cleo.
    window->Edit1.doubleClick();
    EXPECT_EQ(window->Edit1.Text(), "");
    EXPECT_EQ(window->SrcList.Items(), (Lines{"/$Ann", "/$Cleo", "/Place", "Joy"}));
    click("/$Cleo");
    EXPECT_EQ(window->Edit1.Text(), "/$Cleo");
}

TEST_F(SpeakerComparisonWindow, ASpeakerTypedByHandGoesToTheListOnADoubleClick) {
    enter(1, {"", "/$Typed"});
    window->Edit2.doubleClick();
    EXPECT_EQ(window->Edit2.Text(), "");
    EXPECT_GE(window->SrcList.indexOf("/$Typed"), 0);
    // An empty speaker field gives nothing back.
    const int count = window->SrcList.Count();
    // The second double-click finds Edit2 already empty, so the list count must not change.
    window->Edit2.doubleClick();
    EXPECT_EQ(window->SrcList.Count(), count);
}

TEST_F(SpeakerComparisonWindow, ADoubleClickEmptiesACodeFieldAndGivesNothingBack) {
    enter(13, {"", "", "Anger", "Calm", "Doubt", "Fear", "Hope", "Joy"});
    const Lines listed = window->SrcList.Items();
    for (const char* name : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8"}) {
        // Unlike speaker fields, code fields give nothing back to the list, because code entries
        // stay listed when they are used.
        window->control<Edit>(name).doubleClick();
    }
    EXPECT_EQ(fields(), Lines(8, ""));
    EXPECT_EQ(window->SrcList.Items(), listed);
}

TEST_F(SpeakerComparisonWindow, AClickWithoutAnEntryOrOnAnEmptyEntryFillsNothing) {
    // A master code line without a bar sits before Joy.
    dir.write("s/cod/p.tmc", "no bar\r\nJoy|1\r\n");
    enter(1, {});
    // A click with no entry under it fills no field.
    window->SrcList.click();
    EXPECT_EQ(fields(), Lines(8, ""));
    // A click on an empty entry leaves every field empty.
    click("");
    EXPECT_EQ(fields(), Lines(8, ""));
    click("Joy");
    EXPECT_EQ(fields()[2], "Joy");
}

TEST_F(SpeakerComparisonWindow, HelpExplainsTheHypotheses) {
    open();
    window->HelpBtn.click();
    EXPECT_EQ(
        dialogs.shown(),
        (std::vector<ScriptedDialogs::Shown>{{ScriptedDialogs::Kind::Information, HelpTexts[24]}}));
    EXPECT_TRUE(HelpTexts[24].starts_with("Linkage structures:  "));
}

TEST_F(SpeakerComparisonWindow, TheSequenceCodeLabelBlinks) {
    open();
    std::vector<Rgb> colours;
    for (int tick = 0; tick < 3; ++tick) {
        // Each tick switches Label1's colour, and it is sampled after each switch.
        window->Timer1.tick();
        colours.push_back(window->Label1.FontColor());
    }
    EXPECT_EQ(colours, (std::vector<Rgb>{kBlack, kRed, kBlack}));
    EXPECT_EQ(window->Timer1.Interval(), 1000);
    EXPECT_TRUE(window->Timer1.enabled());
}

// Three catalog entries give 100/3 and 200/3, which are reported as 33 and 67, then 100. Only
// changes of position are recorded.
TEST_F(SpeakerComparisonWindow, TheProgressFollowsTheDataFiles) {
    enter(1, {"/$Ann", "/$Ben", "Joy", "", "", "Hope"});
    std::vector<int> positions;
    window->PB1.listen([&](const ControlChange&) {
        if (positions.empty() || positions.back() != window->PB1.Position()) {
            positions.push_back(window->PB1.Position());
        }
    });
    report();
    EXPECT_EQ(positions, (std::vector<int>{33, 67, 100}));
    EXPECT_EQ(window->PB1.orientation(), ProgressBar::pbVertical);
}

TEST_F(SpeakerComparisonWindow, OneFileOfEightSetsTheProgressToTwelve) {
    Lines catalog;
    // Eight catalog entries, each with an empty .tco code file, so no file is missing.
    for (int i = 0; i < 8; ++i) {
        std::string name("n");
        name += std::to_string(i);
        catalog.push_back(name + ".txt");
        dir.write("s/cod/" + name + ".tco", "");
    }
    std::string text;
    for (const auto& entry : catalog) {
        text += entry + "\r\n";
    }
    dir.write("s/cod/p.nam", text);
    enter(0, {});
    std::vector<int> positions;
    window->PB1.listen([&](const ControlChange&) {
        if (positions.empty() || positions.back() != window->PB1.Position()) {
            positions.push_back(window->PB1.Position());
        }
    });
    report();
    ASSERT_FALSE(positions.empty());
    // 100/8 = 12.5 is reported as 12.
    EXPECT_EQ(positions.front(), 12);
}

TEST_F(SpeakerComparisonWindow, CodeFilesAreFoundWhateverTheLettersOfTheEntry) {
    dir.write("s/cod/p.nam", "Talk.MP3\r\n");
    // The catalog entry is Talk.MP3 and the code file is talk.tco. The report still names the
    // entry as the catalog writes it.
    dir.write("s/cod/talk.tco",
              "   10   50/$Ann\r\n   10   20Joy\r\n   60   70/$Ben\r\n"
              "   60   61Hope\r\n");
    enter(1, {"/$Ann", "/$Ben", "Joy", "", "", "Hope"});
    const std::string written = report();
    EXPECT_NE(written.find("\x7f--> File: Talk.MP3---"), std::string::npos);
    EXPECT_NE(written.find(" 1 Confirmation/s"), std::string::npos);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SpeakerComparisonWindow, ReportLinesAfterTheFirstArePassedThroughToUtf8) {
    dir.write("s/cod/p.nam", "caf\xe9.mp3\r\n");
    dir.write("s/cod/caf\xe9.tco", "");
    enter(0, {"/$Ann", "/$Ben"});
    // The catalog holds the name as a single byte. The report must carry it as its two-byte UTF-8
    // form.
    EXPECT_NE(report().find("\x7f--> File: caf\xc3\xa9.mp3"), std::string::npos);
}

TEST_F(SpeakerComparisonWindow, AnEmptyCatalogEndsTheRunBeforeAnythingIsWritten) {
    dir.write("s/cod/p.nam", "");
    enter(1, {"/$Ann", "/$Ben", "Joy", "", "", "Hope"});
    // Throws before any report exists and before any lines are kept for a report.
    EXPECT_THROW(window->OKBtn.click(), FileFormatError);
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
    EXPECT_TRUE(run.ReportLines.empty());
}

// The entries are checked once the first code file is read; the report is dropped and the
// window stays open with its button, for a run with the entries corrected.
TEST_F(SpeakerComparisonWindow, MissingEntriesEndTheRunWithoutAReport) {
    // A report left from an earlier run. It surviving unchanged shows that nothing was written.
    dir.write("s/res/work.}}}", "earlier report\r\n");
    enter(10, {"/$Ann", "/$Ben", "Joy", "Anger", "", "Hope"});
    EXPECT_EQ(report(), "earlier report\r\n");
    EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{
                                   {ScriptedDialogs::Kind::Warning, "Please, check the entries"}}));
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_TRUE(window->OKBtn.visible());
    // With no modal result, the window stays open with Continue, ready for a corrected run.
    EXPECT_EQ(window->OKBtn.modalResult(), ModalResult::None);
    EXPECT_FALSE(window->closing());

    // After filling Edit5, the same window runs. No second warning appears, and the viewer starts
    // once.
    window->Edit5.userEdit("Fear");
    EXPECT_NE(report(), "earlier report\r\n");
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_FALSE(window->OKBtn.visible());
}

// Hypotheses 11 to 13 test Edit5 too: empty, it would match every coding without a code.
class AnEmptyThirdCode : public SpeakerComparisonWindow,
                         public ::testing::WithParamInterface<int> {};

TEST_P(AnEmptyThirdCode, IsRefused) {
    dir.write("s/cod/p.nam", "x.mp3\r\n");
    // The line "   20   20" is a coding with no code text, which an empty Edit5 could match.
    dir.write("s/cod/x.tco",
              "   10   50/$Ann\r\n   10   20Joy\r\n   20   20\r\n"
              "   60   70/$Ben\r\n   60   61Hope\r\n   62   63Calm\r\n");
    enter(GetParam(), {"/$Ann", "/$Ben", "Joy", "Anger", "", "Hope", "Calm", "Calm"});
    // Nothing was written before, so an empty string shows no report was produced.
    EXPECT_EQ(report(), "");
    EXPECT_EQ(dialogs.texts(), Lines{"Please, check the entries"});
    EXPECT_TRUE(run.ReportLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Hypotheses, AnEmptyThirdCode, ::testing::Values(10, 11, 12, 13));

TEST_F(SpeakerComparisonWindow, AFieldOfBlanksPassesTheCheckAndMatchesNoCode) {
    dir.write("s/cod/p.nam", "x.mp3\r\n");
    dir.write("s/cod/x.tco", "   10   50/$Ann\r\n   10   20Joy\r\n   60   70/$Ben\r\n");
    // Edit6 is a single blank. It is filled for the check, and it trims to a text that no coding
    // in this file carries.
    enter(1, {"/$Ann", "/$Ben", "Joy", "", "", " "});
    EXPECT_NE(report().find(" 0 Confirmation/s"), std::string::npos);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Every missing code file is told; then the run stops with nothing written, and the
// window closes.
TEST_F(SpeakerComparisonWindow, MissingCodeFilesStopTheRunAfterTheCheck) {
    dir.write("s/res/work.}}}", "earlier report\r\n");
    // Notes.txt has its code file, as the project's data provides. Gone.MP3 and lost.wav have
    // none.
    dir.write("s/cod/p.nam", "interview1.mp3\r\nGone.MP3\r\nNotes.txt\r\nlost.wav\r\n");
    enter(1, {"/$Ann", "/$Ben", "Joy", "", "", "Hope"});
    EXPECT_EQ(report(), "earlier report\r\n");
    // Each missing file gets its own error, named with its entry's stem plus .tco (Gone.MP3 gives
    // Gone.tco), in catalog order.
    EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{
                                   {ScriptedDialogs::Kind::Error, "Gone.tco not found!"},
                                   {ScriptedDialogs::Kind::Error, "lost.tco not found!"}}));
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_TRUE(window->closing());
    // Ok as the modal result closes the window, unlike the refused entries above.
    EXPECT_EQ(window->modalResult(), ModalResult::Ok);
}

TEST_F(SpeakerComparisonWindow, AMissingFileCatalogFailsBeforeAnyMessage) {
    // none.tmc exists, so the window opens with no message, but none.nam does not exist.
    run.FileCatalogName = "none.nam";
    dir.write("s/cod/none.tmc", "Joy|1\r\n");
    enter(0, {});
    // The catalog is read on Continue and fails with FileError before any message or report.
    EXPECT_THROW(window->OKBtn.click(), FileError);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(dir.exists("s/res/work.}}}"));
}

TEST_F(SpeakerComparisonWindow, AContinueWithoutAHypothesisListsEveryFileWithNone) {
    // Without a hypothesis, each catalog file still gets its block, each with a count of 0.
    enter(0, {});
    const std::string written = report();
    EXPECT_NE(written.find("\x7f--> File: Notes.txt"), std::string::npos);
    EXPECT_EQ(starter.starts().size(), 1u);
}

}  // namespace
}  // namespace tirvo
