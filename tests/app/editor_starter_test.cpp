#include "app/editor_starter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/report_viewer.h"
#include "core/report.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::RecordingProcessStarter;
using testing::ScriptedWindowHost;
using testing::TempDir;

// A report made as every window makes one, with the editor started through the starter the
// windows get.
class EditorStarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.makeFolder("study/res");
        run.ResDir = dir.at("study/res");
        host.onShow = [this](Window& window) {
            auto& viewer = dynamic_cast<ReportViewer&>(window);
            viewerPaths.push_back(viewer.path());
            std::string text;
            for (std::string piece; !(piece = viewer.t_report.nextPiece(1024)).empty();) {
                text += piece;
            }
            viewerTexts.push_back(text);
            viewer.b_close.click();
        };
    }
    void writeReport(ProcessStarter& starter) {
        run.ReportLines = {" Retrieval", "   12   34 Anger"};
        ReportWriter(run, files, starter).write();
    }
    std::string reportPath() const { return dir.at("study/res/work.}}}"); }

    TempDir dir;
    const FileSystem files{};
    RunState run;
    RecordingProcessStarter processes;
    ScriptedWindowHost host;
    EditorStarter starter{processes, host, files};
    std::vector<std::string> viewerPaths;
    std::vector<std::string> viewerTexts;
};

TEST_F(EditorStarterTest, AnOpenerThatFailsShowsTheReportInTheViewer) {
    writeReport(starter);
    ASSERT_EQ(processes.starts().size(), 1u);
    EXPECT_EQ(processes.starts()[0].program, editorProgram());
    EXPECT_EQ(processes.starts()[0].arguments, std::vector<std::string>{reportPath()});
    EXPECT_TRUE(host.shownClasses().empty());  // nothing until the opener has ended

    processes.fail(0, "ended with status 3");
    EXPECT_EQ(host.shownClasses(), std::vector<std::string>{"ReportViewer"});
    EXPECT_EQ(viewerPaths, std::vector<std::string>{reportPath()});
    EXPECT_EQ(viewerTexts, std::vector<std::string>{" Retrieval\r\n   12   34 Anger\r\n"});
}

TEST_F(EditorStarterTest, AnOpenerThatWorksShowsNothing) {
    writeReport(starter);
    ASSERT_EQ(processes.starts().size(), 1u);
    EXPECT_TRUE(host.shownClasses().empty());
    EXPECT_EQ(dir.read("study/res/work.}}}"), " Retrieval\r\n   12   34 Anger\r\n");
}

TEST_F(EditorStarterTest, TheCallersOwnHandlerIsToldToo) {
    std::string told;
    starter.start("xdg-open", {reportPath()},
                  [&told](const std::string& reason) { told = reason; });
    dir.write("study/res/work.}}}", "x\r\n");
    processes.fail(0, "ended with status 4");
    EXPECT_EQ(told, "xdg-open ended with status 4");
    EXPECT_EQ(host.shownClasses().size(), 1u);
}

TEST_F(EditorStarterTest, EachFailedReportOpensItsOwnViewer) {
    writeReport(starter);
    writeReport(starter);
    processes.fail(1);
    processes.fail(0);
    EXPECT_EQ(host.shownClasses().size(), 2u);
}

// Neither the text table's editor nor the desktop's opener is there: the real starter
// tells so once it is reaped, and the report shows in the viewer.
TEST_F(EditorStarterTest, WithNoProgramToStartTheReportShowsInTheViewer) {
    ASSERT_TRUE(findExecutable(CaptionTexts[117]).empty());
    const char* path = std::getenv("PATH");
    const std::string savedPath = path != nullptr ? path : "";
    dir.makeFolder("empty");
    ::setenv("PATH", dir.at("empty").c_str(), 1);
    PosixProcessStarter posix;
    EditorStarter real(posix, host, files);
    writeReport(real);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(host.shownClasses().empty());
    for (int i = 0; i < 100 && posix.watching(); ++i) {
        posix.reap();
    }
    EXPECT_EQ(host.shownClasses(), std::vector<std::string>{"ReportViewer"});
    EXPECT_EQ(viewerTexts, std::vector<std::string>{" Retrieval\r\n   12   34 Anger\r\n"});
    int status = 0;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace tirvo
