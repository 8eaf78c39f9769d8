// The retrieval window and the critical-distance dialog build, bind every control, and
// their main buttons reach the models.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/text_table.h"
#include "retrieval/distance_dialog.h"
#include "retrieval/retrieval_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/qt_window_host.h"
#include "ui/retrieval_views.h"
#include "ui/views.h"

namespace tirvo {
namespace {

class RetrievalViewsTest : public ::testing::Test {
protected:
    // One data file, a.mp3, has a code file spanning 5 to 15 as Joy, and the code list
    // feelings.cco holds Joy. No project name is set.
    void SetUp() override {
        for (const char* folder : {"s/cod", "s/res"}) {
            dir.makeFolder(folder);
        }
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "    5   15Joy\r\n");
        dir.write("s/cod/feelings.cco", "Joy\r\n");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.FileCatalogName = "p.nam";
    }

    // Clicks the centre of the row on the viewport; the row must be visible.
    void clickItem(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(RetrievalViewsTest, RetrievesTheCodesOfTheCatalogChosenInTheList) {
    // With TaskCode 10, the title reads "Particular code/s", and CheckBox2, the grid SG and the
    // gauge start hidden.
    run.TaskCode = 10;
    Tf_retc model(run, dialogs, host, files, starter);
    auto dialog = ui::buildRetrievalView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Retrieval: Particular code/s"));
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("CheckBox2")->isHidden());
    EXPECT_TRUE(dialog->findChild<QTableView*>("SG")->isHidden());
    EXPECT_TRUE(dialog->findChild<QWidget*>("p_gauge")->isHidden());

    auto* catalogs = dialog->findChild<QListWidget*>("FileListBox1");
    ASSERT_EQ(catalogs->count(), 1);
    // Choosing the code list puts its name in Edit1 and its one code into ListBox1.
    clickItem(catalogs, 0);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("feelings.cco"));
    EXPECT_EQ(dialog->findChild<QListWidget*>("ListBox1")->count(), 1);

    // Two clicks show that the box reaches the model and leave it unchecked for the run.
    QTest::mouseClick(dialog->findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
    EXPECT_TRUE(model.CheckBox1.Checked());
    QTest::mouseClick(dialog->findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_ok"), Qt::LeftButton);
    // The report goes to work.}}} in ResDir. It has a title and underline, a /--> line per code,
    // the span 5 to 15 with its code, then the count of findings.
    EXPECT_EQ(dir.read("s/res/work.}}}"),
              " Retrieval of particular codes in >>a.mp3<<\r\n"
              " ------------------------------------------\r\n"
              "/--> Joy\r\n      5 -    15: Joy\r\n  \r\n 1 finding(s)\r\n  \r\n");
    // Exactly one process start is recorded, and the window closes.
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(model.closing());
    EXPECT_TRUE(dialogs.shown().empty());
}

// What a line edit shows each time it is painted.
class PaintedTexts : public QObject {
public:
    std::vector<std::string> texts;

protected:
    // Records Edit2's text at each paint. It returns the base result, so the event is never
    // swallowed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            texts.push_back(static_cast<QLineEdit*>(watched)->text().toStdString());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Every write to the disk takes longer than a frame of the window.
class SlowWrites : public FileSystem {
protected:
    // Sleeps 5 ms longer than kRepaintIntervalMs before each real write, so each write outlasts
    // the repaint interval.
    int putBytes(int fd, std::string_view bytes, const std::string& path) const override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ui::kRepaintIntervalMs + 5));
        return FileSystem::putBytes(fd, bytes, path);
    }
};

TEST_F(RetrievalViewsTest, TheProgressShowsTheDataFileWorkedOnWhileTheRunGoesOn) {
    // Three data files, with code files for the second and third, give the run three names to move
    // through.
    dir.write("s/cod/p.nam", "a.mp3\r\nB.mp3\r\nc.mp3\r\n");
    dir.write("s/cod/b.tco", "    5   15Joy\r\n");
    dir.write("s/cod/c.tco", "    5   15Joy\r\n");
    run.TaskCode = 10;
    const SlowWrites slow;
    Tf_retc model(run, dialogs, host, slow, starter);
    auto dialog = ui::buildRetrievalView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    // Waiting for exposure makes sure the window can paint at all.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    clickItem(dialog->findChild<QListWidget*>("FileListBox1"), 0);
    PaintedTexts painted;
    dialog->findChild<QLineEdit*>("Edit2")->installEventFilter(&painted);
    // The whole run happens inside the click, without the event loop: only the window's own
    // repaints show it. Each data file after the first comes a slow report write after the
    // last paint.
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_ok"), Qt::LeftButton);
    EXPECT_TRUE(model.closing());
    // Each later data file's name must appear in at least one painted text.
    for (const char* shown : {"b.mp3", "c.mp3"}) {
        EXPECT_NE(std::find(painted.texts.begin(), painted.texts.end(), shown), painted.texts.end())
            << shown;
    }
}

TEST_F(RetrievalViewsTest, TheCountTableFitsItsDataFilesAndCodes) {
    // Long names check that the table is not clipped. TaskCode 40 runs the count that fills SG.
    dir.write("s/cod/p.nam", "a long interview name.mp3\r\n");
    dir.write("s/cod/a long interview name.tco", "    5   15Joy of a long name\r\n");
    dir.write("s/cod/feelings.cco", "Joy of a long name\r\n");
    run.TaskCode = 40;
    Tf_retc model(run, dialogs, host, files, starter);
    auto dialog = ui::buildRetrievalView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    clickItem(dialog->findChild<QListWidget*>("FileListBox1"), 0);
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_ok"), Qt::LeftButton);
    auto* table = dialog->findChild<QTableView*>("SG");
    ASSERT_FALSE(table->isHidden());
    const QFontMetrics metrics(table->font());
    // Checks cell (column 0, row 1), the data file name, and (column 1, row 0), the code header.
    // Each column must be at least as wide as its text's advance in the table font.
    for (const auto& [col, row] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const QString text = table->model()->index(row, col).data().toString();
        EXPECT_GE(table->columnWidth(col), metrics.horizontalAdvance(text)) << text.toStdString();
    }
}

TEST_F(RetrievalViewsTest, TheDistanceDialogSetsTheDistanceClickedInItsList) {
    Tf_distan model(run);
    auto dialog = ui::buildDistanceView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(MessageTexts[266]));
    EXPECT_EQ(dialog->findChild<QPushButton*>("CancelBtn")->text(), QStringLiteral("&Close"));
    auto* values = dialog->findChild<QListWidget*>("ListBox1");
    // The list has 101 entries and starts on row 3.
    ASSERT_EQ(values->count(), 101);
    EXPECT_EQ(values->currentRow(), 3);
    // Scrolls first, because the click goes to the item's visual rectangle, which must be on
    // screen.
    values->scrollToItem(values->item(25));
    clickItem(values, 25);
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    // Clicking row 25 and pressing OK stores 25 in CriticalDistance and closes the dialog.
    EXPECT_EQ(run.CriticalDistance, 25);
    EXPECT_TRUE(model.closing());
}

TEST_F(RetrievalViewsTest, BothViewsAreRegistered) {
    ui::QtWindowHost windows(guard);
    ui::registerViews(windows);
    // Views are registered under the models' class names.
    EXPECT_TRUE(windows.hasView("Tf_retc"));
    EXPECT_TRUE(windows.hasView("Tf_distan"));
}

}  // namespace
}  // namespace tirvo
