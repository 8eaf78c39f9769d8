// The comparison of two speakers: the search in one parsed code file of 3,000, 12,000 and
// 48,000 codings, and the whole run through the window's Continue over 300 and 1,200 code
// files of 3,000 codings, reading them from the disk and writing the report. A code file
// holds 150 turns of each of two speakers and codings of 40 codes at random places, so that
// every turn holds codings of many codes; hypothesis 13 runs six tests per turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/strings.h"
#include "linkages/speaker_comparison_hypotheses.h"
#include "linkages/speaker_comparison_search.h"
#include "linkages/speaker_comparison_window.h"
#include "retrieval/parsed_code_file.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kTurns = 300;
constexpr int kCodes = 40;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

// The turns of /$A and /$B one after the other, then the codings, sorted as stored.
std::vector<std::string> codeFile(int codings, unsigned seed) {
    std::mt19937 random(seed);
    const int turnLength = 99999 / kTurns;
    std::vector<std::string> lines;
    for (int turn = 0; turn < kTurns; ++turn) {
        lines.push_back(codeLine(turn * turnLength, turn * turnLength + turnLength - 1,
                                 turn % 2 == 0 ? "/$A" : "/$B"));
    }
    std::uniform_int_distribution<int> code(0, kCodes - 1);
    std::uniform_int_distribution<int> position(0, 99999 - 60);
    std::uniform_int_distribution<int> length(1, 60);
    for (int i = 0; i < codings; ++i) {
        const int start = position(random);
        lines.push_back(
            codeLine(start, start + length(random), "Code " + std::to_string(code(random))));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

SpeakerComparisonInput hypothesis13() {
    SpeakerComparisonInput in;
    in.hypothesis = 13;
    in.edit = {"", "/$A", "/$B", "Code 1", "Code 2", "Code 3", "Code 4", "Code 5", "Code 6"};
    return in;
}

void BM_SearchInOneFile(benchmark::State& state) {
    const ParsedCodeFile file(codeFile(static_cast<int>(state.range(0)), 1));
    const SpeakerComparisonInput in = hypothesis13();
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        forEachSpeakerConfirmation(in, file, [&found](const SpeakerConfirmation&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["confirmations"] = static_cast<double>(found);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SearchInOneFile)->Arg(3000)->Arg(12000)->Arg(48000)->Complexity();

void BM_RunOverAllFiles(benchmark::State& state) {
    testing::TempDir dir;
    dir.makeFolder("s/res");
    std::string catalog;
    for (int f = 0; f < state.range(0); ++f) {
        std::string text;
        for (const auto& line : codeFile(3000, static_cast<unsigned>(f))) {
            text += line + "\r\n";
        }
        dir.write("s/cod/interview " + std::to_string(f) + ".tco", text);
        catalog += "interview " + std::to_string(f) + ".mp3\r\n";
    }
    dir.write("s/cod/p.nam", catalog);
    dir.write("s/cod/p.tmc", "");
    RunState run;
    run.CodDir = dir.at("s/cod");
    run.ResDir = dir.at("s/res");
    run.FileCatalogName = "p.nam";
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    for (auto _ : state) {
        Tf_lipre2 window(run, dialogs, files, starter);
        window.shown();
        window.RadioButton13.click();
        const SpeakerComparisonInput in = hypothesis13();
        for (int field = 1; field <= 8; ++field) {
            window.control<Edit>("Edit" + std::to_string(field))
                .userEdit(in.edit[static_cast<size_t>(field)]);
        }
        window.OKBtn.click();
    }
    state.counters["report_MB"] =
        static_cast<double>(dir.read("s/res/work.}}}").size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RunOverAllFiles)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);

}  // namespace
