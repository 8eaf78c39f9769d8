#include "bench/scaled_project.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "bench/generated_project.h"
#include "core/file_system.h"

extern char** environ;

namespace tirvo::bench {

namespace {

constexpr int kCodes = 2000;

struct Made {
    testing::TempDir dir;
    std::unique_ptr<ScaledProject> project;
};

}  // namespace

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
    std::vector<std::string> copies = paths;
    for (auto& path : copies) {
        arguments.push_back(path.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("cat failed");
        }
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    posix_spawn_file_actions_destroy(&actions);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double scalingExponent(const std::string& key, double lines, double seconds) {
    static std::map<std::string, std::pair<double, double>> first;
    const auto [at, added] = first.try_emplace(key, lines, seconds);
    if (added || at->second.first == lines) {
        at->second = {lines, seconds};
        return 0;
    }
    return std::log(seconds / at->second.second) / std::log(lines / at->second.first);
}

}  // namespace tirvo::bench
