// The engine on random truth tables: its prime implicants are exactly the maximal cubes of
// the criterion set, FALSE is TRUE on the mirrored table, the uncovered configurations are
// those no written implicant covers, and M and E lines are those of the plain reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "minimization/implicant_chart.h"
#include "minimization/prime_implicants.h"
#include "minimization/truth_table.h"
#include "tests/minimization/reference_minimization.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Bit k of capitals makes the k-th letter a capital; for example, capitals 5 with three conditions
// gives "AbC".
std::string configurationOf(unsigned capitals, int conditions) {
    std::string configuration;
    for (int k = 0; k < conditions; ++k) {
        configuration += static_cast<char>(((capitals >> k) & 1u) ? 'A' + k : 'a' + k);
    }
    return configuration;
}

// Only the letters A to L change case; stars, spaces, "=" and "+" stay as they are.
std::string swapCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'L') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c >= 'a' && c <= 'l') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

Lines swapCase(Lines texts) {
    for (auto& text : texts) {
        text = swapCase(text);
    }
    return texts;
}

// An M or E line with the letters of its implicants swapped.
std::string swapLine(const std::string& line) {
    // The first four characters, "M = " or "E = ", are kept so the line's own letter is not
    // swapped.
    return line.substr(0, 4) + swapCase(line.substr(4));
}

// rows are configuration strings in file order, and criterionCol is counted from 1.
struct RandomTable {
    int conditions = 0;
    Lines rows;
    int criterionCol = 1;
};

// Tables of 1 to maxConditions conditions, sparse to dense, repeated rows now and then, as
// the truth table file a window reads.
class TableMaker {
public:
    // A fixed seed means every run draws the same tables.
    explicit TableMaker(unsigned seed) : random_(seed) {}

    // Each of the 2^n configurations is kept with one probability drawn per table, so tables range
    // from sparse to dense, and they may end up empty. The rows are shuffled, and one table in
    // four repeats a random row.
    RandomTable make(int maxConditions) {
        RandomTable table;
        table.conditions = pick(1, maxConditions);
        const unsigned all = 1u << table.conditions;
        const double density = std::uniform_real_distribution<double>(0.05, 0.95)(random_);
        for (unsigned capitals = 0; capitals < all; ++capitals) {
            if (std::bernoulli_distribution(density)(random_)) {
                table.rows.push_back(configurationOf(capitals, table.conditions));
            }
        }
        std::shuffle(table.rows.begin(), table.rows.end(), random_);
        if (!table.rows.empty() && pick(0, 3) == 0) {
            table.rows.push_back(
                table.rows[static_cast<size_t>(pick(0, static_cast<int>(table.rows.size()) - 1))]);
        }
        table.criterionCol = pick(1, table.conditions);
        return table;
    }

private:
    // Both bounds are inclusive.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::mt19937 random_;
};

// Builds the lines of a table file: a header of ";"-separated condition letters, then rows
// numbered from 1. These are parsed as the window would parse them.
TruthTable read(const RandomTable& random) {
    Lines lines{""};
    for (int k = 0; k < random.conditions; ++k) {
        lines[0] += std::string(";") + ConditionLetters[static_cast<size_t>(k)];
    }
    for (size_t i = 0; i < random.rows.size(); ++i) {
        std::string line = std::to_string(i + 1);
        for (const char c : random.rows[i]) {
            line += std::string(";") + c;
        }
        lines.push_back(line);
    }
    if (random.rows.empty()) {
        lines[0] = "0" + lines[0];
    }
    return parseTruthTable(lines, "random_TT.csv");
}

