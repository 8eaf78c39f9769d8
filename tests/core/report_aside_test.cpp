// A report that grows beside the report file and replaces it once finished; the file made by
// appends that it grows in, and what a killed program leaves of it; the conversion of its
// lines on the way; lines of parts counted as they are made.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/encoding.h"
#include "core/errors.h"
#include "core/report.h"
#include "core/report_text.h"
#include "tests/support/doubles.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/killed_run.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::FailingFileSystem;
using testing::RecordingProcessStarter;
using testing::TempDir;
using Lines = std::vector<std::string>;

class ReportAsideTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.makeFolder("res");
        run.ResDir = dir.at("res");
        dir.write("res/work.}}}", "an earlier report\r\n");
    }
    std::string report() const { return dir.read("res/work.}}}"); }
    Lines hidden() const { return dir.hiddenEntries("res"); }
    // A program killed while it replaces res/name, once text is on the disk.
    bool killedWhileReplacing(const std::string& name, const std::string& text) {
        return testing::killedWhileRunning([&] {
            FileSystem::Replacement replacement(files, dir.at("res/" + name), false);
            replacement.append(text);
            ::raise(SIGKILL);
        });
    }
    // A part of a report, large beside the room a nearly full disk has left.
    static std::string part() {
        std::string text;
        for (int line = 0; line < 2000; ++line) {
            text += "    " + std::to_string(line) + "  a line of the report\r\n";
        }
        return text;
    }

    TempDir dir;
    FailingFileSystem files;
    RunState run;
    RecordingProcessStarter starter;
};

TEST_F(ReportAsideTest, ReplacesTheReportFileOnlyWhenFinished) {
    GrowingReport growing(run, files, starter);
    growing.beginAside();
    growing.append("file 1\r\n");
    run.ReportLines.push_back("file 2");
    growing.save();
    EXPECT_TRUE(run.ReportLines.empty());
    growing.append("file 3\r\n");
    EXPECT_EQ(report(), "an earlier report\r\n");
    EXPECT_TRUE(starter.starts().empty());
    growing.finish();
    EXPECT_EQ(report(), "file 1\r\nfile 2\r\nfile 3\r\n");
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("res/work.}}}")});
    EXPECT_EQ(dir.entries("res"), Lines{"work.}}}"});
}

TEST_F(ReportAsideTest, AnEmptyReportStillReplacesTheFile) {
    GrowingReport growing(run, files, starter);
    growing.beginAside();
    growing.finish();
    EXPECT_EQ(report(), "");
    EXPECT_EQ(starter.starts().size(), 1u);
}

// However the run ends before it finishes, and whatever reached the disk, nothing of this
// report stays: neither in the report file nor beside it.
TEST_F(ReportAsideTest, ARunThatEndsEarlyLeavesTheEarlierReport) {
    struct Case {
        const char* name;
        bool diskFull;  // else the run just stops
        size_t keptBytes;
    };
    for (const Case c : {Case{"stopped", false, 0}, Case{"disk full, nothing written", true, 0},
                         Case{"disk full, part of a line written", true, 9}}) {
        {
            GrowingReport growing(run, files, starter);
            growing.beginAside();
            growing.append("file 1\r\n");
            if (c.diskFull) {
                files.failWrite(1, c.keptBytes);
                EXPECT_THROW(growing.append("file 2\r\n  hit\r\n"), FileError) << c.name;
                files.failNothing();
            }
            run.ReportLines.push_back("left");
        }
        EXPECT_EQ(report(), "an earlier report\r\n") << c.name;
        EXPECT_EQ(dir.entries("res"), Lines{"work.}}}"}) << c.name;
        EXPECT_TRUE(run.ReportLines.empty()) << c.name;
        EXPECT_TRUE(starter.starts().empty()) << c.name;
    }
}

TEST_F(ReportAsideTest, AFailedAppendLeavesWholeLinesToGoOnWith) {
    FileSystem::Replacement replacement(files, dir.at("res/work.}}}"));
    replacement.append("file 1\r\n");
    files.failWrite(1, 3);
    EXPECT_THROW(replacement.append("file 2\r\n"), FileError);
    files.failNothing();
    replacement.append("file 3\r\n");
    replacement.commit();
    EXPECT_EQ(report(), "file 1\r\nfile 3\r\n");
}

