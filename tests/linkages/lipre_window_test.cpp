// The pre-constructed linkage window: its showing, the choice of a structure, the code
// fields, the sequence-code question and the run's checks and write-back.
#include "linkages/lipre_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "linkages/sequence_codes.h"
#include "tests/linkages/lipre_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Kind = testing::ScriptedDialogs::Kind;

// open() replaces any earlier window, so each call gives a fresh Tf_lipre on the copied project.
class LipreWindowTest : public testing::LipreProjectTest {};

// ProjectName is set before open() so that the caption shows it. Codes with leading or trailing
// blanks (" Anger", "Joy ") stay distinct list items.
TEST_F(LipreWindowTest, ShowsItsTextsAndTheMasterCodes) {
    run.ProjectName = "Study";
    Tf_lipre& w = open();
    EXPECT_EQ(w.Caption(), "Apply pre-constructed linkages: General analysis (Project: Study)");
    EXPECT_EQ(w.OKBtn.Caption(), CaptionTexts[136]);
    EXPECT_EQ(w.CancelBtn.Caption(), CaptionTexts[13]);
    EXPECT_EQ(w.HelpBtn.Caption(), CaptionTexts[20]);
    EXPECT_EQ(w.Label2.Caption(), MessageTexts[409]);
    EXPECT_EQ(w.Label1.Caption(), "Select a linkage structure:");
    EXPECT_EQ(w.SrcList.Items(),
              (Lines{" Anger", "/$Ann", "/$Bob", "/age", "Anger", "Calm", "Fear", "Joy", "Joy "}));
    EXPECT_TRUE(w.p_select.visible());
    EXPECT_FALSE(w.p_structure.visible());
    EXPECT_FALSE(w.MessBtn.visible());
    EXPECT_EQ(w.SeqCode.MaxLength(), 60);
    // Radio button 11 is captioned as structure "10.", so button numbers and captioned structure
    // numbers differ by one here.
    EXPECT_EQ(w.radioButton(11).Caption(),
              "10. ((Speaker-Code1 AND C2 [AND C3] [AND C4] ) -> 3, 4 in def. dist.from 2))");
    // Each structure starts unchecked, with every distance field preset to "30" and limited to 10
    // characters. Code fields are read-only because list clicks fill them.
    for (const auto& structure : linkageStructures()) {
        EXPECT_FALSE(w.radioButton(structure.number).Checked());
        for (const auto& distance : structure.distanceFields) {
            EXPECT_EQ(w.field(distance.name).Text(), "30") << distance.name;
            EXPECT_EQ(w.field(distance.name).MaxLength(), 10);
        }
        for (const auto& code : structure.codeFields) {
            EXPECT_TRUE(w.field(code).ReadOnly()) << code;
        }
    }
    EXPECT_TRUE(dialogs.texts().empty());
}

// The master list is named after the catalog up to its first dot plus "tmc": "my.study.nam" gives
// "my.tmc". The list shows "" (from the line without a bar) before "X", although the file holds
// them the other way round.
TEST_F(LipreWindowTest, NamesTheMasterCodeListAfterTheCatalogUpToItsFirstDot) {
    dir.write("s/cod/my.tmc", "X|1\r\nno bar\r\n");
    run.FileCatalogName = "my.study.nam";
    Tf_lipre& w = open();
    EXPECT_EQ(w.masterListPath(), dir.at("s/cod/my.tmc"));
    EXPECT_EQ(w.SrcList.Items(), (Lines{"", "X"}));
    // masterListPath reads run.FileCatalogName when it is called, so a name without a dot gives
    // plain "tmc".
    run.FileCatalogName = "nodot";
    EXPECT_EQ(w.masterListPath(), dir.at("s/cod/tmc"));
}

// With p.tmc removed, only MessageTexts[17] is shown, the selection panel hides and the list stays
// empty.
TEST_F(LipreWindowTest, WithoutMasterCodeFileSaysNothingIsCoded) {
    std::remove(dir.at("s/cod/p.tmc").c_str());
    Tf_lipre& w = open();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[17]});
    EXPECT_FALSE(w.p_select.visible());
    EXPECT_TRUE(w.SrcList.Items().empty());
}

