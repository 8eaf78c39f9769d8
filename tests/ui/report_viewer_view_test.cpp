// The report viewer builds, binds every control, and its Close button reaches the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <string>

#include "app/editor_starter.h"
#include "app/report_viewer.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/qt_window_host.h"
#include "ui/report_viewer_view.h"
#include "ui/views.h"

namespace tirvo {
namespace {

// The viewer needs no run state, only the file system and a path.
class ReportViewerViewTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(ReportViewerViewTest, ShowsTheReportReadOnlyInAFixedFontAndCloses) {
    // The file uses CRLF. The widget shows LF line ends, and the final line end is dropped.
    dir.write("res/work.}}}", " Retrieval\r\n   12   34 Anger\r\n");
    ReportViewer model(files, dir.at("res/work.}}}"));
    auto dialog = ui::buildReportViewerView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    int closings = 0;
    // onClosing counts closing notices, and Close must send exactly one.
    binding.onClosing = [&closings] { ++closings; };
    binding.invoke([&] { model.shown(); });
    dialog->show();
    // The window title is the report's full path.
    EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(dir.at("res/work.}}}")));
    auto* text = dialog->findChild<QPlainTextEdit*>("t_report");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
    EXPECT_EQ(text->toPlainText(), QStringLiteral(" Retrieval\n   12   34 Anger"));
    auto* close = dialog->findChild<QPushButton*>("b_close");
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(model.closing());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

// The path a failed opener takes in the program: the viewer opens modally through the host
// and Esc closes it.
TEST_F(ReportViewerViewTest, AFailedOpenerOpensTheViewerThroughTheHost) {
    dir.write("res/work.}}}", "report\r\n");
    // The host with every view registered lets EditorStarter open the viewer as a window.
    ui::QtWindowHost host(guard);
    ui::registerViews(host);
    testing::RecordingProcessStarter processes;
    // The desktop names a program for text files, and the opener fails all the same.
    EditorStarter starter(processes, host, files, [] { return true; });
    // The start is only recorded. fail(0) then reports that the first recorded start failed.
    starter.start("xdg-open", {dir.at("res/work.}}}")}, {});
    QString shownText;
    // The modal viewer runs its own event loop, so the check is queued on a zero timer. Once that
    // loop spins, it reads the text and presses Esc to end the loop.
    QTimer::singleShot(0, [&shownText] {
        QWidget* viewer = QApplication::activeModalWidget();
        ASSERT_NE(viewer, nullptr);
        shownText = viewer->findChild<QPlainTextEdit*>("t_report")->toPlainText();
        QTest::keyClick(viewer, Qt::Key_Escape);
    });
    // fail(0) returns only after the modal viewer has closed, so shownText is already set.
    processes.fail(0);
    EXPECT_EQ(shownText, QStringLiteral("report"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Many megabytes: the window opens with the beginning and the rest comes in piece by
// piece while the event loop runs.
TEST_F(ReportViewerViewTest, ALargeReportShowsItsBeginningAtOnceAndTheRestAfter) {
    const int lines = 100000;
    std::string bytes;
    for (int i = 1; i <= lines; ++i) {
        const std::string number = std::to_string(i);
        // Each line is the number padded with dots to 78 characters, then CRLF; for example, 5000
        // is followed by 74 dots. 100000 lines make about 8 MB.
        bytes += number + std::string(78 - number.size(), '.') + "\r\n";
    }
    dir.write("work.}}}", bytes);
    ReportViewer model(files, dir.at("work.}}}"));
    auto dialog = ui::buildReportViewerView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* text = dialog->findChild<QPlainTextEdit*>("t_report");
    // Right after show, part of the report is loaded but not all of it.
    EXPECT_GT(text->blockCount(), 1);
    EXPECT_LT(text->blockCount(), lines);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text->blockCount() >= lines; }, 60000));
    // A further 50 ms confirms that no lines are added beyond the count.
    QTest::qWait(50);
    EXPECT_EQ(text->blockCount(), lines);
    // The last line is "100000", six characters, followed by 72 dots, for 78 in all.
    EXPECT_EQ(text->document()->lastBlock().text(), QStringLiteral("100000") + QString(72, '.'));
    EXPECT_EQ(text->document()->findBlockByNumber(4999).text().left(6), QStringLiteral("5000.."));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