TEST_F(ReportAsideTest, TheReplacementKeepsTheModeAndTheLinkOfTheFileItReplaces) {
    ::chmod(dir.at("res/work.}}}").c_str(), 0640);
    dir.write("res/elsewhere.txt", "old\r\n");
    std::filesystem::create_symlink(dir.at("res/elsewhere.txt"), dir.at("res/LINKED.txt"));
    for (const char* name : {"work.}}}", "linked.txt"}) {
        FileSystem::Replacement replacement(files, dir.at(std::string("res/") + name));
        replacement.append("new\r\n");
        replacement.commit();
    }
    struct stat info {};
    ASSERT_EQ(::stat(dir.at("res/work.}}}").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(report(), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.at("res/LINKED.txt")));
    EXPECT_EQ(dir.read("res/elsewhere.txt"), "new\r\n");
}

TEST_F(ReportAsideTest, AReadOnlyReportIsRefusedBeforeAnythingIsWritten) {
    ::chmod(dir.at("res/work.}}}").c_str(), 0444);
    GrowingReport growing(run, files, starter);
    EXPECT_THROW(growing.beginAside(), FileError);
    EXPECT_EQ(dir.entries("res"), Lines{"work.}}}"});
    EXPECT_EQ(report(), "an earlier report\r\n");
}

// A report is not waited for on the disk; a replacement that is puts nothing in place when
// the disk fails it.
TEST_F(ReportAsideTest, OnlyASyncedReplacementWaitsForTheDisk) {
    files.failSyncOf(dir.at("res/work.}}}"));
    {
        FileSystem::Replacement replacement(files, dir.at("res/work.}}}"));
        replacement.append("file 1\r\n");
        EXPECT_THROW(replacement.commit(), FileError);
    }
    EXPECT_EQ(report(), "an earlier report\r\n");
    EXPECT_EQ(dir.entries("res"), Lines{"work.}}}"});
    GrowingReport growing(run, files, starter);
    growing.beginAside();
    growing.append("file 1\r\n");
    growing.finish();
    EXPECT_EQ(report(), "file 1\r\n");
}

// Also for a name that leaves no room to be marked in a hidden name beside it.
TEST_F(ReportAsideTest, KilledReplacementsLeaveOneHiddenFileThatTheNextOneTakesOver) {
    const std::string text = part();
    for (const std::string& name : {std::string("work.}}}"), std::string(251, 'n') + ".txt"}) {
        SCOPED_TRACE(name.size());
        for (int kill = 1; kill <= 4; ++kill) {
            ASSERT_TRUE(killedWhileReplacing(name, text));
            EXPECT_EQ(hidden().size(), 1u) << kill;
        }
        // Room for the files in place, one more such part and a little.
        long long used = 0;
        for (const auto& entry : dir.entries("res")) {
            if (entry.front() != '.') {
                used += static_cast<long long>(dir.read("res/" + entry).size());
            }
        }
        files.holdAtMost(dir.at("res"), used + static_cast<long long>(text.size()) + 100);
        FileSystem::Replacement next(files, dir.at("res/" + name), false);
        next.append(text);
        next.commit();
        files.failNothing();
        EXPECT_EQ(dir.read("res/" + name), text);
        EXPECT_EQ(hidden(), Lines{});
    }
}

// Another program's replacement of the same file, still being written, is neither taken over
// nor removed; nor is what a killed one left beside another file.
TEST_F(ReportAsideTest, AHiddenFileThatIsStillBeingWrittenStays) {
    FileSystem::Replacement live(files, dir.at("res/work.}}}"), false);
    live.append("live 1\r\n");
    ASSERT_TRUE(killedWhileReplacing("work.}}}", part()));
    ASSERT_TRUE(killedWhileReplacing("other.txt", part()));
    EXPECT_EQ(hidden().size(), 3u);
    {
        FileSystem::Replacement next(files, dir.at("res/work.}}}"), false);
        next.append("next\r\n");
        next.commit();
    }
    EXPECT_EQ(report(), "next\r\n");
    EXPECT_EQ(hidden().size(), 2u);
    live.append("live 2\r\n");
    live.commit();
    EXPECT_EQ(report(), "live 1\r\nlive 2\r\n");
    EXPECT_EQ(hidden().size(), 1u);
}

// Two programs killed while both replaced the file leave a hidden file each; the next
// replacement takes over one and removes the other.
TEST_F(ReportAsideTest, WhatProgramsKilledWhileWritingAtOnceLeftGoesWithTheNext) {
    ASSERT_TRUE(testing::killedWhileRunning([this] {
        FileSystem::Replacement first(files, dir.at("res/work.}}}"), false);
        first.append(part());
        if (killedWhileReplacing("work.}}}", part())) {
            ::raise(SIGKILL);
        }
    }));
    EXPECT_EQ(hidden().size(), 2u);
    FileSystem::Replacement next(files, dir.at("res/work.}}}"), false);
    next.append("next\r\n");
    EXPECT_EQ(hidden().size(), 1u);
    next.commit();
    EXPECT_EQ(report(), "next\r\n");
    EXPECT_EQ(hidden(), Lines{});
}

// A run that could not tell whether this one held its hidden file took it as stale, and
// another run made a new one of that name: this replacement, committed or not, puts nothing
// in place and leaves the other's file as it is, not even moved away and back.
TEST_F(ReportAsideTest, AReplacementWhoseHiddenFileWasTakenAsStaleLeavesTheNewOneAlone) {
    for (const bool commit : {true, false}) {
        struct stat made {};
        {
            FileSystem::Replacement replacement(files, dir.at("res/work.}}}"), false);
            replacement.append("mine\r\n");
            const Lines aside = hidden();
            ASSERT_EQ(aside.size(), 1u);
            std::filesystem::remove(dir.at("res/" + aside[0]));
            dir.write("res/" + aside[0], "another run's\r\n");
            ASSERT_EQ(::stat(dir.at("res/" + aside[0]).c_str(), &made), 0);
            // Past the clock's step, so that a rename would show in the file's change time.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (commit) {
                EXPECT_THROW(replacement.commit(), FileError);
            }
        }
        EXPECT_EQ(report(), "an earlier report\r\n") << commit;
        const Lines left = hidden();
        ASSERT_EQ(left.size(), 1u) << commit;
        EXPECT_EQ(dir.read("res/" + left[0]), "another run's\r\n") << commit;
        struct stat after {};
        ASSERT_EQ(::stat(dir.at("res/" + left[0]).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, made.st_ino) << commit;
        EXPECT_EQ(after.st_ctim.tv_sec, made.st_ctim.tv_sec) << commit;
        EXPECT_EQ(after.st_ctim.tv_nsec, made.st_ctim.tv_nsec) << commit;
        std::filesystem::remove(dir.at("res/" + left[0]));
    }
}

// A run that took this run's file for a killed run's left it nothing to put in place, whether
// the file had the hidden name of the report or, with all of those held, a random one: the
// commit says what happened and the report stays as it was.
TEST_F(ReportAsideTest, ACommitWhoseFileAnotherRunRemovedSaysSo) {
    for (const bool randomName : {false, true}) {
        SCOPED_TRACE(randomName);
        std::vector<std::unique_ptr<FileSystem::Replacement>> holders;
        while (randomName && holders.size() < 8) {
            holders.push_back(
                std::make_unique<FileSystem::Replacement>(files, dir.at("res/work.}}}"), false));
        }
        const Lines before = hidden();
        FileSystem::Replacement replacement(files, dir.at("res/work.}}}"), false);
        replacement.append("mine\r\n");
        Lines made = hidden();
        std::erase_if(made, [&before](const std::string& name) {
            return std::find(before.begin(), before.end(), name) != before.end();
        });
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].starts_with(".work"), !randomName) << made[0];
        std::filesystem::remove(dir.at("res/" + made[0]));
        try {
            replacement.commit();
            ADD_FAILURE() << "committed";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot write file (another run removed the file it was being written in): "
                      "\"" +
                          dir.at("res/work.}}}") + "\"");
        }
        EXPECT_EQ(report(), "an earlier report\r\n");
    }
}