// A choice hides the selection panel and shows only that structure's entry panel. Each structure
// has its own operator labels; structure 1's label has a caption but stays hidden.
TEST_F(LipreWindowTest, ChoosingAStructureShowsItsPanelForGood) {
    Tf_lipre& w = open();
    w.radioButton(11).click();
    EXPECT_EQ(w.LinkStructure, 11);
    EXPECT_FALSE(w.p_select.visible());
    EXPECT_TRUE(w.p_structure.visible());
    EXPECT_TRUE(w.entryPanel(11).visible());
    EXPECT_FALSE(w.entryPanel(1).visible());
    EXPECT_EQ(w.operatorLabel("pl111").Caption(), MessageTexts[134]);

    Tf_lipre& other = open();
    other.radioButton(13).click();
    EXPECT_EQ(other.LinkStructure, 13);
    EXPECT_EQ(other.operatorLabel("pl131").Caption(), MessageTexts[156]);
    EXPECT_EQ(other.operatorLabel("pl132").Caption(), MessageTexts[134]);
    EXPECT_EQ(other.operatorLabel("pl133").Caption(), MessageTexts[156]);

    Tf_lipre& third = open();
    third.radioButton(1).click();
    EXPECT_EQ(third.operatorLabel("pl1").Caption(), MessageTexts[134]);
    EXPECT_FALSE(third.operatorLabel("pl1").visible());
}

// Help depends on state: HelpTexts[32] before a structure is chosen, HelpTexts[33] after.
TEST_F(LipreWindowTest, HelpTellsTheStructuresThenHowToEnterCodes) {
    Tf_lipre& w = open();
    w.HelpBtn.click();
    w.radioButton(3).click();
    w.HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), (Lines{HelpTexts[32], HelpTexts[33]}));
}

// A click fills the first empty code field of the chosen structure and does nothing before a
// choice. Structure 1 has two fields, so the second "Anger" fills pe12 and "Joy" is dropped. After
// pe11 is emptied by a double click, "Fear" goes there, and structure 2's pe21 is never touched.
TEST_F(LipreWindowTest, ClicksFillTheFieldsInOrderAndDoubleClicksEmptyThem) {
    Tf_lipre& w = open();
    w.SrcList.userClick(w.SrcList.indexOf("Joy"));  // before a choice: nothing
    w.radioButton(1).click();
    w.SrcList.userClick(w.SrcList.indexOf("Anger"));
    w.SrcList.userClick(w.SrcList.indexOf("Anger"));
    w.SrcList.userClick(w.SrcList.indexOf("Joy"));
    EXPECT_EQ(w.field("pe11").Text(), "Anger");
    EXPECT_EQ(w.field("pe12").Text(), "Anger");
    w.field("pe11").doubleClick();
    EXPECT_EQ(w.field("pe11").Text(), "");
    EXPECT_EQ(w.field("pe12").Text(), "Anger");
    w.SrcList.userClick(w.SrcList.indexOf("Fear"));
    EXPECT_EQ(w.field("pe11").Text(), "Fear");
    EXPECT_EQ(w.field("pe21").Text(), "");
}

// Cancel clears ReportLines left over from an earlier run and closes with ModalResult::Cancel.
TEST_F(LipreWindowTest, CancelEmptiesTheReportLinesAndCloses) {
    Tf_lipre& w = open();
    run.ReportLines = {"left over"};
    w.CancelBtn.click();
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_EQ(w.modalResult(), ModalResult::Cancel);
}

// pressContinue is true because refusing without a choice throws nothing: it only shows
// kChooseLinkageStructure and keeps Continue visible.
TEST_F(LipreWindowTest, ContinueBeforeAChoiceIsRefused) {
    Tf_lipre& first = open();
    first.radioButton(2).click();
    // A new showing starts without a choice, whatever the last one chose.
    Tf_lipre& w = open();
    EXPECT_EQ(w.LinkStructure, 0);
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kChooseLinkageStructure});
    EXPECT_TRUE(w.OKBtn.visible());
    EXPECT_EQ(report(), "");
}