// Every cube of the reduced conditions whose configurations all have the criterion, and
// that no cube of one more eliminated condition contains.
std::set<std::string> maximalCubes(const Lines& criterionConfigurations) {
    // Needs at least one configuration; every caller skips empty sets.
    const size_t places = criterionConfigurations[0].size();
    std::string letters;
    for (const char c : criterionConfigurations[0]) {
        letters += static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    }
    // Marks each configuration by its capital bits.
    std::vector<bool> inside(size_t{1} << places, false);
    for (const auto& configuration : criterionConfigurations) {
        unsigned capitals = 0;
        for (size_t p = 0; p < places; ++p) {
            capitals |= configuration[p] < 'a' ? 1u << p : 0u;
        }
        inside[capitals] = true;
    }
    // digits: 0 small, 1 capital, 2 eliminated
    const auto within = [&](const std::vector<int>& digits) {
        unsigned capitals = 0;
        unsigned free = 0;
        for (size_t p = 0; p < places; ++p) {
            capitals |= digits[p] == 1 ? 1u << p : 0u;
            free |= digits[p] == 2 ? 1u << p : 0u;
        }
        unsigned subset = 0;
        do {
            if (!inside[capitals | subset]) {
                return false;
            }
            // (subset - free) & free steps through every subset of the free places and returns to
            // 0 after the last. With free = 0b101 it goes 0, 1, 4, 5, 0. The do-while checks
            // capitals alone first and handles a cube with no free place in one step.
            subset = (subset - free) & free;
        } while (subset != 0);
        return true;
    };
    std::set<std::string> cubes;
    std::vector<int> digits(places, 0);
    // There are 3^places cubes, each coded in base three by its digits.
    size_t cubeCount = 1;
    for (size_t p = 0; p < places; ++p) {
        cubeCount *= 3;
    }
    for (size_t code = 0; code < cubeCount; ++code) {
        size_t rest = code;
        for (size_t p = 0; p < places; ++p) {
            digits[p] = static_cast<int>(rest % 3);
            rest /= 3;
        }
        if (!within(digits)) {
            continue;
        }
        // A cube is maximal when freeing any one of its fixed places takes it outside the set.
        bool maximal = true;
        for (size_t p = 0; p < places && maximal; ++p) {
            if (digits[p] != 2) {
                std::vector<int> wider = digits;
                wider[p] = 2;
                maximal = !within(wider);
            }
        }
        if (maximal) {
            // Eliminated places are dropped, so the cube with every place free is written as "".
            std::string implicant;
            for (size_t p = 0; p < places; ++p) {
                if (digits[p] != 2) {
                    implicant +=
                        digits[p] == 1 ? letters[p] : static_cast<char>(letters[p] - 'A' + 'a');
                }
            }
            cubes.insert(implicant);
        }
    }
    return cubes;
}

constexpr int kTables = 400;

// The prime implicants, taken as a set, must equal the maximal cubes and hold no duplicates. When
// "" is the only maximal cube, every configuration is in the set and the search must stop.
// compared must exceed kTables, so the comparison really ran for many tables.
TEST(Property, ThePrimeImplicantsAreTheMaximalCubesOfTheCriterionSet) {
    TableMaker maker(7);
    int compared = 0;
    for (int t = 0; t < kTables; ++t) {
        const RandomTable random = maker.make(8);
        const TruthTable table = read(random);
        for (const Criterion criterion : {Criterion::True, Criterion::False}) {
            const Lines configurations =
                criterionConfigurations(table.configurations, random.criterionCol, criterion);
            if (configurations.empty()) {
                continue;
            }
            const PrimeImplicantSearch search = findPrimeImplicants(configurations, criterion);
            const std::set<std::string> expected = maximalCubes(configurations);
            if (expected == std::set<std::string>{""}) {
                EXPECT_TRUE(search.reductionImpossible) << "table " << t;
                continue;
            }
            ASSERT_FALSE(search.reductionImpossible) << "table " << t;
            const std::set<std::string> found(search.implicants.begin(), search.implicants.end());
            EXPECT_EQ(found.size(), search.implicants.size()) << "an implicant twice, table " << t;
            EXPECT_EQ(found, expected) << "table " << t;
            ++compared;
        }
    }
    EXPECT_GT(compared, kTables);
}

