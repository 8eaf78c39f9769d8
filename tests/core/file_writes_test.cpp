// Replacing and appending: what reaches the disk, and what a failure leaves behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "core/errors.h"
#include "core/file_system.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/size_limit.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::FailingFileSystem;
using testing::TempDir;
using Lines = std::vector<std::string>;

class FileWritesTest : public ::testing::Test {
protected:
    // lstat reports a symbolic link itself rather than its target; a failed call is recorded as a
    // test failure, and the test carries on with a zeroed struct.
    struct stat statOf(const std::string& relative) const {
        struct stat info {};
        EXPECT_EQ(::lstat(dir.at(relative).c_str(), &info), 0) << relative;
        return info;
    }
    // Sets the modification time this many seconds back.
    void age(const std::string& relative, time_t seconds) const {
        // The access time is set back along with the modification time; AT_SYMLINK_NOFOLLOW ages a
        // link itself rather than its target, and the ASSERT returns only from this helper.
        const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.at(relative).c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    }

    TempDir dir;
    FileSystem files;
};

// Notes every step that meets the disk: the kind of file it is for, whether the file is
// closed for child programs, and what the file being replaced holds at that moment.
class ObservingFileSystem : public FileSystem {
public:
    // Equality is defaulted so that a whole run of steps can be checked in one EXPECT_EQ against
    // an expected vector.
    struct Step {
        std::string what;
        bool closedOnExec;
        // The bytes the watched file holds when the step happens, read back through the TempDir.
        std::string watchedHolds;
        bool operator==(const Step&) const = default;
    };
    explicit ObservingFileSystem(const TempDir& dir, std::string watched)
        : dir_(dir), watched_(std::move(watched)) {}
    const std::vector<Step>& steps() const { return steps_; }

protected:
    // Notes before passing on, so watchedHolds shows what the watched file held just before these
    // bytes went out.
    int putBytes(int fd, std::string_view bytes, const std::string& path) const override {
        note("write", fd);
        return FileSystem::putBytes(fd, bytes, path);
    }
    // The same hook syncs files and folders; fstat's mode on the descriptor tells which one this
    // step is.
    int syncToDisk(int fd, const std::string& path) const override {
        struct stat info {};
        ::fstat(fd, &info);
        note(S_ISDIR(info.st_mode) ? "sync folder" : "sync file", fd);
        return FileSystem::syncToDisk(fd, path);
    }

private:
    void note(const char* what, int fd) const {
        // F_GETFD returns the descriptor flags; FD_CLOEXEC set means a program started by exec
        // does not inherit the descriptor.
        const bool closedOnExec = (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
        steps_.push_back({what, closedOnExec, dir_.read(watched_)});
    }
    const TempDir& dir_;
    std::string watched_;
    // Mutable because every hook that records a step is a const override.
    mutable std::vector<Step> steps_;
};

// The write and the file sync happen while a.tco still reads old, so the new bytes go to another
// file; by the folder sync a.tco reads new, so the rename falls between the two syncs.
TEST_F(FileWritesTest, TheNewFileIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    dir.write("cod/a.tco", "old\r\n");
    ObservingFileSystem observing(dir, "cod/a.tco");
    // Each line gets CRLF, so {"new"} becomes the five bytes "new\r\n".
    observing.writeLines(dir.at("cod/a.tco"), {"new"});
    using Step = ObservingFileSystem::Step;
    EXPECT_EQ(observing.steps(), (std::vector<Step>{{"write", true, "old\r\n"},
                                                    {"sync file", true, "old\r\n"},
                                                    {"sync folder", true, "new\r\n"}}));
    // For appending, only the first step is checked, and only for the close-on-exec flag.
    ObservingFileSystem appending(dir, "cod/a.tco");
    appending.appendLines(dir.at("cod/a.tco"), {"more"});
    ASSERT_FALSE(appending.steps().empty());
    EXPECT_TRUE(appending.steps()[0].closedOnExec);
}

// The failure comes after the rename: the error must name the file and say it was replaced, the
// file must hold the new bytes, and no temporary file may be left in cod.
TEST_F(FileWritesTest, AFolderThatCannotBeSyncedIsReportedWithTheFileReplaced) {
    dir.write("cod/a.tco", "old\r\n");
    FailingFileSystem failing;
    failing.failSyncOf(dir.at("cod"));
    try {
        failing.writeLines(dir.at("cod/a.tco"), {"new"});
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), dir.at("cod/a.tco"));
        EXPECT_NE(std::string(error.what()).find("replaced"), std::string::npos);
    }
    EXPECT_EQ(dir.read("cod/a.tco"), "new\r\n");
    EXPECT_EQ(dir.entries("cod"), Lines{"a.tco"});
}