// Unlisted distances stay empty strings in the two-element array.
struct RefusedCase {
    const char* name;
    int structure;
    std::array<std::string, 4> codes;
    std::array<std::string, 2> distances;
};

// Lets gtest print each case by its name.
std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

class RefusedEntriesTest : public testing::LipreProjectTest,
                           public ::testing::WithParamInterface<RefusedCase> {};

// The sequence code and the Yes answer are scripted first. The expected texts show the question
// (MessageTexts[387]) asked before the refusal (MessageTexts[166]), and neither a.tco nor the
// report changes.
TEST_P(RefusedEntriesTest, WriteNothing) {
    const RefusedCase& c = GetParam();
    open();
    enter(c.structure, c.codes, c.distances);
    window->SeqCode.userEdit("SEQ");
    dialogs.answer(Answer::Yes);
    const std::string codes = dir.read("s/cod/a.tco");
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[387], MessageTexts[166]}));
    EXPECT_EQ(report(), "");
    EXPECT_EQ(dir.read("s/cod/a.tco"), codes);
    EXPECT_TRUE(run.ReportLines.empty());
    // Continue stays where it was, for a run with the entries corrected.
    EXPECT_TRUE(window->OKBtn.visible());
}

// Radio 11 (captioned structure 10) needs a first code starting "/$" and refuses C4 while C3 is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEntriesTest,
    ::testing::Values(
        RefusedCase{"a code missing", 3, {"Anger", "Joy", ""}, {"30", "30"}},
        RefusedCase{"a negative distance", 5, {"Anger", "Joy", "Fear", "Calm"}, {"-5"}},
        RefusedCase{"structure 10 without a speaker", 11, {"Anger", "Joy", "", ""}, {"30"}},
        RefusedCase{"structure 10, C4 without C3", 11, {"/$Ann", "Joy", "", "Fear"}, {"30"}}));

// The first press shows MessageTexts[166]. Filling pe33 makes the second press run without any new
// dialog. A completed run hides Continue and starts the report viewer once.
TEST_F(LipreWindowTest, AfterRefusedEntriesContinueRunsTheCorrectedOnes) {
    Tf_lipre& w = open();
    enter(3, {"Anger", "Joy", ""});
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[166]});
    EXPECT_EQ(report(), "");
    ASSERT_TRUE(w.OKBtn.visible());
    w.field("pe33").setText("Fear");
    EXPECT_TRUE(pressContinue());
    EXPECT_NE(report(), "");
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[166]});
    EXPECT_FALSE(w.OKBtn.visible());
    EXPECT_EQ(starter.starts().size(), 1u);
}

struct EntriesCase {
    const char* name;
    int structure;
    std::array<std::string, 4> codes;
    std::array<std::string, 2> distances;
    bool pass;
};

std::ostream& operator<<(std::ostream& out, const EntriesCase& c) {
    return out << c.name;
}

class EntriesCheckTest : public ::testing::TestWithParam<EntriesCase> {};

// entriesPass is checked directly, without a window, against the fields the structure describes.
TEST_P(EntriesCheckTest, ChecksTheFieldsOfTheStructure) {
    const EntriesCase& c = GetParam();
    LinkageEntries entries;
    entries.codes = c.codes;
    entries.distances = c.distances;
    EXPECT_EQ(entriesPass(c.structure, entries), c.pass);
}