// Swapping the case of every row keeps the criterion column. False on the table must then equal
// True on the mirror, with letters swapped, in configurations, stops, M and E lines, and uncovered
// configurations.
TEST(Property, FalseIsTrueOnTheMirroredTable) {
    TableMaker maker(11);
    for (int t = 0; t < kTables; ++t) {
        RandomTable random = maker.make(8);
        const TruthTable table = read(random);
        random.rows = swapCase(random.rows);
        const TruthTable mirrored = read(random);
        const Lines falseConfigurations =
            criterionConfigurations(table.configurations, random.criterionCol, Criterion::False);
        const Lines trueConfigurations =
            criterionConfigurations(mirrored.configurations, random.criterionCol, Criterion::True);
        ASSERT_EQ(falseConfigurations, swapCase(trueConfigurations));
        if (falseConfigurations.empty()) {
            continue;
        }
        const auto falseSearch = findPrimeImplicants(falseConfigurations, Criterion::False);
        const auto trueSearch = findPrimeImplicants(trueConfigurations, Criterion::True);
        ASSERT_EQ(falseSearch.reductionImpossible, trueSearch.reductionImpossible);
        if (falseSearch.reductionImpossible) {
            continue;
        }
        EXPECT_EQ(falseSearch.ImplicantLine, swapLine(trueSearch.ImplicantLine)) << "table " << t;
        const auto falseChoice = chooseImplicants(falseConfigurations, falseSearch.implicants);
        const auto trueChoice = chooseImplicants(trueConfigurations, trueSearch.implicants);
        EXPECT_EQ(falseChoice.ImplicantLine, swapLine(trueChoice.ImplicantLine)) << "table " << t;
        EXPECT_EQ(falseChoice.uncovered, swapCase(trueChoice.uncovered)) << "table " << t;
    }
}

// The uncovered configurations must be exactly those that no essential or secondary implicant
// covers, in order. More than ten tables must reach the secondary pass, so that path is really
// exercised.
TEST(Property, TheUncoveredConfigurationsAreThoseNoWrittenImplicantCovers) {
    TableMaker maker(13);
    int secondary = 0;
    for (int t = 0; t < kTables; ++t) {
        const RandomTable random = maker.make(8);
        const TruthTable table = read(random);
        const Lines configurations =
            criterionConfigurations(table.configurations, random.criterionCol, Criterion::True);
        if (configurations.empty()) {
            continue;
        }
        const auto search = findPrimeImplicants(configurations, Criterion::True);
        if (search.reductionImpossible) {
            continue;
        }
        const auto choice = chooseImplicants(configurations, search.implicants);
        Lines written = choice.essential;
        written.insert(written.end(), choice.secondary.begin(), choice.secondary.end());
        Lines uncovered;
        for (const auto& configuration : configurations) {
            if (std::none_of(written.begin(), written.end(), [&](const std::string& implicant) {
                    return covers(implicant, configuration);
                })) {
                uncovered.push_back(configuration);
            }
        }
        EXPECT_EQ(choice.uncovered, uncovered) << "table " << t;
        secondary += choice.secondaryPass ? 1 : 0;
    }
    EXPECT_GT(secondary, 10);
}

// The reference run takes the full table and the criterion column; its flag is true for the True
// criterion. Both must agree on stopping. Otherwise the M line must match its prime line, and the
// chosen implicants' line must match its essential line.
TEST(Differential, MAndELinesAreThoseOfThePlainReading) {
    TableMaker maker(17);
    for (int t = 0; t < kTables; ++t) {
        const RandomTable random = maker.make(7);
        const TruthTable table = read(random);
        for (const Criterion criterion : {Criterion::True, Criterion::False}) {
            const Lines configurations =
                criterionConfigurations(table.configurations, random.criterionCol, criterion);
            if (configurations.empty()) {
                continue;
            }
            testing::ReferenceMinimization reference(criterion == Criterion::True);
            const testing::ReferenceRun expected =
                reference.run(table.configurations, random.criterionCol);
            const auto search = findPrimeImplicants(configurations, criterion);
            ASSERT_EQ(search.reductionImpossible, expected.stopped) << "table " << t;
            if (expected.stopped) {
                continue;
            }
            EXPECT_EQ(search.ImplicantLine, expected.primeLine) << "table " << t;
            EXPECT_EQ(chooseImplicants(configurations, search.implicants).ImplicantLine,
                      expected.essentialLine)
                << "table " << t << " " << search.ImplicantLine;
        }
    }
}

}  // namespace
}  // namespace tirvo
