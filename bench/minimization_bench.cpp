// The minimization on truth tables of 8, 10 and 12 conditions, for TRUE and FALSE:
// - every configuration of the conditions (2^m cases): the criterion set is the whole cube of
//   the other conditions, so the passes go through all 3^(m-1) cubes and end at the one
//   empty term;
// - 2^m cases whose criterion letter is a random function of the other conditions: about
//   half of the cube has the criterion, with thousands of prime implicants, the chart and a
//   secondary pass;
// - the reading of such a table, and the whole run with its scratch file.
#include <benchmark/benchmark.h>

#include <random>

#include "minimization/minimization_run.h"
#include "minimization/truth_table.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

std::string configurationOf(unsigned capitals, int conditions) {
    std::string configuration;
    for (int k = 0; k < conditions; ++k) {
        configuration += static_cast<char>(((capitals >> k) & 1u) ? 'A' + k : 'a' + k);
    }
    return configuration;
}

// The file's lines: every configuration once, or with the last condition (the criterion)
// set by a fixed random function of the others.
std::vector<std::string> tableLines(int conditions, bool randomCriterion) {
    std::mt19937 random(41);
    std::vector<bool> criterion(size_t{1} << (conditions - 1));
    for (size_t i = 0; i < criterion.size(); ++i) {
        criterion[i] = random() % 2 == 0;
    }
    std::vector<std::string> lines{""};
    for (int k = 0; k < conditions; ++k) {
        lines[0] += std::string(";") + ConditionLetters[static_cast<size_t>(k)];
    }
    const unsigned cases = 1u << conditions;
    const unsigned last = 1u << (conditions - 1);
    for (unsigned i = 0; i < cases; ++i) {
        unsigned capitals = i;
        if (randomCriterion) {
            capitals = (i & (last - 1)) | (criterion[i & (last - 1)] ? last : 0u);
        }
        std::string line = std::to_string(i + 1);
        for (const char c : configurationOf(capitals, conditions)) {
            line += std::string(";") + c;
        }
        lines.push_back(line);
    }
    return lines;
}

Criterion criterionOf(const benchmark::State& state) {
    return state.range(1) == 0 ? Criterion::True : Criterion::False;
}

void minimize(benchmark::State& state, bool randomCriterion) {
    const auto conditions = static_cast<int>(state.range(0));
    const Criterion criterion = criterionOf(state);
    const TruthTable table = parseTruthTable(tableLines(conditions, randomCriterion), "b_TT.csv");
    size_t primes = 0;
    size_t passes = 0;
    for (auto _ : state) {
        const auto configurations =
            criterionConfigurations(table.configurations, conditions, criterion);
        const auto search = findPrimeImplicants(configurations, criterion);
        if (!search.reductionImpossible) {
            const auto choice = chooseImplicants(configurations, search.implicants);
            benchmark::DoNotOptimize(choice.ImplicantLine.data());
        }
        primes = search.implicants.size();
        passes = search.passes.size();
    }
    state.counters["cases"] = static_cast<double>(table.rows.size());
    state.counters["primes"] = static_cast<double>(primes);
    state.counters["passes"] = static_cast<double>(passes);
}

void BM_EveryConfiguration(benchmark::State& state) {
    minimize(state, false);
}
BENCHMARK(BM_EveryConfiguration)
    ->ArgsProduct({{8, 10, 12}, {0, 1}})
    ->ArgNames({"conditions", "false"})
    ->Unit(benchmark::kMillisecond);

void BM_RandomCriterion(benchmark::State& state) {
    minimize(state, true);
}
BENCHMARK(BM_RandomCriterion)
    ->ArgsProduct({{8, 10, 12}, {0, 1}})
    ->ArgNames({"conditions", "false"})
    ->Unit(benchmark::kMillisecond);

void BM_ReadTruthTable(benchmark::State& state) {
    const auto lines = tableLines(12, true);
    for (auto _ : state) {
        const TruthTable table = parseTruthTable(lines, "b_TT.csv");
        benchmark::DoNotOptimize(table.configurations.data());
    }
}
BENCHMARK(BM_ReadTruthTable)->Unit(benchmark::kMillisecond);

// From the file in the results folder to the E line, the scratch file written and read back.
void BM_WholeRun(benchmark::State& state) {
    const Criterion criterion = criterionOf(state);
    const testing::TempDir dir;
    dir.makeFolder("cod");
    const FileSystem files;
    files.writeLines(dir.at("b_TT.csv"), tableLines(12, true));
    for (auto _ : state) {
        const TruthTable table = ReadWTA(files, dir.at("b_TT.csv"));
        const auto result = runMinimization(files, dir.at("cod"), table, 12, criterion);
        benchmark::DoNotOptimize(result.choice.ImplicantLine.data());
    }
}
BENCHMARK(BM_WholeRun)
    ->ArgsProduct({{12}, {0, 1}})
    ->ArgNames({"conditions", "false"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