// A blank counts as a filled code. Distances are refused only when empty or containing a minus, so
// "ab" passes here and fails only during the run. Structure 8 has no distance field, so its empty
// distance is ignored, and structure 0 always fails.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntriesCheckTest,
    ::testing::Values(
        EntriesCase{"full", 1, {"A", "B"}, {"30"}, true},
        EntriesCase{"a code missing", 1, {"A", ""}, {"30"}, false},
        EntriesCase{"a blank is text", 2, {" ", "B"}, {"30"}, true},
        EntriesCase{"distance empty", 2, {"A", "B"}, {""}, false},
        EntriesCase{"distance with a minus", 4, {"A", "B", "C"}, {"3-"}, false},
        EntriesCase{"letters pass the check", 4, {"A", "B", "C"}, {"ab"}, true},
        EntriesCase{"second distance", 3, {"A", "B", "C"}, {"1", "-1"}, false},
        EntriesCase{"fourth code", 5, {"A", "B", "C", ""}, {"1"}, false},
        EntriesCase{"third code", 6, {"A", "B", ""}, {"1"}, false},
        EntriesCase{"no distance field", 8, {"A", "B", "C"}, {""}, true},
        EntriesCase{"structure 10 with two codes", 11, {"/$S", "B", "", ""}, {"5"}, true},
        EntriesCase{"structure 10 needs a speaker", 11, {"/S", "B", "", ""}, {"5"}, false},
        EntriesCase{"structure 10, C4 without C3", 11, {"/$S", "B", "", "D"}, {"5"}, false},
        EntriesCase{"structure 10, all four", 11, {"/$S", "B", "C", "D"}, {"5"}, true},
        EntriesCase{"structure 11 second distance", 12, {"A", "B", "C", "D"}, {"5", ""}, false},
        EntriesCase{"structure 12", 13, {"A", "B", "C", ""}, {"5"}, false},
        EntriesCase{"no structure", 0, {"A", "B", "C", "D"}, {"5", "5"}, false}));

class SequenceCodeRefusedTest : public testing::LipreProjectTest,
                                public ::testing::WithParamInterface<const char*> {};

// A malformed sequence code is refused before the question: the only dialog is a message with
// sequenceCodeProblem's text, and Continue stays visible.
TEST_P(SequenceCodeRefusedTest, BeforeTheQuestion) {
    Tf_lipre& w = open();
    enter(5, {"Anger", "Fear", "Calm", "Joy"});
    w.SeqCode.userEdit(GetParam());
    EXPECT_TRUE(pressContinue());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, Kind::Message);
    EXPECT_EQ(dialogs.shown()[0].text, sequenceCodeProblem(GetParam()));
    EXPECT_TRUE(w.OKBtn.visible());
    EXPECT_EQ(report(), "");
}

INSTANTIATE_TEST_SUITE_P(Codes, SequenceCodeRefusedTest,
                         ::testing::Values("  ", "@", " @", "a|b", "a;b", ";"));

// Yes sets AddSeqCodes and resets SeqCodeCount from 5 to 0. A closed dialog leaves the flag as it
// was, and No clears it. Each call asks MessageTexts[387].
TEST_F(LipreWindowTest, TheQuestionSetsTheFlagOnlyWhenAnswered) {
    Tf_lipre& w = open();
    dialogs.answer(Answer::Yes);
    w.SeqCodeCount = 5;
    w.MessBtnClick();
    EXPECT_TRUE(w.AddSeqCodes);
    EXPECT_EQ(w.SeqCodeCount, 0);
    dialogs.answer(Answer::Closed);
    w.MessBtnClick();
    EXPECT_TRUE(w.AddSeqCodes);
    dialogs.answer(Answer::No);
    w.MessBtnClick();
    EXPECT_FALSE(w.AddSeqCodes);
    EXPECT_EQ(dialogs.texts(), (Lines(3, MessageTexts[387])));
}

// The report goes to res/work.}}}, whose path is the viewer's last argument. The window stays open
// (ModalResult::None) with Continue hidden and the progress bar hidden at 100.
TEST_F(LipreWindowTest, AReportIsWrittenAndOpened) {
    const std::string text = analyse(2, {"Calm", "Joy"});
    EXPECT_FALSE(text.empty());
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments.back(), dir.at("s/res/work.}}}"));
    EXPECT_FALSE(window->OKBtn.visible());
    EXPECT_FALSE(window->PB1.visible());
    EXPECT_EQ(window->PB1.Position(), 100);
    EXPECT_EQ(window->modalResult(), ModalResult::None);
}

