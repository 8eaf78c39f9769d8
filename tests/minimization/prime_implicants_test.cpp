// The merge passes from the criterion configurations to the M line, pass by pass.
#include <gtest/gtest.h>

#include "minimization/prime_implicants.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// The expected result of one merge pass: the merged terms in order, how many merges formed them,
// and the terms that merged with nothing.
struct Pass {
    Lines merged;
    int formed;
    Lines unmerged;
};

// primeLine is the expected M line; when it is empty, the search must report that reduction is
// impossible.
struct PassCase {
    const char* name;
    Lines configurations;  // the table's distinct configurations
    int criterionCol;
    Criterion criterion;
    std::vector<Pass> passes;
    std::string primeLine;  // empty: the run stops
};
// gtest prints a failing case by its name.
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class MergePassesTest : public ::testing::TestWithParam<PassCase> {};

// criterionConfigurations keeps the configurations of the chosen sense, without their criterion
// place. findPrimeImplicants then runs the passes and summarises each one. The test replays
// mergePass on the same inputs to check both the pass results and the summaries.
TEST_P(MergePassesTest, FormsTheMLinePassByPass) {
    const PassCase& c = GetParam();
    const Lines configurations =
        criterionConfigurations(c.configurations, c.criterionCol, c.criterion);
    const PrimeImplicantSearch search = findPrimeImplicants(configurations, c.criterion);
    // The pass counts must agree before indexing search.passes by k.
    ASSERT_EQ(search.passes.size(), c.passes.size());
    Lines terms = configurations;
    for (size_t k = 0; k < c.passes.size(); ++k) {
        const MergePass pass = mergePass(terms, c.criterion);
        EXPECT_EQ(pass.merged, c.passes[k].merged) << "pass " << k + 1;
        EXPECT_EQ(pass.formed, c.passes[k].formed) << "pass " << k + 1;
        EXPECT_EQ(pass.unmerged, c.passes[k].unmerged) << "pass " << k + 1;

        const PassSummary& summary = search.passes[k];
        EXPECT_EQ(summary.termCount, static_cast<int>(terms.size())) << "pass " << k + 1;
        // formed may exceed the merged count, because a term formed twice is kept once. In
        // AMergedTermFormedAgainIsKeptOnce, "A**" is formed two times but listed once.
        EXPECT_EQ(summary.mergedCount, static_cast<int>(pass.merged.size())) << "pass " << k + 1;
        EXPECT_EQ(summary.formed, pass.formed) << "pass " << k + 1;
        EXPECT_EQ(summary.unmerged, pass.unmerged) << "pass " << k + 1;
        // Only the merged terms go on to the next pass; each pass's unmerged terms are prime
        // implicants.
        terms = pass.merged;
    }
    EXPECT_EQ(search.reductionImpossible, c.primeLine.empty());
    EXPECT_EQ(search.ImplicantLine, c.primeLine);
}

const Lines kThreeConditions = {"ABC", "AbC", "aBC", "abc"};
const Lines kFourConditions = {"ABCD", "ABcD", "abcD", "aBcd", "AbCd"};
const Lines kSixConfigurations = {"ABcD", "ABCD", "AbCD", "abcd", "aBcd", "AbcD"};

// Appends the criterion letter as the last place of every configuration.
Lines withCriterion(const Lines& reduced, char letter) {
    Lines configurations;
    for (const auto& configuration : reduced) {
        configurations.push_back(configuration + letter);
    }
    return configurations;
}

// kCube holds all eight configurations of A, B and C with D. kCubeLessOne lacks abc.
const Lines kCube = withCriterion({"abc", "Abc", "aBc", "ABc", "abC", "AbC", "aBC", "ABC"}, 'D');
const Lines kCubeLessOne = withCriterion({"Abc", "aBc", "ABc", "abC", "AbC", "aBC", "ABC"}, 'D');

