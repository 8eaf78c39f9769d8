// Every linkage run through its window, reading the code files from the disk and writing the
// report, on the dense generated project (bench/linkage_project.h) of 10, 40 and 160 code
// files of 2,080 codings: the twelve pre-constructed structures (structure 5 writing its hits
// back as a sequence code), every pattern of a constructed linkage of two to six rows and the
// thirteen hypotheses of the comparison of two speakers. Each run is set against a floor
// measured beside it: reading the same code files whole, as cat does, and writing a file of
// the report's size; for the write-back also the code files' bytes as written, as that many
// files each synced and renamed, as the program writes a code file.
//
// Counters: floor_s the floor's seconds, ratio the run's time over the floor's, cpu_ratio the
// same for processor time, exponent k of seconds ~ files^k against the 10 files of the same
// case (cpu_exponent the same for the processor time), bytes_exponent the same exponent of the
// wall time against the bytes read and written, user_s the user time of a run, peak_MB the
// process's high-water mark of resident memory during the run, report_MB the report's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/floor_measure.h"
#include "bench/linkage_project.h"
#include "bench/scaled_project.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kBaseFiles = 10;

bench::LinkageProject& project() {
    static testing::TempDir dir;
    static bench::LinkageProject made(dir.path());
    return made;
}

void runCase(benchmark::State& state, const bench::LinkageCase& linkage, int files) {
    bench::LinkageProject& made = project();
    if (!bench::roomFor(made.folder(), 16.0)) {
        state.SkipWithError("less than 16 GB free for the project and its report");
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
        const bench::LinkageRunFigures run = bench::runLinkage(made, catalog, linkage);
        peak = std::max(peak, bench::statusKiB("VmHWM:"));
        long long written = 0;
        if (!linkage.sequenceCode.empty()) {
            written = made.bytes(files);
            made.restore(files);
        }
        state.SetIterationTime(run.seconds);
        runs += run.seconds;
        runsProcessor += run.processorSeconds;
        runsUser += run.userSeconds;
        reportBytes = run.reportBytes;
        floors += bench::linkageFloorSeconds(made, files, reportBytes, written, floorsProcessor);
    }
    const auto iterations = static_cast<double>(state.iterations());
    const std::string key = linkage.name();
    const auto exponent = [&](const std::string& of, double seconds, double size) {
        return bench::scalingExponent(key + of, size, seconds);
    };
    const double bytes = static_cast<double>(made.bytes(files) + reportBytes);
    state.counters["exponent"] = exponent("/wall", runs / iterations, files);
    state.counters["bytes_exponent"] = exponent("/bytes", runs / iterations, bytes);
    state.counters["cpu_exponent"] = exponent("/cpu", runsProcessor / iterations, files);
    state.counters["user_s"] = runsUser / iterations;
    state.counters["floor_s"] = floors / iterations;
    state.counters["ratio"] = runs / floors;
    state.counters["cpu_ratio"] = runsProcessor / floorsProcessor;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["report_MB"] = static_cast<double>(reportBytes) / 1e6;
}

const bool registered = [] {
    const int sizes[][2] = {{kBaseFiles, 3}, {4 * kBaseFiles, 2}, {16 * kBaseFiles, 1}};
    for (const bench::LinkageCase& linkage : bench::allLinkageCases()) {
        for (const auto& size : sizes) {
            const std::string name =
                "Linkage/" + linkage.name() + "/files:" + std::to_string(size[0]);
            benchmark::RegisterBenchmark(name.c_str(), runCase, linkage, size[0])
                ->Iterations(size[1])
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