// The link must stay a link while its final target gets the new bytes, through one or two links
// and also when the target does not exist yet.
TEST_F(FileWritesTest, WritesThroughASymbolicLinkToItsTarget) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
        const char* target;
    };
    const Case cases[] = {
        {"relative", {{"cod/a.tco", "../real/a.tco"}}, "real/a.tco"},
        {"absolute", {{"cod/a.tco", "@/real/a.tco"}}, "real/a.tco"},
        {"a chain", {{"cod/a.tco", "b.tco"}, {"cod/b.tco", "../real/a.tco"}}, "real/a.tco"},
        {"to no file yet", {{"cod/a.tco", "../real/new.tco"}}, "real/new.tco"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so links from one case cannot reach into the next.
        TempDir here;
        here.makeFolder("cod");
        here.write("real/a.tco", "old\r\n");
        ::chmod(here.at("real/a.tco").c_str(), 0640);
        for (const auto& [link, to] : c.links) {
            // A leading '@' makes the link absolute by putting the case's own root in front,
            // because that root is only known at run time: "@/real/a.tco" becomes here.path() +
            // "/real/a.tco".
            const std::string pointed = to.front() == '@' ? here.path() + to.substr(1) : to;
            ASSERT_EQ(::symlink(pointed.c_str(), here.at(link).c_str()), 0) << c.name;
        }
        files.writeLines(here.at("cod/a.tco"), {"new"});
        EXPECT_EQ(here.read(c.target), "new\r\n") << c.name;
        struct stat info {};
        ::lstat(here.at("cod/a.tco").c_str(), &info);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << c.name;
        ::stat(here.at("cod/a.tco").c_str(), &info);
        // Only an existing target had mode 0640 to keep; a newly made target has no earlier mode
        // to compare against.
        if (std::string(c.target) == "real/a.tco") {
            EXPECT_EQ(info.st_mode & 0777, 0640u) << c.name;
        }
        EXPECT_EQ(here.read("cod/a.tco"), "new\r\n") << c.name;
        // An existing target is replaced in place, which leaves one entry in real; a new target
        // adds new.tco beside a.tco, which makes two, and any further entry would be a leftover
        // temporary file.
        EXPECT_EQ(here.entries("real").size(), std::string(c.target) == "real/a.tco" ? 1u : 2u)
            << c.name;
    }
}

// The file is named here as A.TCO, yet the error names a.tco, so the name is matched to the
// existing entry whatever its letter case. A link count of two makes the write refuse, and both
// names keep their content and their shared inode.
TEST_F(FileWritesTest, RefusesAFileWithOtherNamesAndLeavesEveryNameAsItWas) {
    dir.write("cod/a.tco", "old\r\n");
    ASSERT_EQ(::link(dir.at("cod/a.tco").c_str(), dir.at("backup.tco").c_str()), 0);
    try {
        files.writeLines(dir.at("cod/A.TCO"), {"new"});
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), dir.at("cod/a.tco"));
        EXPECT_NE(std::string(error.what()).find("hard links"), std::string::npos);
    }
    EXPECT_EQ(dir.read("cod/a.tco"), "old\r\n");
    EXPECT_EQ(dir.read("backup.tco"), "old\r\n");
    EXPECT_EQ(statOf("cod/a.tco").st_nlink, 2u);
    EXPECT_EQ(dir.entries("cod"), Lines{"a.tco"});
}