// c.tco holds the code in the legacy byte form, and the report line "    1-    2: " shows it in
// UTF-8.
TEST_F(LipreWindowTest, ReportLinesAreConvertedToUtf8) {
    dir.write("s/cod/c.tco", "    1    2K\xE4se\r\n");
    const std::string text = analyse(2, {"K\xE4se", "Joy"});
    EXPECT_NE(text.find("    1-    2: K\xC3\xA4se"), std::string::npos) << text;
}

// "ab" passes entriesPass but fails once the run reads it as a number. The guard shows an ErrorBox
// and returns false, before any sequence code, report or ReportLines entry is written.
TEST_F(LipreWindowTest, ADistanceThatIsNoNumberEndsTheRunBeforeAnythingIsWritten) {
    open();
    enter(5, {"Anger", "Fear", "Calm", "Joy"}, {"ab"});
    dialogs.answer(Answer::Yes);
    window->SeqCode.userEdit("SEQ");
    const std::string before = dir.read("s/cod/a.tco");
    EXPECT_FALSE(pressContinue());
    EXPECT_EQ(dialogs.shown().back().kind, Kind::ErrorBox);
    EXPECT_EQ(dir.read("s/cod/a.tco"), before);
    EXPECT_EQ(report(), "");
    EXPECT_TRUE(run.ReportLines.empty());
}

// With a speaker code as C1, the run does not read the distance as a number, so "ab" reaches the
// report unchanged.
TEST_F(LipreWindowTest, ASpeakerCodeSparesTheDistanceField) {
    open();
    enter(1, {"/$Ann", "Joy"}, {"ab"});
    EXPECT_TRUE(pressContinue());
    EXPECT_NE(report().find("Distance ab"), std::string::npos);
}

class MissingCodeFileTest : public testing::LipreProjectTest {
protected:
    // Removing B.tco makes one catalog entry lack its code file.
    void SetUp() override { std::remove(dir.at("s/cod/B.tco").c_str()); }
};

// The missing file is told as a message and then the run fails with an ErrorBox, so pressContinue
// is false. The modal result is already Ok and no report is written.
TEST_F(MissingCodeFileTest, IsToldAndTheRunEndsThereWithoutSequenceCodes) {
    open();
    enter(2, {"Anger", "Joy"});
    EXPECT_FALSE(pressContinue());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0],
              (testing::ScriptedDialogs::Shown{Kind::Message, "B.tco" + MessageTexts[77]}));
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::ErrorBox);
    EXPECT_EQ(window->modalResult(), ModalResult::Ok);
    EXPECT_EQ(report(), "");
    EXPECT_TRUE(run.ReportLines.empty());
}

// With sequence codes, the check runs before any write: the texts are the question and then the
// missing-file message, with no error box, and a.tco and p.tmc stay byte-identical.
TEST_F(MissingCodeFileTest, StopsBeforeAnyWriteWithSequenceCodes) {
    open();
    enter(5, {"Anger", "Fear", "Calm", "Joy"});
    window->SeqCode.userEdit("SEQ");
    dialogs.answer(Answer::Yes);
    const std::string code = dir.read("s/cod/a.tco");
    const std::string master = dir.read("s/cod/p.tmc");
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[387], "B.tco" + MessageTexts[77]}));
    EXPECT_EQ(window->modalResult(), ModalResult::Ok);
    EXPECT_EQ(dir.read("s/cod/a.tco"), code);
    EXPECT_EQ(dir.read("s/cod/p.tmc"), master);
    EXPECT_EQ(report(), "");
}

// A file's report header is MessageTexts[165], the entry as the catalog spells it ("B.wav"), then
// 41 dashes.
TEST_F(LipreWindowTest, AnEntryWithCapitalsIsShownAsTheCatalogHoldsIt) {
    const std::string text = analyse(2, {"Anger", "Joy"});
    EXPECT_NE(text.find(MessageTexts[165] + "B.wav" + std::string(41, '-')), std::string::npos);
}

