// The table analysis window builds, binds every control, and its list and OK button reach
// the model: a one-level table is counted into the grid and saved.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/text_table.h"
#include "tables/table_analysis_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/table_analysis_view.h"

namespace tirvo {
namespace {

// One recording and one table definition give a list of one table; choosing it and pressing OK
// fills the grid and writes the CSV.
TEST(TableAnalysisView, CountsTheTableChosenInTheListIntoTheGrid) {
    testing::TempDir dir;
    dir.makeFolder("s/res");
    dir.write("s/cod/p.nam", "a.mp3\r\n");
    // One /female span, 0 to 50, holds both joy spans, 10 to 20 and 30 to 40.
    dir.write("s/cod/a.tco", "    0   50/female\r\n   10   20joy\r\n   30   40joy\r\n");
    dir.write("s/cod/sex.tta", "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\njoy\r\n");
    RunState run;
    run.CodDir = dir.at("s/cod");
    run.ResDir = dir.at("s/res");
    run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
    run.FileCatalogName = "p.nam";
    // The frequency mode is what makes the title end in "Frequencies".
    run.TaskCode = Tf_taban::kFrequencyMode;
    testing::ScriptedDialogs dialogs;
    // The scripted answer Yes is queued for the one question the run asks.
    dialogs.answer(Answer::Yes);
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};

    Tf_taban model(run, dialogs, files, starter);
    auto dialog = ui::buildTableAnalysisView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Table analysis:  (Project: p) Frequencies"));
    EXPECT_TRUE(dialog->findChild<QTableView*>("SG")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("progress")->isHidden());
    EXPECT_TRUE(dialog->findChild<QListWidget*>("vifi")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("MessBtn")->isHidden());

    auto* list = dialog->findChild<QListWidget*>("FileListBox1");
    // Only sex.tta carries the table extension in the code folder, so the list holds exactly one
    // entry.
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("sex.tta"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);

    auto* grid = dialog->findChild<QTableView*>("SG");
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral(" A"));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), QStringLiteral("joy"));
    // Both joy spans fall inside the /female span, so joy counts 2 under column A.
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral(" 2"));
    EXPECT_EQ(grid->model()->index(3, 0).data().toString(), QStringLiteral("A: /female"));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("OKBtn")->isHidden());
    EXPECT_EQ(dialog->findChild<QPushButton*>("CancelBtn")->text(), QStringLiteral("Close"));
    // The CSV goes to the result folder as the table's name plus "_DT". Joy is 2 under A (/female)
    // and 0 under B (/male), because no /male span exists.
    EXPECT_EQ(dir.read("s/res/sex_DT.csv"), ";A;B\r\njoy;2;0\r\n");
    // The one message shown is caption 169.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{CaptionTexts[169]});
    // Counting starts no external process.
    EXPECT_TRUE(starter.starts().empty());
}

}  // namespace
}  // namespace tirvo
