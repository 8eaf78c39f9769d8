/*
 * Builds the main window view over a Tmmenu model, then checks its title, the ten menu-bar entries
 * in order, a few named actions and the picture. Two actions are then triggered: MQual raises one
 * recorded message box, and MEnd hides the view. The model is given a window factory that returns
 * nullptr for every name, so no triggered action can open a window.
 */
#include "ui/main_window_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

class NoWindows : public WindowFactory {
public:
    // Returns nullptr for every class name.
    std::unique_ptr<Window> create(std::string_view) override { return nullptr; }
};

TEST(MainWindowView, BuildsTheMenuBindsEveryEntryAndReachesTheModel) {
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    NoWindows windows;
    const FileSystem files;
    Tmmenu model(run, dialogs, host, windows, files);
    const HandlerGuard guard(dialogs);
    ui::MainWindowView view(model, guard);
    view.show();

    EXPECT_EQ(view.windowTitle(), "TIRVO8");
    QStringList bar;
    for (QAction* action : view.menuBar()->actions()) {
        bar << action->text();
    }
    EXPECT_EQ(bar, (QStringList{"Project", "Methods of Analysis", "Retrieval", "Working on Codes",
                                "Tables", "Linkages", "QCA/Implicants", "Memos", "Tools", "Help"}));
    auto* memos = view.findChild<QAction*>("MMemos");
    ASSERT_NE(memos, nullptr);
    EXPECT_EQ(memos->menu(), nullptr);  // acts at once from the menu bar
    auto* run14 = view.findChild<QAction*>("MenuItem14");
    ASSERT_NE(run14, nullptr);
    ASSERT_NE(run14->menu(), nullptr);
    // MenuItem14 opens a submenu of two entries.
    EXPECT_EQ(run14->menu()->actions().size(), 2);
    EXPECT_TRUE(view.findChild<QAction*>("MenuItem4")->isSeparator());
    EXPECT_FALSE(view.findChild<QLabel*>("Image1")->pixmap().isNull());

    view.findChild<QAction*>("MQual")->trigger();  // no settings file here
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The expected message is MessageTexts[9], two CR characters, then HelpTexts[0].
    EXPECT_EQ(dialogs.shown()[0].text, MessageTexts[9] + "\r\r" + HelpTexts[0]);

    view.findChild<QAction*>("MEnd")->trigger();
    // MEnd hides the view.
    EXPECT_FALSE(view.isVisible());
}

}  // namespace
}  // namespace tirvo
