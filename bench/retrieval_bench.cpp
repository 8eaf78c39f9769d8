// Every retrieval through the window's OK path, reading the code files from the disk and
// writing the report, on generated projects (bench/scaled_project.h) of 300, 1,200 and 4,800
// code files of 3,000 codings and of 300 files of 12,000 and 48,000 codings. Each run is set
// against a floor measured beside it: reading the same code files whole, as cat does, and
// writing a file of the report's size.
//
// Counters: floor_s the floor's seconds, ratio the run's time over the floor's, cpu_ratio the
// same for processor time (user and system), which other work on a shared machine disturbs
// less, exponent k of seconds ~ lines^k against the 300 x 3,000 project of the same mode (the
// files series and the codings series each; cpu_exponent and user_exponent the same for the
// processor and the user time), bytes_exponent the same exponent of the wall time against the
// bytes read and written (the code files and the report: what the floor does, which grows
// faster than the lines where denser codings meet more others), user_s the user time of a run,
// peak_MB the process's high-water mark of resident memory during the run, report_MB the report's
// size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "bench/floor_measure.h"
#include "bench/scaled_project.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kBaseFiles = 300;
constexpr int kBaseCodings = 3000;

struct Made {
    testing::TempDir dir;
    std::unique_ptr<bench::RetrievalProject> project;
};

bench::RetrievalProject& project(int codings) {
    static std::map<int, std::unique_ptr<Made>> projects;
    auto& made = projects[codings];
    if (!made) {
        made = std::make_unique<Made>();
        made->project = std::make_unique<bench::RetrievalProject>(made->dir.path(), codings);
    }
    return *made->project;
}

void runRetrieval(benchmark::State& state, int mode, bool speakers, int files, int codings) {
    bench::RetrievalProject& made = project(codings);
    if (!bench::roomFor(made.folder(), 6.0)) {
        state.SkipWithError("less than 6 GB free for the project and its report");
        return;
    }
    const std::string catalog = made.catalog(files);
    long long reportBytes = 0;
    double runs = 0;
    double floors = 0;
    double runsProcessor = 0;
    double runsUser = 0;
    double floorsProcessor = 0;
    long peak = 0;
    for (auto _ : state) {
        bench::resetHighWaterMark();
        const bench::RetrievalRun run = bench::runRetrieval(made, catalog, mode, speakers);
        peak = std::max(peak, bench::statusKiB("VmHWM:"));
        state.SetIterationTime(run.seconds);
        runs += run.seconds;
        runsProcessor += run.processorSeconds;
        runsUser += run.userSeconds;
        reportBytes = run.reportBytes;
        floors += bench::floorSeconds(made, files, reportBytes, floorsProcessor);
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double lines = static_cast<double>(files) * codings;
    const std::string key = "mode:" + std::to_string(mode) + "/" + std::to_string(speakers);
    // Exponents of the wall time, the processor time and the user time (the program's own
    // work, without the kernel's copying of the bytes read and written, which a loaded
    // machine's page cache makes grow faster than the bytes); the first size of a mode
    // starts both series.
    const auto exponent = [&](const std::string& of, double seconds, double size) {
        if (files == kBaseFiles && codings == kBaseCodings) {
            bench::scalingExponent(key + of + "/files", size, seconds);
            bench::scalingExponent(key + of + "/codings", size, seconds);
            return 0.0;
        }
        return bench::scalingExponent(key + of + (codings == kBaseCodings ? "/files" : "/codings"),
                                      size, seconds);
    };
    const double bytes = static_cast<double>(made.bytes(files) + reportBytes);
    state.counters["exponent"] = exponent("wall", runs / iterations, lines);
    state.counters["bytes_exponent"] = exponent("bytes", runs / iterations, bytes);
    state.counters["cpu_exponent"] = exponent("cpu", runsProcessor / iterations, lines);
    state.counters["user_exponent"] = exponent("user", runsUser / iterations, lines);
    state.counters["user_s"] = runsUser / iterations;
    state.counters["floor_s"] = floors / iterations;
    state.counters["ratio"] = runs / floors;
    state.counters["cpu_ratio"] = runsProcessor / floorsProcessor;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["report_MB"] = static_cast<double>(reportBytes) / 1e6;
}

struct Size {
    int files;
    int codings;
    int iterations;
};

const bool registered = [] {
    const Size sizes[] = {{kBaseFiles, kBaseCodings, 5},
                          {4 * kBaseFiles, kBaseCodings, 2},
                          {16 * kBaseFiles, kBaseCodings, 1},
                          {kBaseFiles, 4 * kBaseCodings, 2},
                          {kBaseFiles, 16 * kBaseCodings, 1}};
    const int modes[] = {10, 20, 21, 22, 23, 24, 30, 40};
    for (const bool speakers : {false, true}) {
        for (const int mode : modes) {
            for (const Size& size : sizes) {
                const std::string name = "Retrieval/mode:" + std::to_string(mode) +
                                         "/speakers:" + std::to_string(speakers ? 1 : 0) +
                                         "/files:" + std::to_string(size.files) +
                                         "/codings:" + std::to_string(size.codings);
                benchmark::RegisterBenchmark(name.c_str(), runRetrieval, mode, speakers, size.files,
                                             size.codings)
                    ->Iterations(size.iterations)
                    ->UseManualTime()
                    ->Unit(benchmark::kSecond);
            }
        }
    }
    return true;
}();

}  // namespace
