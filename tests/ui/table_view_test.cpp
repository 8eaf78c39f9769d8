// The table definition window builds, binds every control, and its lists and buttons reach
// the model.
#include <gtest/gtest.h>

#include <memory>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/text_table.h"
#include "tables/table_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/model_dialog.h"
#include "ui/table_view.h"

namespace tirvo {
namespace {

// This fixture shares one folder, run state and dialog double across tests, and rebuilds model,
// dialog and binding on each show.
class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These three codes become the three entries of SrcList.
        dir.write("s/cod/p.tmc", "/female|2\r\n/male|1\r\nJoy|3\r\n");
        // An existing definition for the edit-mode test to load.
        dir.write("s/cod/old.tta", "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nJoy\r\n");
        run.CodDir = dir.at("s/cod");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
    }
    void click(QListWidget* list, const char* text) {
        const auto found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }
    // Column comes before row here, while the index is built row first.
    void clickCell(QTableView* grid, int col, int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, col)).center());
    }
    // The window in the mode given, built, bound and shown.
    QWidget& show(int mode) {
        run.TaskCode = mode;
        // Each call replaces the model, then builds the dialog from it, then binds the two, in
        // that order.
        model = std::make_unique<Tf_table>(run, dialogs, files);
        dialog = ui::buildTableView(*model);
        binding = std::make_unique<ui::Binding>(*model, *dialog, guard);
        ui::bindAll(*binding);
        binding->invoke([&] { model->shown(); });
        dialog->show();
        return *dialog;
    }
    // A missing widget is reported by name through EXPECT, and the pointer is returned as found.
    template <class W>
    W* find(QWidget& root, const char* name) {
        auto* widget = root.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    HandlerGuard guard{dialogs};
    // Members are destroyed in reverse order of declaration, so binding goes first, then dialog,
    // then model; none outlives what it refers to.
    std::unique_ptr<Tf_table> model;
    std::unique_ptr<ui::ModelDialog> dialog;
    std::unique_ptr<ui::Binding> binding;
};

// A table is defined, one column entry is removed and re-added so the order changes, then it is
// saved under a name.
TEST_F(TableViewTest, DefinesAndSavesATable) {
    QWidget& root = show(Tf_table::kDefineMode);
    EXPECT_TRUE(find<QFrame>(root, "p_edit")->isHidden());
    EXPECT_TRUE(find<QFrame>(root, "p_name")->isHidden());
    EXPECT_TRUE(find<QPushButton>(root, "MessBtn1")->isHidden());
    EXPECT_TRUE(find<QListWidget>(root, "rowbox")->isHidden());

    auto* master = find<QListWidget>(root, "SrcList");
    ASSERT_EQ(master->count(), 3);
    // /female and /male become level-one columns; /male lands in row 1, which is checked below.
    click(master, "/female");
    click(master, "/male");
    click(master, "Joy");
    auto* level1 = find<QTableView>(root, "col1g");
    EXPECT_EQ(level1->model()->index(1, 1).data().toString(), "/male");
    EXPECT_EQ(find<QTableView>(root, "C1G")->model()->index(0, 1).data().toString(), "B");
    // Two level-one entries give the count 2.
    EXPECT_EQ(find<QLineEdit>(root, "c1")->text(), "2");
    // Exactly message 354 has come up by this point.
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[354]});

    // Clicking the /female cell at row 0 removes it and /male moves up to row 0. Clicking /female
    // again appends it after /male, which is why the saved file lists /male before /female.
    clickCell(level1, 1, 0);
    EXPECT_EQ(level1->model()->index(0, 1).data().toString(), "/male");
    click(master, "/female");
    // The row button swaps the column grid for the row box, so the next code clicked becomes a
    // row.
    QTest::mouseClick(find<QRadioButton>(root, "rbut"), Qt::LeftButton);
    EXPECT_FALSE(find<QListWidget>(root, "rowbox")->isHidden());
    EXPECT_TRUE(level1->isHidden());
    click(master, "Joy");
    EXPECT_EQ(find<QLineEdit>(root, "r1")->text(), "1");

    // OK hides itself and opens the name panel. Saving happens only on OKBtn2 or Enter.
    QTest::mouseClick(find<QPushButton>(root, "OKBtn"), Qt::LeftButton);
    EXPECT_FALSE(find<QFrame>(root, "p_name")->isHidden());
    EXPECT_TRUE(find<QPushButton>(root, "OKBtn")->isHidden());
    QTest::keyClicks(find<QLineEdit>(root, "Edit1"), "sexes");
    QTest::mouseClick(find<QPushButton>(root, "OKBtn2"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/sexes.tta"), "2\r\n0\r\n0\r\n1\r\n/male\r\n/female\r\nJoy\r\n");
    EXPECT_EQ(model->modalResult(), ModalResult::Ok);
    // The one dialog shown in all is the message checked earlier.
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// Return in Edit1 saves just as OKBtn2 does.
TEST_F(TableViewTest, EnterInTheNameFieldSavesTheDefinition) {
    QWidget& root = show(Tf_table::kDefineMode);
    auto* master = find<QListWidget>(root, "SrcList");
    click(master, "/female");
    click(master, "/male");
    QTest::mouseClick(find<QRadioButton>(root, "rbut"), Qt::LeftButton);
    click(master, "Joy");
    QTest::mouseClick(find<QPushButton>(root, "OKBtn"), Qt::LeftButton);
    auto* name = find<QLineEdit>(root, "Edit1");
    name->setFocus();
    QTest::keyClicks(name, "sexes");
    QTest::keyClick(name, Qt::Key_Return);
    // No cell was removed, so /female stays before /male.
    EXPECT_EQ(dir.read("s/cod/sexes.tta"), "2\r\n0\r\n0\r\n1\r\n/female\r\n/male\r\nJoy\r\n");
    EXPECT_EQ(model->modalResult(), ModalResult::Ok);
}

// In edit mode a chosen definition loads into the grid and row box without any message.
TEST_F(TableViewTest, LoadsADefinitionInTheEditView) {
    QWidget& root = show(Tf_table::kEditMode);
    EXPECT_FALSE(find<QFrame>(root, "p_edit")->isHidden());
    EXPECT_TRUE(find<QPushButton>(root, "HelpBtn")->isHidden());
    click(find<QListWidget>(root, "FileListBox1"), "old.tta");
    EXPECT_EQ(find<QLineEdit>(root, "Edit2")->text(), "old.tta");
    QTest::mouseClick(find<QPushButton>(root, "OKBtn"), Qt::LeftButton);
    EXPECT_TRUE(find<QFrame>(root, "p_edit")->isHidden());
    EXPECT_FALSE(find<QFrame>(root, "Panel2")->isHidden());
    EXPECT_EQ(find<QTableView>(root, "col1g")->model()->index(1, 1).data().toString(), "/male");
    // The one row entry is Joy, read from old.tta.
    EXPECT_EQ(find<QListWidget>(root, "rowbox")->count(), 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
