/*
 * Tests how RadioButtons act as a group under their parent control. Checking one button unchecks
 * only the other buttons with the same parent. setChecked from code never runs OnClick. click runs
 * OnClick only when an enabled button becomes checked, and only after the other buttons are
 * already unchecked. ChoiceWindow puts two buttons on each of two panels and two on the window
 * itself. checked() gives one mark per button, in the order of buttons().
 */
#include "controls/radio_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/panel.h"
#include "controls/window.h"

namespace tirvo {
namespace {

// Two panels of choices and two buttons on the window itself.
class ChoiceWindow : public Window {
public:
    // The third argument of add is the parent. The window is the parent when no panel is given.
    // Each handler captures its button, so clicked records which buttons ran OnClick, in order.
    ChoiceWindow() {
        add("p_source", p_source);
        add("rbFile", rbFile, &p_source);
        add("rbProject", rbProject, &p_source);
        add("p_order", p_order);
        add("rbUp", rbUp, &p_order);
        add("rbDown", rbDown, &p_order);
        add("rbAll", rbAll);
        add("rbNone", rbNone);
        for (RadioButton* button : buttons()) {
            button->OnClick = [this, button] { clicked.push_back(button); };
        }
    }
    std::string_view className() const override { return "ChoiceWindow"; }
    std::vector<RadioButton*> buttons() {
        return {&rbFile, &rbProject, &rbUp, &rbDown, &rbAll, &rbNone};
    }
    // Example: "x..xx." means rbFile, rbDown and rbAll are checked.
    std::string checked() {
        std::string marks;
        for (RadioButton* button : buttons()) {
            marks += button->Checked() ? 'x' : '.';
        }
        return marks;
    }

    Panel p_source;
    RadioButton rbFile;
    RadioButton rbProject;
    Panel p_order;
    RadioButton rbUp;
    RadioButton rbDown;
    RadioButton rbAll;
    RadioButton rbNone;
    std::vector<RadioButton*> clicked;
};

TEST(RadioButton, CheckingOneUnchecksOnlyTheOthersOfItsParent) {
    ChoiceWindow w;
    EXPECT_EQ(w.checked(), "......");
    w.rbFile.setChecked(true);
    w.rbDown.setChecked(true);
    w.rbAll.setChecked(true);
    // The checks fall in three groups: p_source, p_order and the window itself. Checking one
    // button in each group leaves the other groups alone.
    EXPECT_EQ(w.checked(), "x..xx.");
    w.rbProject.setChecked(true);
    w.rbNone.setChecked(true);
    EXPECT_EQ(w.checked(), ".x.x.x");
    EXPECT_TRUE(w.clicked.empty());  // the program's own choice runs no handler

    w.rbProject.setChecked(false);
    // Unchecking from code leaves p_source with no checked button and checks no other button.
    EXPECT_EQ(w.checked(), "...x.x");
}

TEST(RadioButton, TheHandlerRunsExactlyWhenTheUserChecksTheButton) {
    ChoiceWindow w;
    w.rbUp.click();
    EXPECT_EQ(w.checked(), "..x...");
    w.rbUp.click();  // already checked
    w.rbDown.click();
    EXPECT_EQ(w.checked(), "...x..");
    w.rbDown.setEnabled(false);
    // Clicking rbUp again unchecks rbDown. The disabled rbDown then ignores its click. So the
    // handlers ran for rbUp, rbDown and rbUp, and the repeated click on the already checked rbUp
    // added nothing.
    w.rbUp.click();
    w.rbDown.click();
    EXPECT_EQ(w.clicked, (std::vector<RadioButton*>{&w.rbUp, &w.rbDown, &w.rbUp}));
}

TEST(RadioButton, AHandlerSeesTheNewChoiceAlready) {
    ChoiceWindow w;
    std::string seen;
    w.rbAll.setChecked(true);
    // The handler reads the marks while it runs, so the result proves that rbAll was unchecked
    // before OnClick ran.
    w.rbNone.OnClick = [&] { seen = w.checked(); };
    w.rbNone.click();
    EXPECT_EQ(seen, ".....x");
}

}  // namespace
}  // namespace tirvo
