// The construction window builds, binds every control, and its buttons, list and grid reach
// the model.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "linkages/licon_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/constructed_linkage_view.h"

namespace tirvo {
namespace {

TEST(ConstructedLinkageView, ConstructsAndRunsALinkage) {
    testing::TempDir dir;
    dir.write("s/cod/p.nam", "a.mp3\r\n");
    dir.write("s/cod/a.tco", "   10   20anger\r\n   15   40joy\r\n");
    dir.write("s/cod/p.tmc", "anger|1\r\njoy|1\r\n");
    dir.makeFolder("s/res");
    RunState run;
    run.CodDir = dir.at("s/cod");
    run.ResDir = dir.at("s/res");
    run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
    run.FileCatalogName = "p.nam";
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
    Tf_licon model(run, dialogs, files, starter);
    auto dialog = ui::buildConstructedLinkageView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    QWidget& root = *dialog;
    auto find = [&root](const char* name) {
        auto* widget = root.findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    };
    EXPECT_TRUE(find("Panel4")->isHidden());
    EXPECT_TRUE(root.findChild<QTimer*>("Timer1")->isActive());
    QTest::mouseClick(static_cast<QPushButton*>(find("Button1")), Qt::LeftButton);
    EXPECT_FALSE(find("Panel4")->isHidden());
    EXPECT_TRUE(find("p_load")->isHidden());

    auto* codes = static_cast<QListWidget*>(find("SrcList"));
    ASSERT_EQ(codes->count(), 2);
    auto clickCode = [codes](int row) {
        QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                          codes->visualItemRect(codes->item(row)).center());
    };
    QTest::mouseClick(static_cast<QPushButton*>(find("A_btn")), Qt::LeftButton);
    clickCode(0);
    QTest::mouseClick(static_cast<QPushButton*>(find("A_btn")), Qt::LeftButton);
    clickCode(1);
    auto* grid = static_cast<QTableView*>(find("SG"));
    EXPECT_EQ(grid->model()->index(2, 1).data().toString(), "joy");
    EXPECT_EQ(grid->model()->index(2, 0).data().toString(), " AND");

    QTest::mouseClick(static_cast<QPushButton*>(find("b_GO")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NE(dir.read("s/res/work.}}}").find(" 1 Confirmation/s"), std::string::npos);
    EXPECT_EQ(starter.starts().size(), 1u);
}

}  // namespace
}  // namespace tirvo
