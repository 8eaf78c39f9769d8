// The chart of implicants against configurations: essential implicants, the secondary pass,
// and the configurations it leaves uncovered.
#include <gtest/gtest.h>

#include "minimization/implicant_chart.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// One chart case: the configurations and implicants handed to chooseImplicants, then the expected
// value of each ImplicantChoice field, compared one by one in WritesTheELine.
struct ChoiceCase {
    const char* name;
    Lines configurations;
    Lines implicants;
    // Expected text of the E line: "E = ", then each implicant followed by " + ", with "< " before
    // any secondary ones. Essential implicants come in reverse of their order in the implicant
    // list: Ab and Ef are given as entries 0 and 2 and written "Ef + Ab + ".
    std::string essentialLine;
    Lines essential;
    // True whenever the essential implicants leave a configuration uncovered; every such case also
    // shows the "< " marker in its E line.
    bool secondaryPass;
    // Implicants handed to the secondary pass. The cases show only those of the highest frequency
    // kept: in the frequency case AB and AC cover two configurations each, while ABc and AbC cover
    // one and drop out.
    Lines chosen;
    // Implicants the secondary pass picks, also in reverse order: chosen {"aB", "cD"} is written
    // "cD + aB". When two chosen implicants cover the one remaining configuration equally, neither
    // is picked and the list stays empty.
    Lines secondary;
    // Configurations that neither pass covers, in the order they were given.
    Lines uncovered;
};
// GoogleTest prints a failing parameter through this overload, so a failure shows the case name
// instead of the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChooseImplicantsTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseImplicantsTest, WritesTheELine) {
    const ChoiceCase& c = GetParam();
    // The results for every case come from this single call, so the six expectations below
    // describe one run.
    const ImplicantChoice choice = chooseImplicants(c.configurations, c.implicants);
    EXPECT_EQ(choice.ImplicantLine, c.essentialLine);
    EXPECT_EQ(choice.essential, c.essential);
    EXPECT_EQ(choice.secondaryPass, c.secondaryPass);
    EXPECT_EQ(choice.chosen, c.chosen);
    EXPECT_EQ(choice.secondary, c.secondary);
    EXPECT_EQ(choice.uncovered, c.uncovered);
}

