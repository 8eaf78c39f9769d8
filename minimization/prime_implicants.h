#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// The sense of the criterion: TRUE minimizes the configurations whose criterion letter is a
// capital, FALSE those whose letter is small.
enum class Criterion { True, False };

// The letters that stand for the criterion's sense; a term's level is the number of its
// letters among them.
std::string_view SenseLetters(Criterion criterion);

// Every distinct configuration split into its criterion letter and the reduced
// configuration, the configuration without that letter.
struct SplitConfiguration {
    char criterionLetter = 0;
    std::string reduced;
};
std::vector<SplitConfiguration> Wandel(const std::vector<std::string>& configurations,
                                       int CriterionCol);

// The reduced configurations whose criterion letter has the criterion's sense, in order.
std::vector<std::string> criterionConfigurations(const std::vector<std::string>& configurations,
                                                 int CriterionCol, Criterion criterion);

// The smallest and largest level of a pass. MaxLevel is kNoSenseLetter when no term holds a
// sense letter (MinLevel is then not set).
constexpr int kNoSenseLetter = -999;
struct LevelBounds {
    int MinLevel = 0;
    int MaxLevel = kNoSenseLetter;
};
LevelBounds mimax(const std::vector<int>& LetterCount);

// One merge pass: terms of neighbouring levels that differ in one letter, and in no "*",
// merge into the lower one with "*" there.
struct MergePass {
    LevelBounds bounds;
    // Merged terms in the order formed; a term formed again is kept at its first forming.
    std::vector<std::string> merged;
    // Merges made, a term formed again counted again.
    int formed = 0;
    // The terms that merged with none, with their "*", level by level upward and in order
    // within a level: prime implicants.
    std::vector<std::string> unmerged;
};

// The terms are of at most 11 characters (12 conditions less the criterion), each letter
// standing at its condition's place, as the reduced configurations and the terms merged
// from them do.
MergePass mergePass(const std::vector<std::string>& terms, Criterion criterion);

// A pass of a whole search, told without its merged terms, which are the next pass's terms.
struct PassSummary {
    int termCount = 0;
    LevelBounds bounds;
    int mergedCount = 0;
    int formed = 0;
    std::vector<std::string> unmerged;
};

// The passes from the criterion configurations to the M line.
struct PrimeImplicantSearch {
    // The criterion configurations form one single empty term: every configuration has
    // the criterion, so there is nothing to reduce.
    bool reductionImpossible = false;
    std::vector<PassSummary> passes;
    // The M line's implicants ("*" removed, repeats left out) and the M line itself:
    // "M = " and every implicant followed by " + ".
    std::vector<std::string> implicants;
    std::string ImplicantLine;
};

// A pass in which no term has a sense letter can merge nothing; it is taken as the last
// pass, and its terms as prime implicants.
PrimeImplicantSearch findPrimeImplicants(const std::vector<std::string>& criterionConfigurations,
                                         Criterion criterion);

}  // namespace tirvo
