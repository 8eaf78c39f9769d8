// The undo window and the windows that change a code in all files build, bind every
// control, and their main buttons reach the model.
#include <gtest/gtest.h>

#include <utility>

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "codesystem/add_codes_window.h"
#include "codesystem/delete_code_window.h"
#include "codesystem/meta_code_undo_window.h"
#include "codesystem/replace_code_window.h"
#include "core/text_table.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/code_edit_views.h"

namespace tirvo {
namespace {

class CodeEditViewsTest : public ::testing::Test {
protected:
    // Each coding line holds two five-character number fields followed by the code name, and p.tmc
    // lists Anger once. The mco folder keeps a saved state of a.tco with Joy, and under reg it
    // keeps the register entry that describes that state.
    void SetUp() override {
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "    1    2Anger\r\n");
        dir.write("s/cod/p.tmc", "Anger|1\r\n");
        dir.write("s/cod/emo.mcd", "Emotion\r\nAng\r\n");
        dir.write("s/mco/$mco00a.mco", "    1    2Joy\r\n");
        dir.write("s/mco/reg/$$mco00a.mco",
                  "State of coding before >Emotion<\r\nDate    : "
                  "2026-01-02\r\nTime    : 03:04:05\r\nemo.mcd\r\n"
                  "$mco00\r\n");
        run.CodDir = dir.at("s/cod");
        run.McoDir = dir.at("s/mco");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
        run.FileCatalogName = "p.nam";
    }
    // The view and its binding, which go before the model does.
    struct View {
        std::unique_ptr<ui::ModelDialog> dialog;
        // Declared after dialog, so it is destroyed first, while the dialog it was bound to still
        // exists.
        std::unique_ptr<ui::Binding> binding;
        // Lets a test write view->findChild as if calling it on the dialog itself.
        ui::ModelDialog* operator->() const { return dialog.get(); }
    };
    // Build is any callable that takes the model and returns the dialog, such as
    // ui::buildAddCodesView. The binding is made only once the dialog exists, because it binds to
    // *view.dialog. Returning the view moves the pointers, not the dialog, so that reference stays
    // good.
    template <class Build>
    View show(Window& model, Build build) {
        View view{build(model), nullptr};
        view.binding = std::make_unique<ui::Binding>(model, *view.dialog, guard);
        ui::bindAll(*view.binding);
        view.binding->invoke([&] { model.shown(); });
        view.dialog->show();
        return view;
    }
    void click(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    // The guard needs dialogs, which is declared above it.
    HandlerGuard guard{dialogs};
};

TEST_F(CodeEditViewsTest, UndoesAMetaCodeRun) {
    Tf_appm model(run, dialogs, files);
    auto dialog = show(model, ui::buildMetaCodeUndoView);
    // Edit1 stays hidden until a run is chosen from ListBox1.
    EXPECT_TRUE(dialog->findChild<QLineEdit*>("Edit1")->isHidden());
    auto* runs = dialog->findChild<QListWidget*>("ListBox1");
    ASSERT_EQ(runs->count(), 1);
    click(runs, 0);
    EXPECT_FALSE(dialog->findChild<QLineEdit*>("Edit1")->isHidden());
    // The date shown comes from the register entry's Date line.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("e_dat")->text(), "2026-01-02");
    EXPECT_EQ(dialog->findChild<QListWidget*>("ListBox2")->count(), 1);
    // OK writes the saved Joy state back over a.tco.
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/a.tco"), "    1    2Joy\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CodeEditViewsTest, AddsCodes) {
    Tf_multco model(run, dialogs, files);
    auto dialog = show(model, ui::buildAddCodesView);
    // ListBox1 starts hidden.
    EXPECT_TRUE(dialog->findChild<QListWidget*>("ListBox1")->isHidden());
    // Choosing Anger in mc_Box fills e_codeentry. The new code Fury is then added beside every
    // Anger line, and the entry panel closes.
    click(dialog->findChild<QListWidget*>("mc_Box"), 0);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("e_codeentry")->text(), "Anger");
    QTest::keyClicks(dialog->findChild<QLineEdit*>("mult1_e"), "Fury");
    QTest::mouseClick(dialog->findChild<QPushButton*>("entryb_ok"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/a.tco"), "    1    2Anger\r\n    1    2Fury\r\n");
    EXPECT_TRUE(dialog->findChild<QFrame*>("VS_Entry")->isHidden());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CodeEditViewsTest, ReplacesACode) {
    Tf_repco model(run, dialogs, files);
    auto dialog = show(model, ui::buildReplaceCodeView);
    EXPECT_TRUE(dialog->findChild<QProgressBar*>("Gauge1")->isHidden());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("MessBtn")->isHidden());
    QTest::mouseDClick(dialog->findChild<QLineEdit*>("e_find"), Qt::LeftButton);
    click(dialog->findChild<QListWidget*>("holmc"), 0);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("e_find")->text(), "Anger");
    auto* replacement = dialog->findChild<QLineEdit*>("e_replace");
    QTest::mouseDClick(replacement, Qt::LeftButton);
    QTest::keyClicks(replacement, "Fury");
    // The confirmation that b_OK asks for is answered Yes from this queue.
    dialogs.answer(Answer::Yes);
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_OK"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/a.tco"), "    1    2Fury\r\n");
    // The file as it was before the change is kept as a.tc_, and the master list is renamed too.
    EXPECT_EQ(dir.read("s/cod/a.tc_"), "    1    2Anger\r\n");
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "Fury|1\r\n");
}

