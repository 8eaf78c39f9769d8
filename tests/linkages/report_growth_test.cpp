// The three linkage runs write their report as it grows: one data file's part at a time, in
// pieces of whole lines, beside the report file, which the report replaces once the run is
// through. A write that fails stops the run before any sequence code is written and leaves
// the earlier report as it was. A run that is killed leaves at most one hidden file, which
// the next run takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/collation.h"
#include "core/handler_guard.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/licon_window.h"
#include "linkages/linkage_structures.h"
#include "linkages/lipre_window.h"
#include "linkages/speaker_comparison_window.h"
#include "tests/support/doubles.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/killed_run.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {
namespace {

using Lines = std::vector<std::string>;

// The disk, watched: each write of the report file with what ReportLines held as it was
// made, the nth write of the report failing as on a full disk, or the program killed once
// the nth is on the disk.
class WatchedDisk : public FailingFileSystem {
public:
    struct Write {
        std::string bytes;
        size_t reportLines;
    };
    explicit WatchedDisk(const RunState& run) : run_(run) {}
    void failReportWrite(int nth, size_t keptBytes) {
        failing_ = nth;
        kept_ = keptBytes;
    }
    void killAfterReportWrite(int nth) { killing_ = nth; }
    mutable std::vector<Write> writes;

protected:
    int putBytes(int fd, std::string_view bytes, const std::string& path) const override {
        if (!path.ends_with("work.}}}")) {
            return FailingFileSystem::putBytes(fd, bytes, path);
        }
        writes.push_back({std::string(bytes), run_.ReportLines.size()});
        if (static_cast<int>(writes.size()) == killing_) {
            const int error = FailingFileSystem::putBytes(fd, bytes, path);
            if (error == 0) {
                ::raise(SIGKILL);
            }
            return error;
        }
        if (static_cast<int>(writes.size()) != failing_) {
            return FailingFileSystem::putBytes(fd, bytes, path);
        }
        if (const int error = FailingFileSystem::putBytes(fd, bytes.substr(0, kept_), path)) {
            return error;
        }
        return ENOSPC;
    }

private:
    const RunState& run_;
    int failing_ = 0;
    int killing_ = 0;
    size_t kept_ = 0;
};

// One linkage window's run over a project of the test data, pressed as the user presses it,
// through the guard as the view runs it.
struct WindowRun {
    const char* name;
    const char* project;
    std::function<void(RunState&, Dialogs&, const FileSystem&, ProcessStarter&, ScriptedDialogs&)>
        press;
};

std::ostream& operator<<(std::ostream& out, const WindowRun& run) {
    return out << run.name;
}

void pressPreConstructed(RunState& run, Dialogs& dialogs, const FileSystem& files,
                         ProcessStarter& starter, ScriptedDialogs& script) {
    Tf_lipre window(run, dialogs, files, starter);
    window.shown();
    window.radioButton(5).click();
    const LinkageStructure& structure = *findLinkageStructure(5);
    const Lines codes = {"Anger", "Fear", "Calm", "Joy"};
    for (size_t i = 0; i < codes.size(); ++i) {
        window.field(structure.codeFields[i]).setText(codes[i]);
    }
    window.field(structure.distanceFields[0].name).userEdit("15");
    window.SeqCode.userEdit("SEQ");
    script.answer(Answer::Yes);
    HandlerGuard(dialogs).run([&window] { window.OKBtn.click(); });
}

void pressConstructed(RunState& run, Dialogs& dialogs, const FileSystem& files,
                      ProcessStarter& starter, ScriptedDialogs& script) {
    Tf_licon window(run, dialogs, files, starter);
    window.shown();
    window.Button1.click();
    window.SG.setCells(Tf_licon::kOperatorCol, 1, " AND");
    window.SG.setCells(Tf_licon::kCodeCol, 1, "anger");
    window.SG.setCells(Tf_licon::kOperatorCol, 2, " AND");
    window.SG.setCells(Tf_licon::kCodeCol, 2, "joy");
    window.Edit1.userEdit("30");
    window.Edit3.userEdit("SEQ");
    script.answer(Answer::Yes);
    HandlerGuard(dialogs).run([&window] { window.b_GO.click(); });
}

void pressSpeakerComparison(RunState& run, Dialogs& dialogs, const FileSystem& files,
                            ProcessStarter& starter, ScriptedDialogs&) {
    Tf_lipre2 window(run, dialogs, files, starter);
    window.shown();
    window.RadioButton1.click();
    const Lines fields = {"/$Ann", "/$Ben", "Joy", "", "", "Hope"};
    for (size_t i = 0; i < fields.size(); ++i) {
        window.control<Edit>("Edit" + std::to_string(i + 1)).userEdit(fields[i]);
    }
    HandlerGuard(dialogs).run([&window] { window.OKBtn.click(); });
}

const WindowRun kRuns[] = {
    {"PreConstructedStructure5", "project", pressPreConstructed},
    {"ConstructedAndAnd", "constructed", pressConstructed},
    {"SpeakerComparisonHypothesis1", "speaker_comparison", pressSpeakerComparison},
};

class LinkageReportGrowth : public ::testing::TestWithParam<WindowRun> {
protected:
    LinkageReportGrowth() {
        dir.makeFolder("s/res");
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/" + GetParam().project + "/cod",
                              dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = "p";
        run.FileCatalogName = "p.nam";
        run.ProjectFileName = "p.prj";
    }

