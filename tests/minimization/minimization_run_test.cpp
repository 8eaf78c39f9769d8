// The run of a minimization window on a truth table of the results folder: the M line in the
// scratch file, the E line, and the stops with their messages, for TRUE and FALSE.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "minimization/minimization_run.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// The fixture creates "cod" as the code folder and "res" for the table inside a temporary
// directory.
class MinimizationRunTest : public ::testing::Test {
protected:
    MinimizationRunTest() {
        dir.makeFolder("cod");
        dir.makeFolder("res");
    }
    // Each run writes the table to res/t_TT.csv and reads it back with ReadWTA before minimizing,
    // so the table text goes through the real parser.
    MinimizationResult run(const std::string& table, int criterionCol, Criterion criterion) {
        dir.write("res/t_TT.csv", table);
        return runMinimization(files, dir.at("cod"), ReadWTA(files, dir.at("res/t_TT.csv")),
                               criterionCol, criterion);
    }

    TempDir dir;
    FileSystem files;
};

struct RunCase {
    const char* name;
    std::string table;
    int criterionCol;
    Criterion criterion;
    std::string primeLine;
    std::string essentialLine;
};
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkedExampleTest : public MinimizationRunTest,
                          public ::testing::WithParamInterface<RunCase> {};

// After a successful run, the scratch file holds only the criterion column and the M line; the E
// line found here is not written to it.
TEST_P(WorkedExampleTest, WritesTheMLineAndFindsTheELine) {
    const RunCase& c = GetParam();
    const MinimizationResult result = run(c.table, c.criterionCol, c.criterion);
    EXPECT_EQ(result.stop, MinimizationStop::None);
    EXPECT_EQ(result.primes.ImplicantLine, c.primeLine);
    EXPECT_EQ(result.choice.ImplicantLine, c.essentialLine);
    EXPECT_EQ(result.CriterionCol, c.criterionCol);
    EXPECT_EQ(dir.read("cod/imp$$$.imp"),
              std::to_string(c.criterionCol) + "\r\n" + c.primeLine + "\r\n");
}

// The header row starts with ";" and names the conditions. Each row after it is a case number
// followed by letters, where a capital marks the condition as present. At column 3 with True, the
// rows with C reduce to AB, Ab, aB and AB, which gives "M = A + B + ".
const std::string kThreeConditions =
    ";A;B;C\r\n1;A;B;C\r\n2;A;b;C\r\n3;a;B;C\r\n4;a;b;c\r\n5;A;B;C\r\n";
const std::string kFourConditions =
    ";A;B;C;D\r\n1;A;B;C;D\r\n2;A;B;c;D\r\n3;a;b;c;D\r\n4;a;B;c;d\r\n5;A;b;C;d\r\n";
const std::string kSixConfigurations =
    ";A;B;C;D\r\n1;A;B;c;D\r\n2;A;B;C;D\r\n3;A;b;C;D\r\n4;a;b;c;d\r\n5;a;B;c;d\r\n6;A;b;c;D\r\n";
const std::string kOneConfiguration = ";A;B;C\r\n1;a;b;C\r\n";
const std::string kLabelled = ";A;B;C\r\n1;A;b;C\r\n2;a;B;c\r\n2;Age;Sex;Work\r\n";

