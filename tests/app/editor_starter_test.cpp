/*
 * Tests EditorStarter, which starts a program to open a written report and shows the report in a
 * ReportViewer when that program fails or when the desktop has no handler for text.
 * RecordingProcessStarter records each start and lets a test end one as failed by its index. The
 * host's onShow reads the viewer's whole text and closes it. The NoTextHandler tests add a posted
 * event loop and WatchedDialogs, so a waiting report is shown only after the writing handler has
 * returned and while no message box is open. The last test checks that WatchedDialogs tracks
 * nested boxes of every kind.
 */
#include "app/editor_starter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include "app/report_viewer.h"
#include "app/watched_dialogs.h"
#include "core/report.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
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
    // onShow acts as the user: it records the viewer's path and its text, read in pieces of up to
    // 1024 until an empty piece, and then closes the viewer.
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
        // Two report lines, which the written file and the viewer hold joined by CRLF.
        run.ReportLines = {" Retrieval", "   12   34 Anger"};
        ReportWriter(run, files, starter).write();
    }
    std::string reportPath() const { return dir.at("study/res/work.}}}"); }

    TempDir dir;
    const FileSystem files{};
    RunState run;
    RecordingProcessStarter processes;
    ScriptedWindowHost host;
    // The desktop names a program for text files.
    EditorStarter starter{processes, host, files, [] { return true; }};
    std::vector<std::string> viewerPaths;
    std::vector<std::string> viewerTexts;
};

// The opener is started with the report path, but the viewer appears only when fail(0) ends that
// start.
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

// The caller's handler receives the program name joined to the reason. The viewer still opens once
// for the report written at that path.
TEST_F(EditorStarterTest, TheCallersOwnHandlerIsToldToo) {
    std::string told;
    starter.start("xdg-open", {reportPath()},
                  [&told](const std::string& reason) { told = reason; });
    dir.write("study/res/work.}}}", "x\r\n");
    processes.fail(0, "ended with status 4");
    EXPECT_EQ(told, "xdg-open ended with status 4");
    EXPECT_EQ(host.shownClasses().size(), 1u);
}

// Failing the two starts in reverse order still gives two viewers, one for each report.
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
    // This needs the text table's editor to be absent. PATH then points to an empty folder so no
    // opener is found either, and it is restored right after the write so later tests see the real
    // PATH.
    ASSERT_TRUE(findExecutable(CaptionTexts[117]).empty());
    const char* path = std::getenv("PATH");
    const std::string savedPath = path != nullptr ? path : "";
    dir.makeFolder("empty");
    ::setenv("PATH", dir.at("empty").c_str(), 1);
    PosixProcessStarter posix;
    // The desktop claims a program for text files that then cannot be started.
    EditorStarter real(posix, host, files, [] { return true; });
    writeReport(real);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(host.shownClasses().empty());
    // The failure is told only when the child is reaped, so reap is polled up to 100 times while
    // the starter still watches it.
    for (int i = 0; i < 100 && posix.watching(); ++i) {
        posix.reap();
    }
    EXPECT_EQ(host.shownClasses(), std::vector<std::string>{"ReportViewer"});
    EXPECT_EQ(viewerTexts, std::vector<std::string>{" Retrieval\r\n   12   34 Anger\r\n"});
    int status = 0;
    // waitpid(-1, WNOHANG) failing with ECHILD shows that no child process is left unreaped.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// The event loop of the user interface: what the starter has run once the handler returns.
class EventLoop {
public:
    // Counts posts instead of queueing callbacks: each pending post runs showWaitingReports once
    // in run().
    void post() { ++posted_; }
    // Runs what was posted, as the loop does between events.
    void run(EditorStarter& starter) {
        for (; posted_ > 0; --posted_) {
            starter.showWaitingReports();
        }
    }

private:
    int posted_ = 0;
};

// A message box that stays open while the user interface goes on with its events.
class OpenBoxes : public testing::ScriptedDialogs {
public:
    std::function<void()> whileOpen;
    // Records the box and then runs whileOpen before returning, so code runs as if the box were
    // still open.
    void typedMessage(MessageKind kind, const std::string& text) override {
        ScriptedDialogs::typedMessage(kind, text);
        if (whileOpen) {
            whileOpen();
        }
    }
};

class NoTextHandlerTest : public EditorStarterTest {
protected:
    void SetUp() override {
        EditorStarterTest::SetUp();
        // A waiting report posts to the loop, the starter asks WatchedDialogs whether a box is
        // open, and closing the last box posts again while reports still wait.
        withoutHandler.onReportWaiting = [this] { loop.post(); };
        withoutHandler.boxOpen = [this] { return dialogs.boxOpen(); };
        dialogs.onAllClosed = [this] {
            if (withoutHandler.hasWaitingReports()) {
                loop.post();
            }
        };
    }

    int asked = 0;
    // Answers that the desktop has no handler for text, and counts how often it is asked.
    EditorStarter withoutHandler{processes, host, files, [this] {
                                     ++asked;
                                     return false;
                                 }};
    EventLoop loop;
    OpenBoxes boxes;
    WatchedDialogs dialogs{boxes};
};