TEST_F(CodeEditViewsTest, APromptIsTheGreyPlaceholderAndGivesWayToTheKeysTyped) {
    Tf_repco model(run, dialogs, files);
    auto dialog = show(model, ui::buildReplaceCodeView);
    auto* oldCode = dialog->findChild<QLineEdit*>("e_find");
    auto* newCode = dialog->findChild<QLineEdit*>("e_replace");
    // Both fields start empty, with the prompt shown as placeholder text in mid grey (0x80 in each
    // channel).
    for (const auto& [field, prompt] :
         {std::pair{oldCode, CaptionTexts[159]}, std::pair{newCode, CaptionTexts[160]}}) {
        EXPECT_EQ(field->text().toStdString(), "");
        EXPECT_EQ(field->placeholderText().toStdString(), prompt);
        EXPECT_EQ(field->palette().color(QPalette::PlaceholderText), QColor(0x80, 0x80, 0x80));
    }
    // Here holmc is clicked without the double click used in the test above, and it still fills
    // e_find.
    click(dialog->findChild<QListWidget*>("holmc"), 0);
    EXPECT_EQ(oldCode->text().toStdString(), "Anger");
    QTest::keyClicks(newCode, "joyful");
    EXPECT_EQ(newCode->text().toStdString(), "joyful");
    // Each key typed reaches the model's e_replace as it is pressed.
    EXPECT_EQ(model.e_replace.Text(), "joyful");
    dialogs.answer(Answer::Yes);
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_OK"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/a.tco"), "    1    2joyful\r\n");
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "joyful|1\r\n");
}

TEST_F(CodeEditViewsTest, DeletesACode) {
    Tf_delcod model(run, dialogs, files);
    auto dialog = show(model, ui::buildDeleteCodeView);
    EXPECT_TRUE(dialog->findChild<QProgressBar*>("PB1")->isHidden());
    click(dialog->findChild<QListWidget*>("mc_box"), 0);
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "Anger");
    // With Anger as the only code, deleting it empties both the coding file and the master list,
    // and b_ok hides.
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_ok"), Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/a.tco"), "");
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "");
    EXPECT_TRUE(dialog->findChild<QPushButton*>("b_ok")->isHidden());
}

}  // namespace
}  // namespace tirvo