INSTANTIATE_TEST_SUITE_P(
    Tables, WorkedExampleTest,
    ::testing::Values(
        RunCase{"ThreeConditionsTrue", kThreeConditions, 3, Criterion::True, "M = A + B + ",
                "E = B + A + "},
        RunCase{"ThreeConditionsFalse", kThreeConditions, 3, Criterion::False, "M = ab + ",
                "E = ab + "},
        RunCase{"FourConditionsTrue", kFourConditions, 4, Criterion::True, "M = abc + AB + ",
                "E = AB + abc + "},
        RunCase{"FourConditionsFalse", kFourConditions, 4, Criterion::False, "M = AbC + aBc + ",
                "E = aBc + AbC + "},
        RunCase{"ARepeatedMergedTermTrue", kSixConfigurations, 4, Criterion::True, "M = A + ",
                "E = A + "},
        // Once stopped early as "Further reduction impossible".
        RunCase{"OneConfigurationOfSmallLettersTrue", kOneConfiguration, 3, Criterion::True,
                "M = ab + ", "E = ab + "},
        RunCase{"TwoConfigurationsWithoutCapitalsLeftTrue", ";A;B;C\r\n1;a;b;C\r\n2;A;b;C\r\n", 3,
                Criterion::True, "M = b + ", "E = b + "},
        RunCase{"ACriterionNamedByItsLabel", kLabelled, 2, Criterion::True, "M = ac + ",
                "E = ac + "},
        // Pass 1 forms nine terms from seven criterion configurations.
        RunCase{"TheCubeLessOneConfiguration",
                ";A;B;C;D\r\n1;A;b;c;D\r\n2;a;B;c;D\r\n3;A;B;c;D\r\n4;a;b;C;D\r\n5;A;b;C;D\r\n"
                "6;a;B;C;D\r\n7;A;B;C;D\r\n8;a;b;c;d\r\n",
                4, Criterion::True, "M = A + B + C + ", "E = C + B + A + "},
        RunCase{"TheCyclicChart",
                ";A;B;C;D\r\n1;A;b;c;D\r\n2;a;B;c;D\r\n3;a;b;C;D\r\n4;A;B;c;D\r\n5;A;b;C;D\r\n"
                "6;a;B;C;D\r\n7;a;b;c;d\r\n8;A;B;C;d\r\n",
                4, Criterion::True, "M = Ac + Ab + Bc + aB + bC + aC + ", "E = < "}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST_F(MinimizationRunTest, HandsTheChartTheCriterionConfigurationsInTableOrder) {
    const MinimizationResult result = run(kFourConditions, 4, Criterion::True);
    // The criterion letter is removed from each configuration: the rows with D, ABCD, ABcD and
    // abcD, arrive as ABC, ABc and abc, in table order.
    EXPECT_EQ(result.criterionConfigurations, (Lines{"ABC", "ABc", "abc"}));
    EXPECT_EQ(result.primes.implicants, (Lines{"abc", "AB"}));
    EXPECT_EQ(result.choice.essential, (Lines{"AB", "abc"}));
    EXPECT_FALSE(result.choice.secondaryPass);
    EXPECT_TRUE(result.choice.uncovered.empty());
}

// These six criterion configurations form the cyclic chart of three conditions. No implicant is
// essential, the secondary pass is handed every prime, and all six stay uncovered.
TEST_F(MinimizationRunTest, KeepsTheConfigurationsTheSecondaryChoiceLeavesUncovered) {
    const MinimizationResult result =
        run(";A;B;C;D\r\n1;A;b;c;D\r\n2;a;B;c;D\r\n3;a;b;C;D\r\n4;A;B;c;D\r\n5;A;b;C;D\r\n"
            "6;a;B;C;D\r\n",
            4, Criterion::True);
    EXPECT_TRUE(result.choice.secondaryPass);
    EXPECT_EQ(result.choice.chosen, result.primes.implicants);
    EXPECT_EQ(result.choice.uncovered, (Lines{"Abc", "aBc", "abC", "ABc", "AbC", "aBC"}));
}

// message is an index into MessageTexts. closes records whether the message closes the window.
struct StopCase {
    const char* name;
    std::string table;
    int criterionCol;
    Criterion criterion;
    MinimizationStop stop;
    int message;
    MessageKind kind;
    bool closes;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StoppedRunTest : public MinimizationRunTest,
                       public ::testing::WithParamInterface<StopCase> {};

// The scratch file is written beforehand and checked afterward, so a stopped run must leave its
// bytes untouched and find no primes.
TEST_P(StoppedRunTest, ShowsItsMessageAndWritesNothing) {
    const StopCase& c = GetParam();
    dir.write("cod/imp$$$.imp", "1\r\nM = a + \r\nE = a + \r\n");
    const MinimizationResult result = run(c.table, c.criterionCol, c.criterion);
    EXPECT_EQ(result.stop, c.stop);
    const StopMessage message = stopMessage(result.stop, c.criterion);
    EXPECT_EQ(message.index, c.message);
    EXPECT_EQ(message.kind, c.kind);
    EXPECT_EQ(message.closesWindow, c.closes);
    EXPECT_TRUE(result.primes.implicants.empty());
    EXPECT_EQ(dir.read("cod/imp$$$.imp"), "1\r\nM = a + \r\nE = a + \r\n");
}

// Column 0 and column 4 of a three-condition table both count as no criterion chosen. For
// NoCriterionConfiguration the message depends on the criterion: 123 for True, 120 for False.
INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedRunTest,
    ::testing::Values(
        StopCase{"NoCriterionChosen", kThreeConditions, 0, Criterion::True,
                 MinimizationStop::NoCriterionChosen, 119, MessageKind::Information, false},
        StopCase{"AColumnBeyondTheConditions", kThreeConditions, 4, Criterion::False,
                 MinimizationStop::NoCriterionChosen, 119, MessageKind::Information, false},
        StopCase{"NoConfigurationIsTrue", kOneConfiguration, 2, Criterion::True,
                 MinimizationStop::NoCriterionConfiguration, 123, MessageKind::Error, true},
        StopCase{"NoConfigurationIsFalse", kOneConfiguration, 3, Criterion::False,
                 MinimizationStop::NoCriterionConfiguration, 120, MessageKind::Error, true},
        StopCase{"ATableWithoutCases", "0;A;B\r\n", 1, Criterion::True,
                 MinimizationStop::NoCriterionConfiguration, 123, MessageKind::Error, true},
        StopCase{"EveryConfigurationHasTheCriterion",
                 ";A;B;C\r\n1;A;B;C\r\n2;A;b;C\r\n3;a;B;C\r\n4;a;b;C\r\n5;a;b;c\r\n", 3,
                 Criterion::True, MinimizationStop::ReductionImpossible, 118, MessageKind::Warning,
                 true},
        StopCase{"TheCriterionIsTheOnlyCondition", ";A\r\n1;a\r\n2;A\r\n", 1, Criterion::False,
                 MinimizationStop::ReductionImpossible, 118, MessageKind::Warning, true}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// The texts use "\r" as the line break inside a message box. A run with no stop has index -1.
TEST(StopMessage, TextsAreTheTextTable) {
    EXPECT_EQ(
        MessageTexts[stopMessage(MinimizationStop::ReductionImpossible, Criterion::True).index],
        "Further reduction impossible -\rminimization stopped!");
    EXPECT_EQ(MessageTexts[stopMessage(MinimizationStop::NoCriterionConfiguration, Criterion::True)
                               .index],
              "The criterion is \"FALSE\" in all configurations\".");
    EXPECT_EQ(MessageTexts[stopMessage(MinimizationStop::NoCriterionConfiguration, Criterion::False)
                               .index],
              "The criterion is \"TRUE\" in all configurations\".");
    EXPECT_EQ(
        MessageTexts[stopMessage(MinimizationStop::NoCriterionChosen, Criterion::False).index],
        "Select a criterion -\rclick on a letter in the column headers!");
    EXPECT_EQ(stopMessage(MinimizationStop::None, Criterion::True).index, -1);
}

// The table is read before the run, so the FileError can only come from the missing code folder,
// and its message must name the scratch file.
TEST_F(MinimizationRunTest, AMissingCodeFolderStopsTheRunWithAFileError) {
    dir.write("res/t_TT.csv", kThreeConditions);
    const TruthTable table = ReadWTA(files, dir.at("res/t_TT.csv"));
    try {
        runMinimization(files, dir.at("gone"), table, 3, Criterion::True);
        FAIL() << "ran";
    } catch (const FileError& error) {
        EXPECT_TRUE(containsText(error.what(), "imp$$$.imp")) << error.what();
    }
}

TEST_F(MinimizationRunTest, AFullDiskLeavesTheOldScratchFileWhole) {
    dir.write("res/t_TT.csv", kThreeConditions);
    dir.write("cod/imp$$$.imp", "1\r\nM = a + \r\n");
    const TruthTable table = ReadWTA(files, dir.at("res/t_TT.csv"));
    testing::FailingFileSystem failing;
    // After the failed write, the old scratch file must be unchanged and must still be the only
    // entry in "cod", so the failure leaves no other file behind.
    failing.failWritesTo(dir.at("cod/imp$$$.imp"), 3);
    EXPECT_THROW(runMinimization(failing, dir.at("cod"), table, 3, Criterion::True), FileError);
    EXPECT_EQ(dir.read("cod/imp$$$.imp"), "1\r\nM = a + \r\n");
    EXPECT_EQ(dir.entries("cod"), Lines{"imp$$$.imp"});
}

}  // namespace
}  // namespace tirvo
