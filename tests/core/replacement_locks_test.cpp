// Runs that replace one file at once, some of them killed half-way, where flock is the
// system's, where it is a lock of the whole file owned by the process and let go by any close
// of it (as on a network folder), where it fails, and where it is local to each machine on a
// network folder, granted whoever holds the file elsewhere: each run puts its whole text in
// place, and what killed runs leave goes after ten minutes unless a run still holds it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/errors.h"
#include "core/file_system.h"
#include "tests/support/killed_run.h"
#include "tests/support/replacement_texts.h"
#include "tests/support/started_program.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::isWholeReplacementText;
using testing::replacementText;
using testing::StartedProgram;
using testing::TempDir;
using Lines = std::vector<std::string>;

struct Locks {
    const char* name;
    const char* flock;   // how the preloaded flock behaves
    const char* fstype;  // the file system's type shown, nullptr for the real one
};

void PrintTo(const Locks& locks, std::ostream* out) {
    *out << locks.name;
}

constexpr Locks kSystemFlock{"SystemFlock", "system", nullptr};
constexpr Locks kWholeFileFcntl{"WholeFileFcntl", "fcntl", nullptr};
constexpr Locks kFailingFlock{"FailingFlock", "fail", nullptr};
// NFS with its locks, and NFS mounted nolock or with local_lock, sshfs, SMB with nobrl.
constexpr Locks kNfsLocks{"NfsLocks", "fcntl", "nfs"};
constexpr Locks kLocksLocalToEachMachine{"LocksLocalToEachMachine", "always", "nfs"};

constexpr int kWriters = 3;
constexpr int kReplacementsEach = 60;

