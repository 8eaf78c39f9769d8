#include "core/file_batch.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tirvo