// ThreeConditionsTrue keeps AB, Ab and aB. AB merges with Ab into A* and with aB into *B, and the
// second pass leaves both unmerged, giving "M = A + B + ". The full cube forms each face twice and
// "***" three times; its single term of stars ends the search with an empty line. One condition
// leaves nothing to merge, so there are no passes and the search stops.
INSTANTIATE_TEST_SUITE_P(
    Tables, MergePassesTest,
    ::testing::Values(
        PassCase{"ThreeConditionsTrue",
                 kThreeConditions,
                 3,
                 Criterion::True,
                 {{{"A*", "*B"}, 2, {}}, {{}, 0, {"A*", "*B"}}},
                 "M = A + B + "},
        PassCase{"ThreeConditionsFalse",
                 kThreeConditions,
                 3,
                 Criterion::False,
                 {{{}, 0, {"ab"}}},
                 "M = ab + "},
        PassCase{"AnUnmergedTermOfTheFirstPassComesFirst",
                 kFourConditions,
                 4,
                 Criterion::True,
                 {{{"AB*"}, 1, {"abc"}}, {{}, 0, {"AB*"}}},
                 "M = abc + AB + "},
        PassCase{"TheLowerLevelComesFirst",
                 kFourConditions,
                 4,
                 Criterion::False,
                 {{{}, 0, {"AbC", "aBc"}}},
                 "M = AbC + aBc + "},
        PassCase{"AMergedTermFormedAgainIsKeptOnce",
                 kSixConfigurations,
                 4,
                 Criterion::True,
                 {{{"A*c", "Ab*", "AB*", "A*C"}, 4, {}}, {{"A**"}, 2, {}}, {{}, 0, {"A**"}}},
                 "M = A + "},
        PassCase{
            "TheFullCubeStopsAtItsOneEmptyTerm",
            kCube,
            4,
            Criterion::True,
            {{{"*bc", "a*c", "ab*", "A*c", "Ab*", "*Bc", "aB*", "*bC", "a*C", "AB*", "A*C", "*BC"},
              12,
              {}},
             {{"**c", "*b*", "a**", "A**", "*B*", "**C"}, 12, {}},
             {{"***"}, 3, {}}},
            ""},
        PassCase{"TheCubeLessOneConfigurationMergesBeyondItsConfigurations",
                 kCubeLessOne,
                 4,
                 Criterion::True,
                 {{{"A*c", "Ab*", "*Bc", "aB*", "*bC", "a*C", "AB*", "A*C", "*BC"}, 9, {}},
                  {{"A**", "*B*", "**C"}, 6, {}},
                  {{}, 0, {"A**", "*B*", "**C"}}},
                 "M = A + B + C + "},
        PassCase{"TheCubeLessOneFalse",
                 withCriterion({"Abc", "aBc", "ABc", "abC", "AbC", "aBC", "ABC"}, 'd'),
                 4,
                 Criterion::False,
                 {{{"AB*", "A*C", "*BC", "A*c", "*Bc", "Ab*", "*bC", "aB*", "a*C"}, 9, {}},
                  {{"A**", "*B*", "**C"}, 6, {}},
                  {{}, 0, {"A**", "*B*", "**C"}}},
                 "M = A + B + C + "},
        // Merging stops at a pass without a sense letter: its terms are the prime implicants.
        PassCase{"TrueOnTwoConfigurationsWithoutCapitalsLeft",
                 {"abC", "AbC"},
                 3,
                 Criterion::True,
                 {{{"*b"}, 1, {}}, {{}, 0, {"*b"}}},
                 "M = b + "},
        PassCase{"TrueOnOneConfigurationOfSmallLetters",
                 {"abC", "ABc"},
                 3,
                 Criterion::True,
                 {{{}, 0, {"ab"}}},
                 "M = ab + "},
        PassCase{"TrueOnASmallLetterAndTwoEliminatedConditions",
                 withCriterion({"abc", "Abc", "aBc", "ABc"}, 'D'),
                 4,
                 Criterion::True,
                 {{{"*bc", "a*c", "A*c", "*Bc"}, 4, {}}, {{"**c"}, 2, {}}, {{}, 0, {"**c"}}},
                 "M = c + "},
        PassCase{"TheFullSquareStops",
                 {"ABC", "AbC", "aBC", "abC", "abc"},
                 3,
                 Criterion::True,
                 {{{"*b", "a*", "A*", "*B"}, 4, {}}, {{"**"}, 2, {}}},
                 ""},
        PassCase{"OneConditionHasNothingToReduce", {"A", "a"}, 1, Criterion::True, {}, ""}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// Each pair is one level apart and differs in one place, but there one term has "*" and the other
// a letter. Nothing merges, and both terms stay unmerged in their order.
TEST(MergePass, ALetterNeverMergesWithAStar) {
    // Neighbouring levels, one place apart, but one has "*" where the other has a letter.
    for (const auto& [terms, criterion] :
         {std::pair<Lines, Criterion>{{"A*c", "ABc"}, Criterion::True},
          std::pair<Lines, Criterion>{{"aB*", "abc"}, Criterion::False},
          std::pair<Lines, Criterion>{{"*b", "Ab"}, Criterion::True}}) {
        const MergePass pass = mergePass(terms, criterion);
        EXPECT_TRUE(pass.merged.empty()) << terms[0];
        EXPECT_EQ(pass.formed, 0);
        EXPECT_EQ(pass.unmerged, terms);
    }
}

// Levels count capitals here, from abc at 0 to ABC at 3. abc merges with aBc, Abc and abC in list
// order, giving "a*c", "*bc" and "ab*". ABC has no partner at level 2, so it is the only unmerged
// term.
TEST(MergePass, ATermMergesWithEveryPartnerInTheirOrder) {
    const MergePass pass = mergePass({"ABC", "abc", "aBc", "Abc", "abC"}, Criterion::True);
    EXPECT_EQ(pass.bounds.MinLevel, 0);
    EXPECT_EQ(pass.bounds.MaxLevel, 3);
    EXPECT_EQ(pass.merged, (Lines{"a*c", "*bc", "ab*"}));
    EXPECT_EQ(pass.unmerged, Lines{"ABC"});
}

// Only neighbouring levels are compared, so two terms with one capital each never merge.
TEST(MergePass, TermsOfOneLevelDoNotMeet) {
    const MergePass pass = mergePass({"Ab", "aB"}, Criterion::True);
    EXPECT_TRUE(pass.merged.empty());
    EXPECT_EQ(pass.unmerged, (Lines{"Ab", "aB"}));
}

// A twelve-place term is refused, and so is a list whose terms differ in length.
TEST(MergePass, RefusesTermsItCannotHold) {
    EXPECT_THROW(mergePass({"ABCDEFGHIJKL"}, Criterion::True), std::invalid_argument);
    EXPECT_THROW(mergePass({"AB", "A"}, Criterion::True), std::invalid_argument);
}

// mimax gives the smallest and largest level. When the largest is 0, or the list is empty,
// MaxLevel is kNoSenseLetter, which marks where merging stops.
TEST(Mimax, GivesTheLevelBoundsOrStops) {
    struct Case {
        std::vector<int> levels;
        int minLevel;
        int maxLevel;
    };
    for (const Case& c : {Case{{2, 1, 3, 1}, 1, 3}, Case{{0, 2}, 0, 2}, Case{{5}, 5, 5}}) {
        const LevelBounds bounds = mimax(c.levels);
        EXPECT_EQ(bounds.MinLevel, c.minLevel);
        EXPECT_EQ(bounds.MaxLevel, c.maxLevel);
    }
    EXPECT_EQ(mimax({0, 0}).MaxLevel, kNoSenseLetter);
    EXPECT_EQ(mimax({}).MaxLevel, kNoSenseLetter);
}

// The column is counted from 1. The criterion letter keeps its case, and the reduced text is the
// configuration without that place.
TEST(Wandel, SplitsOffTheCriterionLetter) {
    struct Case {
        int col;
        char letter;
        std::string reduced;
    };
    for (const Case& c : {Case{1, 'A', "bCd"}, Case{2, 'b', "ACd"}, Case{4, 'd', "AbC"}}) {
        const auto split = Wandel({"AbCd"}, c.col);
        ASSERT_EQ(split.size(), 1u);
        EXPECT_EQ(split[0].criterionLetter, c.letter);
        EXPECT_EQ(split[0].reduced, c.reduced);
    }
}

// Rows keep table order. True keeps rows with a capital at the column and False rows with a small
// letter. With column 3, False turns aBc, Abc and ABc into aB, Ab and AB.
TEST(CriterionConfigurations, KeepTableOrderAndTheirSense) {
    const Lines configurations = {"aBc", "ABC", "Abc", "abC", "ABc"};
    EXPECT_EQ(criterionConfigurations(configurations, 3, Criterion::True), (Lines{"AB", "ab"}));
    EXPECT_EQ(criterionConfigurations(configurations, 3, Criterion::False),
              (Lines{"aB", "Ab", "AB"}));
    EXPECT_EQ(criterionConfigurations(configurations, 1, Criterion::True),
              (Lines{"BC", "bc", "Bc"}));
}

}  // namespace
}  // namespace tirvo
