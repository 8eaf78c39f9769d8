// The time line binds to a table view that asks for its cells, and a long recording binds.
#include <gtest/gtest.h>

#include <QTableView>

#include "coding/timeline_window.h"
#include "tests/support/scripted_dialogs.h"
#include "ui/binding.h"
#include "ui/timeline_view.h"

namespace tirvo {
namespace {

// The two names fill rows 1 and 2 below a header row, and the 100000 positions fill columns 1 to
// 100000 after the name column.
TEST(TimelineView, ShowsNamesAndMarksOfHoursOfPositions) {
    RunState run;
    FileSystem files;
    testing::ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    Tf_timeline model(run, files);
    auto dialog = ui::buildTimelineView(model);
    ui::Binding binding(model, *dialog, guard);
    ui::bindAll(binding);
    model.StringGrid1.setNames({"Joy", "Anger"});
    model.StringGrid1.setPositions(100000);
    model.StringGrid1.mark(2, 99990, 99999);
    dialog->show();
    auto* view = dialog->findChild<QTableView*>("StringGrid1");
    ASSERT_NE(view->model(), nullptr);
    EXPECT_EQ(view->model()->columnCount(), 100001);
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(2, 0).data().toString(), "Anger");
    // Position 99999 sits in column 100000 (position plus one), so the mark ending there shows on
    // row 2, Anger.
    EXPECT_EQ(view->model()->index(2, 100000).data().toString(), QString::fromUtf8("\u25A0"));
    EXPECT_EQ(view->model()->index(1, 100000).data().toString(), "");
    // The name column is 150 pixels wide and every position column 15.
    EXPECT_EQ(view->columnWidth(0), 150);
    EXPECT_EQ(view->columnWidth(5), 15);
}

}  // namespace
}  // namespace tirvo
