// The binder contract for the simpler control kinds: a model change shows in the widget
// without firing the user's event, and a user action reaches the model and its handler once.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "controls/check_box.h"
#include "controls/date_time_edit.h"
#include "controls/edit.h"
#include "controls/label.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/progress_bar.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "controls/timer.h"
#include "controls/track_bar.h"
#include "tests/ui/binder_test_window.h"

namespace tirvo {
namespace {

using testing::BinderFixture;

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    // Incremented by eventFilter; the test reads it right after a model change.
    int paints = 0;

protected:
    // Counts each Paint event the watched widget receives and returns false, so the widget still
    // gets the event and paints normally.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// Label turns each "\r\n" and each lone "\r" into "\n", so "Codes:\r\nnone\rleft" shows as three
// lines; StaticText must show its caption as plain text, so "<b>x</b>" is not rendered as markup.
TEST(LabelBinder, ShowsLineBreaksAndClicksOnce) {
    Label label;
    StaticText text;
    BinderFixture f;
    int clicks = 0;
    label.OnClick = [&] { ++clicks; };
    f.model.addControl("Label1", label);
    f.model.addControl("StaticText1", text);
    auto* widget = f.widget<QLabel>("Label1");
    auto* other = f.widget<QLabel>("StaticText1");
    f.bind();

    label.setCaption("Codes:\r\nnone\rleft");
    text.setCaption("<b>x</b>");
    EXPECT_EQ(widget->text(), "Codes:\nnone\nleft");
    EXPECT_EQ(other->textFormat(), Qt::PlainText);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Memo lines map to text blocks: add("first\r\nsecond") adds two lines, add("") a third, empty
// one, and setLine(1, ...) replaces "second", giving "first\n2nd\n" in three blocks.
TEST(MemoBinder, ShowsAddedAndChangedLinesAndReportsTyping) {
    Memo memo;
    BinderFixture f;
    int changes = 0;
    int doubleClicks = 0;
    memo.OnChange = [&] { ++changes; };
    memo.OnDblClick = [&] { ++doubleClicks; };
    f.model.addControl("Memo1", memo);
    auto* widget = f.widget<QPlainTextEdit>("Memo1");
    f.bind();

    memo.add("first\r\nsecond");
    memo.add("");
    memo.setLine(1, "2nd");
    EXPECT_EQ(widget->toPlainText(), "first\n2nd\n");
    EXPECT_EQ(widget->blockCount(), 3);
    // setLines replaces every line at once; with the three calls above that makes four program
    // changes, and each one fires OnChange.
    memo.setLines({"only"});
    EXPECT_EQ(widget->toPlainText(), "only");
    EXPECT_EQ(changes, 4);  // each of the program's changes fires OnChange

    // Typing "!" at the end and then Return are two user edits: they raise the change count from 4
    // to 6 and split the text into "only!" and an empty line.
    widget->moveCursor(QTextCursor::End);
    QTest::keyClicks(widget, "!");
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"only!", ""}));
    EXPECT_EQ(changes, 6);
    // A later add must append after the typed lines, so the model and the widget still agree after
    // user edits.
    memo.add("next");
    EXPECT_EQ(widget->toPlainText(), "only!\n\nnext");

    // The double-click goes to the viewport, which is the widget that receives mouse events in a
    // QPlainTextEdit.
    QTest::mouseDClick(widget->viewport(), Qt::LeftButton);
    EXPECT_EQ(doubleClicks, 1);
}

// The QLabel is put inside the frame before bind to stand for the panel's own controls, so hiding
// the panel must hide it too.
TEST(PanelBinder, HidesItsControlsAndShowsItsCaption) {
    Panel panel;
    BinderFixture f;
    f.model.addControl("p_wait", panel);
    auto* widget = f.widget<QFrame>("p_wait");
    auto* inside = new QLabel(widget);
    f.bind();

    panel.setCaption("Please wait");
    // The binder places the caption in a child label named after the panel with "_caption"
    // appended.
    auto* caption = widget->findChild<QLabel*>("p_wait_caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Please wait");
    panel.setVisible(false);
    EXPECT_FALSE(inside->isVisible());
    panel.setVisible(true);
    EXPECT_TRUE(inside->isVisible());
}

// OnClick records Checked() when it runs, so a user click must update the model before the handler
// runs; the program's setChecked must record nothing.
TEST(CheckBoxBinder, ShowsCheckedSilentlyAndReportsAClickOnce) {
    CheckBox box;
    BinderFixture f;
    std::vector<bool> seen;
    box.OnClick = [&] { seen.push_back(box.Checked()); };
    f.model.addControl("cbAll", box);
    auto* widget = f.widget<QCheckBox>("cbAll");
    f.bind();

    box.setCaption("All files");
    box.setChecked(true);
    EXPECT_EQ(widget->text(), "All files");
    EXPECT_TRUE(widget->isChecked());
    EXPECT_TRUE(seen.empty());
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_FALSE(widget->isChecked());
    EXPECT_EQ(seen, std::vector<bool>{false});
}