    void press() { GetParam().press(run, dialogs, disk, starter, dialogs); }
    std::string report() const { return dir.read("s/res/work.}}}"); }
    // Every file of the code folder with its bytes.
    Lines codeFolder() const {
        Lines files;
        for (const auto& name : dir.entries("s/cod")) {
            files.push_back(name + ":" + dir.read("s/cod/" + name));
        }
        return files;
    }

    // The project's code folder as the test data has it.
    void copyProject() {
        std::filesystem::remove_all(dir.at("s/cod"));
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/" + GetParam().project + "/cod",
                              dir.at("s/cod"));
    }
    Lines hiddenResults() const { return dir.hiddenEntries("s/res"); }

    // A data file whose part of the report is many times the piece it is written in: 6,000
    // turns of both speakers, each with codings of every code the runs look for.
    void useLongDataFile() {
        Lines lines;
        for (int k = 0; k < 6000; ++k) {
            const int at = k * 15;
            const auto line = [at](int from, int to, const char* code) {
                return rightAligned(std::to_string(at + from), 5) +
                       rightAligned(std::to_string(at + to), 5) + code;
            };
            for (const auto& coding :
                 {line(0, 6, "/$Ann"), line(2, 4, "Anger"), line(2, 4, "anger"), line(3, 5, "Joy"),
                  line(3, 5, "joy"), line(7, 13, "/$Ben"), line(8, 9, "Hope")}) {
                lines.push_back(coding);
            }
        }
        sortLines(lines);
        std::string text;
        for (const auto& line : lines) {
            text += line + "\r\n";
        }
        dir.write("s/cod/p.nam", "long.mp3\r\n");
        dir.write("s/cod/long.tco", text);
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    WatchedDisk disk{run};
    RecordingProcessStarter starter;
};

TEST_P(LinkageReportGrowth, EachDataFileGoesOutOnceSearchedWithoutStayingInMemory) {
    press();
    ASSERT_EQ(starter.starts().size(), 1u);
    const std::string fileLine = "--> File: ";
    std::string written;
    for (const auto& write : disk.writes) {
        written += write.bytes;
        EXPECT_EQ(write.reportLines, 0u);
        EXPECT_TRUE(write.bytes.ends_with("\r\n"));
        // At most one data file's part in a write: the run holds no more.
        size_t parts = 0;
        for (size_t at = write.bytes.find(fileLine); at != std::string::npos;
             at = write.bytes.find(fileLine, at + 1)) {
            ++parts;
        }
        EXPECT_LE(parts, 1u) << write.bytes;
    }
    // Three data files in every project.
    EXPECT_GE(disk.writes.size(), 3u);
    EXPECT_EQ(written, report());
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
}

TEST_P(LinkageReportGrowth, ALongPartGoesOutInPiecesOfWholeLines) {
    useLongDataFile();
    press();
    ASSERT_EQ(starter.starts().size(), 1u);
    std::string written;
    for (const auto& write : disk.writes) {
        written += write.bytes;
        EXPECT_LE(write.bytes.size(), ReportText::kCachedPiece + 200);
        EXPECT_TRUE(write.bytes.ends_with("\r\n"));
    }
    EXPECT_GT(disk.writes.size(), 2u);
    EXPECT_GT(written.size(), 2 * ReportText::kCachedPiece);
    EXPECT_EQ(written, report());
}

// A write of the report that fails, the first or a later one, whether or not part of it
// reached the disk.
TEST_P(LinkageReportGrowth, AFullDiskStopsTheRunBeforeAnySequenceCodeAndKeepsTheEarlierReport) {
    struct Failure {
        int write;
        size_t keptBytes;
    };
    for (const Failure failure : {Failure{1, 0}, Failure{1, 9}, Failure{2, 0}, Failure{2, 9}}) {
        SCOPED_TRACE("write " + std::to_string(failure.write) + ", kept " +
                     std::to_string(failure.keptBytes));
        dir.write("s/res/work.}}}", "earlier report\r\n");
        const Lines before = codeFolder();
        disk.writes.clear();
        disk.failReportWrite(failure.write, failure.keptBytes);
        const size_t shown = dialogs.shown().size();
        press();
        ASSERT_GT(dialogs.shown().size(), shown);
        EXPECT_EQ(dialogs.shown().back().kind, ScriptedDialogs::Kind::ErrorBox);
        EXPECT_EQ(report(), "earlier report\r\n");
        EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
        EXPECT_EQ(codeFolder(), before);
        EXPECT_TRUE(starter.starts().empty());
        EXPECT_TRUE(run.ReportLines.empty());
    }
}

// Killed again and again, each time once part of its report is on the disk, a run leaves no
// more than one hidden file; the run after that needs room for its report and little more.
TEST_P(LinkageReportGrowth, KilledRunsLeaveOneHiddenReportAndTheNextRunRoomForItsOwn) {
    useLongDataFile();
    press();
    ASSERT_EQ(starter.starts().size(), 1u);
    const std::string whole = report();
    const int reportWrites = static_cast<int>(disk.writes.size());
    ASSERT_GT(reportWrites, 3);
    std::filesystem::remove(dir.at("s/res/work.}}}"));

    for (int kill = 1; kill <= 6; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        copyProject();
        useLongDataFile();
        disk.writes.clear();
        disk.killAfterReportWrite(1 + (kill - 1) % (reportWrites - 1));
        ASSERT_TRUE(killedWhileRunning([this] { press(); }));
        EXPECT_FALSE(dir.exists("s/res/work.}}}"));
        EXPECT_LE(hiddenResults().size(), 1u);
    }

    copyProject();
    useLongDataFile();
    disk.writes.clear();
    disk.killAfterReportWrite(0);
    disk.holdAtMost(dir.at("s/res"), static_cast<long long>(whole.size()) + 4096);
    press();
    EXPECT_TRUE(std::none_of(dialogs.shown().begin(), dialogs.shown().end(), [](const auto& shown) {
        return shown.kind == ScriptedDialogs::Kind::ErrorBox;
    }));
    EXPECT_EQ(starter.starts().size(), 2u);
    EXPECT_EQ(report(), whole);
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
}

INSTANTIATE_TEST_SUITE_P(Windows, LinkageReportGrowth, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The runs that write sequence codes back, after the last data file and before the report
// takes its place: a write-back that fails leaves nothing of the report.
class LinkageWriteBackFailure : public LinkageReportGrowth {};

TEST_P(LinkageWriteBackFailure, LeavesTheEarlierReport) {
    dir.write("s/res/work.}}}", "earlier report\r\n");
    disk.failWritesTo(dir.at("s/cod/a.tco"));
    press();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().kind, ScriptedDialogs::Kind::ErrorBox);
    EXPECT_EQ(report(), "earlier report\r\n");
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_TRUE(run.ReportLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, LinkageWriteBackFailure, ::testing::Values(kRuns[0], kRuns[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvo::testing
