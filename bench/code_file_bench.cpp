// Reading, sorting and writing one large code file: the work a save in the coding window
// does on every coding.
#include <benchmark/benchmark.h>

#include <random>

#include "core/collation.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "tests/support/temp_dir.h"

namespace {

using tirvo::FileSystem;

// Builds count coding lines from the fixed seed 7, so every run reads, sorts and writes the same
// data. Each line has a right-aligned start and an end 37 later, each five characters wide, since
// starts reach at most 99000. Then comes "Code" and a number from 0 to 499. Every third line also
// ends in a word written with escaped non-ASCII bytes, so the file holds multi-byte text as well.
std::vector<std::string> generatedCodeLines(int count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> position(0, 99000);
    std::uniform_int_distribution<int> code(0, 499);
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int start = position(random);
        lines.push_back(tirvo::rightAligned(std::to_string(start), 5) +
                        tirvo::rightAligned(std::to_string(start + 37), 5) + "Code " +
                        std::to_string(code(random)) + (i % 3 == 0 ? " \xC3\xA4rger" : ""));
    }
    return lines;
}

constexpr int kLines = 100000;

void BM_ReadCodeFile(benchmark::State& state) {
    tirvo::testing::TempDir dir;
    const FileSystem files;
    files.writeLines(dir.at("a.tco"), generatedCodeLines(kLines));
    for (auto _ : state) {
        // The file is written as a.tco but read as A.TCO, so the timed read includes FileSystem's
        // lookup of a name that differs only in case.
        benchmark::DoNotOptimize(files.readLines(dir.at("A.TCO")));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReadCodeFile)->Unit(benchmark::kMillisecond);

void BM_SortCodeFile(benchmark::State& state) {
    const auto lines = generatedCodeLines(kLines);
    for (auto _ : state) {
        // Each round sorts a fresh copy, because sorting the same vector again would time input
        // that is already in order. The cost of the copy falls inside the measured round.
        auto copy = lines;
        tirvo::sortLines(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SortCodeFile)->Unit(benchmark::kMillisecond);

void BM_WriteCodeFile(benchmark::State& state) {
    tirvo::testing::TempDir dir;
    const FileSystem files;
    const auto lines = generatedCodeLines(kLines);
    for (auto _ : state) {
        // Every round writes over the file left by the one before, so the timing includes
        // replacing an existing file.
        files.writeLines(dir.at("a.tco"), lines);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_WriteCodeFile)->Unit(benchmark::kMillisecond);

void BM_ReadSortWriteCodeFile(benchmark::State& state) {
    tirvo::testing::TempDir dir;
    const FileSystem files;
    files.writeLines(dir.at("a.tco"), generatedCodeLines(kLines));
    for (auto _ : state) {
        // Only the first round reads unsorted lines. It writes them back sorted, so every later
        // round sorts lines that are already in order.
        auto lines = files.readLines(dir.at("a.tco"));
        tirvo::sortLines(lines);
        files.writeLines(dir.at("a.tco"), lines);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ReadSortWriteCodeFile)->Unit(benchmark::kMillisecond);

}  // namespace
