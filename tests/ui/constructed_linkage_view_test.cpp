// The construction window builds, binds every control, and its buttons, list and grid reach
// the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "linkages/licon_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/constructed_linkage_view.h"

namespace tirvo {
namespace {

// A project of one data file coded with "anger" and "joy", and the window bound to its view.
class ConstructedLinkageView : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "   10   20anger\r\n   15   40joy\r\n");
        dir.write("s/cod/p.tmc", "anger|1\r\njoy|1\r\n");
        dir.makeFolder("s/res");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
        run.FileCatalogName = "p.nam";
        dialog = ui::buildConstructedLinkageView(model);
        binding = std::make_unique<ui::Binding>(model, *dialog, guard);
        ui::bindAll(*binding);
        binding->invoke([&] { model.shown(); });
        dialog->show();
    }
    QWidget* find(const char* name) {
        auto* widget = dialog->findChild<QWidget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button) {
        QTest::mouseClick(static_cast<QPushButton*>(find(button)), Qt::LeftButton);
    }
    void clickCode(int row) {
        auto* codes = static_cast<QListWidget*>(find("SrcList"));
        QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                          codes->visualItemRect(codes->item(row)).center());
    }
    // Row 1 "anger", row 2 "joy", both with AND.
    void constructAngerAndJoy() {
        click("Button1");
        click("A_btn");
        clickCode(0);
        click("A_btn");
        clickCode(1);
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
    Tf_licon model{run, dialogs, files, starter};
    std::unique_ptr<ui::ModelDialog> dialog;
    std::unique_ptr<ui::Binding> binding;
};

TEST_F(ConstructedLinkageView, ConstructsAndRunsALinkage) {
    QWidget& root = *dialog;
    EXPECT_TRUE(find("Panel4")->isHidden());
    EXPECT_TRUE(root.findChild<QTimer*>("Timer1")->isActive());
    click("Button1");
    EXPECT_FALSE(find("Panel4")->isHidden());
    EXPECT_TRUE(find("p_load")->isHidden());

    ASSERT_EQ(static_cast<QListWidget*>(find("SrcList"))->count(), 2);
    click("A_btn");
    clickCode(0);
    click("A_btn");
    clickCode(1);
    auto* grid = static_cast<QTableView*>(find("SG"));
    EXPECT_EQ(grid->model()->index(2, 1).data().toString(), "joy");
    EXPECT_EQ(grid->model()->index(2, 0).data().toString(), " AND");

    click("b_GO");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_NE(dir.read("s/res/work.}}}").find(" 1 Confirmation/s"), std::string::npos);
    EXPECT_EQ(starter.starts().size(), 1u);
}

TEST_F(ConstructedLinkageView, EnterInTheNameFieldSavesTheDefinition) {
    constructAngerAndJoy();
    click("b_save");
    auto* name = static_cast<QLineEdit*>(find("e_name"));
    name->setFocus();
    QTest::keyClicks(name, "mylink");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dir.read("s/cod/mylink.tli"),
              " AND\r\nanger\r\n AND\r\njoy\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(find("p_name")->isHidden());
    EXPECT_TRUE(dialogs.shown().empty());
}

// With the keyboard alone: Load lays the choice of a file over the buttons and the focus goes
// into it, off the Load button it now covers; Cancel takes the choice away and the focus goes
// back to the buttons.
TEST_F(ConstructedLinkageView, TheFocusGoesIntoThePanelLaidOverIt) {
    QApplication::setActiveWindow(dialog.get());
    QCoreApplication::processEvents();
    const auto focusIsIn = [](const QWidget* panel) {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr && panel->isAncestorOf(focused);
    };
    find("Button2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_FALSE(find("p_selec")->isHidden());
    EXPECT_TRUE(focusIsIn(find("p_selec")))
        << QApplication::focusWidget()->objectName().toStdString();
    find("b_SCA")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(find("p_selec")->isHidden());
    EXPECT_TRUE(focusIsIn(find("p_load")))
        << QApplication::focusWidget()->objectName().toStdString();
}

}  // namespace
}  // namespace tirvo
