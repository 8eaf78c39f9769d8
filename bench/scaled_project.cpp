/*
 * These functions build and measure the benchmark projects, each cached in a function-level static
 * so it lives for the whole process. Scaled projects are generated once per size into temporary
 * folders. Retrieval projects make their code files deterministically from the file number and
 * coding count, writing only missing files as catalogs ask for them. runRetrieval drives the
 * retrieval window once over such a project and times it, while the cat and in-process read
 * timings give floors to compare against. scalingExponent keeps the first size seen under each
 * key, so that later sizes can report how their time grows.
 */
#include "bench/scaled_project.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include "bench/floor_measure.h"
#include "bench/generated_project.h"
#include "core/file_system.h"
#include "core/report.h"
#include "core/strings.h"
#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"

// Declared here so that posix_spawnp can give cat this process's environment.
extern char** environ;

namespace tirvo::bench {

namespace {

constexpr int kCodes = 2000;

// Made owns the TempDir and sits on the heap, so the dir reference held by the ScaledProject stays
// valid for as long as the static map keeps Made.
struct Made {
    testing::TempDir dir;
    std::unique_ptr<ScaledProject> project;
};

}  // namespace

// The project is built on the first request for a (files, linesPerFile) pair and reused for every
// later request in the process, so benchmarks with the same size share its files.
const ScaledProject& scaledProject(int files, int linesPerFile) {
    static std::map<std::pair<int, int>, std::unique_ptr<Made>> made;
    auto& slot = made[{files, linesPerFile}];
    if (!slot) {
        slot = std::make_unique<Made>();
        const testing::TempDir& dir = slot->dir;
        dir.makeFolder("prg");
        dir.write("prg/tirvo8.ini", "1\r\ntext\r\nbig\r\n");
        const auto catalog = writeGeneratedCodeFiles(dir, files, linesPerFile, kCodes);
        FileSystem().writeLines(dir.at("cod/big.nam"), catalog);
        std::vector<std::string> paths;
        paths.reserve(catalog.size());
        for (int f = 0; f < files; ++f) {
            paths.push_back(dir.at("cod/interview " + std::to_string(f) + ".tco"));
        }
        slot->project.reset(new ScaledProject{dir, std::move(paths)});
    }
    return *slot->project;
}

double catSeconds(const std::vector<std::string>& paths, int runs) {
    std::vector<char*> arguments;
    std::string program = "cat";
    arguments.push_back(program.data());
    // posix_spawnp takes non-const char* arguments, so the paths are copied; the copies live until
    // the function ends, which covers every spawned run.
    std::vector<std::string> copies = paths;
    for (auto& path : copies) {
        arguments.push_back(path.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // cat's standard output (descriptor 1) goes to /dev/null, so a run costs the reading and the
    // process start, with no terminal or pipe.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawnp(&child, "cat", &actions, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start cat");
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // An exit by signal or a non-zero status throws, so a file cat could not read never yields
        // a short time.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("cat failed");
        }
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    posix_spawn_file_actions_destroy(&actions);
    std::sort(times.begin(), times.end());
    // Median of the sorted times: with the default 5 runs this is index 2; with an even count it
    // takes the upper of the two middle times.
    return times[times.size() / 2];
}

double readSeconds(const std::vector<std::string>& paths, int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& path : paths) {
            // The content is thrown away; only reading each file into memory is timed.
            readWhole(path);
        }
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The first call for a key stores its (lines, seconds) and returns 0. A later call returns
// log(seconds ratio) / log(lines ratio): for example, 1,000,000 lines in 2 s, then 4,000,000 lines
// in 8 s, gives log 4 / log 4 = 1. A call with the same lines as the stored ones replaces them and
// returns 0, which avoids dividing by log 1.
double scalingExponent(const std::string& key, double lines, double seconds) {
    static std::map<std::string, std::pair<double, double>> first;
    const auto [at, added] = first.try_emplace(key, lines, seconds);
    if (added || at->second.first == lines) {
        at->second = {lines, seconds};
        return 0;
    }
    return std::log(seconds / at->second.second) / std::log(lines / at->second.first);
}

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBaseCodings = 3000;
// 150 segments of 600 positions each span 0 to 90,000; random codings start anywhere from 0 to
// 89,800.
constexpr int kSegmentsPerFile = 150;
constexpr int kRetrievalCodes = 40;
constexpr int kSegmentLength = 600;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

std::string fileName(int f) {
    return "interview " + std::to_string(f);
}

// The seed depends only on f and codings, so a file's bytes are the same whatever order files are
// made in. shrink is codings / 3,000, so coding lengths run 5..150 at 3,000 codings, 1..37 at
// 12,000, and 1..9 at 48,000 (5/16 is 0, so max gives 1).
std::string codeFileBytes(int f, int codings) {
    std::mt19937 random(static_cast<unsigned>(f * 7919 + codings));
    const int shrink = codings / kBaseCodings;
    std::uniform_int_distribution<int> code(0, kRetrievalCodes - 1);
    std::uniform_int_distribution<int> position(0, kSegmentsPerFile * kSegmentLength - 200);
    std::uniform_int_distribution<int> length(std::max(1, 5 / shrink), std::max(2, 150 / shrink));
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(codings));
    // The speaker segments alternate /$A and /$B and count toward codings: at 3,000 codings, 150
    // lines are segments and 2,850 are random codings of Code 0 to Code 39.
    for (int s = 0; s < kSegmentsPerFile; ++s) {
        lines.push_back(
            codeLine(s * kSegmentLength, (s + 1) * kSegmentLength, s % 2 == 0 ? "/$A" : "/$B"));
    }
    while (static_cast<int>(lines.size()) < codings) {
        const int start = position(random);
        lines.push_back(
            codeLine(start, start + length(random), "Code " + std::to_string(code(random))));
    }
    // The lines are sorted as whole strings before writing, with CRLF after each.
    std::sort(lines.begin(), lines.end());
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void writeCatalog(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    writeFile(path, bytes);
}

double seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

// Only the folders and the code catalog big.cco are written here (Code 0 to Code 9, /$A and
// Unused); code files come later, from catalog.
RetrievalProject::RetrievalProject(std::string folder, int codings)
    : folder_(std::move(folder)), codings_(codings) {
    const FileSystem files;
    files.makeFolder(folder_);
    files.makeFolder(folder_ + "/cod");
    files.makeFolder(folder_ + "/res");
    std::vector<std::string> codes;
    for (int c = 0; c < 10; ++c) {
        codes.push_back("Code " + std::to_string(c));
    }
    codes.push_back("/$A");
    codes.push_back("Unused");
    writeCatalog(folder_ + "/cod/big.cco", codes);
}

std::string RetrievalProject::codeFile(int f) const {
    return folder_ + "/cod/" + fileName(f) + ".tco";
}

std::vector<std::string> RetrievalProject::codeFiles(int files) const {
    std::vector<std::string> paths;
    for (int f = 0; f < files; ++f) {
        paths.push_back(codeFile(f));
    }
    return paths;
}

long long RetrievalProject::bytes(int files) const {
    return fileBytes(codeFiles(files));
}

// made_ remembers how far this object has checked, so a larger request only checks files past it.
// Files already on disk, for example from another process, are kept rather than rewritten. Each
// file count gets its own list, written once, whose entries name the files with .mp3.
std::string RetrievalProject::catalog(int files) {
    for (; made_ < files; ++made_) {
        if (!exists(codeFile(made_))) {
            writeFile(codeFile(made_), codeFileBytes(made_, codings_));
        }
    }
    const std::string name = "big" + std::to_string(files) + ".nam";
    if (!exists(folder_ + "/cod/" + name)) {
        std::vector<std::string> entries;
        entries.reserve(static_cast<size_t>(files));
        for (int f = 0; f < files; ++f) {
            entries.push_back(fileName(f) + ".mp3");
        }
        writeCatalog(folder_ + "/cod/" + name, entries);
    }
    return name;
}

RetrievalRun runRetrieval(const RetrievalProject& project, const std::string& catalog, int mode,
                          bool speakers) {
    RunState run;
    run.CodDir = project.folder() + "/cod";
    run.ResDir = project.folder() + "/res";
    run.FileCatalogName = catalog;
    run.TaskCode = mode;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    // The distance dialog of mode 24 closed with its preselected 3.
    host.onShow = [](Window& dialog) { dialog.control<Button>("OKBtn").click(); };
    testing::RecordingProcessStarter starter;
    const FileSystem fileSystem;
    RetrievalRun result;
    const double processorBegin = processorSeconds();
    const double userBegin = userSeconds();
    const auto begin = Clock::now();
    {
        Tf_retc window(run, dialogs, host, fileSystem, starter);
        window.shown();
        window.FileListBox1.userClick(window.FileListBox1.indexOf("big.cco"));
        window.CheckBox1.setChecked(speakers);
        window.b_okClick();
    }
    result.seconds = seconds(Clock::now() - begin);
    result.processorSeconds = processorSeconds() - processorBegin;
    result.userSeconds = userSeconds() - userBegin;
    struct stat report {};
    // The report's size is read from disk after the run; a missing report throws rather than
    // giving zero bytes.
    if (::stat(reportFilePath(run).c_str(), &report) != 0) {
        throw std::runtime_error("the retrieval wrote no report");
    }
    result.reportBytes = static_cast<long long>(report.st_size);
    return result;
}

// Floors are measured over the same first files code files, with the written file placed at
// res/floor.out.
double floorSeconds(const RetrievalProject& project, int files, long long reportBytes,
                    double& processor) {
    return floorSeconds(project.codeFiles(files), project.folder() + "/res/floor.out", reportBytes,
                        processor);
}

}  // namespace tirvo::bench
