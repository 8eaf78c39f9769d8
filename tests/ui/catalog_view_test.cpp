// The code catalog window builds, binds every control, and its buttons reach the model.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "coding/catalog_window.h"
#include "core/own_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/catalog_view.h"

namespace tirvo {
namespace {

// Each test builds its own model, view and binding on the files SetUp writes.
class CatalogViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        // The master code list has one "code|number" line per code, and the view shows both codes
        // in mcBox. The saves below show that row 0 is Anger and row 1 is Joy, which is not the
        // order in the file.
        dir.write("s/cod/p.tmc", "Joy|3\r\nAnger|2\r\n");
        // This is the one .cco catalog. Edit mode lists it in FileListBox1 and loads it into
        // Memo1.
        dir.write("s/cod/Old.cco", "Joy\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.FileCatalogName = "p.nam";
    }
    // Clicks the middle of the row's rectangle in the viewport, so the choice arrives as a mouse
    // event through the bound view, as a user's click would.
    void click(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    // The guard is built from dialogs, so it must stay declared below it: members are made in
    // declaration order and destroyed in reverse.
    HandlerGuard guard{dialogs};
};

TEST_F(CatalogViewTest, CreatesACatalog) {
    Tfcatco model(run, dialogs, files);
    auto dialog = ui::buildCatalogView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    // shown() runs through the binding before the dialog appears, and every test here keeps this
    // order.
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_TRUE(dialog->findChild<QFrame*>("Panel2")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("MessBtn")->isHidden());
    auto* master = dialog->findChild<QListWidget*>("mcBox");
    ASSERT_EQ(master->count(), 2);
    click(master, 0);
    EXPECT_EQ(dialog->findChild<QListWidget*>("SelBox")->count(), 1);
    // The typed extension is dropped. The catalog is saved as Emotions.cco, holding the one code
    // chosen, and Edit1 then reads Emotions.
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), "Emotions.old");
    QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/Emotions.cco"), "Anger\r\n");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "Emotions");
    EXPECT_EQ(model.modalResult(), ModalResult::Ok);
    // No message was shown on the way to the save.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CatalogViewTest, LoadsACatalogInTheEditView) {
    // Edit mode opens with Panel2 showing, which is where the .cco files are chosen.
    run.TaskCode = Tfcatco::kEditMode;
    Tfcatco model(run, dialogs, files);
    auto dialog = ui::buildCatalogView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* panel = dialog->findChild<QFrame*>("Panel2");
    EXPECT_FALSE(panel->isHidden());
    auto* catalogs = dialog->findChild<QListWidget*>("FileListBox1");
    ASSERT_EQ(catalogs->count(), 1);
    click(catalogs, 0);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit2")->text(), "Old.cco");
    // The memo shows the catalog's text without its closing line break.
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), "Joy");
    // BitBtn7 hides the panel, loads the chosen catalog's code into SelBox and puts its name,
    // without the extension, into Edit1.
    QTest::mouseClick(dialog->findChild<QPushButton*>("BitBtn7"), Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(dialog->findChild<QListWidget*>("SelBox")->count(), 1);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "Old");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CatalogViewTest, EnterInTheNameFieldSavesUnderTheName) {
    Tfcatco model(run, dialogs, files);
    auto dialog = ui::buildCatalogView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    click(dialog->findChild<QListWidget*>("mcBox"), 1);
    auto* name = dialog->findChild<QLineEdit*>("Edit1");
    name->setFocus();
    QTest::keyClicks(name, "Feelings");
    // Return here acts as BitBtn1 does: it saves under the typed name and closes with Ok.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dir.read("s/cod/Feelings.cco"), "Joy\r\n");
    EXPECT_EQ(model.modalResult(), ModalResult::Ok);
}

TEST_F(CatalogViewTest, EnterInTheNameFieldSaysWhatIsWrongWithTheName) {
    Tfcatco model(run, dialogs, files);
    auto dialog = ui::buildCatalogView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    click(dialog->findChild<QListWidget*>("mcBox"), 1);
    auto* name = dialog->findChild<QLineEdit*>("Edit1");
    // A name with a path separator is refused. The message names the fault, the typed text stays
    // and the modal result stays None.
    QTest::keyClicks(name, "a/b");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{OwnTexts::kNameWithSeparator});
    EXPECT_EQ(name->text(), "a/b");
    EXPECT_EQ(model.modalResult(), ModalResult::None);
}

TEST_F(CatalogViewTest, EnterInTheEditViewContinues) {
    run.TaskCode = Tfcatco::kEditMode;
    Tfcatco model(run, dialogs, files);
    auto dialog = ui::buildCatalogView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    click(dialog->findChild<QListWidget*>("FileListBox1"), 0);
    // Return in Edit2 does what BitBtn7 does in the edit-view test above.
    QTest::keyClick(dialog->findChild<QLineEdit*>("Edit2"), Qt::Key_Return);
    EXPECT_TRUE(dialog->findChild<QFrame*>("Panel2")->isHidden());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "Old");
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
