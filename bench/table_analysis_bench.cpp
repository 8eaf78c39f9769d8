// The table analysis through the window's OK path on a generated project of 300 code files
// of 3,000 codings, with a table of 16 columns and 30 rows: one level of 14 profile and 2
// speaker columns, and two levels of 8 by 2 profile columns. A code file holds 150 speaker
// segments of two speakers, 8 of the 16 profile codes and codings of 40 codes. Both modes:
// the codings report (112) and the frequencies (113).
//
// Counters: floor_s the seconds cat takes over the code files, ratio the run's time over
// it, per_cell_est_s what reading every code file again for each cell would take (the cells
// times one reading and parsing of all files), report_MB the report's size, peak_MB the
// process's high-water mark of resident memory during the run.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>

#include "bench/scaled_project.h"
#include "core/strings.h"
#include "retrieval/parsed_code_file.h"
#include "tables/table_analysis_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 300;
constexpr int kCodings = 3000;
constexpr int kSegments = 150;
constexpr int kSegmentLength = 600;
constexpr int kCodes = 40;
constexpr int kProfiles = 16;
constexpr int kRows = 30;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

std::string codeFileBytes(int f) {
    std::mt19937 random(static_cast<unsigned>(f * 7919 + 17));
    std::uniform_int_distribution<int> code(0, kCodes - 1);
    std::uniform_int_distribution<int> position(0, kSegments * kSegmentLength - 200);
    std::uniform_int_distribution<int> length(5, 150);
    std::vector<std::string> lines;
    for (int s = 0; s < kSegments; ++s) {
        lines.push_back(
            codeLine(s * kSegmentLength, (s + 1) * kSegmentLength, s % 2 == 0 ? "/$A" : "/$B"));
    }
    std::vector<int> profiles(kProfiles);
    for (int p = 0; p < kProfiles; ++p) {
        profiles[static_cast<size_t>(p)] = p;
    }
    std::shuffle(profiles.begin(), profiles.end(), random);
    for (int p = 0; p < kProfiles / 2; ++p) {
        lines.push_back(
            codeLine(0, kSegmentLength, "/p" + std::to_string(profiles[static_cast<size_t>(p)])));
    }
    while (static_cast<int>(lines.size()) < kCodings) {
        const int start = position(random);
        lines.push_back(
            codeLine(start, start + length(random), "Code " + std::to_string(code(random))));
    }
    std::sort(lines.begin(), lines.end());
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

struct Project {
    testing::TempDir dir;
    std::vector<std::string> paths;

    Project() {
        dir.makeFolder("res");
        std::string catalog;
        for (int f = 0; f < kFiles; ++f) {
            const std::string name = "interview " + std::to_string(f);
            dir.write("cod/" + name + ".tco", codeFileBytes(f));
            paths.push_back(dir.at("cod/" + name + ".tco"));
            catalog += name + ".mp3\r\n";
        }
        dir.write("cod/big.nam", catalog);
        std::string rows;
        for (int r = 0; r < kRows; ++r) {
            rows += "Code " + std::to_string(r) + "\r\n";
        }
        std::string one = "16\r\n0\r\n0\r\n30\r\n";
        for (int p = 0; p < 14; ++p) {
            one += "/p" + std::to_string(p) + "\r\n";
        }
        dir.write("cod/one.tta", one + "/$A\r\n/$B\r\n" + rows);
        std::string two = "8\r\n2\r\n0\r\n30\r\n";
        for (int p = 0; p < 10; ++p) {
            two += "/p" + std::to_string(p) + "\r\n";
        }
        dir.write("cod/two.tta", two + rows);
    }
};

Project& project() {
    static Project made;
    return made;
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// One reading and parsing of every code file, as a per-cell rescan would do for each cell.
double readAllSeconds(const Project& made) {
    const FileSystem files;
    const auto begin = Clock::now();
    std::string text;
    ParsedCodeFile file;
    for (const auto& path : made.paths) {
        files.readWholeTextIfFile(path, text);
        file.parse(text);
    }
    return seconds(Clock::now() - begin);
}

long peakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Memory freed by earlier runs goes back first, so that the mark is this run's.
void resetPeak() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void runAnalysis(benchmark::State& state, int mode, const char* definition) {
    Project& made = project();
    RunState run;
    run.CodDir = made.dir.at("cod");
    run.ResDir = made.dir.at("res");
    run.ProjectName = "big";
    run.FileCatalogName = "big.nam";
    run.TaskCode = mode;
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    const FileSystem files;
    double runs = 0;
    long peak = 0;
    for (auto _ : state) {
        resetPeak();
        const auto begin = Clock::now();
        Tf_taban window(run, dialogs, files, starter);
        window.shown();
        window.FileListBox1.userClick(window.FileListBox1.indexOf(definition));
        window.OKBtnClick();
        runs += seconds(Clock::now() - begin);
        peak = std::max(peak, peakKiB());
    }
    const double iterations = static_cast<double>(state.iterations());
    const double floor = bench::catSeconds(made.paths);
    state.counters["floor_s"] = floor;
    state.counters["ratio"] = runs / iterations / floor;
    state.counters["per_cell_est_s"] = 16.0 * kRows * readAllSeconds(made);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["report_MB"] = static_cast<double>(made.dir.read("res/work.}}}").size()) / 1e6;
}

void BM_CodingsOneLevel(benchmark::State& state) {
    runAnalysis(state, Tf_taban::kCodingsMode, "one.tta");
}
void BM_CodingsTwoLevels(benchmark::State& state) {
    runAnalysis(state, Tf_taban::kCodingsMode, "two.tta");
}
void BM_FrequenciesOneLevel(benchmark::State& state) {
    runAnalysis(state, Tf_taban::kFrequencyMode, "one.tta");
}
void BM_FrequenciesTwoLevels(benchmark::State& state) {
    runAnalysis(state, Tf_taban::kFrequencyMode, "two.tta");
}

BENCHMARK(BM_CodingsOneLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CodingsTwoLevels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrequenciesOneLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrequenciesTwoLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