// No process is started. The report waits until the loop runs after the writing handler, and the
// desktop is asked once.
TEST_F(NoTextHandlerTest, TheReportShowsAtOnceWithoutTheOpener) {
    writeReport(withoutHandler);
    EXPECT_TRUE(processes.starts().empty());
    // Not within the handler that wrote it: once it has returned.
    EXPECT_TRUE(host.shownClasses().empty());
    loop.run(withoutHandler);
    EXPECT_EQ(host.shownClasses(), std::vector<std::string>{"ReportViewer"});
    EXPECT_EQ(viewerTexts, std::vector<std::string>{" Retrieval\r\n   12   34 Anger\r\n"});
    EXPECT_EQ(asked, 1);
}

// The answer is kept for the run, so the second report neither asks again nor starts a process.
TEST_F(NoTextHandlerTest, TheDesktopIsAskedOnceARun) {
    writeReport(withoutHandler);
    loop.run(withoutHandler);
    writeReport(withoutHandler);
    loop.run(withoutHandler);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.shownClasses().size(), 2u);
    EXPECT_TRUE(processes.starts().empty());
}

// A given program path is started directly, without asking the desktop.
TEST_F(NoTextHandlerTest, AnEditorOfItsOwnIsStartedWithoutAsking) {
    withoutHandler.start("/usr/bin/gedit", {reportPath()}, {});
    EXPECT_EQ(processes.starts().size(), 1u);
    EXPECT_EQ(asked, 0);
}

// A window writes its report and then says where it saved its table: the report waits until
// the user has closed that message.
TEST_F(NoTextHandlerTest, AReportNeverCoversAMessageBoxThatIsStillOpen) {
    std::vector<std::string> seen;
    // The box's own loop runs while the report waits, yet nothing may show. Closing the box posts,
    // and the outer loop then shows the report.
    boxes.whileOpen = [&] {
        seen.push_back("box open");
        loop.run(withoutHandler);  // the box's own event loop
        seen.push_back(host.shownClasses().empty() ? "no report" : "report over the box");
    };
    writeReport(withoutHandler);
    dialogs.typedMessage(MessageKind::Information, "saved as res/t.txt");
    loop.run(withoutHandler);
    seen.push_back(host.shownClasses().empty() ? "no report" : "report");
    EXPECT_EQ(seen, (std::vector<std::string>{"box open", "no report", "report"}));
}

TEST_F(NoTextHandlerTest, AReportOfAFailedOpenerWaitsForTheOpenBoxToo) {
    // Here a handler exists, so the opener starts. Its failure while the box is open queues the
    // report, and closing the box shows it through onAllClosed.
    EditorStarter withHandler{processes, host, files, [] { return true; }};
    withHandler.boxOpen = [this] { return dialogs.boxOpen(); };
    dialogs.onAllClosed = [&] { withHandler.showWaitingReports(); };
    writeReport(withHandler);
    ASSERT_EQ(processes.starts().size(), 1u);
    bool shownWhileOpen = true;
    boxes.whileOpen = [&] {
        processes.fail(0);  // reaped while the box is open
        shownWhileOpen = !host.shownClasses().empty();
    };
    dialogs.typedMessage(MessageKind::Information, "saved");
    EXPECT_FALSE(shownWhileOpen);
    EXPECT_EQ(host.shownClasses(), std::vector<std::string>{"ReportViewer"});
}

// Each kind of box opens a second box while it is open, once.
class NestedBoxes : public testing::ScriptedDialogs {
public:
    // inside is cleared by exchange before it is called, so the inner box opens no third box.
    // Question, errorBox and openFile open the inner box before taking their scripted answer.
    std::function<void()> inside;
    void message(const std::string& text) override {
        ScriptedDialogs::message(text);
        opened();
    }
    void typedMessage(MessageKind kind, const std::string& text) override {
        ScriptedDialogs::typedMessage(kind, text);
        opened();
    }
    Answer question(const std::string& text) override {
        opened();
        return ScriptedDialogs::question(text);
    }
    ErrorChoice errorBox(const std::string& text) override {
        opened();
        return ScriptedDialogs::errorBox(text);
    }
    std::optional<std::string> openFile(const std::string& title) override {
        opened();
        return ScriptedDialogs::openFile(title);
    }

private:
    void opened() {
        if (auto once = std::exchange(inside, nullptr)) {
            once();
        }
    }
};

TEST(WatchedDialogs, KnowsWhileAnyBoxIsOpenAndTellsWhenTheLastCloses) {
    struct Case {
        const char* kind;
        std::function<void(Dialogs&)> open;
    };
    // One case for each Dialogs method that opens a box.
    const Case cases[] = {
        {"message", [](Dialogs& d) { d.message("m"); }},
        {"typed", [](Dialogs& d) { d.typedMessage(MessageKind::Warning, "w"); }},
        {"question", [](Dialogs& d) { (void)d.question("q"); }},
        {"error box", [](Dialogs& d) { (void)d.errorBox("e"); }},
        {"file dialog", [](Dialogs& d) { (void)d.openFile("f"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        NestedBoxes boxes;
        WatchedDialogs dialogs(boxes);
        int closings = 0;
        std::vector<bool> openInside;
        dialogs.onAllClosed = [&closings] { ++closings; };
        boxes.inside = [&] {
            openInside.push_back(dialogs.boxOpen());
            dialogs.typedMessage(MessageKind::Information, "inner");
            openInside.push_back(dialogs.boxOpen());
        };
        // boxOpen must be true before and after the inner box and false at the end. onAllClosed
        // fires once, only when the outer box closes.
        EXPECT_FALSE(dialogs.boxOpen());
        c.open(dialogs);
        EXPECT_FALSE(dialogs.boxOpen());
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(openInside, (std::vector<bool>{true, true}));
    }
}

}  // namespace
}  // namespace tirvo
