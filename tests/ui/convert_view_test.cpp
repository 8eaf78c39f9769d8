// The conversion window builds, binds every control, and its buttons reach the model.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/convert_window.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/convert_view.h"
#include "ui/views.h"

namespace tirvo {
namespace {

class ConvertViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The project file's ninth line names the catalog p.nam, which lists the one coded file,
        // a.mp3.
        dir.write("s/cod/p.prj", "1\r\nText\r\np\r\n4\r\n5\r\n6\r\n7\r\n8\r\np.nam\r\n&\r\n&\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        // This is the old layout, with two ten-character number fields before the code. OK
        // rewrites them as five-character fields, giving " 1234 1300Anger".
        dir.write("s/cod/a.tco", "      1234      1300Anger\r\n");
        // This is the old master list: the name padded to 80 characters, then a ten-character
        // count. ContBtn turns it into "Anger|1".
        dir.write("s/cod/p.tmc", "Anger" + std::string(75, ' ') + "         1\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
    }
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

TEST_F(ConvertViewTest, ConvertsAProject) {
    Tf_convert model(run, dialogs, files);
    // The file list gets its mask and folder on the model before the view is built, so Flb already
    // shows p.prj when the view opens.
    model.Flb.setMask("*.prj");
    model.Flb.setDirectory(run.CodDir);
    model.Edit1.setText("*.prj");
    auto dialog = ui::buildConvertView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    binding.invoke([&] { model.shown(); });
    dialog->show();
    auto* cont = dialog->findChild<QPushButton*>("ContBtn");
    EXPECT_TRUE(cont->isHidden());
    auto* projects = dialog->findChild<QListWidget*>("Flb");
    ASSERT_EQ(projects->count(), 1);
    click(projects, 0);
    // Choosing the project puts its file name into Edit1 and fills Ocode.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), "p.prj");
    EXPECT_EQ(dialog->findChild<QListWidget*>("Ocode")->count(), 9);
    auto* ok = dialog->findChild<QPushButton*>("OKBtn");
    // Conversion runs in two steps. OK converts the coding files, hides itself and shows ContBtn;
    // ContBtn then converts the master list and hides.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/a.tco"), " 1234 1300Anger\r\n");
    EXPECT_TRUE(ok->isHidden());
    ASSERT_FALSE(cont->isHidden());
    QTest::mouseClick(cont, Qt::LeftButton);
    EXPECT_EQ(dir.read("s/cod/p.tmc"), "Anger|1\r\n");
    EXPECT_TRUE(cont->isHidden());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConvertViewTest, TheViewsAreRegistered) {
    // A host registers each view under its window class name, and these three must be among them.
    ui::QtWindowHost host(guard);
    ui::registerViews(host);
    for (const char* name : {"Tf_convert", "Tf_Hilfe", "Tf_About"}) {
        EXPECT_TRUE(host.hasView(name)) << name;
    }
}

}  // namespace
}  // namespace tirvo
