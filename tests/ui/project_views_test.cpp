// Each project window builds, binds every control and its main button reaches the model.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/new_project_window.h"
#include "app/open_project_window.h"
#include "core/text_table.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/project_views.h"

namespace tirvo {
namespace {

class ProjectViewsTest : public ::testing::Test {
protected:
    // Makes s/prg both the program folder and the working directory. s/cod holds the project file
    // s.prj, and s holds one data file, a.mp3.
    void SetUp() override {
        for (const char* folder : {"s/prg", "s/cod"}) {
            dir.makeFolder(folder);
        }
        dir.write("s/a.mp3", "");
        dir.write("s/cod/s.prj", "");
        char buffer[4096];
        // The previous directory is saved so TearDown can restore it. chdir changes the directory
        // for the whole process, including the tests that follow.
        previous = ::getcwd(buffer, sizeof buffer);
        ASSERT_EQ(::chdir(dir.at("s/prg").c_str()), 0);
        // The other folders are derived from the program folder. The catalog the new project
        // writes therefore lands in s/cod.
        run.deriveFolders(dir.at("s/prg"));
    }
    // (void)! discards chdir's result, and a failed restore is ignored.
    void TearDown() override { (void)!::chdir(previous.c_str()); }

    testing::TempDir dir;
    std::string previous;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    HandlerGuard guard{dialogs};
};

TEST_F(ProjectViewsTest, NewProjectWindow) {
    Tnewpro model(run, dialogs, files);
    auto dialog = ui::buildNewProjectView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QString::fromStdString(CaptionTexts[9]));
    // The data file list shows a.mp3, and clicking it copies the name into the model's ListBox1.
    auto* list = dialog->findChild<QListWidget*>("FileListBox1");
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(model.ListBox1.Items(), std::vector<std::string>{"a.mp3"});
    auto* continueButton = dialog->findChild<QPushButton*>("BitBtn4");
    EXPECT_FALSE(continueButton->isHidden());
    // With the name left at its default, continuing shows exactly one message.
    QTest::mouseClick(continueButton, Qt::LeftButton);  // name still "***"
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[232]});
}

TEST_F(ProjectViewsTest, EnterInTheNameFieldOfANewProjectContinues) {
    // Queues /usr/bin/R as the answer to a file-choice dialog, in case the model asks for one.
    dialogs.chooseFile("/usr/bin/R");
    Tnewpro model(run, dialogs, files);
    auto dialog = ui::buildNewProjectView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* list = dialog->findChild<QListWidget*>("FileListBox1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    auto* name = dialog->findChild<QLineEdit*>("Edit1");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "study");
    QTest::keyClick(name, Qt::Key_Return);
    // Return writes study.nam listing the chosen file, sets ProjectName and hides BitBtn4, just as
    // continuing does.
    EXPECT_EQ(dir.read("s/cod/study.nam"), "a.mp3\r\n");
    EXPECT_EQ(run.ProjectName, "study");
    EXPECT_TRUE(dialog->findChild<QPushButton*>("BitBtn4")->isHidden());
}

TEST_F(ProjectViewsTest, OpenProjectWindow) {
    Tfopro model(run, dialogs, files);
    auto dialog = ui::buildOpenProjectView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    // flb2 lists the one project file. Clicking it fills Edit1 and sets ProjectName to the name
    // without its extension.
    auto* list = dialog->findChild<QListWidget*>("flb2");
    ASSERT_EQ(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "s.prj");
    EXPECT_EQ(run.ProjectName, "s");
    // OK closes the window.
    QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_TRUE(model.closing());
}

}  // namespace
}  // namespace tirvo