// Structure 5 with the sequence code SEQ: each hit becomes a code line from its
// occurrence's start to its partner's end, saved sorted; the master entry counts the code
// over all code files.
TEST_F(LipreWindowTest, WritesTheHitsBackAsSequenceCodes) {
    // Worked case: B.tco has Anger 10–20 and Joy at 25–40 and 30–35, with distance 15. Each Joy
    // partner gives a SEQ line from 10 to its end, so 10–35 and 10–40, placed among the lines
    // ordered by start and end. "  SEQ " is trimmed to "SEQ".
    dir.write("s/cod/c.tco", "    1    2SEQ\r\n");
    dir.write("s/cod/B.tco", "   10   20Anger\r\n   25   40Joy\r\n   30   35Joy\r\n");
    Tf_lipre& w = open();
    enter(5, {"Anger", "Fear", "Calm", "Joy"}, {"15"});
    w.SeqCode.userEdit("  SEQ ");
    dialogs.answer(Answer::Yes);
    const std::string a = dir.read("s/cod/a.tco");
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dir.read("s/cod/B.tco"),
              "   10   20Anger\r\n   10   35SEQ\r\n   10   40SEQ\r\n   25   40Joy\r\n"
              "   30   35Joy\r\n");
    EXPECT_NE(dir.read("s/cod/a.tco"), a);
    // c.tco got nothing in this run; its older line counts all the same.
    const std::string master = dir.read("s/cod/p.tmc");
    const long long inA = std::count(a.begin(), a.end(), '\n');
    const std::string newA = dir.read("s/cod/a.tco");
    const long long addedToA = std::count(newA.begin(), newA.end(), '\n') - inA;
    // The master count is this run's lines in a.tco, plus the 2 in B.tco, plus the 1 older line in
    // c.tco.
    EXPECT_NE(master.find("SEQ|" + std::to_string(addedToA + 2 + 1) + "\r\n"), std::string::npos)
        << master;
    // SeqCodeCount counts only this run's additions, without c.tco's older line.
    EXPECT_EQ(w.SeqCodeCount, addedToA + 2);
    EXPECT_EQ(dir.read("s/cod/c.tco"), "    1    2SEQ\r\n");
}

// Structure 4 writes no sequence codes even after Yes, yet its report is still written.
TEST_F(LipreWindowTest, StructuresWithoutSequenceCodesWriteNothingBack) {
    Tf_lipre& w = open();
    enter(4, {"Anger", "Joy", "Fear"});
    w.SeqCode.userEdit("SEQ");
    dialogs.answer(Answer::Yes);
    const std::string master = dir.read("s/cod/p.tmc");
    const std::string a = dir.read("s/cod/a.tco");
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dir.read("s/cod/a.tco"), a);
    EXPECT_EQ(dir.read("s/cod/p.tmc"), master);
    EXPECT_NE(report(), "");
}

// Answering No leaves the code files unchanged while the analysis still reports.
TEST_F(LipreWindowTest, AnsweringNoWritesNothingBack) {
    Tf_lipre& w = open();
    enter(6, {"Anger", "Joy", "Calm"});
    w.SeqCode.userEdit("SEQ");
    dialogs.answer(Answer::No);
    const std::string a = dir.read("s/cod/a.tco");
    EXPECT_TRUE(pressContinue());
    EXPECT_EQ(dir.read("s/cod/a.tco"), a);
    EXPECT_NE(report(), "");
}

// An empty catalog fails the run: the guard shows an ErrorBox, returns false and no report
// appears.
TEST_F(LipreWindowTest, AnEmptyCatalogEndsTheRunWithAnError) {
    dir.write("s/cod/p.nam", "");
    open();
    enter(1, {"Anger", "Joy"});
    EXPECT_FALSE(pressContinue());
    EXPECT_EQ(dialogs.shown().back().kind, Kind::ErrorBox);
    EXPECT_EQ(report(), "");
}

}  // namespace
}  // namespace tirvo
