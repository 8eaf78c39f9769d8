// The help and about windows build and bind every control; the search field, the index and
// the topic reach the model, and a topic's picture shows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/about_window.h"
#include "app/help_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/help_views.h"

namespace tirvo {
namespace {

// Fixture that writes a help file and an about file into a temporary prg folder and points
// run.PrgDir at it, so both models read these texts.
class HelpViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lines end in CRLF. The two lines before "@" become the index, and each "#" line starts a
        // topic; the "   -> Meta-Codes" line is the reference that the test clicks.
        dir.write("prg/help.txt",
                  "Coding\r\nMeta-Codes\r\n@\r\n#Coding\r\nMark a segment.\r\n   -> Meta-Codes\r\n"
                  "#Meta-Codes\r\nA code above codes.\r\nI_metac\r\n");
        dir.write("prg/about.txt", "TIRVO 8\r\nabout it\r\n");
        run.PrgDir = dir.at("prg");
    }
    // Clicks the centre of the row's rectangle in the viewport, as a user would, so the list's own
    // mouse handling runs.
    void click(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(HelpViewsTest, SearchesShowsATopicAndFollowsAReference) {
    Tf_Hilfe model(run, dialogs, files);
    auto dialog = ui::buildHelpView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    // shown() runs through binding.invoke, before the dialog is shown, as in every test here.
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_TRUE(dialog->findChild<QListWidget*>("lb3")->isHidden());
    auto* picture = dialog->findChild<QLabel*>("I_metac");
    EXPECT_TRUE(picture->isHidden());
    auto* index = dialog->findChild<QListWidget*>("lb1");
    // One index row for each line above "@": Coding and Meta-Codes.
    ASSERT_EQ(index->count(), 2);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("Edit1"), "Cod");
    EXPECT_EQ(index->currentRow(), 0);
    click(index, 0);
    auto* topic = dialog->findChild<QListWidget*>("lb2");
    // The topic's title row plus its two body lines, so row 2 is the "   -> Meta-Codes" line.
    ASSERT_EQ(topic->count(), 3);
    click(topic, 2);
    // Following the reference puts the text after "->" into the search field, with its leading
    // space kept.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), " Meta-Codes");
    ASSERT_EQ(topic->count(), 2);
    // The Meta-Codes topic has two rows: its title and "A code above codes.". The I_metac line
    // lists no row and shows the picture instead.
    EXPECT_EQ(topic->item(0)->text(), "Meta-Codes");
    EXPECT_FALSE(picture->isHidden());
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(HelpViewsTest, TheAboutWindowShowsItsFile) {
    Tf_About model(run, dialogs, files);
    auto dialog = ui::buildAboutView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    // The CRLF line ends become "\n" and the last one is dropped.
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), "TIRVO 8\nabout it");
    EXPECT_EQ(dialog->windowTitle(), "About TIRVO 8");
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