// The mode bits decide also for root, whom access() lets write anything.
TEST_F(FileWritesTest, RefusesToReplaceOrAppendToAReadOnlyFile) {
    // Modes 0444, 0400 and 0555 lack any write bit for the owner; 0466 lets group and others write
    // but still not the owner, so only the owner's bit is tested. Each mode is tried once by
    // replacing and once by appending.
    for (const mode_t mode : {0444, 0400, 0555, 0466}) {
        dir.write("res/a.txt", "old\r\n");
        ::chmod(dir.at("res/a.txt").c_str(), mode);
        for (const bool append : {false, true}) {
            try {
                if (append) {
                    files.appendLines(dir.at("res/a.txt"), {"new"});
                } else {
                    files.writeLines(dir.at("res/a.txt"), {"new"});
                }
                // ADD_FAILURE rather than FAIL, so that the loop goes on to the other modes and to
                // appending.
                ADD_FAILURE() << std::oct << mode << ": no error";
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), dir.at("res/a.txt"));
                EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos);
            }
            EXPECT_EQ(dir.read("res/a.txt"), "old\r\n") << std::oct << mode;
        }
        // The refusal must not touch the mode either; the mode is set back to 0644 afterwards so
        // that the next round starts from a writable file.
        EXPECT_EQ(statOf("res/a.txt").st_mode & 07777, mode);
        ::chmod(dir.at("res/a.txt").c_str(), 0644);
    }
    EXPECT_EQ(dir.entries("res"), Lines{"a.txt"});
}

// The setuid, setgid and sticky bits are dropped and the rest kept: 04755 becomes 0755, 02770
// becomes 0770, and 01666 becomes 0666.
TEST_F(FileWritesTest, KeepsThePermissionBitsOnlyAndTheOwner) {
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c : {Case{0640, 0640}, Case{0604, 0604}, Case{04755, 0755}, Case{02770, 0770},
                         Case{01666, 0666}}) {
        dir.write("a.txt", "x\r\n");
        ::chmod(dir.at("a.txt").c_str(), c.before);
        files.writeLines(dir.at("a.txt"), {"y"});
        EXPECT_EQ(statOf("a.txt").st_mode & 07777, c.after) << std::oct << c.before;
    }
    // Only root can hand the file to another owner; otherwise the test checks that the replaced
    // file stays with the effective user.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir.at("a.txt").c_str(), 4321, 8765), 0);
        files.writeLines(dir.at("a.txt"), {"z"});
        EXPECT_EQ(statOf("a.txt").st_uid, 4321u);
        EXPECT_EQ(statOf("a.txt").st_gid, 8765u);
    } else {
        files.writeLines(dir.at("a.txt"), {"z"});
        EXPECT_EQ(statOf("a.txt").st_uid, ::geteuid());
    }
    EXPECT_EQ(dir.read("a.txt"), "z\r\n");
}

TEST_F(FileWritesTest, WritesAFileOfAnyNameTheFolderCanHold) {
    for (const size_t length : {5u, 100u, 240u, 244u, 255u}) {
        TempDir here;
        // The length includes ".tco": for 255, the name is 251 'n's plus four characters, 255 in
        // all.
        const std::string name = std::string(length - 4, 'n') + ".tco";
        files.writeLines(here.at(name), {"new"});
        // The second write replaces an existing file, and afterwards the folder must list only
        // that one name, so no temporary file is left behind.
        files.writeLines(here.at(name), {"again"});
        EXPECT_EQ(here.read(name), "again\r\n") << length;
        EXPECT_EQ(here.entries(), Lines{name}) << length;
    }
}

// Every entry is aged eleven minutes. One write into cod must remove only .tirvo-Old123.tmp and
// keep the rest: Young1 is a minute old, Old12 has a middle one character shorter,
// x.tirvo-Old123.tmp does not start with the dot, .a.tco.tmp-Old123 has another layout, Dir123 is
// a folder, and the file in res is in another folder.
TEST_F(FileWritesTest, ATemporaryFileLeftByAKilledProgramGoesWithTheNextWriteToItsFolder) {
    for (const char* name : {".tirvo-Old123.tmp", ".tirvo-Young1.tmp", ".tirvo-Old12.tmp",
                             "x.tirvo-Old123.tmp", ".a.tco.tmp-Old123", "a.tco"}) {
        dir.write(std::string("cod/") + name, "");
        age(std::string("cod/") + name, 11 * 60);
    }
    // Set back after the loop so that this one file ends up only a minute old.
    age("cod/.tirvo-Young1.tmp", 60);
    dir.makeFolder("cod/.tirvo-Dir123.tmp");
    age("cod/.tirvo-Dir123.tmp", 11 * 60);
    dir.write("res/.tirvo-Else12.tmp", "");
    age("res/.tirvo-Else12.tmp", 11 * 60);

    // The "*.*" listing leaves out names that begin with a dot, so only two entries show here.
    EXPECT_EQ(files.list(dir.at("cod"), "*.*"), (Lines{"a.tco", "x.tirvo-Old123.tmp"}));
    files.writeLines(dir.at("cod/b.tco"), {"x"});
    EXPECT_EQ(dir.entries("cod"),
              (Lines{".a.tco.tmp-Old123", ".tirvo-Dir123.tmp", ".tirvo-Old12.tmp",
                     ".tirvo-Young1.tmp", "a.tco", "b.tco", "x.tirvo-Old123.tmp"}));
    EXPECT_EQ(files.list(dir.at("cod"), "*.*"), (Lines{"a.tco", "b.tco", "x.tirvo-Old123.tmp"}));
    // The sweep covers only the folder written to, so res keeps its old entry.
    EXPECT_TRUE(dir.exists("res/.tirvo-Else12.tmp"));
}

