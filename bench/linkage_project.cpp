/*
 * Builds the dense linkage project on disk and drives one linkage window over it, timing the run.
 * LinkageProject creates cod/ and res/ under its folder and writes each code file from a generator
 * seeded by the file's number, plus a master code file and a catalog named after the file count.
 * runLinkage points a RunState at those folders, drives one of three windows with scripted dialogs
 * and a recording process starter, times only that drive, and then requires exactly one started
 * process and an existing report file. catalog(files) has to be called before runLinkage so that
 * the files it reads exist, and restore undoes a run's write-back.
 */
#include "bench/linkage_project.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <stdexcept>
#include <utility>

#include "bench/floor_measure.h"
#include "bench/scaled_project.h"
#include "core/collation.h"
#include "core/file_system.h"
#include "core/report.h"
#include "core/strings.h"
#include "linkages/licon_window.h"
#include "linkages/linkage_structures.h"
#include "linkages/lipre_window.h"
#include "linkages/speaker_comparison_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"

namespace tirvo::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Eighty turns of 13 units cover units 0 to 1039, and 1960 dense plus 40 rare codings make 2000
// codings a file.
constexpr int kTurns = 80;
constexpr int kTurnLength = 13;
constexpr int kDenseCodes = 8;
constexpr int kDenseCodings = 1960;
constexpr int kRareCodings = 40;
// Codings start within units 0 to 719; with lengths up to 320 they end at most at 1039, inside the
// turns.
constexpr int kSpan = 720;

std::string codeLine(int start, int end, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(end), 5) + code;
}

std::string entryName(int f) {
    return "interview " + std::to_string(f);
}

