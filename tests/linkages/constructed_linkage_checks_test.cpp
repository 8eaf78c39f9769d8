// The checks of GO: the take-over of the grid and the run's own checks, before anything is
// read or written.
#include <gtest/gtest.h>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/linkages/constructed_linkage_fixture.h"

namespace tirvo::testing {
namespace {

using Col = Tf_licon;

// One refused case: the operator and code typed into each grid row, and the messages expected in
// the order they are shown.
struct Check {
    const char* name;
    std::vector<std::string> operators;
    std::vector<std::string> codes;
    std::vector<std::string> messages;
};

class RefusedRunTest : public ConstructedLinkageTest,
                       public ::testing::WithParamInterface<Check> {};

// A refused GO leaves ConstructionError at 1 and shows exactly the listed messages. It writes no
// report, starts nothing, and leaves the window open with no modal result.
TEST_P(RefusedRunTest, RunsNothing) {
    open();
    construct(GetParam().operators, GetParam().codes);
    window->b_GO.click();
    EXPECT_EQ(window->ConstructionError, 1);
    EXPECT_EQ(dialogs.texts(), GetParam().messages);
    EXPECT_FALSE(reportWritten());
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_EQ(window->modalResult(), ModalResult::None);
}

// The row number sits between the two own texts, as in the run's message for row 4.
const std::string kRow4OperatorWithoutCode =
    OwnTexts::kLinkageRow + "4" + OwnTexts::kLinkageOperatorWithoutCode;

// An empty grid, or a first row without a code, is refused without any message. Messages about
// rows carry the row number. The message for a code without an operator is MessageTexts[137], a
// CR, then the code.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRunTest,
    ::testing::Values(
        Check{"EmptyGrid", {}, {}, {}},
        Check{"RowOneWithoutCode", {" AND", " AND"}, {"", "joy"}, {}},
        Check{"RowTwoIncomplete", {" AND", " AND"}, {"anger", ""}, {MessageTexts[136]}},
        Check{"OnlySpeakerCodes", {" AND", " AND"}, {"/$Anna", "/$Ben"}, {MessageTexts[143]}},
        Check{"ProfileCodeInRowTwo", {" AND", " AND"}, {"anger", "/female"}, {MessageTexts[127]}},
        // The run would close the gap of row 3 and take row 4.
        Check{"ProfileCodeAfterAGap",
              {" AND", " AND", "", " AND"},
              {"anger", "joy", "", "/female"},
              {MessageTexts[127]}},
        Check{"OperatorWithoutCode",
              {" AND", " AND", " OR", " AND"},
              {"anger", "joy", "fear", ""},
              {kRow4OperatorWithoutCode}},
        Check{"CodeWithoutOperator",
              {" AND", " AND", ""},
              {"anger", "joy", "fear"},
              {MessageTexts[137] + "\rfear"}},
        Check{"NoOperatorText",
              {" AND", " AND", "XOR"},
              {"anger", "joy", "fear"},
              {OwnTexts::kLinkageRow + "3" + OwnTexts::kLinkageUnknownOperator1 + "XOR" +
               OwnTexts::kLinkageUnknownOperator2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three NOTs pass the take-over checks but are refused by the run with MessageTexts[419] alone,
// and no report is written.
TEST_F(ConstructedLinkageTest, ThreeNotsAreRefusedAfterTheTakeOver) {
    open();
    construct({" AND", " NOT", " NOT", " NOT"}, {"anger", "joy", "fear", "coping"});
    window->b_GO.click();
    // Refused by the run, after the take-over has passed.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[419]});
    EXPECT_FALSE(reportWritten());
}

// A speaker code in row one is accepted. einfuegen reports no error and counts two filled rows.
// RowOperator[0] keeps the typed " OR", while the grid's operator cell at row 1 reads " AND".
TEST_F(ConstructedLinkageTest, ASpeakerCodeInRowOneAndAConceptualCodePass) {
    open();
    construct({" OR", " AND"}, {"/$Anna", "anger"});
    window->einfuegen();
    EXPECT_EQ(window->ConstructionError, 0);
    EXPECT_EQ(window->FilledRows, 2);
    EXPECT_EQ(cell(Col::kOperatorCol, 1), " AND");
    EXPECT_EQ(window->RowOperator[0], " OR");
}

struct Distance {
    const char* name;
    std::string typed;
    std::vector<std::string> messages;
    std::string left;
};

class DistanceTest : public ConstructedLinkageTest,
                     public ::testing::WithParamInterface<Distance> {};

// The distance typed into Edit1 is checked when GO is pressed. In none of these cases is a report
// written.
TEST_P(DistanceTest, OnlyDigitsRun) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    window->Edit1.userEdit(GetParam().typed);
    window->b_GO.click();
    EXPECT_EQ(dialogs.texts(), GetParam().messages);
    EXPECT_EQ(window->Edit1.Text(), GetParam().left);
    EXPECT_FALSE(reportWritten());
}

// An empty distance shows no message. A leading blank or a minus sign shows MessageTexts[382] and
// clears the field.
INSTANTIATE_TEST_SUITE_P(Cases, DistanceTest,
                         ::testing::Values(Distance{"Empty", "", {}, ""},
                                           Distance{"Blank", " 3", {MessageTexts[382]}, ""},
                                           Distance{"Negative", "-3", {MessageTexts[382]}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A distance beyond the int range gives no message. The exception passes out of the click, and no
// report is written.
TEST_F(ConstructedLinkageTest, ADistanceBeyondAWholeNumberFailsBelowTheWindow) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    window->Edit1.userEdit("9999999999");
    EXPECT_ANY_THROW(window->b_GO.click());
    EXPECT_FALSE(reportWritten());
}

struct SequenceCodeCase {
    const char* name;
    std::string typed;
};

class RefusedSequenceCodeTest : public ConstructedLinkageTest,
                                public ::testing::WithParamInterface<SequenceCodeCase> {};

// Each refused sequence code in Edit3 gives exactly one plain message, before any question is
// asked. a.tco is not given the "SEQ" code.
TEST_P(RefusedSequenceCodeTest, IsRefusedBeforeTheQuestion) {
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    window->Edit3.userEdit(GetParam().typed);
    window->b_GO.click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::Message);
    EXPECT_FALSE(reportWritten());
    EXPECT_EQ(dir.read("s/cod/a.tco").find("SEQ"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSequenceCodeTest,
                         ::testing::Values(SequenceCodeCase{"Blanks", "   "},
                                           SequenceCodeCase{"Bar", "SE|Q"},
                                           SequenceCodeCase{"Semicolon", "SE;Q"},
                                           SequenceCodeCase{"NoCodeMark", " @ "}),
                         [](const auto& info) { return std::string(info.param.name); });

// p.nam names three sources, and each maps to a .tco file of the same stem: "c.wav" gives "c.tco".
// After Yes, MessageTexts[387] is shown, then one message for each missing code file. The window
// closes with Ok, a.tco is not given "SEQ", and the report stays empty.
TEST_F(ConstructedLinkageTest, AMissingCodeFileStopsTheRunAndClosesTheWindow) {
    dir.write("s/cod/p.nam", "a.mp3\r\nc.wav\r\nd.txt\r\n");
    open();
    construct({" AND", " AND"}, {"anger", "joy"});
    window->Edit3.userEdit("SEQ");
    dialogs.answer(Answer::Yes);
    window->b_GO.click();
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{MessageTexts[387], "c.tco" + MessageTexts[77],
                                        "d.tco" + MessageTexts[77]}));
    EXPECT_EQ(window->modalResult(), ModalResult::Ok);
    EXPECT_FALSE(reportWritten());
    EXPECT_EQ(dir.read("s/cod/a.tco").find("SEQ"), std::string::npos);
    EXPECT_TRUE(run.ReportLines.empty());
}

}  // namespace
}  // namespace tirvo::testing