// By the time a run has opened what a killed run left by its name, another run may have put
// that file in place as the report: the leftover is only ever removed, never written into.
TEST_F(ReportAsideTest, WhatAKilledRunLeftIsRemovedNotWrittenInto) {
    ASSERT_TRUE(killedWhileReplacing("work.}}}", "left by a killed run\r\n"));
    const Lines left = hidden();
    ASSERT_EQ(left.size(), 1u);
    const int leftover = ::open(dir.at("res/" + left[0]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(leftover, 0);
    {
        FileSystem::Replacement next(files, dir.at("res/work.}}}"), false);
        next.append("next\r\n");
        next.commit();
    }
    std::string kept(64, '\0');
    const ssize_t got = ::pread(leftover, kept.data(), kept.size(), 0);
    ::close(leftover);
    kept.resize(got > 0 ? static_cast<size_t>(got) : 0);
    EXPECT_EQ(kept, "left by a killed run\r\n");
    EXPECT_EQ(report(), "next\r\n");
    EXPECT_EQ(hidden(), Lines{});
}

// A replacement that waited more than ten minutes since its last append, while other writes
// in the folder went on, still puts its whole text in place, as a file new at its commit: on
// its way to the report's name it is no leftover for any write beside it to remove.
TEST_F(ReportAsideTest, AReplacementIdleForTenMinutesStillPutsItsWholeTextInPlace) {
    const std::string text = part();
    FileSystem::Replacement idle(files, dir.at("res/work.}}}"), false);
    idle.append(text);
    const Lines aside = hidden();
    ASSERT_EQ(aside.size(), 1u);
    const timespec old{::time(nullptr) - 11 * 60, 0};
    const timespec times[2] = {old, old};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.at("res/" + aside[0]).c_str(), times, 0), 0);
    {
        FileSystem::Replacement other(files, dir.at("res/other.txt"), false);
        other.append("other\r\n");
        other.commit();
    }
    EXPECT_EQ(hidden(), aside);
    const time_t committed = ::time(nullptr);
    idle.commit();
    EXPECT_EQ(report(), text);
    struct stat info {};
    ASSERT_EQ(::stat(dir.at("res/work.}}}").c_str(), &info), 0);
    EXPECT_GE(info.st_mtime, committed - 1);
    EXPECT_EQ(hidden(), Lines{});
}

