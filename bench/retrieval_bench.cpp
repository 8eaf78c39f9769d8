// Every retrieval over a generated project of 300 code files of 3,000 codings each: 150
// speaker segments of two speakers and 2,850 codings of 40 codes, nested and overlapping
// at random; the catalog holds ten of the codes, a speaker code and an unused code.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "core/strings.h"
#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kFiles = 300;
constexpr int kCodingsPerFile = 3000;
constexpr int kSegmentsPerFile = 150;
constexpr int kCodes = 40;
constexpr int kSegmentLength = 600;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

const testing::TempDir& project() {
    static const testing::TempDir made;
    static const bool filled = [] {
        made.makeFolder("cod");
        made.makeFolder("res");
        const FileSystem files;
        std::mt19937 random(23);
        std::uniform_int_distribution<int> code(0, kCodes - 1);
        std::uniform_int_distribution<int> position(0, kSegmentsPerFile * kSegmentLength - 200);
        std::uniform_int_distribution<int> length(5, 150);
        std::vector<std::string> catalog;
        for (int f = 0; f < kFiles; ++f) {
            const std::string name = "interview " + std::to_string(f);
            catalog.push_back(name + ".mp3");
            std::vector<std::string> lines;
            for (int s = 0; s < kSegmentsPerFile; ++s) {
                lines.push_back(codeLine(s * kSegmentLength, (s + 1) * kSegmentLength,
                                         s % 2 == 0 ? "/$A" : "/$B"));
            }
            while (static_cast<int>(lines.size()) < kCodingsPerFile) {
                const int start = position(random);
                lines.push_back(codeLine(start, start + length(random),
                                         "Code " + std::to_string(code(random))));
            }
            std::sort(lines.begin(), lines.end());
            files.writeLines(made.at("cod/" + name + ".tco"), lines);
        }
        files.writeLines(made.at("cod/big.nam"), catalog);
        std::vector<std::string> codes;
        for (int c = 0; c < 10; ++c) {
            codes.push_back("Code " + std::to_string(c));
        }
        codes.push_back("/$A");
        codes.push_back("Unused");
        files.writeLines(made.at("cod/big.cco"), codes);
        return true;
    }();
    (void)filled;
    return made;
}

void BM_Retrieval(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const bool speakers = state.range(1) != 0;
    const bool withMissing = state.range(2) != 0;
    RunState run;
    run.CodDir = project().at("cod");
    run.ResDir = project().at("res");
    run.FileCatalogName = "big.nam";
    run.TaskCode = mode;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    // The distance dialog of mode 24 closed with its preselected 3.
    host.onShow = [](Window& dialog) { dialog.control<Button>("OKBtn").click(); };
    testing::RecordingProcessStarter starter;
    const FileSystem files;
    size_t reportBytes = 0;
    for (auto _ : state) {
        Tf_retc window(run, dialogs, host, files, starter);
        window.shown();
        window.FileListBox1.userClick(window.FileListBox1.indexOf("big.cco"));
        window.CheckBox1.setChecked(speakers);
        window.CheckBox2.setChecked(withMissing);
        window.b_okClick();
        state.PauseTiming();
        reportBytes = files.readBytes(project().at("res/work.}}}")).size();
        state.ResumeTiming();
    }
    state.counters["report_MiB"] = static_cast<double>(reportBytes) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * kFiles * kCodingsPerFile);
}
BENCHMARK(BM_Retrieval)
    ->ArgNames({"mode", "speakers", "missing"})
    ->ArgsProduct({{10, 20, 21, 22, 23, 24, 30}, {0, 1}, {1}})
    ->ArgsProduct({{40}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