// Exclusivity is checked on the model: clicking rb2 must uncheck rb1 in the model, and from there
// in rb1's widget.
TEST(RadioButtonBinder, TheModelKeepsTheButtonsExclusive) {
    RadioButton first;
    RadioButton second;
    BinderFixture f;
    int firstClicks = 0;
    int secondClicks = 0;
    first.OnClick = [&] { ++firstClicks; };
    second.OnClick = [&] { ++secondClicks; };
    f.model.addControl("rb1", first);
    f.model.addControl("rb2", second);
    auto* one = f.widget<QRadioButton>("rb1");
    auto* two = f.widget<QRadioButton>("rb2");
    f.bind();

    first.setChecked(true);
    EXPECT_TRUE(one->isChecked());
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_TRUE(second.Checked());
    EXPECT_FALSE(first.Checked());
    EXPECT_FALSE(one->isChecked());
    QTest::mouseClick(two, Qt::LeftButton);  // already checked: stays so, nothing runs
    EXPECT_TRUE(two->isChecked());
    EXPECT_EQ(firstClicks, 0);
    EXPECT_EQ(secondClicks, 1);
}

// RadioGroup creates one QRadioButton per item inside the group box; clicking the button that is
// already chosen must not fire OnClick again, so the count stays at 1.
TEST(RadioGroupBinder, BuildsButtonsFromTheItemsAndReportsTheChoiceOnce) {
    RadioGroup group;
    BinderFixture f;
    int clicks = 0;
    group.OnClick = [&] { ++clicks; };
    f.model.addControl("rgKind", group);
    auto* widget = f.widget<QGroupBox>("rgKind");
    f.bind();

    group.setCaption("Kind");
    group.setItems({"codes", "speakers"});
    group.setItemIndex(0);
    auto buttons = widget->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(widget->title(), "Kind");
    EXPECT_TRUE(buttons[0]->isChecked());
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_EQ(clicks, 1);

    // Replacing the items rebuilds the buttons and the old ones are deleted deferred, so posted
    // DeferredDelete events are flushed before the count of three; rebuilding is a program change
    // and fires no OnClick.
    group.setItems({"a", "b", "c"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(widget->findChildren<QRadioButton*>().size(), 3);
    EXPECT_EQ(clicks, 1);
}

// MaxValue 12 is set before bind, yet setValue(150) must still show 150 and a typed "20" must
// reach the model as typed; only the arrow keys stop at 12.
TEST(SpinEditBinder, NeitherTheProgramsNorTheUsersValueIsClamped) {
    SpinEdit spin;
    BinderFixture f;
    int changes = 0;
    spin.OnChange = [&] { ++changes; };
    spin.setMaxValue(12);
    f.model.addControl("SpinEdit1", spin);
    auto* widget = f.widget<QSpinBox>("SpinEdit1");
    f.bind();

    spin.setValue(150);
    EXPECT_EQ(widget->text(), "150");
    EXPECT_EQ(changes, 1);
    widget->selectAll();
    QTest::keyClicks(widget, "20");
    EXPECT_EQ(spin.Text(), "20");
    EXPECT_EQ(changes, 3);                // "2", then "20"
    QTest::keyClick(widget, Qt::Key_Up);  // the arrows stop at MaxValue
    EXPECT_EQ(spin.Text(), "12");
    EXPECT_EQ(widget->text(), "12");
    // A second Up at the maximum changes nothing, so over both presses the count rises only from 3
    // to 4.
    QTest::keyClick(widget, Qt::Key_Up);
    EXPECT_EQ(widget->text(), "12");
    EXPECT_EQ(changes, 4);
    // Down from 12 goes to 11, read back as a number through Value().
    QTest::keyClick(widget, Qt::Key_Down);
    EXPECT_EQ(spin.Value(), 11);
}

TEST(ProgressBarBinder, RepaintsAtOnceOnEveryPosition) {
    ProgressBar bar;
    BinderFixture f;
    f.model.addControl("ProgressBar1", bar);
    auto* widget = f.widget<QProgressBar>("ProgressBar1");
    f.bind();
    // The event loop runs once before the filter is installed, so paints from showing the widget
    // are not counted and any paint counted comes from setPosition itself.
    QCoreApplication::processEvents();
    PaintCounter counter;
    widget->installEventFilter(&counter);

    bar.setPosition(30);
    EXPECT_EQ(widget->value(), 30);
    EXPECT_GE(counter.paints, 1);  // without a turn of the event loop
    // The model's pbVertical maps to Qt::Vertical.
    bar.setOrientation(ProgressBar::pbVertical);
    EXPECT_EQ(widget->orientation(), Qt::Vertical);
}

// The selection is drawn by a child marker named with "_selection" appended; a selection of zero
// length, 10 to 10, hides it and must change the grabbed image.
TEST(TrackBarBinder, MovesReachTheModelAndTheMouseItsHandlers) {
    TrackBar bar;
    BinderFixture f;
    std::vector<std::pair<char, int>> seen;
    bar.OnMouseDown = [&](MouseButton) { seen.emplace_back('d', bar.Position()); };
    bar.OnMouseUp = [&](MouseButton) { seen.emplace_back('u', bar.Position()); };
    f.model.addControl("TrackBar1", bar);
    auto* widget = f.widget<QSlider>("TrackBar1");
    // Orientation is fixed before bind so that the press point near the right edge lies towards
    // the maximum.
    widget->setOrientation(Qt::Horizontal);
    f.bind();

    bar.setMax(100);
    bar.setPosition(40);
    bar.setSelStart(10);
    bar.setSelEnd(60);
    EXPECT_EQ(widget->maximum(), 100);
    EXPECT_EQ(widget->value(), 40);
    auto* marker = widget->findChild<QWidget*>("TrackBar1_selection");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isVisible());
    const QImage marked = widget->grab().toImage();
    bar.setSelEnd(10);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_NE(widget->grab().toImage(), marked);
    EXPECT_TRUE(seen.empty());

    // The Right arrow moves one step, from 40 to 41; keys fire neither mouse handler.
    QTest::keyClick(widget, Qt::Key_Right);
    EXPECT_EQ(bar.Position(), 41);
    widget->setFocus();
    // Press and release near the right end, centred vertically; OnMouseDown must see the position
    // before the press moves it, and OnMouseUp the moved value, which equals the widget's value.
    QTest::mousePress(widget, Qt::LeftButton, {},
                      QPoint(widget->width() - 2, widget->height() / 2));
    QTest::mouseRelease(widget, Qt::LeftButton, {},
                        QPoint(widget->width() - 2, widget->height() / 2));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair('d', 41));
    EXPECT_EQ(seen[1].first, 'u');
    EXPECT_GT(seen[1].second, 41);  // the press moved the slider towards the click
    EXPECT_EQ(seen[1].second, widget->value());
}

