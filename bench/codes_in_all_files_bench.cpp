// A code replaced, deleted and joined by further codes in all files of a generated project
// of 300 recordings, 200 codings each, with the progress bar followed through the run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/generated_project.h"
#include "codesystem/add_codes_window.h"
#include "codesystem/delete_code_window.h"
#include "codesystem/replace_code_window.h"
#include "core/file_system.h"
#include "tests/support/scripted_dialogs.h"

namespace {

using namespace tirvo;

constexpr int kFiles = 300;
constexpr int kLinesPerFile = 200;
constexpr int kCodes = 2000;

// Holds the temporary folder and a run state pointing at it: 300 generated code files listed in
// big.nam, and a master code file big.tmc of 2000 lines of the form "Code n|1".
struct Project {
    testing::TempDir dir;
    RunState run;
    Project() {
        const auto catalog = bench::writeGeneratedCodeFiles(dir, kFiles, kLinesPerFile, kCodes);
        const FileSystem files;
        files.writeLines(dir.at("cod/big.nam"), catalog);
        std::vector<std::string> master;
        for (int code = 0; code < kCodes; ++code) {
            master.push_back("Code " + std::to_string(code) + "|1");
        }
        files.writeLines(dir.at("cod/big.tmc"), master);
        run.CodDir = dir.at("cod");
        run.ProjectName = "big";
        run.FileCatalogName = "big.nam";
    }
};

// The function-local static builds the project on the first call and shares it among all three
// benchmarks. Each benchmark therefore sees the files as earlier rounds left them, and the cost of
// building is never timed.
Project& project() {
    static Project made;
    return made;
}

// The progress bar's positions while it shows.
struct Progress {
    int steps = 0;
    int last = -1;
    // Counts each new position the bar reports while it is visible. Repeats of the same position
    // and changes while hidden are skipped, so steps is the number of shown updates and last is
    // the final shown position.
    void follow(ProgressBar& bar) {
        bar.listen([this, &bar](const ControlChange&) {
            if (bar.visible() && bar.Position() != last) {
                last = bar.Position();
                ++steps;
            }
        });
    }
};

template <class Run>
void measure(benchmark::State& state, Run run) {
    Progress progress;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Reset at the start of each round, so the counters report the last round only.
        progress = {};
        run(progress);
    }
    // The wall time of the whole loop is divided by the number of rounds, including each window's
    // setup. ms_per_file spreads it over the 300 files; for example, 900 ms a round gives 3 ms per
    // file.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["files"] = kFiles;
    state.counters["progress_steps"] = progress.steps;
    state.counters["last_percent"] = progress.last;
    state.counters["ms_per_file"] = seconds * 1e3 / kFiles;
    // Items are the codings of the whole project, 300 × 200 = 60000 per round.
    state.SetItemsProcessed(state.iterations() * kFiles * kLinesPerFile);
}

void BM_ReplaceACodeInAllFiles(benchmark::State& state) {
    Project& p = project();
    const FileSystem files;
    int round = 0;
    measure(state, [&](Progress& progress) {
        testing::ScriptedDialogs dialogs;
        // The scripted Yes answers a question box the window asks, so the run goes on without a
        // user.
        dialogs.answer(Answer::Yes);
        Tf_repco window(p.run, dialogs, files);
        window.shown();
        progress.follow(window.Gauge1);
        // Back and forth, so that every round replaces as many codings.
        const bool forth = round++ % 2 == 0;
        // Even rounds turn Code 7 into Code 7b and odd rounds turn it back, so after each odd
        // round the files hold the codes they started with.
        window.e_find.setText(forth ? "Code 7" : "Code 7b");
        window.e_replace.setText(forth ? "Code 7b" : "Code 7");
        window.b_OKClick();
    });
}
// The six fixed rounds fit the shared project. The replace rounds alternate, and the delete and
// add rounds each use six codes in turn.
BENCHMARK(BM_ReplaceACodeInAllFiles)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_DeleteACodeInAllFiles(benchmark::State& state) {
    Project& p = project();
    const FileSystem files;
    int round = 0;
    measure(state, [&](Progress& progress) {
        testing::ScriptedDialogs dialogs;
        Tf_delcod window(p.run, dialogs, files);
        window.shown();
        progress.follow(window.PB1);
        // Each round picks the next code, Code 100, 101 and so on, so no round looks for a code
        // that an earlier round deleted.
        window.mc_box.userClick(window.mc_box.indexOf("Code " + std::to_string(100 + round++)));
        window.b_okClick();
    });
}
BENCHMARK(BM_DeleteACodeInAllFiles)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AddCodesInAllFiles(benchmark::State& state) {
    Project& p = project();
    const FileSystem files;
    int round = 0;
    // No progress bar is followed here, so progress_steps stays 0 and last_percent stays -1.
    measure(state, [&](Progress&) {
        testing::ScriptedDialogs dialogs;
        Tf_multco window(p.run, dialogs, files);
        window.shown();
        // Each round picks the next code from Code 200 on and types "Added" as the further code to
        // join it.
        window.mc_Box.userClick(window.mc_Box.indexOf("Code " + std::to_string(200 + round++)));
        window.mult1_e.setText("Added");
        window.entryb_okClick();
    });
}
BENCHMARK(BM_AddCodesInAllFiles)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