// Sets the time of the file at path back by more than ten minutes.
void ageFile(const std::string& path) {
    const timespec old{::time(nullptr) - 11 * 60, 0};
    const timespec times[2] = {old, old};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Sets the times of every hidden file of folder back by more than ten minutes.
void ageHiddenFiles(const TempDir& dir, const std::string& folder) {
    for (const auto& name : dir.hiddenEntries(folder)) {
        ageFile(dir.at(folder + "/" + name));
    }
}

// The replacing writer, with the library that gives flock and the rest as a folder does
// preloaded and settings of its own ("NAME=value").
std::unique_ptr<StartedProgram> startWriter(const Lines& arguments, Lines settings) {
    // A sanitizer's runtime would refuse to run behind a library preloaded before it.
    std::string sanitizer = "verify_asan_link_order=0";
    if (const char* own = std::getenv("ASAN_OPTIONS")) {
        sanitizer = std::string(own) + ":" + sanitizer;
    }
    settings.push_back("LD_PRELOAD=" TIRVO_FOLDER_SHIM);
    settings.push_back("ASAN_OPTIONS=" + sanitizer);
    return std::make_unique<StartedProgram>(TIRVO_REPLACING_WRITER, arguments, settings);
}

// Whether the file at path is set to now again, as a keeper of a live run's file does, before
// long; false once a keeper that touches it every few milliseconds would have done so many
// times over.
bool becomesFresh(const std::string& path) {
    for (int look = 0; look < 3000; ++look) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && info.st_mtime > ::time(nullptr) - 60) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class ReplacementLocks : public ::testing::TestWithParam<Locks> {
protected:
    struct Figures {
        int reads = 0;
        int torn = 0;
        int failedCommits = 0;
    };

    void SetUp() override {
        dir.makeFolder("res");
        dir.write("res/report.txt", replacementText(0, 0));
    }
    Lines hidden() const { return dir.hiddenEntries("res"); }

    std::unique_ptr<StartedProgram> start(const Lines& arguments, Lines settings = {}) const {
        settings.push_back(std::string("TIRVO_FLOCK=") + GetParam().flock);
        if (GetParam().fstype != nullptr) {
            settings.push_back(std::string("TIRVO_FSTYPE=") + GetParam().fstype);
        }
        return startWriter(arguments, settings);
    }
    int replaceOnce(const std::string& name, int writer, const Lines& settings = {}) const {
        return start({"replace", dir.at("res/" + name), std::to_string(writer), "1", "0"}, settings)
            ->wait();
    }

    // kWriters runs replacing res/report.txt at once, every killEvery-th replacement of each
    // killed (0: none), while a reader checks what the file holds.
    Figures replaceAtOnce(int killEvery) const {
        testing::WholeTextReader reader(dir.at("res/report.txt"));
        std::vector<std::unique_ptr<StartedProgram>> writers;
        for (int writer = 1; writer <= kWriters; ++writer) {
            writers.push_back(
                start({"replace", dir.at("res/report.txt"), std::to_string(writer),
                       std::to_string(kReplacementsEach), std::to_string(killEvery)}));
        }
        Figures figures;
        for (auto& writer : writers) {
            const int failed = writer->wait();
            figures.failedCommits += failed < 0 ? 1000 : failed;
        }
        reader.stop();
        figures.reads = reader.reads();
        figures.torn = reader.torn();
        return figures;
    }
    // Every read and the report at the end one writer's whole text, and every commit done.
    void expectEveryReportWhole(const Figures& figures) const {
        EXPECT_GT(figures.reads, 0);
        EXPECT_EQ(figures.torn, 0);
        EXPECT_EQ(figures.failedCommits, 0);
        EXPECT_TRUE(isWholeReplacementText(dir.read("res/report.txt")));
    }
    void print(const char* what, const Figures& figures, size_t left) const {
        std::printf(
            "[ figures  ] %s, %s: %d reads, %d torn or mixed, %d commits failed, %zu "
            "hidden files left\n",
            GetParam().name, what, figures.reads, figures.torn, figures.failedCommits, left);
    }

    TempDir dir;
};

TEST_P(ReplacementLocks, RunsAtOnceEachPutTheirWholeTextInPlaceAndLeaveNoHiddenFile) {
    const Figures figures = replaceAtOnce(0);
    print("none killed", figures, hidden().size());
    expectEveryReportWhole(figures);
    EXPECT_EQ(hidden(), Lines{});
}

// What killed runs left named for the report goes with its next run, where the lock tells
// that no run holds it; what the last of them leaves, killed in its last replacement, goes
// ten minutes on with a write of another file.
TEST_P(ReplacementLocks, KilledRunsAmongThemLeaveFilesThatGoWithTheNextRunOrTenMinutesOn) {
    const Figures figures = replaceAtOnce(5);
    print("one in five killed", figures, hidden().size());
    expectEveryReportWhole(figures);
    EXPECT_EQ(replaceOnce("report.txt", 4), 0);
    if (GetParam().fstype == nullptr) {
        Lines named = hidden();
        std::erase_if(named, [](const std::string& name) { return !name.starts_with(".report"); });
        EXPECT_EQ(named, Lines{});
    }
    EXPECT_EQ(start({"replace", dir.at("res/report.txt"), "5", "5", "5"})->wait(), 0);
    EXPECT_NE(hidden(), Lines{});
    ageHiddenFiles(dir, "res");
    EXPECT_EQ(replaceOnce("other.txt", 9), 0);
    EXPECT_EQ(hidden(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplacementLocks,
                         ::testing::Values(kSystemFlock, kWholeFileFcntl, kFailingFlock, kNfsLocks,
                                           kLocksLocalToEachMachine),
                         [](const auto& info) { return std::string(info.param.name); });

// A run's hidden file older than ten minutes stays while the run holds it, for other runs and
// for that run's own replacements of other files; what a killed run left beside a file that
// no run replaces again goes.
class HeldLeftovers : public ReplacementLocks {};

TEST_P(HeldLeftovers, GoAfterTenMinutesOnlyOnceNoRunHoldsThem) {
    dir.write("res/.notes.txt.tirvo-1.tmp", "left by a killed run\r\n");
    const auto holder = start({"hold", dir.at("res/report.txt"), "1"});
    ASSERT_EQ(holder->readLine(), "held");
    ageHiddenFiles(dir, "res");
    ASSERT_EQ(hidden(), (Lines{".notes.txt.tirvo-1.tmp", ".report.txt.tirvo-1.tmp"}));
    EXPECT_EQ(replaceOnce("other.txt", 2), 0);
    EXPECT_EQ(hidden(), Lines{".report.txt.tirvo-1.tmp"});
    holder->writeLine("go on");
    EXPECT_EQ(holder->wait(), 0);
    EXPECT_EQ(dir.read("res/report.txt"), replacementText(1, 0));
    EXPECT_EQ(dir.read("res/other.txt"), replacementText(1, 1));
    EXPECT_EQ(hidden(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeldLeftovers, ::testing::Values(kSystemFlock, kWholeFileFcntl),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the file at path has been touched since it had the time before, as a keeper that
// touches it every few milliseconds does long before the look gives up.
bool touchedSince(const std::string& path, const timespec& before) {
    for (int look = 0; look < 3000; ++look) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 &&
            (info.st_mtim.tv_sec != before.tv_sec || info.st_mtim.tv_nsec != before.tv_nsec)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Where no lock tells a live run's file from a killed run's, a run's file that has had no
// append for ten minutes stays beside a save into the folder, by another process or by the
// run's own, and so it does beside a save by a process whose clock runs ahead, and when the
// run's own clock lags and its touch would stamp the file with it, as sshfs does: the run
// keeps its file fresh by the folder's clock, its own process leaves it alone, and age is
// told by the folder's clock.
class LiveRunsFile : public ReplacementLocks {};

TEST_P(LiveRunsFile, StaysBesideASaveTenMinutesOnAndIsPutInPlace) {
    struct Case {
        const char* name;
        bool aged;        // the run's file set back eleven minutes
        bool saveBeside;  // a replacement and a write by another process, before the run's own
        bool clockAhead;  // that process's clock eleven minutes ahead of the folder's
        bool runLags;     // the run's clock eleven minutes behind, and its touch stamps that
    };
    for (const Case c :
         {Case{"another process, ten minutes on", true, true, false, false},
          Case{"the same process, ten minutes on", true, false, false, false},
          Case{"another process whose clock runs ahead", false, true, true, false},
          Case{"a run whose clock lags and whose touch sends it", false, true, false, true}}) {
        SCOPED_TRACE(c.name);
        // Where another process saves, a keeper that touches the run's file every few
        // milliseconds stands for the touch it gets at least once a minute; where the run
        // saves, that comes long before the first touch of the keeper as the program has it.
        Lines holding{"hold", dir.at("res/report.txt"), "1"};
        if (c.saveBeside) {
            holding.push_back("10");
        }
        const Lines lagging =
            c.runLags ? Lines{"TIRVO_CLOCK_AHEAD=-660", "TIRVO_TOUCH=own-clock"} : Lines{};
        const auto holder = start(holding, lagging);
        ASSERT_EQ(holder->readLine(), "held");
        const Lines held = hidden();
        ASSERT_EQ(held.size(), 1u);
        if (c.aged) {
            ageHiddenFiles(dir, "res");
        }
        if (c.runLags) {
            struct stat info {};
            ASSERT_EQ(::stat(dir.at("res/" + held[0]).c_str(), &info), 0);
            EXPECT_TRUE(touchedSince(dir.at("res/" + held[0]), info.st_mtim));
        }
        if (c.saveBeside) {
            if (c.aged) {
                EXPECT_TRUE(becomesFresh(dir.at("res/" + held[0])));
            }
            const Lines clock = c.clockAhead ? Lines{"TIRVO_CLOCK_AHEAD=660"} : Lines{};
            EXPECT_EQ(replaceOnce("other.txt", 2, clock), 0);
            EXPECT_EQ(start({"write", dir.at("res/notes.txt"), "2"}, clock)->wait(), 0);
            EXPECT_EQ(dir.read("res/notes.txt"), replacementText(2, 0));
            EXPECT_EQ(hidden(), held);
        }
        holder->writeLine("go on");
        EXPECT_EQ(holder->wait(), 0);
        EXPECT_EQ(dir.read("res/report.txt"), replacementText(1, 0));
        EXPECT_EQ(dir.read("res/other.txt"), replacementText(1, 1));
        EXPECT_EQ(hidden(), Lines{});
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveRunsFile,
                         ::testing::Values(kFailingFlock, kLocksLocalToEachMachine),
                         [](const auto& info) { return std::string(info.param.name); });

// On a network folder whose lock this machine grants whoever holds the file elsewhere, a
// hidden file found at its name is another machine's live run's until the ten-minute rule
// takes it, and so it is on a folder whose type cannot be read; on a local disk the lock
// tells, and a killed run's file there is taken over.
TEST(HiddenFilesOfOtherMachines, StayOnEveryNetworkFileSystem) {
    struct Case {
        const char* fstype;
        bool stays;
    };
    for (const Case c :
         {Case{"nfs", true}, Case{"smb", true}, Case{"cifs", true}, Case{"smb2", true},
          Case{"fuse", true}, Case{"9p", true}, Case{"afs", true}, Case{"ceph", true},
          Case{"coda", true}, Case{"unreadable", true}, Case{"", false}}) {
        SCOPED_TRACE(c.fstype);
        TempDir dir;
        dir.write("res/.report.txt.tirvo-1.tmp", "another machine's run\r\n");
        const auto writer =
            startWriter({"once", dir.at("res/report.txt"), "1"},
                        {"TIRVO_FLOCK=always", std::string("TIRVO_FSTYPE=") + c.fstype});
        EXPECT_EQ(writer->readLine(), "committed");
        EXPECT_EQ(writer->wait(), 0);
        EXPECT_EQ(dir.read("res/report.txt"), replacementText(1, 0));
        const Lines left = dir.hiddenEntries("res");
        EXPECT_EQ(left, c.stays ? Lines{".report.txt.tirvo-1.tmp"} : Lines{});
        if (c.stays && !left.empty()) {
            EXPECT_EQ(dir.read("res/.report.txt.tirvo-1.tmp"), "another machine's run\r\n");
        }
    }
}

// Another run removed this run's hidden file and made its own there in the moment before
// this run moved its file out of that name: what it moved is the other run's, which goes
// back to its name unless yet another run has taken the name since, and the commit says what
// happened.
TEST(DisplacedHiddenFile, IsPutBackUnderItsNameAndTheCommitSaysSo) {
    for (const bool takenAgain : {false, true}) {
        SCOPED_TRACE(takenAgain ? "the name taken again" : "the name free");
        TempDir dir;
        dir.write("res/report.txt", replacementText(0, 0));
        Lines settings{"TIRVO_FLOCK=system", "TIRVO_DISPLACE=.report.txt.tirvo-1.tmp"};
        if (takenAgain) {
            settings.emplace_back("TIRVO_DISPLACE_AGAIN=1");
        }
        const auto writer = startWriter({"once", dir.at("res/report.txt"), "1"}, settings);
        EXPECT_EQ(writer->readLine(),
                  "Cannot write file (another run removed the file it was being written in): \"" +
                      dir.at("res/report.txt") + "\"");
        EXPECT_EQ(writer->wait(), 1);
        EXPECT_EQ(dir.read("res/report.txt"), replacementText(0, 0));
        const Lines left = dir.hiddenEntries("res");
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left.front(), ".report.txt.tirvo-1.tmp");
        EXPECT_EQ(left.size(), takenAgain ? 2u : 1u);
        EXPECT_EQ(dir.read("res/.report.txt.tirvo-1.tmp"),
                  takenAgain ? "yet another run's\r\n" : "another run's\r\n");
    }
}

// Where the file system fails every step on a file removed under it, as sshfs does, a commit
// whose file another run removed, or removed and took the name of, says so at its first step,
// and leaves the report and the other run's file as they were.
TEST(RemovedHiddenFile, FailsTheCommitsFirstStepWithWhatHappened) {
    struct Case {
        const char* name;
        const char* flock;  // "fail" leaves the replacement a random name
        bool nameTaken;     // another run's file made at the hidden name
    };
    for (const Case c : {Case{"removed", "system", false}, Case{"displaced", "system", true},
                         Case{"of a random name, removed", "fail", false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("res/report.txt", replacementText(0, 0));
        const auto writer = startWriter(
            {"held", dir.at("res/report.txt"), "1"},
            {std::string("TIRVO_FLOCK=") + c.flock, "TIRVO_GONE=fails", "TIRVO_FSTYPE=fuse"});
        ASSERT_EQ(writer->readLine(), "held");
        const Lines held = dir.hiddenEntries("res");
        ASSERT_EQ(held.size(), 1u);
        std::filesystem::remove(dir.at("res/" + held[0]));
        if (c.nameTaken) {
            dir.write("res/" + held[0], "another run's\r\n");
        }
        writer->writeLine("go on");
        EXPECT_EQ(writer->readLine(),
                  "Cannot write file (another run removed the file it was being written in): \"" +
                      dir.at("res/report.txt") + "\"");
        EXPECT_EQ(writer->wait(), 1);
        EXPECT_EQ(dir.read("res/report.txt"), replacementText(0, 0));
        EXPECT_EQ(dir.hiddenEntries("res"), c.nameTaken ? held : Lines{});
        if (c.nameTaken) {
            EXPECT_EQ(dir.read("res/" + held[0]), "another run's\r\n");
        }
    }
}

// On a file system with no file entry left, what killed runs left aged past ten minutes goes
// all the same, and the save that found no room is made then, whether a whole file is written
// at once or a report replaces it; a live run's file stays, and a folder of nothing aged
// refuses the save with the reason.
TEST(FolderOutOfFileEntries, LosesItsAgedLeftoversToASaveThatIsThenMade) {
    struct Case {
        const char* name;
        const char* save;    // "write" or "once", as the writer takes them
        Lines folder;        // how flock and the file system's type behave
        bool agedLeftovers;  // killed runs' files past ten minutes, else nothing aged
    };
    const Lines local{"TIRVO_FLOCK=system"};
    const Lines network{"TIRVO_FLOCK=always", "TIRVO_FSTYPE=fuse"};
    for (const Case& c : {Case{"a write, local disk", "write", local, true},
                          Case{"a report, local disk", "once", local, true},
                          Case{"a write, network folder", "write", network, true},
                          Case{"a report, network folder", "once", network, true},
                          Case{"a report, nothing aged", "once", local, false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("res/report.txt", replacementText(0, 0));
        // The live run first, as its own save would take the leftovers that it finds aged.
        const auto holder = startWriter({"hold", dir.at("res/live.txt"), "3"}, c.folder);
        ASSERT_EQ(holder->readLine(), "held");
        for (const char* leftover : {"res/.tirvo-a1b2c3.tmp", "res/.notes.txt.tirvo-1.tmp"}) {
            dir.write(leftover, "left by a killed run\r\n");
            if (c.agedLeftovers) {
                ageFile(dir.at(leftover));
            }
        }
        Lines settings = c.folder;
        settings.push_back("TIRVO_ENTRIES=" + std::to_string(dir.entries("res").size()));
        const auto saving = startWriter({c.save, dir.at("res/report.txt"), "1"}, settings);
        const std::string said = c.save == std::string("once") ? saving->readLine() : "";
        if (c.agedLeftovers) {
            EXPECT_EQ(saving->wait(), 0) << said;
            EXPECT_EQ(dir.read("res/report.txt"), replacementText(1, 0));
            EXPECT_EQ(dir.hiddenEntries("res"), Lines{".live.txt.tirvo-1.tmp"});
        } else {
            EXPECT_EQ(saving->wait(), 1);
            EXPECT_EQ(said, "Cannot write file (No space left on device): \"" +
                                dir.at("res/report.txt") + "\"");
            EXPECT_EQ(dir.read("res/report.txt"), replacementText(0, 0));
        }
        holder->writeLine("go on");
        EXPECT_EQ(holder->wait(), 0);
        EXPECT_EQ(dir.read("res/live.txt"), replacementText(3, 0));
    }
}

constexpr uid_t kNobody = 65534;

// A folder that all may write in, with the folders on the way to it open to all: a fresh
// one, unless the system's temporary folder is closed to other users.
bool openToAll(const TempDir& dir, const std::string& folder) {
    ::chmod(dir.path().c_str(), 0755);
    dir.makeFolder(folder);
    ::chmod(dir.at(folder).c_str(), 0777);
    return testing::exitStatusInChild([&] {
               if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                   return 2;
               }
               return ::access(dir.at(folder).c_str(), W_OK | X_OK) == 0 ? 0 : 1;
           }) == 0;
}

// What a killed run left that the next run cannot take over goes all the same: after ten
// minutes when the run cannot open it to write, another user's file or a read-only one, and
// at once when it can, as every leftover goes for a file made anew.
TEST(UnusableLeftovers, GoWhenTheNextRunCannotTakeThemOver) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to run as another user";
    }
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
        bool aged;
    };
    for (const Case c :
         {Case{"another user's", 0, 0600, true}, Case{"read-only", kNobody, 0400, true},
          Case{"another user's that all may write", 0, 0666, false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!openToAll(dir, "res")) {
            GTEST_SKIP() << "the temporary folder is closed to other users";
        }
        dir.write("res/report.txt", replacementText(0, 0));
        ::chmod(dir.at("res/report.txt").c_str(), 0666);
        const std::string leftover = dir.at("res/.report.txt.tirvo-1.tmp");
        dir.write("res/.report.txt.tirvo-1.tmp", "left by a killed run\r\n");
        ASSERT_EQ(::chown(leftover.c_str(), c.owner, c.owner), 0);
        ::chmod(leftover.c_str(), c.mode);
        if (c.aged) {
            ageHiddenFiles(dir, "res");
        }
        EXPECT_EQ(testing::exitStatusInChild([&dir] {
                      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                          return 2;
                      }
                      try {
                          const FileSystem files;
                          FileSystem::Replacement replacement(files, dir.at("res/report.txt"));
                          replacement.append(replacementText(1, 0));
                          replacement.commit();
                          return 0;
                      } catch (const FileError&) {
                          return 1;
                      }
                  }),
                  0);
        EXPECT_EQ(dir.read("res/report.txt"), replacementText(1, 0));
        EXPECT_EQ(dir.hiddenEntries("res"), Lines{});
    }
}

// Where every file shows as another user's, as on a network folder that maps its owners to
// one of its own, a replacement still grows in the hidden file named for its target.
TEST(OwnersShownAsAnotherUsers, LeaveTheReplacementItsHiddenFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to make files as another user";
    }
    TempDir dir;
    if (!openToAll(dir, "res")) {
        GTEST_SKIP() << "the temporary folder is closed to other users";
    }
    EXPECT_EQ(testing::exitStatusInChild([&dir] {
                  // The files made from here on are nobody's, while this process stays root's.
                  ::setfsgid(kNobody);
                  ::setfsuid(kNobody);
                  try {
                      const FileSystem files;
                      FileSystem::Replacement replacement(files, dir.at("res/report.txt"), false);
                      replacement.append(replacementText(1, 0));
                      const bool named =
                          dir.hiddenEntries("res") == Lines{".report.txt.tirvo-1.tmp"};
                      replacement.commit();
                      return named ? 0 : 1;
                  } catch (const FileError&) {
                      return 2;
                  }
              }),
              0);
    EXPECT_EQ(dir.read("res/report.txt"), replacementText(1, 0));
    EXPECT_EQ(dir.hiddenEntries("res"), Lines{});
}

}  // namespace
}  // namespace tirvo
