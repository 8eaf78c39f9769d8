// The memo window builds, binds every control, and its Save button reaches the model.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "coding/memo_window.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/memo_view.h"

namespace tirvo {
namespace {

class MemoViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"s/prg", "s/cod", "s/res"}) {
            dir.makeFolder(folder);
        }
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\nb.mp3\r\n");
        dir.write("s/cod/p.tmc", "Joy|2\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.FileCatalogName = "p.nam";
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(MemoViewTest, WritesAMemoChosenThroughTheLists) {
    Tf_memos model(run, dialogs, files, starter);
    auto dialog = ui::buildMemoView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Memos (Project: )"));
    EXPECT_EQ(dialog->findChild<QPushButton*>("b_msave")->text(),
              QString::fromStdString(CaptionTexts[22]));

    auto* file = dialog->findChild<QLineEdit*>("e_mtext");
    auto* grid = dialog->findChild<QTableView*>("SG2");
    EXPECT_TRUE(grid->isHidden());
    QTest::mouseClick(file, Qt::LeftButton);
    ASSERT_FALSE(grid->isHidden());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    EXPECT_EQ(file->text(), QStringLiteral("b.mp3"));
    EXPECT_TRUE(grid->isHidden());

    QTest::mouseClick(dialog->findChild<QLineEdit*>("e_mcode"), Qt::LeftButton);
    auto* codes = dialog->findChild<QListWidget*>("m_mcbox");
    ASSERT_FALSE(codes->isHidden());
    QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                      codes->visualItemRect(codes->item(0)).center());
    EXPECT_EQ(model.e_mcode.Text(), "Joy");

    QTest::keyClicks(dialog->findChild<QLineEdit*>("e_mfli"), "40");
    QTest::keyClicks(dialog->findChild<QPlainTextEdit*>("m_memo"), "a note");
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_msave"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/p.tme"), "b.mp3|a|   40|b|Joy|c|a note@\r\n");
    EXPECT_TRUE(model.closing());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MemoViewTest, RetrievesThroughTheSelectionAndPrintsOnARightPress) {
    dir.write("s/cod/p.tme", "a.mp3|a|   40|b|Joy|c|a note@\r\n");
    Tf_memos model(run, dialogs, files, starter);
    auto dialog = ui::buildMemoView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();

    QTest::mouseClick(dialog->findChild<QPushButton*>("b_mbrowse"), Qt::LeftButton);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("b_mdelete")->isHidden());
    auto* all = dialog->findChild<QRadioButton*>("RG1_0");
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(all->isVisible());
    // A radio button takes clicks on its circle and text only.
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2));
    auto* memo = dialog->findChild<QPlainTextEdit*>("m_memo");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a note\n") + QString(73, QChar('-')));
    ASSERT_EQ(starter.starts().size(), 1u);

    QTest::mouseClick(memo->viewport(), Qt::RightButton);
    ASSERT_EQ(starter.starts().size(), 2u);
    EXPECT_NE(dir.read("s/res/work.}}}").find("  a note\r\n"), std::string::npos);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
