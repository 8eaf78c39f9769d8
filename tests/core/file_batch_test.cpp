/*
 * Tests FileBatch, which runs its registered writes as one unit: either every file is written or
 * none changes. When a write fails, files already written get their old content back and files
 * that did not exist before are removed. A file that cannot be restored is named in the FileError.
 * A refusal that happens before anything changes is reported with exactly the message a single
 * write would give. The fixture starts with old.txt and other.txt and writes through a
 * FailingFileSystem, which injects faults.
 */
#include "core/file_batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/errors.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::FailingFileSystem;
using testing::TempDir;
using Lines = std::vector<std::string>;

class FileBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("old.txt", "old\r\n");
        dir.write("other.txt", "other\r\n");
    }
    // Writers are registered in the order old, new, other. Each writes its own file name as the
    // single line, through files, so injected faults reach it.
    void addAll(FileBatch& batch) {
        for (const char* name : {"old.txt", "new.txt", "other.txt"}) {
            batch.add(dir.at(name), [this, name] { files.writeLines(dir.at(name), {name}); });
        }
    }
    TempDir dir;
    FailingFileSystem files;
};

TEST_F(FileBatchTest, WritesEveryFile) {
    FileBatch batch(files);
    addAll(batch);
    batch.write();
    EXPECT_EQ(dir.read("old.txt"), "old.txt\r\n");
    EXPECT_EQ(dir.read("new.txt"), "new.txt\r\n");
    EXPECT_EQ(dir.read("other.txt"), "other.txt\r\n");
}

TEST_F(FileBatchTest, AFailureAtAnyWriteChangesNoFile) {
    // failWrite is set to 1, 2 and 3 in turn. Whichever is set, the two old files keep their
    // content and new.txt is not left behind.
    for (int failing = 1; failing <= 3; ++failing) {
        FileBatch batch(files);
        addAll(batch);
        files.failWrite(failing);
        EXPECT_THROW(batch.write(), FileError) << failing;
        EXPECT_EQ(dir.read("old.txt"), "old\r\n") << failing;
        EXPECT_EQ(dir.read("other.txt"), "other\r\n") << failing;
        EXPECT_EQ(dir.entries(), (Lines{"old.txt", "other.txt"})) << failing;
    }
}

TEST_F(FileBatchTest, AFileThatCannotBePutBackIsNamed) {
    // The third write fails. By then the first writer has made old.txt refuse every write, so the
    // batch cannot put it back. The error names old.txt, which keeps "changed", while new.txt is
    // removed and other.txt is restored.
    files.failWrite(3);
    FileBatch failing(files);
    failing.add(dir.at("old.txt"), [this] {
        files.writeLines(dir.at("old.txt"), {"changed"});
        files.failWritesTo(dir.at("old.txt"));  // from now on the disk refuses this file
    });
    failing.add(dir.at("new.txt"), [this] { files.writeLines(dir.at("new.txt"), {"x"}); });
    failing.add(dir.at("other.txt"), [this] { files.writeLines(dir.at("other.txt"), {"x"}); });
    try {
        failing.write();
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), dir.at("old.txt"));
        EXPECT_NE(std::string(error.what()).find("could not be put back"), std::string::npos);
    }
    EXPECT_EQ(dir.read("old.txt"), "changed\r\n");
    EXPECT_FALSE(dir.exists("new.txt"));
    EXPECT_EQ(dir.read("other.txt"), "other\r\n");
}

TEST_F(FileBatchTest, AWriteRefusedBeforeItChangedAnythingIsReportedAsItHappened) {
    struct Case {
        const char* name;
        const char* file;
        // Lays the fault out for the file's full path.
        std::function<void(const std::string& path)> layOut;
        // The file is there before, and can be read.
        bool there;
    };
    // 300 'n's plus ".txt" make a 304-byte name, longer than the 255-byte limit of common file
    // systems.
    const std::string tooLong = std::string(300, 'n') + ".txt";
    const Case cases[] = {
        {"a read-only file", "locked.txt",
         [this](const std::string& path) {
             dir.write("locked.txt", "locked\r\n");
             ::chmod(path.c_str(), 0444);
         },
         true},
        {"a folder in the way", "folder.txt",
         [this](const std::string&) { dir.makeFolder("folder.txt"); }, false},
        {"no room for the temporary file", "old.txt",
         [this](const std::string& path) { files.failWritesTo(path); }, true},
        {"a failed sync", "old.txt", [this](const std::string& path) { files.failSyncOf(path); },
         true},
        {"a name too long for the file system", tooLong.c_str(), [](const std::string&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.at(c.file);
        c.layOut(path);
        const Lines entries = dir.entries();
        // The entries and the old content are recorded first. The single write's message then
        // becomes the baseline that the batch must repeat word for word.
        const std::string before = c.there ? dir.read(c.file) : "";
        std::string alone;
        try {
            files.writeLines(path, {"new"});
        } catch (const FileError& error) {
            alone = error.what();
        }
        ASSERT_FALSE(alone.empty());

        FileBatch batch(files);
        // other.txt is written before the failing path. The batch must therefore undo that earlier
        // write as well as report the later refusal.
        batch.add(dir.at("other.txt"), [this] { files.writeLines(dir.at("other.txt"), {"x"}); });
        batch.add(path, [this, path] { files.writeLines(path, {"new"}); });
        try {
            batch.write();
            ADD_FAILURE() << "no error";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), alone);
        }
        EXPECT_EQ(dir.read("other.txt"), "other\r\n");
        EXPECT_EQ(dir.entries(), entries);
        if (c.there) {
            EXPECT_EQ(dir.read(c.file), before);
        }
        // The injected faults are cleared so the next case starts with none.
        files.failNothing();
    }
}

}  // namespace
}  // namespace tirvo
