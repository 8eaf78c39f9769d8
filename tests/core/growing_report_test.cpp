// A growing report on a disk that fills up while it grows.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/report.h"
#include "tests/support/doubles.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::FailingFileSystem;
using testing::RecordingProcessStarter;
using testing::TempDir;

// Each case gets a fresh folder. In the second case, nine bytes of the failing save reach the disk
// before it fails.
TEST(GrowingReportOnAFullDisk, StopsWithAnErrorAndLeavesNoHalfLine) {
    struct Case {
        const char* name;
        size_t keptBytes;
    };
    for (const Case c : {Case{"nothing of it written", 0}, Case{"part of a line written", 9}}) {
        TempDir dir;
        dir.makeFolder("res");
        RunState run;
        run.ResDir = dir.at("res");
        FailingFileSystem files;
        RecordingProcessStarter starter;
        {
            GrowingReport growing(run, files, starter);
            growing.begin();
            run.ReportLines.push_back("file 1");
            growing.save();
            run.ReportLines.push_back("file 2");
            run.ReportLines.push_back("  hit");
            // The next write fails, so the second save throws after the first has succeeded.
            files.failWrite(1, c.keptBytes);
            EXPECT_THROW(growing.save(), FileError) << c.name;
        }
        // Only the line of the successful save remains, and no part of the failed one.
        EXPECT_EQ(dir.read("res/work.}}}"), "file 1\r\n") << c.name;
        EXPECT_TRUE(run.ReportLines.empty()) << c.name;
        // The report lines are cleared, and no process was started to show the report.
        EXPECT_TRUE(starter.starts().empty()) << c.name;
    }
}

}  // namespace
}  // namespace tirvo
