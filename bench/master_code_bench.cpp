// The rebuild of the master code file after a save, on a large project: 500 code files of
// 2,000 lines each (1,000,000 code lines, 2,000 distinct codes).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/generated_project.h"
#include "coding/coding_window.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kFiles = 500;
constexpr int kLinesPerFile = 2000;
constexpr int kCodes = 2000;

// The project is made once per process: the static lambda writes the 500 generated code files and
// their file list cod/big.nam on the first call only, so every later run reads the same files.
const testing::TempDir& project() {
    static const testing::TempDir made;
    static const bool filled = [] {
        const auto catalog = bench::writeGeneratedCodeFiles(made, kFiles, kLinesPerFile, kCodes);
        FileSystem().writeLines(made.at("cod/big.nam"), catalog);
        return true;
    }();
    (void)filled;
    return made;
}

void BM_RebuildMasterCodeFile(benchmark::State& state) {
    RunState run;
    run.CodDir = project().at("cod");
    run.ProjectName = "big";
    testing::ScriptedDialogs dialogs;
    const FileSystem files;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    // The window is built once, outside the timed loop, so each iteration times only aktual_MC
    // rebuilding the master code file over the same project.
    Tfaudioan window(run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>());
    for (auto _ : state) {
        window.aktual_MC();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is taken as kilobytes, so dividing by 1024 gives MiB; it is the process's peak,
    // which includes building the project.
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["master_lines"] = static_cast<double>(window.MasterLines.size());
    // Items are code lines: 500 × 2,000 = 1,000,000 per iteration.
    state.SetItemsProcessed(state.iterations() * kFiles * kLinesPerFile);
}
BENCHMARK(BM_RebuildMasterCodeFile)->Unit(benchmark::kMillisecond);

}  // namespace