// Without a mark in front, such a first line would be read as the mark it looks like.
TEST_F(FileWritesTest, AFirstLineThatBeginsLikeAMarkReadsBackAsWritten) {
    // A three-byte mark must go in front of a first line that begins like any of these starts.
    // Reading back then gives the lines exactly as they were written.
    for (const std::string start : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        const Lines lines{start + "   12   34Anger", "second"};
        files.writeLines(dir.at("a.tco"), lines);
        EXPECT_EQ(files.readLines(dir.at("a.tco")), lines);
        EXPECT_EQ(dir.read("a.tco").substr(0, 3 + start.size()), "\xEF\xBB\xBF" + start);

        // In the first round r.txt does not exist yet, so remove must accept a missing file. The
        // first append then creates r.txt and the second extends it.
        files.remove(dir.at("r.txt"));
        files.appendLines(dir.at("r.txt"), lines);
        files.appendLines(dir.at("r.txt"), lines);
        // Four lines read back equal to those written show that the second append put no mark
        // between them.
        EXPECT_EQ(files.readLines(dir.at("r.txt")),
                  (Lines{lines[0], lines[1], lines[0], lines[1]}));
    }
    // A first line that does not begin like a mark gets no mark: the file holds just its bytes and
    // CRLF.
    files.writeLines(dir.at("plain.tco"), {"\xC3\xBF\xC3\xBE"});
    EXPECT_EQ(dir.read("plain.tco"), "\xC3\xBF\xC3\xBE\r\n");
}

TEST_F(FileWritesTest, AFailedAppendLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        size_t keptBytes;
    };
    // The case names say how much of the failing write reaches the file before it fails. Either
    // way the file must end up exactly as it was.
    for (const Case c : {Case{"nothing written", 0}, Case{"half a line written", 5}}) {
        dir.write("res/r.txt", "line 1\r\n");
        FailingFileSystem failing;
        failing.failWrite(1, c.keptBytes);
        // Two lines are appended in one call, and neither may remain after the failure.
        EXPECT_THROW(failing.appendLines(dir.at("res/r.txt"), {"line 2", "line 3"}), FileError)
            << c.name;
        EXPECT_EQ(dir.read("res/r.txt"), "line 1\r\n") << c.name;
        // The same object appends normally afterwards, so the failure set up before holds for one
        // write only.
        failing.appendLines(dir.at("res/r.txt"), {"line 2"});
        EXPECT_EQ(dir.read("res/r.txt"), "line 1\r\nline 2\r\n") << c.name;
    }
}

// The file size limit binds root too: a real disk that fills up half-way through.
TEST_F(FileWritesTest, AnAppendBeyondTheSizeLimitIsCutOffAgain) {
    dir.write("res/r.txt", "line 1\r\n");
    // Each line is 36 characters plus CRLF, 38 bytes, so 38000 bytes are appended in all; the file
    // must shrink back to its first eight bytes.
    const Lines many(1000, "a line long enough to pass the limit");
    EXPECT_TRUE(
        testing::failsUnderSizeLimit([&] { files.appendLines(dir.at("res/r.txt"), many); }));
    EXPECT_EQ(dir.read("res/r.txt"), "line 1\r\n");
}