// Each line through ToUtf8, as the reports that convert every line save them.
TEST(LinesThroughToUtf8, ConvertsEachLineAsToUtf8Would) {
    const Lines cases = {
        "",
        "  plain\r\nascii\r\n",
        "caf\xC3\xA9 as UTF-8\r\n\r\n",
        "K\xE4se in the code page\r\n  next\r\n",
        "   10   20\xEF\xBB\xBFmarked in the middle\r\n",
        "\xEF\xBB\xBFmarked\r\nplain\r\n",
        std::string("plain\r\n\xFF\xFEh\0i\0\r\n", 15),
    };
    for (const auto& text : cases) {
        std::string expected;
        std::string_view rest = text;
        while (!rest.empty()) {
            const size_t end = rest.find("\r\n");
            expected += ToUtf8(rest.substr(0, end)) + "\r\n";
            rest.remove_prefix(end + 2);
        }
        std::string room;
        EXPECT_EQ(linesThroughToUtf8(text, room), expected) << text;
    }
}

TEST(LinesThroughToUtf8, GivesUnchangedTextBackAsItStands) {
    const std::string text = "  plain\r\ncaf\xC3\xA9\r\n";
    std::string room;
    EXPECT_EQ(linesThroughToUtf8(text, room).data(), text.data());
    EXPECT_TRUE(room.empty());
}

TEST(ReportTextParts, AreOneLineHowEverManyThereAre) {
    ReportText text;
    const std::array<std::string_view, 5> parts = {" ", "   12", "-", "   34", ": Joy"};
    text.addParts(parts);
    text.addParts(std::span<const std::string_view>(parts.data(), 0));
    EXPECT_EQ(text.text(), "    12-   34: Joy\r\n\r\n");
}

TEST(ReportTextLines, MadeBeforeAreCopiedAndHandedOnAsTheTextGrows) {
    ReportText text;
    std::vector<std::string> handed;
    text.drainTo([&handed](std::string_view piece) { handed.emplace_back(piece); }, 30);
    text.add("first");
    text.addLines("made\r\nbefore\r\n");
    EXPECT_EQ(handed, std::vector<std::string>{});
    text.addLines("and more of them\r\n");
    EXPECT_EQ(handed, std::vector<std::string>{"first\r\nmade\r\nbefore\r\nand more of them\r\n"});
    EXPECT_TRUE(text.empty());
    text.addLines("");
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace tirvo
