// The meta-code windows build, bind every control, and their main buttons reach the model.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "codesystem/meta_code_definition_window.h"
#include "codesystem/meta_code_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/meta_code_views.h"

namespace tirvo {
namespace {

// Writes a project "p" under s: a catalog that names a.mp3, an a.tco that codes 1 to 2 as Anger,
// and the code and definition files the two windows list. s/mco is created empty, so any file
// found there afterwards was written by the replace run.
class MetaCodeViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "    1    2Anger\r\n");
        dir.write("s/cod/p.tmc", "Anger|1\r\n");
        dir.write("s/cod/emo.mcd", "Emotion\r\nAng\r\n");
        dir.makeFolder("s/mco");
        run.CodDir = dir.at("s/cod");
        run.McoDir = dir.at("s/mco");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
        run.FileCatalogName = "p.nam";
    }
    // The click goes to the viewport, where a list takes its mouse events, at the centre of the
    // row's visual rectangle. The row must already be scrolled into view.
    void click(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    // Only Tf_metaco takes the clock. Fixing it gives that model the same time on every run.
    testing::FixedClock clock{{2026, 1, 2, 3, 4, 5}};
    HandlerGuard guard{dialogs};
};

TEST_F(MetaCodeViewsTest, DefinesAMetaCode) {
    Tf_mcdef model(run, dialogs, files);
    auto dialog = ui::buildMetaCodeDefinitionView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    // Called through binding.invoke so that the bound controls pick up whatever shown() changes in
    // the model.
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* ok = dialog->findChild<QPushButton*>("OKBtn");
    EXPECT_TRUE(ok->isHidden());
    EXPECT_TRUE(dialog->findChild<QFrame*>("p_define")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("MessBtn1")->isHidden());
    // Answering no to the opening question brings up OKBtn and hides the yes/no panel p_janein.
    QTest::mouseClick(dialog->findChild<QPushButton*>("NOBtn"), Qt::LeftButton);
    EXPECT_FALSE(ok->isHidden());
    EXPECT_TRUE(dialog->findChild<QFrame*>("p_janein")->isHidden());
    auto* codes = dialog->findChild<QListWidget*>("ListBox1");
    ASSERT_EQ(codes->count(), 1);
    // Choosing the only code in ListBox1 adds it to ListBox2, the codes the new meta-code will
    // cover.
    click(codes, 0);
    EXPECT_EQ(dialog->findChild<QListWidget*>("ListBox2")->count(), 1);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), "Feeling");
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_FALSE(dialog->findChild<QFrame*>("p_savenam")->isHidden());
    QTest::keyClicks(dialog->findChild<QLineEdit*>("e_savenam"), "feel");
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_sn_ok"), Qt::LeftButton);
    // The definition file starts with the name padded with spaces to 60 characters (7 letters and
    // 53 spaces). After that comes one line per chosen code, and every line ends in CRLF.
    EXPECT_EQ(dir.read("s/cod/feel.mcd"), "Feeling" + std::string(53, ' ') + "\r\nAnger\r\n");
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Metacode definition saved!"}));
}

// This follows the same path as DefinesAMetaCode, but Return in e_savenam takes the place of
// b_sn_ok. The file and the message must come out the same.
TEST_F(MetaCodeViewsTest, EnterInTheNameFieldSavesTheDefinition) {
    Tf_mcdef model(run, dialogs, files);
    auto dialog = ui::buildMetaCodeDefinitionView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    QTest::mouseClick(dialog->findChild<QPushButton*>("NOBtn"), Qt::LeftButton);
    click(dialog->findChild<QListWidget*>("ListBox1"), 0);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), "Feeling");
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    auto* name = dialog->findChild<QLineEdit*>("e_savenam");
    // Focus is set first so that Return is handled as it is while the user types in the field.
    name->setFocus();
    QTest::keyClicks(name, "feel");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dir.read("s/cod/feel.mcd"), "Feeling" + std::string(53, ' ') + "\r\nAnger\r\n");
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Metacode definition saved!"}));
}

TEST_F(MetaCodeViewsTest, ReplacesCodesByAMetaCode) {
    // The mode is set on run before the model is built from it.
    run.TaskCode = Tf_metaco::kReplaceMode;
    Tf_metaco model(run, dialogs, files, clock);
    auto dialog = ui::buildMetaCodeView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* definitions = dialog->findChild<QListWidget*>("mecobox");
    ASSERT_EQ(definitions->count(), 1);
    // Clicking the only entry in emo.mcd loads its name into Edit1 and its one code into ListBox2.
    click(definitions, 0);
    EXPECT_EQ(dialog->findChild<QListWidget*>("ListBox2")->count(), 1);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "Emotion");
    auto* ok = dialog->findChild<QPushButton*>("OKBtn");
    QTest::mouseClick(ok, Qt::LeftButton);
    // Anger becomes Emotion and the span 1 to 2 is kept. The former content of a.tco is preserved
    // in s/mco.
    EXPECT_EQ(dir.read("s/cod/a.tco"), "    1    2Emotion\r\n");
    EXPECT_EQ(dir.read("s/mco/$mco00a.mco"), "    1    2Anger\r\n");
    // After the run, OKBtn is hidden and CancelBtn reads Close, so closing is the only step left.
    EXPECT_TRUE(ok->isHidden());
    EXPECT_EQ(dialog->findChild<QPushButton*>("CancelBtn")->text(), "Close");
}

}  // namespace
}  // namespace tirvo
