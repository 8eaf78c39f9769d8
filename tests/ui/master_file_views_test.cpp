// The windows that delete and rebuild the master code file build, bind every control, and
// their main buttons reach the model.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "codesystem/master_delete_window.h"
#include "codesystem/master_rebuild_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/master_file_views.h"

namespace tirvo {
namespace {

// Fixture with an ini file, a catalog listing a.mp3, and one Joy segment in a.tco. Each test
// decides whether p.tmc exists.
class MasterFileViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "    1    2Joy\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
        run.FileCatalogName = "p.nam";
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(MasterFileViewsTest, DeletesTheMasterCodeFile) {
    // A master file with the one code, for the delete window to list and remove.
    dir.write("s/cod/p.tmc", "Joy|1\r\n");
    Tf_master model(run, dialogs, files);
    auto dialog = ui::buildMasterDeleteView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* yes = dialog->findChild<QPushButton*>("BtnJA");
    // The yes button stays hidden until BtnOK has listed what will be deleted.
    EXPECT_TRUE(yes->isHidden());
    // BtnOK lists the one code in ListBox1 and shows Panel2, where BtnJA becomes visible.
    QTest::mouseClick(dialog->findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
    EXPECT_EQ(dialog->findChild<QListWidget*>("ListBox1")->count(), 1);
    EXPECT_FALSE(dialog->findChild<QFrame*>("Panel2")->isHidden());
    ASSERT_FALSE(yes->isHidden());
    QTest::mouseClick(yes, Qt::LeftButton);
    // Clicking BtnJA removes p.tmc.
    EXPECT_FALSE(dir.exists("s/cod/p.tmc"));
    // Exactly one message box is raised on the way.
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(MasterFileViewsTest, RebuildsTheMasterCodeFile) {
    // No p.tmc exists here. The rebuild reads a.tco through the catalog.
    Tf_MCrek model(run, dialogs, files);
    auto dialog = ui::buildMasterRebuildView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* chosen = dialog->findChild<QListWidget*>("ListBox1");
    EXPECT_TRUE(chosen->isHidden());
    EXPECT_TRUE(dialog->findChild<QListWidget*>("MCBox")->isHidden());
    auto* lists = dialog->findChild<QListWidget*>("flb");
    // flb holds the single catalog, p.nam, which a click puts into Edit1 and which also shows
    // ListBox1.
    ASSERT_EQ(lists->count(), 1);
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                      lists->visualItemRect(lists->item(0)).center());
    EXPECT_FALSE(chosen->isHidden());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "p.nam");
    QTest::mouseClick(dialog->findChild<QPushButton*>("bb_OK"), Qt::LeftButton);
    // The rebuilt file counts Joy once, for its one segment in a.tco.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "Joy|1\r\n");
    // After the run, progress reads "Done!" and bb_OK is hidden.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("progress")->text(), "Done!");
    EXPECT_TRUE(dialog->findChild<QPushButton*>("bb_OK")->isHidden());
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
