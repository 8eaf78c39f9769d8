// The table editor, the conversion and the two minimization windows build, bind every
// control, and their main buttons reach the models.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "core/text_table.h"
#include "minimization/conversion_window.h"
#include "minimization/minimization_window.h"
#include "minimization/table_editor_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/keyboard.h"
#include "ui/binding.h"
#include "ui/minimization_views.h"

namespace tirvo {
namespace {

// Declared ahead so that the fixture can name it as a friend.
struct ShownTableEditor;

class MinimizationViewsTest : public ::testing::Test {
protected:
    // As a friend, ShownTableEditor can reach the protected fixture members it needs to build the
    // model.
    friend struct ShownTableEditor;
    void SetUp() override {
        dir.makeFolder("s/cod");
        // The table survey_DT.csv holds numbers for the conversion, and abc_TT.csv holds letters
        // for the minimizations. Both use semicolons and CRLF, with an empty first header cell
        // above the row labels.
        dir.write("s/res/survey_DT.csv", ";A;B\r\n1;1;5\r\n2;2;1\r\n3;3;0\r\n");
        dir.write("s/res/abc_TT.csv", ";A;B;C\r\n1;A;B;C\r\n2;A;b;C\r\n3;a;B;C\r\n4;a;b;c\r\n");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
    }
    // Looks a child up by object name. If it is missing, the test fails with that name, but
    // nullptr is still returned to the caller.
    template <class W>
    W* find(QWidget& root, const char* name) {
        auto* widget = root.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Clicks the one item of FileListBox1 whose text matches exactly. On zero or several matches,
    // ASSERT leaves only this helper, and the calling test goes on.
    void clickItem(QWidget& root, const char* text) {
        auto* list = find<QListWidget>(root, "FileListBox1");
        const auto found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }
    // Arguments are column first, then row, the reverse of index(row, col). The click lands at the
    // centre of the cell on the viewport.
    void clickCell(QWidget& root, int col, int row) {
        auto* grid = find<QTableView>(root, "SG");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, col)).center());
    }
    void click(QWidget& root, const char* button) {
        QTest::mouseClick(find<QPushButton>(root, button), Qt::LeftButton);
    }
    // Reads the display text of a grid cell, with the same column-then-row order as clickCell.
    static QString cell(QWidget& root, int col, int row) {
        return root.findChild<QTableView*>("SG")->model()->index(row, col).data().toString();
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

// The table editor of a new data table, built, bound and shown as the program shows it.
struct ShownTableEditor {
    explicit ShownTableEditor(MinimizationViewsTest& test)
        : model((test.run.TaskCode = Tf_impldw::kWriteDataTable, test.run), test.dialogs,
                test.files, test.starter),
          dialog(ui::buildTableEditorView(model)),
          binding(model, *dialog, test.guard) {
        ui::bindAll(binding);
        // The order is bind, then shown(), then show. This is how each test in these files opens
        // its window.
        binding.invoke([this] { model.shown(); });
        dialog->show();
    }

    // Declaration order is the build order: the model, then the dialog built from it, then the
    // binding over both. Destruction runs in reverse, so the binding goes first.
    Tf_impldw model;
    std::unique_ptr<ui::ModelDialog> dialog;
    ui::Binding binding;
};

TEST_F(MinimizationViewsTest, TheTableEditorSavesATypedTable) {
    ShownTableEditor editor(*this);
    Tf_impldw& model = editor.model;
    ui::Binding& binding = editor.binding;
    QWidget& root = *editor.dialog;
    EXPECT_TRUE(find<QFrame>(root, "Panel4")->isHidden());
    EXPECT_TRUE(find<QFrame>(root, "p_name")->isHidden());
    EXPECT_TRUE(find<QPushButton>(root, "MessBtn")->isHidden());

    // spcol is the number of conditions. Typing 3 over the selected value gives four grid columns:
    // the row labels plus A, B and C.
    auto* conditions = find<QSpinBox>(root, "spcol");
    conditions->setFocus();
    conditions->selectAll();
    QTest::keyClicks(conditions, "3");
    EXPECT_EQ(root.findChild<QTableView*>("SG")->model()->columnCount(), 4);
    EXPECT_EQ(cell(root, 3, 0), "C");
    // Cells are edited through the model. Each row i (1 to 2) and column k (1 to 3) gets i*k, so
    // row 2, column 3 holds 6.
    binding.invoke([&] {
        for (int i = 1; i <= 2; ++i) {
            for (int k = 1; k <= 3; ++k) {
                model.SG.userEditCell(k, i, std::to_string(i * k));
            }
        }
    });
    EXPECT_EQ(cell(root, 3, 2), "6");
    click(root, "OKBtn");
    EXPECT_FALSE(find<QFrame>(root, "p_name")->isHidden());
    QTest::keyClicks(find<QLineEdit>(root, "e_name"), "typed");
    click(root, "b_savo");
    // The file is saved as the typed name plus _DT.csv. It holds the header, then one line per row
    // with its label first.
    EXPECT_EQ(dir.read("s/res/typed_DT.csv"), ";A;B;C\r\n1;1;2;3\r\n2;2;4;6\r\n");
    EXPECT_EQ(model.modalResult(), ModalResult::Ok);
}

TEST_F(MinimizationViewsTest, TabInTheTableEditorGoesFromARowsLastCellToTheNextRowsFirst) {
    using testing::typeKeys;
    ShownTableEditor editor(*this);
    Tf_impldw& model = editor.model;
    QApplication::setActiveWindow(editor.dialog.get());
    QWidget& root = *editor.dialog;
    // The test starts at column 1, row 1. Tab moves 1 → 2 along row 1, then wraps from the last
    // column to row 2, column 1 for 3, and 4 lands in row 2, column 2. Rows(i) starts with the row
    // label.
    clickCell(root, 1, 1);
    typeKeys({'1', Qt::Key_Tab, '2', Qt::Key_Tab, '3', Qt::Key_Tab, '4', Qt::Key_Return});
    QApplication::processEvents();  // the editor commits from a queued call
    EXPECT_EQ(model.SG.Rows(1), (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_EQ(model.SG.Rows(2), (std::vector<std::string>{"2", "3", "4"}));

    clickCell(root, 1, 2);
    // At row 2, column 1, the 5 replaces 3. Shift+Tab from a row's first cell goes back to the
    // last cell of row 1, where 6 replaces 2.
    typeKeys({'5', {Qt::Key_Tab, Qt::ShiftModifier}, '6', Qt::Key_Return});
    QApplication::processEvents();
    EXPECT_EQ(model.SG.Rows(1), (std::vector<std::string>{"1", "1", "6"}));
    EXPECT_EQ(model.SG.Rows(2), (std::vector<std::string>{"2", "5", "4"}));
    // None of these moves raised a message.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MinimizationViewsTest, EnterInTheTableEditorsNameFieldSavesUnderTheTypedName) {
    ShownTableEditor editor(*this);
    Tf_impldw& model = editor.model;
    ui::Binding& binding = editor.binding;
    QWidget& root = *editor.dialog;
    // With the default two conditions (A and B), k stays within 1 to 2.
    binding.invoke([&] {
        for (int i = 1; i <= 2; ++i) {
            for (int k = 1; k <= 2; ++k) {
                model.SG.userEditCell(k, i, std::to_string(i * k));
            }
        }
    });
    click(root, "OKBtn");
    auto* name = find<QLineEdit>(root, "e_name");
    name->setFocus();
    QTest::keyClicks(name, "typed");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dir.read("s/res/typed_DT.csv"), ";A;B\r\n1;1;2\r\n2;2;4\r\n");
    EXPECT_EQ(model.modalResult(), ModalResult::Ok);
}

TEST_F(MinimizationViewsTest, TheConversionConvertsAChosenTable) {
    Tf_impltr model(run, dialogs, files, starter);
    auto dialog = ui::buildConversionView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    QWidget& root = *dialog;
    EXPECT_TRUE(find<QPushButton>(root, "OKBtn2")->isHidden());
    EXPECT_TRUE(find<QLineEdit>(root, "Edit2")->isHidden());
    // Choosing survey_DT.csv hides the file choice and shows the cutoff panel preset to 50. The
    // grid holds the raw values, so row 1 of B reads 5.
    clickItem(root, "survey_DT.csv");
    EXPECT_TRUE(find<QFrame>(root, "p_select")->isHidden());
    EXPECT_FALSE(find<QFrame>(root, "p_cutoff")->isHidden());
    EXPECT_EQ(find<QSpinBox>(root, "Spcutoff")->value(), 50);
    EXPECT_EQ(cell(root, 2, 1), "5");
    // OKBtn2 converts the values to letters. Row 1 becomes a for A's 1 and B for B's 5, matching
    // the saved file below.
    click(root, "OKBtn2");
    EXPECT_EQ(cell(root, 1, 1), "a");
    EXPECT_EQ(cell(root, 2, 1), "B");
    click(root, "OKBtn3");
    // OKBtn3 opens the name panel and proposes the source file's stem.
    EXPECT_FALSE(find<QFrame>(root, "p_name")->isHidden());
    EXPECT_EQ(find<QLineEdit>(root, "e_name")->text(), "survey_DT");
    click(root, "b_savo");
    // The file is saved as the name plus _TT.csv. Exactly one message is shown, and its wording is
    // not checked.
    EXPECT_EQ(dir.read("s/res/survey_DT_TT.csv"), ";A;B\r\n1;a;B\r\n2;A;b\r\n3;A;b\r\n");
    EXPECT_TRUE(dialogs.texts().size() == 1u);
}

TEST_F(MinimizationViewsTest, EnterInTheConversionsNameFieldSavesUnderTheTypedName) {
    Tf_impltr model(run, dialogs, files, starter);
    auto dialog = ui::buildConversionView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    QWidget& root = *dialog;
    clickItem(root, "survey_DT.csv");
    click(root, "OKBtn2");
    click(root, "OKBtn3");
    auto* name = find<QLineEdit>(root, "e_name");
    name->setFocus();
    // selectAll makes the typed text replace the proposed name instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, "typed");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dir.read("s/res/typed_TT.csv"), ";A;B\r\n1;a;B\r\n2;A;b\r\n3;A;b\r\n");
}

TEST_F(MinimizationViewsTest, TheTrueMinimizationRunsOnTheCriterionPressed) {
    Tf_implgo model(run, dialogs, files, starter);
    auto dialog = ui::buildMinimizationView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    QWidget& root = *dialog;
    EXPECT_TRUE(find<QFrame>(root, "p_data")->isHidden());
    EXPECT_TRUE(find<QPushButton>(root, "OKBtn2")->isHidden());
    // Choosing abc_TT.csv puts its name in Edit2. OKBtn then loads the table into the grid and
    // shows p_data.
    clickItem(root, "abc_TT.csv");
    EXPECT_EQ(find<QLineEdit>(root, "Edit2")->text(), "abc_TT.csv");
    click(root, "OKBtn");
    EXPECT_FALSE(find<QFrame>(root, "p_data")->isHidden());
    EXPECT_EQ(cell(root, 2, 2), "b");
    // Clicking the header cell of column 3 makes C the criterion, and Edit1 shows it.
    clickCell(root, 3, 0);
    EXPECT_EQ(find<QLineEdit>(root, "Edit1")->text(), "C");
    click(root, "OKBtn2");
    // The output is written beside the table as abc_TT_Output_T.txt, and OKBtn2 is hidden
    // afterwards.
    EXPECT_TRUE(dir.exists("s/res/abc_TT_Output_T.txt"));
    EXPECT_TRUE(find<QPushButton>(root, "OKBtn2")->isHidden());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MinimizationViewsTest, TheFalseMinimizationRunsOnTheCriterionPressed) {
    Tf_implgn model(run, dialogs, files, starter);
    auto dialog = ui::buildMinimizationView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    QWidget& root = *dialog;
    // The title joins two message texts with nothing between them.
    EXPECT_EQ(dialog->windowTitle().toStdString(), MessageTexts[121] + MessageTexts[123]);
    clickItem(root, "abc_TT.csv");
    click(root, "OKBtn");
    clickCell(root, 3, 0);
    click(root, "OKBtn2");
    // The same steps with Tf_implgn write the file ending in _F instead of _T.
    EXPECT_TRUE(dir.exists("s/res/abc_TT_Output_F.txt"));
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