// The interval is set before bind; the QTimer, found on the dialog by object name, must start at
// bind with that interval and stop when the model disables the timer, and qWaitFor allows up to
// 2000 ms for a first tick.
TEST(TimerBinder, RunsTheQTimerWhileEnabledAndTicksTheModel) {
    Timer timer;
    BinderFixture f;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.setInterval(5);
    f.model.addControl("Timer1", timer);
    auto* qtimer = new QTimer(&f.dialog);
    qtimer->setObjectName("Timer1");
    f.bind();

    EXPECT_TRUE(qtimer->isActive());
    EXPECT_EQ(qtimer->interval(), 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
    timer.setEnabled(false);
    EXPECT_FALSE(qtimer->isActive());
}

// Date and time edits show the model's text exactly as given, with no parsing or reformatting.
TEST(DateTimeEditBinder, ShowsTheTextAsGiven) {
    DateEdit date;
    TimeEdit time;
    BinderFixture f;
    f.model.addControl("DateEdit1", date);
    f.model.addControl("TimeEdit1", time);
    auto* dateWidget = f.widget<QLineEdit>("DateEdit1");
    auto* timeWidget = f.widget<QLineEdit>("TimeEdit1");
    f.bind();
    date.setText("24.12.2023");
    time.setText("17:05");
    EXPECT_EQ(dateWidget->text(), "24.12.2023");
    EXPECT_EQ(timeWidget->text(), "17:05");
}

// The label is found by the edit's name with "_label" appended; hiding the edit must hide the
// label too.
TEST(LabeledEditBinder, BindsTheEditAndItsLabel) {
    LabeledEdit edit;
    LabeledEdit unlabeled;
    BinderFixture f;
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    f.model.addControl("LabeledEdit1", edit);
    auto* widget = f.widget<QLineEdit>("LabeledEdit1");
    auto* label = f.widget<QLabel>("LabeledEdit1_label");
    f.bind();

    edit.setLabelCaption("Name");
    edit.setText("Ana");
    EXPECT_EQ(label->text(), "Name");
    EXPECT_EQ(widget->text(), "Ana");
    QTest::keyClicks(widget, "!");
    EXPECT_EQ(edit.Text(), "Ana!");
    // Two changes: the program's setText and the typed "!".
    EXPECT_EQ(changes, 2);
    edit.setVisible(false);
    EXPECT_TRUE(label->isHidden());

    BinderFixture g;  // a labeled edit without its label fails loudly
    g.model.addControl("LabeledEdit2", unlabeled);
    g.widget<QLineEdit>("LabeledEdit2");
    EXPECT_THROW(g.bind(), std::logic_error);
}

}  // namespace
}  // namespace tirvo
