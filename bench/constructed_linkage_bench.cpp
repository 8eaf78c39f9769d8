// The searches of constructed linkages on a code file of 500 codings: ten codes spread at
// random over a recording of 50 minutes, each coding 1 to 30 s long, so that a coding's
// window (30 tenths of a second after its end) meets a few codings of every other code.
// One case for each number of rows and for the patterns whose loops nest deepest; and the
// whole GO of a project of 50 such files, the report written.
#include <benchmark/benchmark.h>

#include <random>

#include "core/report_text.h"
#include "core/strings.h"
#include "linkages/constructed_linkage.h"
#include "linkages/licon_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kCodings = 500;
constexpr int kCodes = 10;

std::vector<std::string> codeFile(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> start(0, 30000);
    std::uniform_int_distribution<int> length(10, 300);
    std::uniform_int_distribution<int> code(0, kCodes - 1);
    std::vector<std::string> lines;
    for (int i = 0; i < kCodings; ++i) {
        const int from = start(random);
        lines.push_back(rightAligned(std::to_string(from), 5) +
                        rightAligned(std::to_string(from + length(random)), 5) + "code " +
                        std::to_string(code(random)));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

ConstructedLinkage linkageOf(const std::string& letters) {
    ConstructedLinkage linkage;
    linkage.operators.push_back(" AND");
    linkage.codes.push_back("code 0");
    for (size_t i = 0; i < letters.size(); ++i) {
        linkage.operators.push_back(letters[i] == 'A'   ? " AND"
                                    : letters[i] == 'O' ? " OR"
                                                        : " NOT");
        linkage.codes.push_back("code " + std::to_string(i + 1));
    }
    linkage.distance = 30;
    linkage.sequenceCode = "SEQ";
    return linkage;
}

void BM_Search(benchmark::State& state, const std::string& letters) {
    const std::vector<std::string> lines = codeFile(7);
    const ParsedCodeFile file(lines);
    const ConstructedLinkage linkage = linkageOf(letters);
    long long confirmations = 0;
    ReportText report;
    std::vector<std::string> sequenceLines;
    for (auto _ : state) {
        report.clear();
        sequenceLines.clear();
        LinkageOutput found{report, &sequenceLines};
        findConfirmations(linkage, file, found);
        confirmations = found.confirmations;
        benchmark::DoNotOptimize(report.text().data());
    }
    state.counters["confirmations"] = static_cast<double>(confirmations);
}

BENCHMARK_CAPTURE(BM_Search, two_and, std::string("A"));
BENCHMARK_CAPTURE(BM_Search, two_not, std::string("N"));
BENCHMARK_CAPTURE(BM_Search, three_and_and, std::string("AA"));
BENCHMARK_CAPTURE(BM_Search, three_not_not, std::string("NN"));
BENCHMARK_CAPTURE(BM_Search, four_AAA, std::string("AAA"));
BENCHMARK_CAPTURE(BM_Search, four_AAO, std::string("AAO"));
BENCHMARK_CAPTURE(BM_Search, five_AAAA, std::string("AAAA"));
BENCHMARK_CAPTURE(BM_Search, five_AOAO, std::string("AOAO"));
BENCHMARK_CAPTURE(BM_Search, five_OOOA, std::string("OOOA"));
BENCHMARK_CAPTURE(BM_Search, five_AAAN, std::string("AAAN"));
BENCHMARK_CAPTURE(BM_Search, five_AANN, std::string("AANN"));

// GO over 50 code files of 500 codings, read from the disk, the report written.
void BM_WholeRun(benchmark::State& state) {
    testing::TempDir dir;
    std::string catalog;
    for (int f = 0; f < 50; ++f) {
        std::string text;
        for (const auto& line : codeFile(static_cast<unsigned>(f))) {
            text += line + "\r\n";
        }
        dir.write("cod/f" + std::to_string(f) + ".tco", text);
        catalog.append("f").append(std::to_string(f)).append(".mp3\r\n");
    }
    dir.write("cod/p.nam", catalog);
    std::string master;
    for (int c = 0; c < kCodes; ++c) {
        master += "code " + std::to_string(c) + "|1\r\n";
    }
    dir.write("cod/p.tmc", master);
    dir.makeFolder("res");
    RunState run;
    run.CodDir = dir.at("cod");
    run.ResDir = dir.at("res");
    run.ProjectName = "p";
    run.FileCatalogName = "p.nam";
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    Tf_licon window(run, dialogs, files, starter);
    window.shown();
    window.Button1.click();
    const ConstructedLinkage linkage = linkageOf("AOA");
    for (int row = 0; row < linkage.rowCount(); ++row) {
        window.SG.setCells(0, row + 1, linkage.operators[static_cast<size_t>(row)]);
        window.SG.setCells(1, row + 1, linkage.codes[static_cast<size_t>(row)]);
    }
    for (auto _ : state) {
        window.b_GOClick();
    }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
