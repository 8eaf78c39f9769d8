// Opening a data file in the coding window (the model, as OK in the file choice opens it):
// its code file of 20,000 codings read, sorted and shown in the code grid, the master code
// file read and the memo marks set, with no memos and with 1,000 memos of the file's codings.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "coding/coding_window.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "player/scripted_player.h"
#include "projectfiles/memo_file.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kCodes = 500;

void BM_OpenDataFile(benchmark::State& state) {
    const int codings = static_cast<int>(state.range(0));
    const int memos = static_cast<int>(state.range(1));
    testing::TempDir dir;
    for (const char* folder : {"s/prg", "s/cod", "s/mco", "s/res"}) {
        dir.makeFolder(folder);
    }
    const std::string s = dir.at("s");
    dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n" + s + "\r\n" + s + "/cod\r\n" + s +
                                      "/mco\r\n" + s + "/res\r\n" + s + "/prg\r\np.nam\r\n");
    dir.write("s/cod/p.nam", "a.mp3\r\n");
    std::mt19937 random(5);
    std::uniform_int_distribution<int> position(0, 99000);
    std::uniform_int_distribution<int> code(0, kCodes - 1);
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(codings));
    for (int i = 0; i < codings; ++i) {
        const int start = position(random);
        lines.push_back(rightAligned(std::to_string(start), 5) +
                        rightAligned(std::to_string(start + 40), 5) + "Code " +
                        std::to_string(code(random)));
    }
    const FileSystem files;
    files.writeLines(dir.at("s/cod/a.tco"), lines);
    std::vector<std::string> master;
    for (int c = 0; c < kCodes; ++c) {
        master.push_back(rightAligned(std::to_string(c + 1), 6) + "Code " + std::to_string(c));
    }
    files.writeLines(dir.at("s/cod/p.tmc"), master);
    // Memos of every twentieth coding, and as many of another file.
    std::vector<std::string> memoLines;
    for (int m = 0; m < memos; ++m) {
        const std::string& line =
            lines[static_cast<size_t>(m) * lines.size() / static_cast<size_t>(memos)];
        memoLines.push_back(makeMemoLine(m % 2 == 0 ? "a.mp3" : "b.mp3", trim(line.substr(0, 5)),
                                         line.substr(10), {"a memo", "of two lines"}));
    }
    files.writeLines(dir.at("s/cod/p.tme"), memoLines);

    RunState run;
    run.PrgDir = dir.at("s/prg");
    run.CodDir = dir.at("s/cod");
    run.ProjectName = "p";
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    Tfaudioan window(run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>());
    window.shown();
    window.SG1.userSelectCell(1, 1);
    for (auto _ : state) {
        window.OKFselectionClick();
    }
    int marked = 0;
    for (int row = 1; row < window.CG.RowCount(); ++row) {
        marked += window.CG.Cells(0, row) == "X" ? 1 : 0;
    }
    state.counters["rows"] = window.CG.RowCount() - 1;
    state.counters["marked"] = marked;
}
BENCHMARK(BM_OpenDataFile)
    ->ArgNames({"codings", "memos"})
    ->Args({20000, 0})
    ->Args({20000, 1000})
    ->Args({20000, 2000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
