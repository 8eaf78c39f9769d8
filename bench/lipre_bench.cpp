// The pre-constructed linkage structures on code files of 2,000 codings: each structure's
// test over one parsed file (Engine), and a whole run through the window's Continue over a
// project of 40 such files, reading the code files and writing the report (Run). A file
// holds 100 speaker segments of two speakers, two profile codings and codings of 8 codes
// at random places, 5 to 150 units long, so that they overlap densely; the entries are Code 0 to
// Code 3 (structure 10: the speaker /$A and Code 1 to Code 3) at the distance 30.
//
// Counters: hits per file, report_lines per file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/collation.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "linkages/lipre_window.h"
#include "linkages/pre_constructed_engine.h"
#include "retrieval/parsed_code_file.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tirvo;

constexpr int kCodings = 2000;
constexpr int kSegments = 100;
constexpr int kSegmentLength = 100;
constexpr int kCodes = 8;
constexpr int kFiles = 40;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

std::vector<std::string> codeFile(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> code(0, kCodes - 1);
    std::uniform_int_distribution<int> position(0, kSegments * kSegmentLength - 200);
    std::uniform_int_distribution<int> length(5, 150);
    std::vector<std::string> lines;
    for (int s = 0; s < kSegments; ++s) {
        lines.push_back(
            codeLine(s * kSegmentLength, (s + 1) * kSegmentLength - 1, s % 2 == 0 ? "/$A" : "/$B"));
    }
    lines.push_back(codeLine(0, 10, "/female"));
    lines.push_back(codeLine(20, 30, "/young"));
    while (static_cast<int>(lines.size()) < kCodings) {
        const int start = position(random);
        lines.push_back(
            codeLine(start, start + length(random), "Code " + std::to_string(code(random))));
    }
    sortLines(lines);
    return lines;
}

LinkageEntries entriesFor(int structure) {
    LinkageEntries entries;
    entries.codes = {"Code 0", "Code 1", "Code 2", "Code 3"};
    if (structure == 11) {
        entries.codes[0] = "/$A";
    }
    entries.distances = {"30", "30"};
    entries.sequenceCode = "SEQ";
    return entries;
}

// The lines of a report text.
double lineCount(const ReportText& report) {
    const std::string_view text = report.text();
    return static_cast<double>(std::count(text.begin(), text.end(), '\n'));
}

void BM_Engine(benchmark::State& state) {
    const int structure = static_cast<int>(state.range(0));
    const ParsedCodeFile file(codeFile(1));
    const LinkageEntries entries = entriesFor(structure);
    LinkageRoom room;
    ReportText report;
    FileAnalysis found;
    for (auto _ : state) {
        report.clear();
        found = analyseLinkageFile(structure, entries, file, report, room, true);
        benchmark::DoNotOptimize(report.text().data());
    }
    state.counters["hits"] = found.hits;
    state.counters["report_lines"] = lineCount(report);
}

// With a profile code in C1 every pair of lines is a hit: the report is the work.
void BM_EngineProfile(benchmark::State& state) {
    const ParsedCodeFile file(codeFile(1));
    LinkageEntries entries = entriesFor(1);
    entries.codes[0] = "/female";
    LinkageRoom room;
    ReportText report;
    FileAnalysis found;
    for (auto _ : state) {
        report.clear();
        found = analyseLinkageFile(1, entries, file, report, room, false);
    }
    state.counters["hits"] = found.hits;
}

void BM_Run(benchmark::State& state) {
    const int structure = static_cast<int>(state.range(0));
    testing::TempDir dir;
    dir.makeFolder("cod");
    FileSystem files;
    std::vector<std::string> catalog;
    for (int f = 0; f < kFiles; ++f) {
        const std::string entry = "interview " + std::to_string(f) + ".mp3";
        files.writeLines(dir.at("cod/interview " + std::to_string(f) + ".tco"),
                         codeFile(static_cast<unsigned>(f + 1)));
        catalog.push_back(entry);
    }
    dir.makeFolder("res");
    files.writeLines(dir.at("cod/p.nam"), catalog);
    files.writeLines(dir.at("cod/p.tmc"), {"Code 0|1", "Code 1|1", "Code 2|1", "Code 3|1"});
    RunState run;
    run.CodDir = dir.at("cod");
    run.ResDir = dir.at("res");
    run.ProjectName = "p";
    run.FileCatalogName = "p.nam";
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    const LinkageEntries entries = entriesFor(structure);
    const LinkageStructure& described = *findLinkageStructure(structure);
    for (auto _ : state) {
        Tf_lipre window(run, dialogs, files, starter);
        window.shown();
        window.radioButton(structure).click();
        for (size_t i = 0; i < described.codeFields.size(); ++i) {
            window.field(described.codeFields[i]).setText(entries.codes[i]);
        }
        window.OKBtn.click();
    }
    state.counters["files"] = kFiles;
}

}  // namespace

BENCHMARK(BM_Engine)
    ->ArgName("structure")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Arg(8)
    ->Arg(9)
    ->Arg(11)
    ->Arg(12)
    ->Arg(13)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Run)->ArgName("structure")->Arg(3)->Arg(9)->Arg(11)->Unit(benchmark::kMillisecond);
