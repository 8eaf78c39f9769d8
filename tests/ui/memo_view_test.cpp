// The memo window builds, binds every control, and its Save button reaches the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "coding/memo_window.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/keyboard.h"
#include "tests/ui/widget_places.h"
#include "ui/binding.h"
#include "ui/memo_view.h"

namespace tirvo {
namespace {

// Fixture with the three project folders, an ini file, a catalog of two files and one code counted
// twice. ProjectName stays empty.
class MemoViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"s/prg", "s/cod", "s/res"}) {
            dir.makeFolder(folder);
        }
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\nb.mp3\r\n");
        dir.write("s/cod/p.tmc", "Joy|2\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.FileCatalogName = "p.nam";
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(MemoViewTest, WritesAMemoChosenThroughTheLists) {
    Tf_memos model(run, dialogs, files, starter);
    auto dialog = ui::buildMemoView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    // The title shows an empty project name, since none is set in run.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Memos (Project: )"));
    EXPECT_EQ(dialog->findChild<QPushButton*>("b_msave")->text(),
              QString::fromStdString(CaptionTexts[22]));

    auto* file = dialog->findChild<QLineEdit*>("e_mtext");
    auto* grid = dialog->findChild<QTableView*>("SG2");
    EXPECT_TRUE(grid->isHidden());
    // Clicking the file field drops down SG2, which lists the catalog files.
    QTest::mouseClick(file, Qt::LeftButton);
    ASSERT_FALSE(grid->isHidden());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    EXPECT_EQ(file->text(), QStringLiteral("b.mp3"));
    EXPECT_TRUE(grid->isHidden());

    // Clicking the code field drops down m_mcbox. Its item 0 is Joy, the only code.
    QTest::mouseClick(dialog->findChild<QLineEdit*>("e_mcode"), Qt::LeftButton);
    auto* codes = dialog->findChild<QListWidget*>("m_mcbox");
    ASSERT_FALSE(codes->isHidden());
    QTest::mouseClick(codes->viewport(), Qt::LeftButton, {},
                      codes->visualItemRect(codes->item(0)).center());
    EXPECT_EQ(model.e_mcode.Text(), "Joy");

    QTest::keyClicks(dialog->findChild<QLineEdit*>("e_mfli"), "40");
    QTest::keyClicks(dialog->findChild<QPlainTextEdit*>("m_memo"), "a note");
    QTest::mouseClick(dialog->findChild<QPushButton*>("b_msave"), Qt::LeftButton);
    // The saved line holds the file, "40" padded to five characters, the code and the memo text,
    // each field after a letter tag, and ends in "@" and CRLF.
    EXPECT_EQ(dir.read("s/cod/p.tme"), "b.mp3|a|   40|b|Joy|c|a note@\r\n");
    // Saving closes the window.
    EXPECT_TRUE(model.closing());
    EXPECT_TRUE(dialogs.shown().empty());
}

// The shown list that lies over the widget, if any: a list that has dropped down hides the
// fields below it.
const QWidget* coveringList(const QWidget& root, const QWidget& widget) {
    for (const char* name : {"SG2", "m_mcbox"}) {
        const auto* list = root.findChild<QWidget*>(name);
        if (list->isVisible() && list != &widget && !list->isAncestorOf(&widget) &&
            testing::placeInWindow(*list).intersects(testing::placeInWindow(widget))) {
            return list;
        }
    }
    return nullptr;
}

TEST_F(MemoViewTest, KeysTypedAfterAListDroppedDownGoIntoAFieldInSight) {
    struct Case {
        const char* catalog;
        const char* field;  // clicked: its list drops down
        int tabs;
        const char* button;   // then clicked, when set
        const char* landsIn;  // the field below the list, which the word goes into
    };
    const Case cases[] = {
        // Past the code list into the word field below it.
        {"a.mp3\r\nb.mp3\r\n", "e_mcode", 2, nullptr, "e_mwort"},
        // Past the file list of one row into the code field below it.
        {"a.mp3\r\n", "e_mtext", 3, nullptr, "e_mcode"},
        // New puts the focus into the memo box, whose top the code list covers.
        {"a.mp3\r\nb.mp3\r\n", "e_mcode", 0, "b_mnew", "m_memo"},
    };
    // Each case rewrites the catalog and builds a new model and dialog, so the catalog read is
    // that case's. dialogs is shared, so the last check covers every case.
    for (const Case& c : cases) {
        dir.write("s/cod/p.nam", c.catalog);
        Tf_memos model(run, dialogs, files, starter);
        auto dialog = ui::buildMemoView(model);
        ui::Binding binding(model, *dialog, guard);
        ui::bindAll(binding);
        binding.invoke([&] { model.shown(); });
        dialog->show();
        // Activating the window gives it the focus, so focusWidget is set and typeKeys has a
        // target.
        QApplication::setActiveWindow(dialog.get());
        const std::string what = std::string(c.field) + ", " + std::to_string(c.tabs) + " tabs";

        QTest::mouseClick(dialog->findChild<QLineEdit*>(c.field), Qt::LeftButton);
        for (int tab = 0; tab < c.tabs; ++tab) {
            // Each Tab goes to whichever widget has the focus at that moment, as real keys would.
            testing::typeKeys({Qt::Key_Tab});
        }
        if (c.button != nullptr) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(c.button), Qt::LeftButton);
        }
        testing::typeKeys({'w', 'o', 'r', 'd'});

        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << what;
        // The focus must end in the expected field, and no dropped-down list may lie over it.
        EXPECT_EQ(focus->objectName().toStdString(), c.landsIn) << what;
        const QWidget* over = coveringList(*dialog, *focus);
        EXPECT_EQ(over, nullptr) << what << ": the focus in " << testing::describe(focus)
                                 << " lies under " << testing::describe(over);
        // Any line edit that took the word must be visible and uncovered.
        for (const auto* field : dialog->findChildren<QLineEdit*>()) {
            if (field->text().contains("word")) {
                EXPECT_TRUE(field->isVisible() && coveringList(*dialog, *field) == nullptr)
                    << what << ": typed into " << testing::describe(field) << " out of sight";
            }
        }
        auto* memo = dialog->findChild<QPlainTextEdit*>("m_memo");
        // Typing into the memo box counts only when no list covers it.
        if (memo->toPlainText().contains("word")) {
            EXPECT_EQ(coveringList(*dialog, *memo), nullptr) << what << ": typed under a list";
        }
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MemoViewTest, RetrievesThroughTheSelectionAndPrintsOnARightPress) {
    // One stored memo, on a.mp3 with code Joy, to be retrieved.
    dir.write("s/cod/p.tme", "a.mp3|a|   40|b|Joy|c|a note@\r\n");
    Tf_memos model(run, dialogs, files, starter);
    auto dialog = ui::buildMemoView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();

    QTest::mouseClick(dialog->findChild<QPushButton*>("b_mbrowse"), Qt::LeftButton);
    // Browsing hides b_mdelete and shows the RG1_0 choice.
    EXPECT_TRUE(dialog->findChild<QPushButton*>("b_mdelete")->isHidden());
    auto* all = dialog->findChild<QRadioButton*>("RG1_0");
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(all->isVisible());
    // A radio button takes clicks on its circle and text only.
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2));
    auto* memo = dialog->findChild<QPlainTextEdit*>("m_memo");
    // Choosing all memos shows the note followed by a line of 73 dashes, and starts one process.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a note\n") + QString(73, QChar('-')));
    ASSERT_EQ(starter.starts().size(), 1u);

    // A right press on the memo starts a second process and writes work.}}} with the note indented
    // by two spaces.
    QTest::mouseClick(memo->viewport(), Qt::RightButton);
    ASSERT_EQ(starter.starts().size(), 2u);
    EXPECT_NE(dir.read("s/res/work.}}}").find("  a note\r\n"), std::string::npos);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
