// The speaker comparison window builds, binds every control, and its choice, its list and
// its Continue button reach the model.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "linkages/speaker_comparison_window.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/speaker_comparison_view.h"

namespace tirvo {
namespace {

// The clicks land at widget positions, so the window must be shown and exposed before any of them
// is sent.
TEST(SpeakerComparisonView, RunsTheHypothesisChosenWithTheCodesClicked) {
    testing::TempDir dir;
    dir.makeFolder("s/res");
    dir.write("s/cod/p.nam", "a.mp3\r\n");
    // The catalogue lists four codes, two of them speaker codes starting with "/$"; all four show
    // up in SrcList below.
    dir.write("s/cod/p.tmc", "/$Ann|1\r\n/$Ben|1\r\nHope|1\r\nJoy|1\r\n");
    dir.write("s/cod/a.tco",
              "   10   50/$Ann\r\n   10   20Joy\r\n   60   70/$Ben\r\n"
              "   62   63Joy\r\n");
    RunState run;
    run.CodDir = dir.at("s/cod");
    run.ResDir = dir.at("s/res");
    run.FileCatalogName = "p.nam";
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
    // Every double comes before the model and is passed in by reference, so each one must outlive
    // the model, the dialog and the binding built on it.
    Tf_lipre2 model(run, dialogs, files, starter);
    auto dialog = ui::buildSpeakerComparisonView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    // The shown handler runs through the binding, as the window's own shown event would, before
    // the dialog is put on screen.
    binding.invoke([&] { model.shown(); });
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The title counts 2 speakers, and the project part stays empty because run.ProjectName is
    // never set here.
    EXPECT_EQ(
        dialog->windowTitle(),
        QStringLiteral("Apply pre-constructed linkages: Comparison of 2 speakers (Project: )"));
    EXPECT_TRUE(dialog->findChild<QWidget*>("p_select")->isHidden());
    EXPECT_TRUE(dialog->findChild<QLineEdit*>("Edit4")->isHidden());
    EXPECT_TRUE(dialog->findChild<QListWidget*>("lb1")->isHidden());
    EXPECT_TRUE(dialog->findChild<QTimer*>("Timer1")->isActive());

    auto* first = dialog->findChild<QRadioButton*>("RadioButton1");
    EXPECT_EQ(first->text(), QStringLiteral("1. S1: Code A -> S2: Code B "));
    // On its indicator: a radio button takes clicks on its indicator and its text only.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(8, first->height() / 2));
    EXPECT_TRUE(dialog->findChild<QWidget*>("Panel1")->isHidden());
    EXPECT_FALSE(dialog->findChild<QWidget*>("p_select")->isHidden());

    auto* codes = dialog->findChild<QListWidget*>("SrcList");
    ASSERT_EQ(codes->count(), 4);
    // The click goes to the list's viewport at the item's centre, where a real mouse would land.
    // The ASSERT inside the lambda leaves only the lambda, not the test.
    const auto click = [codes](const char* text) {
        const auto found = codes->findItems(QString::fromUtf8(text), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                          codes->visualItemRect(found.front()).center());
    };
    // The same code twice: a click on the entry already selected fills the next field.
    for (const char* code : {"/$Ann", "/$Ben", "Joy", "Joy"}) {
        click(code);
    }
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("/$Ann"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit3")->text(), QStringLiteral("Joy"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit6")->text(), QStringLiteral("Joy"));
    // Four codes went in and two are left after the four clicks.
    EXPECT_EQ(codes->count(), 2);

    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    // The OK button writes the work file into the result folder, and the confirmation line proves
    // the chosen hypothesis reached it.
    EXPECT_NE(dir.read("s/res/work.}}}").find(" 1 Confirmation/s"), std::string::npos);
    // The recording starter only notes each start, so exactly one launch proves the run was handed
    // on once.
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("OKBtn")->isHidden());
    EXPECT_TRUE(dialog->findChild<QProgressBar*>("PB1")->isHidden());
    // No scripted dialog came up during the whole run.
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