std::string codeFileBytes(int f) {
    // Each file has its own generator, seeded f*7919+1 (file 0 gets 1, file 2 gets 15839), so its
    // bytes never depend on which other files were made. Changing the order of the draws below
    // changes every file.
    std::mt19937 random(static_cast<unsigned>(f) * 7919u + 1u);
    std::uniform_int_distribution<int> dense(0, kDenseCodes - 1);
    // Rare codings draw only Code 8 or Code 9.
    std::uniform_int_distribution<int> rare(kDenseCodes, kDenseCodes + 1);
    std::uniform_int_distribution<int> position(0, kSpan - 1);
    std::uniform_int_distribution<int> length(5, 320);
    std::vector<std::string> lines;
    // Turn t spans t*13 to t*13+12 and alternates speakers: t=1 is 13 to 25 as /$B.
    for (int t = 0; t < kTurns; ++t) {
        lines.push_back(
            codeLine(t * kTurnLength, (t + 1) * kTurnLength - 1, t % 2 == 0 ? "/$A" : "/$B"));
    }
    for (int i = 0; i < kDenseCodings + kRareCodings; ++i) {
        // The first 1960 codings draw from Code 0 to Code 7 and the last 40 from the rare pair.
        // The start is drawn before the length because they are separate statements.
        const int code = i < kDenseCodings ? dense(random) : rare(random);
        const int start = position(random);
        lines.push_back(codeLine(start, start + length(random), "Code " + std::to_string(code)));
    }
    // Turns and codings are interleaved into one order here, so the file is written in the order
    // sortLines gives.
    sortLines(lines);
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// The windows name the master code file after the catalog, the runs after the project: the
// project is named as the catalog.
std::string masterName(int files) {
    return "dense" + std::to_string(files) + ".tmc";
}

std::string masterBytes() {
    // Both speakers, then Code 0 to Code 9, each with "|1". Code 10 is left out, so it is in
    // neither the master nor any code file.
    std::string bytes = "/$A|80\r\n/$B|80\r\n";
    for (int c = 0; c < kDenseCodes + 2; ++c) {
        bytes += "Code " + std::to_string(c) + "|1\r\n";
    }
    return bytes;
}

double since(Clock::time_point begin) {
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The codes of a constructed linkage's rows, chosen so that no report outgrows the disk:
// dense codes for two rows, a rare one in row 3, the rare ones after the first for four and
// in every row for five, whose confirmations multiply with every row. A NOT row names a code
// no file has, so that it excludes nothing and every combination is reported.
std::vector<std::string> rowCodes(const std::string& letters) {
    // Example "AAN": rows = 4, giving {Code 0, Code 8, Code 9, Code 8}, and the N in row 3
    // replaces the last with Code 10. For "A", resize keeps only {Code 0, Code 1}.
    const size_t rows = letters.size() + 1;
    std::vector<std::string> codes =
        rows <= 3   ? std::vector<std::string>{"Code 0", "Code 1", "Code 8"}
        : rows == 4 ? std::vector<std::string>{"Code 0", "Code 8", "Code 9", "Code 8"}
                    : std::vector<std::string>{"Code 8", "Code 9", "Code 8", "Code 9", "Code 8"};
    codes.resize(rows);
    for (size_t row = 1; row < rows; ++row) {
        // letters[row-1] is the operator of row `row`; row 0 has no letter and always stays as
        // chosen above.
        if (letters[row - 1] == 'N') {
            codes[row] = "Code 10";
        }
    }
    return codes;
}

void runStructure(RunState& run, testing::ScriptedDialogs& dialogs, const FileSystem& files,
                  testing::RecordingProcessStarter& starter, const LinkageCase& linkage) {
    // The window numbers structures 10 to 12 as 11 to 13.
    const int number = linkage.number >= 10 ? linkage.number + 1 : linkage.number;
    // Only four codes are supplied, so a structure with more than four code fields would index
    // past this array.
    std::array<std::string, 4> codes = {"Code 0", "Code 1", "Code 2", "Code 3"};
    // After the renumbering, 11 is structure 10, which takes the speaker /$A in place of Code 0.
    if (number == 11) {
        codes[0] = "/$A";
    }
    Tf_lipre window(run, dialogs, files, starter);
    window.shown();
    window.radioButton(number).click();
    const LinkageStructure& described = *findLinkageStructure(number);
    for (size_t i = 0; i < described.codeFields.size(); ++i) {
        window.field(described.codeFields[i]).setText(codes[i]);
    }
    for (const auto& distance : described.distanceFields) {
        // Every distance field gets 30.
        window.field(distance.name).userEdit("30");
    }
    // A Yes is scripted for the question the window asks once a sequence code is entered, so the
    // write-back happens.
    if (!linkage.sequenceCode.empty()) {
        window.SeqCode.userEdit(linkage.sequenceCode);
        dialogs.answer(Answer::Yes);
    }
    window.OKBtn.click();
}

void runRows(RunState& run, testing::ScriptedDialogs& dialogs, const FileSystem& files,
             testing::RecordingProcessStarter& starter, const LinkageCase& linkage) {
    Tf_licon window(run, dialogs, files, starter);
    window.shown();
    window.Button1.click();
    const int rows = static_cast<int>(linkage.letters.size()) + 1;
    const std::vector<std::string> codes = rowCodes(linkage.letters);
    for (int row = 0; row < rows; ++row) {
        // Row 0 is always AND. Each later row takes its letter, and any letter other than A or O
        // becomes NOT.
        const char letter = row == 0 ? 'A' : linkage.letters[static_cast<size_t>(row - 1)];
        // Grid rows are addressed as row+1. The operator texts keep their leading space.
        window.SG.setCells(Tf_licon::kOperatorCol, row + 1,
                           letter == 'A'   ? " AND"
                           : letter == 'O' ? " OR"
                                           : " NOT");
        window.SG.setCells(Tf_licon::kCodeCol, row + 1, codes[static_cast<size_t>(row)]);
    }
    window.Edit1.userEdit("30");
    if (!linkage.sequenceCode.empty()) {
        window.Edit3.userEdit(linkage.sequenceCode);
        dialogs.answer(Answer::Yes);
    }
    // The go handler is called directly rather than through a button click.
    window.b_GOClick();
}

void runHypothesis(RunState& run, testing::ScriptedDialogs& dialogs, const FileSystem& files,
                   testing::RecordingProcessStarter& starter, const LinkageCase& linkage) {
    Tf_lipre2 window(run, dialogs, files, starter);
    window.shown();
    // The radio button is chosen by its name, so hypothesis numbers are used as they are, without
    // the renumbering of structures.
    window.control<RadioButton>("RadioButton" + std::to_string(linkage.number)).click();
    const std::array<std::string, 8> fields = {"/$A",    "/$B",    "Code 0", "Code 1",
                                               "Code 2", "Code 3", "Code 4", "Code 5"};
    // Edit1 to Edit8 get the two speakers and then Code 0 to Code 5, in that order.
    for (size_t i = 0; i < fields.size(); ++i) {
        window.control<Edit>("Edit" + std::to_string(i + 1)).userEdit(fields[i]);
    }
    window.OKBtn.click();
}

}  // namespace

LinkageProject::LinkageProject(std::string folder) : folder_(std::move(folder)) {
    const FileSystem files;
    files.makeFolder(folder_);
    files.makeFolder(folder_ + "/cod");
    files.makeFolder(folder_ + "/res");
}

std::string LinkageProject::codeFile(int f) const {
    return folder_ + "/cod/" + entryName(f) + ".tco";
}

std::vector<std::string> LinkageProject::codeFiles(int files) const {
    std::vector<std::string> paths;
    for (int f = 0; f < files; ++f) {
        paths.push_back(codeFile(f));
    }
    return paths;
}

long long LinkageProject::bytes(int files) const {
    // Sums the sizes of the first `files` code files as fileBytes counts them.
    return fileBytes(codeFiles(files));
}

std::string LinkageProject::catalog(int files) {
    // made_ remembers how far earlier calls got, so files below it are not checked again. A file
    // that already exists is kept as it is, even if a run wrote into it.
    for (; made_ < files; ++made_) {
        if (!exists(codeFile(made_))) {
            writeFile(codeFile(made_), codeFileBytes(made_));
        }
    }
    // The catalog name carries the count (for example "dense40.nam") so that projects of different
    // sizes share one cod/ folder.
    const std::string name = "dense" + std::to_string(files) + ".nam";
    if (!exists(folder_ + "/cod/" + masterName(files))) {
        writeFile(folder_ + "/cod/" + masterName(files), masterBytes());
    }
    // The catalog lists each file under its entry name with ".mp3", one per CRLF line. It is
    // written only when missing.
    if (!exists(folder_ + "/cod/" + name)) {
        std::string bytes;
        for (int f = 0; f < files; ++f) {
            bytes += entryName(f) + ".mp3\r\n";
        }
        writeFile(folder_ + "/cod/" + name, bytes);
    }
    return name;
}

void LinkageProject::restore(int files) const {
    for (int f = 0; f < files; ++f) {
        // The code files and master are rewritten unconditionally, but made_ and the catalog are
        // left alone.
        writeFile(codeFile(f), codeFileBytes(f));
    }
    writeFile(folder_ + "/cod/" + masterName(files), masterBytes());
}

std::string LinkageCase::name() const {
    switch (kind) {
        case Kind::Structure:
            return "structure:" + std::to_string(number);
        case Kind::Rows:
            return "rows:" + letters;
        case Kind::Hypothesis:
            return "hypothesis:" + std::to_string(number);
    }
    return {};
}

int LinkageCase::linkageSize() const {
    const int rows = static_cast<int>(letters.size()) + 1;
    // letters.back() is only reached when rows is 5, so an empty letters string is never read.
    // "AANN" gives 6, "AANA" gives 5.
    return rows == 5 && letters.back() == 'N' ? 6 : rows;
}

bool parseLinkageCase(const std::string& kind, const std::string& what,
                      const std::string& sequenceCode, LinkageCase& parsed) {
    // Reset first, so that no field of an earlier parse survives a failed one.
    parsed = LinkageCase{};
    parsed.sequenceCode = sequenceCode;
    if (kind == "rows") {
        parsed.kind = LinkageCase::Kind::Rows;
        parsed.letters = what;
        // Rows cases take one to four letters, all from A, O and N, which allows two to five rows.
        return !what.empty() && what.size() <= 4 &&
               what.find_first_not_of("AON") == std::string::npos;
    }
    parsed.kind =
        kind == "structure" ? LinkageCase::Kind::Structure : LinkageCase::Kind::Hypothesis;
    // atoi returns 0 for a non-number, and the lower bound then rejects it. An unknown kind is
    // stored as Hypothesis but returns false.
    parsed.number = std::atoi(what.c_str());
    const int most = kind == "structure" ? 12 : 13;
    return (kind == "structure" || kind == "hypothesis") && parsed.number >= 1 &&
           parsed.number <= most;
}

std::vector<LinkageCase> allLinkageCases() {
    std::vector<LinkageCase> cases;
    for (int structure = 1; structure <= 12; ++structure) {
        LinkageCase c;
        c.kind = LinkageCase::Kind::Structure;
        c.number = structure;
        // Only structure 5 writes a sequence code back; every other case leaves it empty.
        c.sequenceCode = structure == 5 ? "SEQ" : "";
        cases.push_back(c);
    }
    const char* const patterns[] = {"A",    "O",    "N",    "AA",   "AO",   "OA",   "OO",   "AN",
                                    "NN",   "ON",   "AAA",  "OAA",  "AOA",  "AAO",  "OOA",  "AOO",
                                    "AAAA", "OAAA", "AOAA", "AAOA", "AAAO", "OOAA", "AOOA", "AAOO",
                                    "OAOA", "AOAO", "OOOA", "AOOO", "AAAN", "OAAN", "AOAN", "AAON",
                                    "OOAN", "AOON", "OAON", "OOON", "AANN", "OANN", "OONN"};
    for (const char* letters : patterns) {
        LinkageCase c;
        c.kind = LinkageCase::Kind::Rows;
        c.letters = letters;
        cases.push_back(c);
    }
    for (int hypothesis = 1; hypothesis <= 13; ++hypothesis) {
        LinkageCase c;
        c.kind = LinkageCase::Kind::Hypothesis;
        c.number = hypothesis;
        cases.push_back(c);
    }
    return cases;
}

LinkageRunFigures runLinkage(LinkageProject& project, const std::string& catalog,
                             const LinkageCase& linkage) {
    RunState run;
    run.CodDir = project.folder() + "/cod";
    run.ResDir = project.folder() + "/res";
    // The project name is the catalog's stem before the first dot: "dense40.nam" gives "dense40".
    run.ProjectName = catalog.substr(0, catalog.find('.'));
    run.FileCatalogName = catalog;
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    const FileSystem files;
    LinkageRunFigures figures;
    // All three clocks start after the setup above, so they measure only the window's run.
    const double processorBegin = processorSeconds();
    const double userBegin = userSeconds();
    const auto begin = Clock::now();
    switch (linkage.kind) {
        case LinkageCase::Kind::Structure:
            runStructure(run, dialogs, files, starter, linkage);
            break;
        case LinkageCase::Kind::Rows:
            runRows(run, dialogs, files, starter, linkage);
            break;
        case LinkageCase::Kind::Hypothesis:
            runHypothesis(run, dialogs, files, starter, linkage);
            break;
    }
    figures.seconds = since(begin);
    figures.processorSeconds = processorSeconds() - processorBegin;
    figures.userSeconds = userSeconds() - userBegin;
    // A run counts as successful only if it started exactly one process. The dialog texts are
    // appended so the error shows what the window said instead.
    if (starter.starts().size() != 1) {
        std::string told;
        for (const auto& text : dialogs.texts()) {
            told += " | " + text;
        }
        throw std::runtime_error(linkage.name() + " opened no report" + told);
    }
    struct stat report {};
    // The report is looked up where reportFilePath puts it for this RunState, and its size becomes
    // reportBytes.
    if (::stat(reportFilePath(run).c_str(), &report) != 0) {
        throw std::runtime_error(linkage.name() + " wrote no report");
    }
    figures.reportBytes = static_cast<long long>(report.st_size);
    return figures;
}

double linkageFloorSeconds(const LinkageProject& project, int files, long long reportBytes,
                           long long writtenBytes, double& processor) {
    // A run without write-back passes 0 files, so the floor writes no synced files for it.
    return floorSeconds(project.codeFiles(files), project.folder() + "/res/floor.out", reportBytes,
                        processor, writtenBytes > 0 ? files : 0, writtenBytes);
}

}  // namespace tirvo::bench
