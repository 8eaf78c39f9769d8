// Every retrieval through the window's OK path, reading the code files from the disk and
// writing the report, on generated projects of 300, 1,200 and 4,800 code files of 3,000
// codings and of 300 files of 12,000 and 48,000 codings. Each run is set against a floor
// measured beside it: reading the same code files whole, as cat does, and writing a file of
// the report's size. A code file holds 150 speaker segments of two speakers and codings of
// 40 codes, nested and overlapping at random, their lengths shrinking as the codings grow so
// that a coding meets about as many others at every size; the catalog holds ten of the
// codes, a speaker code and an unused code.
//
// Counters: floor_s the floor's seconds, ratio the run's time over the floor's, cpu_ratio the
// same for processor time (user and system), which other work on a shared machine disturbs
// less, peak_MB the process's high-water mark of resident memory during the run, report_MB
// the report's size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

#include "core/strings.h"
#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;
using Clock = std::chrono::steady_clock;

constexpr int kBaseCodings = 3000;
constexpr int kSegmentsPerFile = 150;
constexpr int kCodes = 40;
constexpr int kSegmentLength = 600;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

std::string fileName(int f) {
    return "interview " + std::to_string(f);
}

// The same file for the same numbers, whatever files are made before it.
std::string codeFileBytes(int f, int codings) {
    std::mt19937 random(static_cast<unsigned>(f * 7919 + codings));
    const int shrink = codings / kBaseCodings;
    std::uniform_int_distribution<int> code(0, kCodes - 1);
    std::uniform_int_distribution<int> position(0, kSegmentsPerFile * kSegmentLength - 200);
    std::uniform_int_distribution<int> length(std::max(1, 5 / shrink), std::max(2, 150 / shrink));
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(codings));
    for (int s = 0; s < kSegmentsPerFile; ++s) {
        lines.push_back(
            codeLine(s * kSegmentLength, (s + 1) * kSegmentLength, s % 2 == 0 ? "/$A" : "/$B"));
    }
    while (static_cast<int>(lines.size()) < codings) {
        const int start = position(random);
        lines.push_back(
            codeLine(start, start + length(random), "Code " + std::to_string(code(random))));
    }
    std::sort(lines.begin(), lines.end());
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// A project of code files of one number of codings, made as far as it was asked for, with a
// file catalog for each number of files asked for.
class Project {
public:
    explicit Project(int codings) : codings_(codings) {
        dir_.makeFolder("cod");
        dir_.makeFolder("res");
        std::vector<std::string> codes;
        for (int c = 0; c < 10; ++c) {
            codes.push_back("Code " + std::to_string(c));
        }
        codes.push_back("/$A");
        codes.push_back("Unused");
        writeLines("cod/big.cco", codes);
    }

    // The name of the file catalog of the first files code files.
    std::string catalog(int files) {
        for (; made_ < files; ++made_) {
            dir_.write("cod/" + fileName(made_) + ".tco", codeFileBytes(made_, codings_));
        }
        const std::string name = "big" + std::to_string(files) + ".nam";
        if (!dir_.exists("cod/" + name)) {
            std::vector<std::string> entries;
            for (int f = 0; f < files; ++f) {
                entries.push_back(fileName(f) + ".mp3");
            }
            writeLines("cod/" + name, entries);
        }
        return name;
    }

    const testing::TempDir& dir() const { return dir_; }

private:
    void writeLines(const std::string& relative, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& line : lines) {
            bytes += line + "\r\n";
        }
        dir_.write(relative, bytes);
    }

    int codings_;
    int made_ = 0;
    testing::TempDir dir_;
};

Project& project(int codings) {
    static std::map<int, std::unique_ptr<Project>> projects;
    auto& made = projects[codings];
    if (!made) {
        made = std::make_unique<Project>(codings);
    }
    return *made;
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double processorSeconds() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto inSeconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime);
}

void readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot read " + path);
    }
    static char buffer[128 * 1024];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
}

void writeSized(const std::string& path, size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot write " + path);
    }
    static const std::string buffer(1024 * 1024, 'x');
    while (size > 0) {
        const size_t part = std::min(size, buffer.size());
        if (::write(fd, buffer.data(), part) != static_cast<ssize_t>(part)) {
            throw std::runtime_error("cannot write " + path);
        }
        size -= part;
    }
    ::close(fd);
}

// cat of the code files, then a file of the report's size written.
double floorSeconds(const Project& made, int files, size_t reportBytes) {
    const auto begin = Clock::now();
    for (int f = 0; f < files; ++f) {
        readWhole(made.dir().at("cod/" + fileName(f) + ".tco"));
    }
    const std::string path = made.dir().at("res/floor.out");
    writeSized(path, reportBytes);
    const double taken = seconds(Clock::now() - begin);
    ::unlink(path.c_str());
    return taken;
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            return std::strtol(line.c_str() + std::char_traits<char>::length(field), nullptr, 10);
        }
    }
    return -1;
}

// Memory freed by earlier runs goes back first, so that the mark is this run's.
void resetHighWaterMark() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool roomFor(const std::string& folder, double gigabytes) {
    struct statvfs info {};
    return ::statvfs(folder.c_str(), &info) == 0 &&
           static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize) >
               gigabytes * 1e9;
}

void runRetrieval(benchmark::State& state, int mode, bool speakers, int files, int codings) {
    Project& made = project(codings);
    if (!roomFor(made.dir().path(), 6.0)) {
        state.SkipWithError("less than 6 GB free for the project and its report");
        return;
    }
    RunState run;
    run.CodDir = made.dir().at("cod");
    run.ResDir = made.dir().at("res");
    run.FileCatalogName = made.catalog(files);
    run.TaskCode = mode;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    // The distance dialog of mode 24 closed with its preselected 3.
    host.onShow = [](Window& dialog) { dialog.control<Button>("OKBtn").click(); };
    testing::RecordingProcessStarter starter;
    const FileSystem fileSystem;
    const std::string reportPath = made.dir().at("res/work.}}}");
    size_t reportBytes = 0;
    double runs = 0;
    double floors = 0;
    double runsProcessor = 0;
    double floorsProcessor = 0;
    long peak = 0;
    for (auto _ : state) {
        resetHighWaterMark();
        const double processorBegin = processorSeconds();
        const auto begin = Clock::now();
        {
            Tf_retc window(run, dialogs, host, fileSystem, starter);
            window.shown();
            window.FileListBox1.userClick(window.FileListBox1.indexOf("big.cco"));
            window.CheckBox1.setChecked(speakers);
            window.b_okClick();
        }
        const double taken = seconds(Clock::now() - begin);
        runsProcessor += processorSeconds() - processorBegin;
        peak = std::max(peak, statusKiB("VmHWM:"));
        state.SetIterationTime(taken);
        runs += taken;
        reportBytes = static_cast<size_t>(std::ifstream(reportPath, std::ios::ate).tellg());
        const double floorBegin = processorSeconds();
        floors += floorSeconds(made, files, reportBytes);
        floorsProcessor += processorSeconds() - floorBegin;
    }
    const auto iterations = static_cast<double>(state.iterations());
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
    const Size sizes[] = {
        {300, 3000, 5}, {1200, 3000, 2}, {4800, 3000, 1}, {300, 12000, 2}, {300, 48000, 1}};
    const int modes[] = {10, 20, 21, 22, 23, 24, 30, 40};
    for (const bool speakers : {false, true}) {
        for (const Size& size : sizes) {
            for (const int mode : modes) {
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