// The texts already carry their CRLFs and are written unchanged, and appending an empty text
// leaves the file as it was.
TEST_F(FileWritesTest, LineTextsAreWrittenAndAppendedAsTheirLinesWouldBe) {
    dir.makeFolder("res");
    files.writeLineText(dir.at("res/r.txt"), "one\r\ntwo\r\n");
    files.appendLineText(dir.at("res/r.txt"), "three\r\n");
    files.appendLineText(dir.at("res/r.txt"), "");
    EXPECT_EQ(dir.read("res/r.txt"), "one\r\ntwo\r\nthree\r\n");
    // Text that begins like a byte-order mark gets one before it, as writeLines gives it.
    const std::string start = "\xEF\xBB\xBF";
    files.writeLineText(dir.at("res/m.txt"), start + "x\r\n");
    files.writeLines(dir.at("res/n.txt"), {start + "x"});
    // The two files are compared byte for byte, so the mark writeLineText adds must be the same as
    // the one writeLines adds.
    EXPECT_EQ(dir.read("res/m.txt"), dir.read("res/n.txt"));
    files.remove(dir.at("res/m.txt"));
    // m.txt is removed first so that this append creates it; the second append must add no mark in
    // the middle, as the two lines read back show.
    files.appendLineText(dir.at("res/m.txt"), start + "x\r\n");
    files.appendLineText(dir.at("res/m.txt"), start + "y\r\n");
    EXPECT_EQ(files.readLines(dir.at("res/m.txt")), (Lines{start + "x", start + "y"}));
}

TEST_F(FileWritesTest, AnAppenderAddsEachTextInOneWriteAndCutsAFailedOneOff) {
    dir.write("res/r.txt", "line 1\r\n");
    FailingFileSystem failing;
    FileSystem::Appender appender(failing, dir.at("res/r.txt"));
    appender.append("line 2\r\nline 3\r\n");
    // One write for a text of two lines: each append reaches the file in a single write.
    EXPECT_EQ(failing.writes(), 1);
    failing.failWrite(1, 5);
    EXPECT_THROW(appender.append("line 4\r\n"), FileError);
    EXPECT_EQ(dir.read("res/r.txt"), "line 1\r\nline 2\r\nline 3\r\n");
    appender.append("line 5\r\n");
    // Closing ends the appending before the file's content is checked.
    appender.close();
    EXPECT_EQ(dir.read("res/r.txt"), "line 1\r\nline 2\r\nline 3\r\nline 5\r\n");
}

TEST_F(FileWritesTest, AnAppenderToANewFileMarksTextThatBeginsLikeAMark) {
    dir.makeFolder("res");
    FileSystem::Appender appender(files, dir.at("res/new.txt"));
    appender.append("\xFF\xFEx\r\n");
    appender.append("\xFF\xFEy\r\n");
    appender.close();
    // Only the text that opens the new file gets the mark; the second text starts with the same
    // bytes and is written as it stands.
    EXPECT_EQ(dir.read("res/new.txt"), "\xEF\xBB\xBF\xFF\xFEx\r\n\xFF\xFEy\r\n");
}

TEST_F(FileWritesTest, CopiesAFileOfAnySizeAndReplacesTheTargetWhole) {
    std::string bytes;
    // Lines are added until there are at least 3 × 1024 × 1024 = 3145728 bytes.
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i) {
        bytes += "line " + std::to_string(i) + "\r\n";
    }
    dir.write("res/work.txt", bytes);
    dir.write("res/copy.txt", "an older copy\r\n");
    // The target is named in capitals, yet copy.txt receives the bytes, so the name is matched to
    // the existing entry whatever its letter case.
    files.copyFile(dir.at("res/work.txt"), dir.at("res/COPY.TXT"));
    EXPECT_EQ(dir.read("res/copy.txt"), bytes);
    // Copying from a missing source fails and must leave the target's earlier copy whole.
    EXPECT_THROW(files.copyFile(dir.at("res/missing.txt"), dir.at("res/copy.txt")), FileError);
    EXPECT_EQ(dir.read("res/copy.txt"), bytes);
    FailingFileSystem failing;
    failing.failWrite(1);
    dir.write("res/work.txt", "short\r\n");
    EXPECT_THROW(failing.copyFile(dir.at("res/work.txt"), dir.at("res/copy.txt")), FileError);
    // The failed write during the copy leaves the earlier large copy in place, not the new short
    // source and not a part of it.
    EXPECT_EQ(dir.read("res/copy.txt"), bytes);
}

}  // namespace
}  // namespace tirvo
