// The pre-constructed linkage window builds, binds every control, and a choice, the master
// code list, a double click and Continue reach the model.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "linkages/lipre_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/lipre_view.h"

namespace tirvo {
namespace {

// Fixture with two codes and one coded file, whose Anger segment at 10–20 overlaps its Joy segment
// at 15–25. CodDir and ResDir are set by hand, without a project file.
class LipreViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("s/cod/p.tmc", "Anger|1\r\nJoy|1\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "   10   20Anger\r\n   15   25Joy\r\n");
        dir.makeFolder("s/res");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
        run.FileCatalogName = "p.nam";
    }
    void click(QListWidget* list, const char* text) {
        const auto found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        // Clicks the centre of the one exactly matching item in the viewport, so the list's own
        // mouse handling runs.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    testing::RecordingProcessStarter starter;
    HandlerGuard guard{dialogs};
};

TEST_F(LipreViewTest, RunsAChosenStructure) {
    Tf_lipre model(run, dialogs, files, starter);
    auto dialog = ui::buildLipreView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    // At start only the choice panel p_select shows; p_structure, MessBtn and pl1 are hidden.
    EXPECT_FALSE(dialog->findChild<QFrame*>("p_select")->isHidden());
    EXPECT_TRUE(dialog->findChild<QFrame*>("p_structure")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("MessBtn")->isHidden());
    EXPECT_TRUE(dialog->findChild<QLabel*>("pl1")->isHidden());

    QTest::mouseClick(dialog->findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
    // The radio choice sets LinkStructure and swaps the panels: p_select hides, pa2 shows and pa1
    // stays hidden.
    EXPECT_EQ(model.LinkStructure, 2);
    EXPECT_TRUE(dialog->findChild<QFrame*>("p_select")->isHidden());
    EXPECT_FALSE(dialog->findChild<QFrame*>("pa2")->isHidden());
    EXPECT_TRUE(dialog->findChild<QFrame*>("pa1")->isHidden());
    auto* master = dialog->findChild<QListWidget*>("SrcList");
    // Clicks on master codes fill pe21, then pe22, in that order.
    click(master, "Anger");
    click(master, "Joy");
    auto* first = dialog->findChild<QLineEdit*>("pe21");
    EXPECT_EQ(first->text(), "Anger");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("pe22")->text(), "Joy");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("dis2")->text(), "30");
    // A double click empties pe21, and Anger is chosen again before the run.
    QTest::mouseDClick(first, Qt::LeftButton);
    EXPECT_EQ(first->text(), "");
    click(master, "Anger");

    // OK runs the linkage, hides OKBtn and PB1, writes work.}}} into the res folder and starts one
    // process.
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("OKBtn")->isHidden());
    EXPECT_TRUE(dialog->findChild<QProgressBar*>("PB1")->isHidden());
    // The output names the Joy segment 15–25 under "AND", the part that overlaps Anger.
    EXPECT_NE(dir.read("s/res/work.}}}").find("AND    15-   25: Joy"), std::string::npos);
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
