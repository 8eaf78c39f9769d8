// The rebuild of the master code file from chosen file lists, on a large project: up to 500
// code files of 2,000 lines each (1,000,000 code lines, 2,000 distinct codes). Lists of 125,
// 250 and 500 data files show how the time grows with the number of code lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/generated_project.h"
#include "coding/master_rebuild_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kFiles = 500;
constexpr int kLinesPerFile = 2000;
constexpr int kCodes = 2000;

const testing::TempDir& project() {
    static const testing::TempDir made;
    static const bool filled = [] {
        made.makeFolder("prg");
        made.write("prg/tirvo8.ini", "1\r\ntext\r\nbig\r\n");
        const FileSystem files;
        bench::writeGeneratedCodeFiles(
            made, kFiles, kLinesPerFile, kCodes, [&](const std::vector<std::string>& catalog) {
                const auto written = static_cast<int>(catalog.size());
                if (written == kFiles / 4 || written == kFiles / 2 || written == kFiles) {
                    files.writeLines(made.at("cod/big" + std::to_string(written) + ".nam"),
                                     catalog);
                }
            });
        return true;
    }();
    (void)filled;
    return made;
}

void BM_RebuildFromFileLists(benchmark::State& state) {
    const int dataFiles = static_cast<int>(state.range(0));
    RunState run;
    run.PrgDir = project().at("prg");
    run.CodDir = project().at("cod");
    run.ProjectName = "big";
    run.FileCatalogName = "big.nam";
    testing::ScriptedDialogs dialogs;
    const FileSystem files;
    Tf_MCrek window(run, dialogs, files);
    window.shown();
    window.flb.userClick(window.flb.indexOf("big" + std::to_string(dataFiles) + ".nam"));
    for (auto _ : state) {
        window.bb_OKClick();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["master_lines"] = static_cast<double>(window.MCBox.Count());
    state.SetItemsProcessed(state.iterations() * dataFiles * kLinesPerFile);
    state.SetComplexityN(static_cast<benchmark::IterationCount>(dataFiles) * kLinesPerFile);
}
BENCHMARK(BM_RebuildFromFileLists)
    ->Arg(kFiles / 4)
    ->Arg(kFiles / 2)
    ->Arg(kFiles)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
