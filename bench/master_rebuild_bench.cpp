// The rebuild of the master code file from a chosen file list, on large projects: 500 code
// files of 2,000 lines each (1,000,000 code lines, 2,000 distinct codes), then 4 and 16 times
// the lines per file, then 4 and 16 times the files. Each size is set against `cat` of the
// same code files in the same run (ratio_to_cat), against reading them whole in this process
// (ratio_to_read, no process started), and against the first size for how its time grows.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "bench/scaled_project.h"
#include "codesystem/master_rebuild_window.h"
#include "tests/support/scripted_dialogs.h"

namespace {

using namespace tirvo;

void BM_RebuildFromFileList(benchmark::State& state) {
    const int codeFiles = static_cast<int>(state.range(0));
    const int linesPerFile = static_cast<int>(state.range(1));
    const bench::ScaledProject& project = bench::scaledProject(codeFiles, linesPerFile);
    RunState run;
    run.PrgDir = project.dir.at("prg");
    run.CodDir = project.dir.at("cod");
    run.ProjectName = "big";
    run.FileCatalogName = "big.nam";
    testing::ScriptedDialogs dialogs;
    const FileSystem files;
    Tf_MCrek window(run, dialogs, files);
    window.shown();
    window.flb.userClick(window.flb.indexOf("big.nam"));
    const double cat = bench::catSeconds(project.codeFiles);
    const double read = bench::readSeconds(project.codeFiles);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        window.bb_OKClick();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    const double lines = static_cast<double>(codeFiles) * linesPerFile;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["cat_s"] = cat;
    state.counters["ratio_to_cat"] = seconds / cat;
    state.counters["ratio_to_read"] = seconds / read;
    state.counters["exponent"] = bench::scalingExponent("rebuild", lines, seconds);
    state.counters["ns_per_line"] = seconds * 1e9 / lines;
    // Pages the run had to be given afresh: memory handed back and asked for again.
    state.counters["page_faults_per_file"] =
        static_cast<double>(usage.ru_minflt - before.ru_minflt) /
        static_cast<double>(state.iterations()) / codeFiles;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["master_lines"] = static_cast<double>(window.MCBox.Count());
    state.SetItemsProcessed(state.iterations() * codeFiles * linesPerFile);
}
BENCHMARK(BM_RebuildFromFileList)
    ->ArgNames({"files", "lines"})
    ->Args({500, 2000})
    ->Args({500, 8000})
    ->Args({500, 32000})
    ->Args({2000, 2000})
    ->Args({8000, 2000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
