// The files a process holds while it writes them: kept fresh by its keeper however long the
// run goes without an append, and left alone by the writes of a child it forks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/held_files.h"
#include "tests/support/killed_run.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using namespace std::chrono_literals;
using testing::TempDir;
using Lines = std::vector<std::string>;

const timespec kElevenMinutesAgo{::time(nullptr) - 11 * 60, 0};

// Whether the file at path is set to a time within a second of now before the time given is
// out, a look every few milliseconds.
bool freshWithin(const std::string& path, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    do {
        struct stat info {};
        const time_t now = ::time(nullptr);
        if (::stat(path.c_str(), &info) == 0 && info.st_mtime >= now - 1 &&
            info.st_mtime <= now + 1) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

class HeldFilesTest : public ::testing::Test {
protected:
    void SetUp() override { dir.makeFolder("res"); }
    void TearDown() override { detail::setFreshKeepingInterval(30s); }

    TempDir dir;
    FileSystem files;
};

// A keeper that touched the file once and no more, or only at its own pace, would leave it to
// age past the rule's ten minutes in a long run that finds nothing to write.
TEST_F(HeldFilesTest, TheKeeperTouchesAHeldFileAgainWithinEveryInterval) {
    detail::setFreshKeepingInterval(50ms);
    FileSystem::Replacement replacement(files, dir.at("res/report.txt"), false);
    replacement.append("found so far\r\n");
    const std::string held = dir.at("res/.report.txt.tirvo-1.tmp");
    ASSERT_EQ(dir.hiddenEntries("res"), Lines{".report.txt.tirvo-1.tmp"});
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        const timespec times[2] = {kElevenMinutesAgo, kElevenMinutesAgo};
        ASSERT_EQ(::utimensat(AT_FDCWD, held.c_str(), times, 0), 0);
        EXPECT_TRUE(freshWithin(held, 2s));
    }
    replacement.commit();
    EXPECT_EQ(dir.read("res/report.txt"), "found so far\r\n");
}

// Forks a child while it writes a file, once that file looks eleven minutes old: the child
// saves a file of its own beside it and tells whether the parent's file is still there.
class ForkingFileSystem : public FileSystem {
public:
    explicit ForkingFileSystem(std::string besideIt) : besideIt_(std::move(besideIt)) {}
    int childSaw() const { return childSaw_; }

protected:
    int putBytes(int fd, std::string_view bytes, const std::string& path) const override {
        const timespec times[2] = {kElevenMinutesAgo, kElevenMinutesAgo};
        if (::futimens(fd, times) != 0) {
            return errno;
        }
        childSaw_ = testing::exitStatusInChild([&] {
            try {
                FileSystem().writeBytes(besideIt_, "the child's\r\n");
            } catch (const FileError&) {
                return 2;
            }
            struct stat info {};
            return ::fstat(fd, &info) == 0 && info.st_nlink > 0 ? 0 : 1;
        });
        return FileSystem::putBytes(fd, bytes, path);
    }

private:
    std::string besideIt_;
    mutable int childSaw_ = -1;
};

// A child forked while its parent writes a file holds the parent's files as its own: its
// saves into that folder leave the parent's file in place, however old it looks.
TEST_F(HeldFilesTest, AForkedChildsSaveLeavesTheParentsFileItIsWriting) {
    const ForkingFileSystem forking(dir.at("res/notes.txt"));
    forking.writeBytes(dir.at("res/table.csv"), "the parent's\r\n");
    EXPECT_EQ(forking.childSaw(), 0);
    EXPECT_EQ(dir.read("res/table.csv"), "the parent's\r\n");
    EXPECT_EQ(dir.read("res/notes.txt"), "the child's\r\n");
    EXPECT_EQ(dir.hiddenEntries("res"), Lines{});
}

}  // namespace
}  // namespace tirvo
