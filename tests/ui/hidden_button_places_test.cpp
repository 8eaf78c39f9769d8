// The windows that hide a button after a run or an error: the buttons still shown stand where
// they stood, and a click at the hidden button's place reaches no other button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program_windows.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/project_folders.h"
#include "tests/ui/widget_places.h"
#include "ui/binding.h"
#include "ui/qt_window_host.h"
#include "ui/views.h"

namespace tirvo {
namespace {

// Looks a widget up by object name among all descendants and throws logic_error when none matches,
// so a wrong name fails with that name in the message.
template <class W>
W& find(QWidget& root, const char* name) {
    auto* widget = root.findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string("no widget ") + name);
    }
    return *widget;
}

void click(QWidget& root, const char* button) {
    // QTest clicks at the button's centre when no position is given.
    QTest::mouseClick(&find<QAbstractButton>(root, button), Qt::LeftButton);
}

// On its indicator: a radio button takes clicks on its indicator and its text only.
void choose(QWidget& root, const char* radio) {
    auto& button = find<QAbstractButton>(root, radio);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
}

// Clicks the one item whose text matches exactly. The ASSERT returns only from this helper, so on
// a miss the calling lambda goes on while the test is already marked failed.
void clickItem(QWidget& root, const char* list, const char* text) {
    auto& widget = find<QListWidget>(root, list);
    const auto found = widget.findItems(QString::fromUtf8(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                      widget.visualItemRect(found.front()).center());
}

void type(QWidget& root, const char* edit, const char* text) {
    auto& widget = find<QLineEdit>(root, edit);
    // Selecting first makes the typed text replace what the field held.
    widget.selectAll();
    QTest::keyClicks(&widget, QString::fromUtf8(text));
}

// One parameter row: a window, the steps before and at the hiding step, and what must hide, stay
// and be told.
struct Case {
    const char* name;
    // Name handed to ProgramWindows::create.
    const char* className;
    // Put into run.TaskCode before the window is created.
    int taskCode;
    // What the user does before the step that hides.
    std::function<void(QWidget&)> prepare;
    std::function<void(QWidget&)> act;
    // Widgets that must be visible after prepare and hidden after act. Their places from just
    // before act are then probed for buttons.
    std::vector<const char*> hidden;
    // Widgets measured right after the window shows. They must be visible at the end and stand in
    // the same rectangle.
    std::vector<const char*> kept;
    // What the step showed: the run's end or its refusal.
    std::vector<testing::ScriptedDialogs::Kind> told;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Every file and code named here comes from the project that WindowOnAProject writes.
const Case kCases[] = {
    {"LinkageAfterARun",
     "Tf_lipre",
     0,
     [](QWidget& d) {
         choose(d, "RadioButton1");
         clickItem(d, "SrcList", "Anger");
         clickItem(d, "SrcList", "Joy");
     },
     [](QWidget& d) { click(d, "OKBtn"); },
     {"OKBtn", "PB1"},
     {"CancelBtn", "HelpBtn"},
     {}},
    {"LinkageAfterADistanceThatIsNoNumber",
     "Tf_lipre",
     0,
     [](QWidget& d) {
         choose(d, "RadioButton1");
         clickItem(d, "SrcList", "Anger");
         clickItem(d, "SrcList", "Joy");
         // A distance that is no number ends in one error box, and only OKBtn hides; PB1 is not
         // checked here.
         type(d, "dis1", "abc");
     },
     [](QWidget& d) { click(d, "OKBtn"); },
     {"OKBtn"},
     {"CancelBtn", "HelpBtn"},
     {testing::ScriptedDialogs::Kind::ErrorBox}},
    {"SpeakerComparisonAfterARun",
     "Tf_lipre2",
     0,
     [](QWidget& d) {
         choose(d, "RadioButton1");
         for (const char* code : {"/$Ann", "/$Ben", "Joy", "Joy"}) {
             clickItem(d, "SrcList", code);
         }
     },
     [](QWidget& d) { click(d, "OKBtn"); },
     {"OKBtn", "PB1"},
     {"CancelBtn", "HelpBtn"},
     {}},
    {"MinimizationAfterItsReport",
     "Tf_implgo",
     0,
     [](QWidget& d) {
         // Picks the CSV, shows it with OKBtn, then clicks the cell at row 0, column 3 of SG
         // before OKBtn2 acts.
         clickItem(d, "FileListBox1", "abc_TT.csv");
         click(d, "OKBtn");
         auto& grid = find<QTableView>(d, "SG");
         QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                           grid.visualRect(grid.model()->index(0, 3)).center());
     },
     [](QWidget& d) { click(d, "OKBtn2"); },
     {"OKBtn2"},
     {"CancelBtn", "HelpBtn"},
     {}},
    {"InsertMultipleCodesAfterAnInsert",
     "Tf_multco",
     0,
     [](QWidget& d) {
         // Picks a code and types a new name, so entryb_ok has something to insert.
         clickItem(d, "mc_Box", "Anger");
         type(d, "mult1_e", "Fury");
     },
     [](QWidget& d) { click(d, "entryb_ok"); },
     {"VS_Entry", "b_beispiel"},
     {"b_cancel"},
     {}},
    {"ReplaceCodesByAMetaCodeAfterTheRun",
     "Tf_metaco",
     170,
     [](QWidget& d) { clickItem(d, "mecobox", "emo.mcd"); },
     [](QWidget& d) { click(d, "OKBtn"); },
     {"Edit1", "OKBtn"},
     {"l_seldef", "mecobox", "ListBox2", "HelpBtn", "CancelBtn"},
     {testing::ScriptedDialogs::Kind::Information, testing::ScriptedDialogs::Kind::Information}},
};

// A small project, and a window of the program shown in its view.
class WindowOnAProject {
protected:
    // Writes a small project under "s" and opens it in run. The counts in p.tmc match the segments
    // in a.tco: Joy is listed twice there, so it reads "Joy|2", and each other code reads 1.
    WindowOnAProject() {
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/p.tmc", "/$Ann|1\r\n/$Ben|1\r\nAnger|1\r\nJoy|2\r\n");
        dir.write("s/cod/a.tco",
                  "   10   50/$Ann\r\n   10   20Anger\r\n   15   25Joy\r\n   60   70/$Ben\r\n"
                  "   62   63Joy\r\n");
        dir.write("s/cod/emo.mcd", "Emotion\r\nAnger\r\n");
        // A semicolon-separated table with a header row and four rows, read by the Tf_implgo case.
        dir.write("s/res/abc_TT.csv", ";A;B;C\r\n1;A;B;C\r\n2;A;b;C\r\n3;a;B;C\r\n4;a;b;c\r\n");
        testing::openProjectIn(run, dir, "s");
    }

    // Shows the window as the program does and lays it out.
    QWidget& show(const char* className) {
        // The factory is local to this call. The created window is kept in model, owned by the
        // fixture.
        ProgramWindows windows({run, dialogs, host, files, starter, clock,
                                [] { return std::make_unique<ScriptedPlayer>(); }});
        model = windows.create(className);
        // An unknown class name throws, so a misspelled case fails at once.
        if (model == nullptr) {
            throw std::logic_error(std::string("no window ") + className);
        }
        ui::QtWindowHost views(guard);
        ui::registerViews(views);
        // The view host is local too. Only the built dialog is kept.
        dialog = views.buildView(*model);
        binding = std::make_unique<ui::Binding>(*model, *dialog, guard);
        ui::bindAll(*binding);
        // shown() runs before dialog->show(), as in the single-view tests.
        binding->invoke([this] { model->shown(); });
        dialog->show();
        testing::settleLayouts();
        return *dialog;
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    FileSystem files;
    testing::RecordingProcessStarter starter;
    testing::FixedClock clock{{2026, 1, 2, 3, 4, 5}};
    HandlerGuard guard{dialogs};
    std::unique_ptr<Window> model;
    // Members are destroyed in reverse order of declaration, so binding goes first, then dialog,
    // then model.
    std::unique_ptr<ui::ModelDialog> dialog;
    // Let go of the model before it goes.
    std::unique_ptr<ui::Binding> binding;
};

class HiddenButtonPlaces : public WindowOnAProject, public ::testing::TestWithParam<Case> {};

TEST_P(HiddenButtonPlaces, TheButtonsShownStayWhereTheyStood) {
    const Case& c = GetParam();
    run.TaskCode = c.taskCode;
    QWidget& root = show(c.className);
    // Kept places are taken before prepare, so a move at any later step fails.
    std::vector<QRect> kept;
    for (const char* name : c.kept) {
        kept.push_back(testing::placeInWindow(find<QWidget>(root, name)));
    }

    c.prepare(root);
    std::vector<QRect> hidden;
    for (const char* name : c.hidden) {
        QWidget& widget = find<QWidget>(root, name);
        // A widget already hidden before act would prove nothing about the hiding step.
        ASSERT_TRUE(widget.isVisible()) << name << " before";
        hidden.push_back(testing::placeInWindow(widget));
    }
    c.act(root);
    testing::settleLayouts();
    std::vector<testing::ScriptedDialogs::Kind> told;
    for (const auto& shown : dialogs.shown()) {
        told.push_back(shown.kind);
    }
    // Compares the kinds of all recorded dialogs, in order. On a mismatch their texts are printed.
    EXPECT_EQ(told, c.told) << ::testing::PrintToString(dialogs.texts());

    for (size_t i = 0; i < c.hidden.size(); ++i) {
        EXPECT_TRUE(find<QWidget>(root, c.hidden[i]).isHidden()) << c.hidden[i];
        // The topmost widget now at the centre of where the hidden one stood. The walk up its
        // parents to root fails on any button, so no button may lie on or around that point.
        const QWidget* under = root.childAt(hidden[i].center());
        for (; under != nullptr && under != &root; under = under->parentWidget()) {
            EXPECT_EQ(qobject_cast<const QAbstractButton*>(under), nullptr)
                << "at " << c.hidden[i] << "'s place: " << testing::describe(under);
        }
    }
    for (size_t i = 0; i < c.kept.size(); ++i) {
        QWidget& widget = find<QWidget>(root, c.kept[i]);
        EXPECT_TRUE(widget.isVisible()) << c.kept[i];
        // The rectangle must equal the one measured right after show.
        EXPECT_EQ(testing::placeInWindow(widget), kept[i]) << c.kept[i];
    }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Windows, HiddenButtonPlaces, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Controls of which a window shows one in the place of the other.
struct SharedPlace {
    const char* className;
    // All of them must share the top-left corner of the first.
    std::vector<const char*> names;
    // Clicked first where the controls lie in a panel shown only then.
    const char* opener = nullptr;
};

void PrintTo(const SharedPlace& place, std::ostream* out) {
    *out << place.className << " " << place.names.front();
}

const SharedPlace kSharedPlaces[] = {
    {"Tfaudioan", {"SG1", "WorkArea"}},
    {"Tf_table", {"OKBtn", "OKBtn2"}},
    {"Tf_convert", {"OKBtn", "ContBtn"}},
    {"Tf_impltr", {"OKBtn2", "OKBtn3"}},
    {"Tf_implgo", {"OKBtn", "OKBtn2"}},
    {"Tf_implgn", {"OKBtn", "OKBtn2"}},
    {"Tf_mcdef", {"p_janein", "p_savenam"}},
    {"Tf_licon", {"p_dist", "p_name"}, "Button1"},
    {"Tf_Hilfe", {"I_tab", "I_metac", "I_imtrus"}},
    {"Tf_lipre", {"p_select", "p_structure"}},
    {"Tf_retc", {"p_select", "p_gauge"}},
};

class SharedPlaces : public WindowOnAProject, public ::testing::TestWithParam<SharedPlace> {};

TEST_P(SharedPlaces, TheAlternativesStartAtTheSamePlace) {
    const SharedPlace& place = GetParam();
    QWidget& root = show(place.className);
    if (place.opener != nullptr) {
        click(root, place.opener);
        testing::settleLayouts();
    }
    const QPoint first = testing::placeInWindow(find<QWidget>(root, place.names.front())).topLeft();
    for (const char* name : place.names) {
        // Only the top-left corners are compared, so the alternatives may differ in size. The
        // first name compares with itself.
        EXPECT_EQ(testing::placeInWindow(find<QWidget>(root, name)).topLeft(), first) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SharedPlaces, ::testing::ValuesIn(kSharedPlaces),
                         [](const auto& info) {
                             // The test name is the class name and the last control's name.
                             return std::string(info.param.className) + "_" +
                                    info.param.names.back();
                         });

}  // namespace
}  // namespace tirvo