// The name generator turns each case name into the test name, so names must stay unique and made
// only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Charts, ChooseImplicantsTest,
    ::testing::Values(ChoiceCase{"OneImplicantCoversEveryConfiguration",
                                 {"ABc", "AbC", "Abc"},
                                 {"A"},
                                 "E = A + ",
                                 {"A"},
                                 false,
                                 {},
                                 {},
                                 {}},
                      ChoiceCase{"EveryConfigurationHasItsOwnImplicant",
                                 {"AbC", "aBc", "abC"},
                                 {"AbC", "aBc", "abC"},
                                 "E = abC + aBc + AbC + ",
                                 {"abC", "aBc", "AbC"},
                                 false,
                                 {},
                                 {},
                                 {}},
                      ChoiceCase{"EssentialImplicantsLastFirst",
                                 {"AbCDef", "abcDEf", "aBCdEf"},
                                 {"Ab", "cD", "Ef"},
                                 "E = Ef + Ab + ",
                                 {"Ef", "Ab"},
                                 false,
                                 {},
                                 {},
                                 {}},
                      ChoiceCase{"ASharedConfigurationIsCoveredThroughTheEssentialOnes",
                                 {"AB", "Ab", "aB"},
                                 {"A", "B"},
                                 "E = B + A + ",
                                 {"B", "A"},
                                 false,
                                 {},
                                 {},
                                 {}},
                      // Every configuration covered twice, every implicant covering two.
                      ChoiceCase{"TheCyclicChartOfThreeConditions",
                                 {"Abc", "aBc", "abC", "ABc", "AbC", "aBC"},
                                 {"Ac", "Ab", "Bc", "aB", "bC", "aC"},
                                 "E = < ",
                                 {},
                                 true,
                                 {"Ac", "Ab", "Bc", "aB", "bC", "aC"},
                                 {},
                                 {"Abc", "aBc", "abC", "ABc", "AbC", "aBC"}},
                      // x, y, z with P1 (x, y), P2 (x), P3 (y, z), P4 (z).
                      ChoiceCase{"TheSecondaryChoiceGoesByFrequency",
                                 {"ABc", "ABC", "AbC"},
                                 {"AB", "ABc", "AC", "AbC"},
                                 "E = < AC + AB + ",
                                 {},
                                 true,
                                 {"AB", "AC"},
                                 {"AC", "AB"},
                                 {}},
                      ChoiceCase{"OneConfigurationLeftOfTwoEqualImplicants",
                                 {"AB"},
                                 {"A", "B"},
                                 "E = < ",
                                 {},
                                 true,
                                 {"A", "B"},
                                 {},
                                 {"AB"}},
                      ChoiceCase{"EssentialThenSecondary",
                                 {"AbCd", "aBCd", "aBcD", "abcD"},
                                 {"Ab", "aB", "cD", "BC", "ab"},
                                 "E = Ab + < cD + aB + ",
                                 {"Ab"},
                                 true,
                                 {"aB", "cD"},
                                 {"cD", "aB"},
                                 {}},
                      ChoiceCase{"OnlySecondary",
                                 {"aBcD", "abcD"},
                                 {"aB", "cD", "ab"},
                                 "E = < cD + ",
                                 {},
                                 true,
                                 {"cD"},
                                 {"cD"},
                                 {}},
                      ChoiceCase{"EssentialThenNothingAfterTheMarker",
                                 {"AbCd", "aBCd"},
                                 {"Ab", "aB", "BC"},
                                 "E = Ab + < ",
                                 {"Ab"},
                                 true,
                                 {"aB", "BC"},
                                 {},
                                 {"aBCd"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// Pruefessi fills both directions of the chart. "Ac" covers AbcD and ABcd (capital A, small c),
// but not AbCd, whose C is capital. So configurationsOf is {{0, 1}}, and the third configuration
// has no implicant at all.
TEST(Pruefessi, AnImplicantCoversTheConfigurationsHoldingAllItsLetters) {
    ChartState state;
    state.wlist = {"AbcD", "ABcd", "AbCd"};
    state.dlist = {"Ac"};
    Pruefessi(state);
    EXPECT_EQ(state.chart.configurationsOf, (std::vector<std::vector<int>>{{0, 1}}));
    EXPECT_EQ(state.chart.implicantsOf, (std::vector<std::vector<int>>{{0}, {0}, {}}));
}

// The configuration "AB" at indices 0 and 4 is kept as two separate entries. The empty implicant
// has no letters to fail on, so it covers every configuration, including "A" with one letter.
TEST(Pruefessi, ConfigurationsOfOtherConditionsAreComparedOneByOne) {
    ChartState state;
    state.wlist = {"AB", "A", "Ab", "aB", "AB"};
    state.dlist = {"A", "B", ""};
    Pruefessi(state);
    EXPECT_EQ(state.chart.configurationsOf,
              (std::vector<std::vector<int>>{{0, 1, 2, 4}, {0, 3, 4}, {0, 1, 2, 3, 4}}));
}

// The expected lists come from calling covers on every pair, so the chart must match this
// brute-force result exactly.
TEST(Pruefessi, ACubeFoundThroughItsConfigurationsMatchesOneFoundByScanning) {
    // Eleven conditions: small implicants visit their cubes, "A" scans.
    ChartState state;
    // Stepping by 3 gives 683 configurations (0, 3, ..., 2046). This keeps the list sparse, yet
    // includes 0 for "abcdefghijk" and values of 1024 and above for "K".
    for (int capitals = 0; capitals < 2048; capitals += 3) {
        std::string configuration;
        for (int k = 0; k < 11; ++k) {
            // Bit k of the counter makes letter k a capital; for example, 3 gives "ABcdefghijk".
            configuration += static_cast<char>(((capitals >> k) & 1) ? 'A' + k : 'a' + k);
        }
        state.wlist.push_back(configuration);
    }
    state.dlist = {"AbCdEfGhIj", "A", "abcdefghijk", "K"};
    Pruefessi(state);
    for (size_t j = 0; j < state.dlist.size(); ++j) {
        std::vector<int> expected;
        for (size_t i = 0; i < state.wlist.size(); ++i) {
            if (covers(state.dlist[j], state.wlist[i])) {
                expected.push_back(static_cast<int>(i));
            }
        }
        EXPECT_EQ(state.chart.configurationsOf[j], expected) << state.dlist[j];
        // This guards against a vacuous match: each implicant must cover at least one
        // configuration, otherwise two empty lists would agree.
        EXPECT_FALSE(expected.empty());
    }
}

// Only "A" covers AbCDEF, while both cover the nine AB configurations. So A has 10 and B has 9,
// and only A is left after Freqsec.
TEST(Freqsec, ComparesFrequenciesAsNumbers) {
    // "A" covers ten configurations, "B" nine of them: 10 wins, though "9" > "10" as text.
    ChartState state;
    state.wlist = {"AbCDEF"};
    // The four bits of i pick the case of C to F, so the nine configurations are all distinct.
    for (int i = 0; i < 9; ++i) {
        std::string configuration = "AB";
        for (int k = 0; k < 4; ++k) {
            configuration += static_cast<char>(((i >> k) & 1) ? 'C' + k : 'c' + k);
        }
        state.wlist.push_back(configuration);
    }
    state.dlist = {"B", "A"};
    Pruefessi(state);
    Freqsec(state);
    EXPECT_EQ(state.dlist, Lines{"A"});
    EXPECT_EQ(state.ImplicantFreq, std::vector<int>{10});
}

// Ab is the only implicant covering AbCd, so the first three calls leave three configurations
// uncovered. Secimp then drops that configuration and that implicant, keeps the rest in order, and
// resets both mark vectors to zeros sized to what remains.
TEST(Secimp, KeepsWhatIsLeftInOrder) {
    ChartState state;
    state.wlist = {"AbCd", "aBCd", "aBcD", "abcD"};
    state.dlist = {"Ab", "aB", "cD", "BC", "ab"};
    Pruefessi(state);
    Pruefessic(state);
    Prosec(state);
    EXPECT_EQ(state.UncoveredCount, 3);
    Secimp(state);
    EXPECT_EQ(state.wlist, (Lines{"aBCd", "aBcD", "abcD"}));
    EXPECT_EQ(state.dlist, (Lines{"aB", "cD", "BC", "ab"}));
    EXPECT_EQ(state.CoveredMark, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(state.EssentialMark, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace tirvo
