#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program_windows.h"
#include "app/report_viewer.h"
#include "coding/timeline_window.h"
#include "controls/window.h"
#include "player/scripted_player.h"
#include "retrieval/distance_dialog.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/project_folders.h"
#include "tests/ui/widget_places.h"
#include "ui/binding.h"
#include "ui/model_dialog.h"
#include "ui/qt_window_host.h"
#include "ui/views.h"

namespace tirvo::testing {

// The class names of every window that has a view.
inline std::vector<std::string> registeredViews() {
    ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    ui::QtWindowHost host(guard);
    ui::registerViews(host);
    return host.classNames();
}

// A window's view as the program shows it: built, bound to its model, shown, laid out.
struct ShownView {
    std::unique_ptr<Window> model;
    std::unique_ptr<ui::QtWindowHost> views;
    std::unique_ptr<ui::ModelDialog> dialog;
    std::unique_ptr<ui::Binding> binding;
};

// A test run once for every registered view, on a small open project with one coded file.
class EveryViewTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir.write("s/cod/p.tmc", "Anger|1\r\nJoy|1\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\n");
        dir.write("s/cod/a.tco", "   10   20Anger\r\n   15   25Joy\r\n");
        openProjectIn(run, dir, "s");
    }

    // The windows the menu opens, and those that other windows open.
    std::unique_ptr<Window> makeWindow(const std::string& className) {
        ProgramWindows windows({run, dialogs, host, files, starter, clock,
                                [] { return std::make_unique<ScriptedPlayer>(); }});
        if (auto window = windows.create(className)) {
            return window;
        }
        if (className == "Tf_timeline") {
            return std::make_unique<Tf_timeline>(run, files);
        }
        if (className == "Tf_distan") {
            return std::make_unique<Tf_distan>(run);
        }
        if (className == "ReportViewer") {
            return std::make_unique<ReportViewer>(files, dir.at("s/res/work.}}}"));
        }
        return nullptr;
    }

    // The view of the class shown; no model when the class has none.
    ShownView show(const std::string& className) {
        ShownView shown;
        shown.model = makeWindow(className);
        if (shown.model == nullptr) {
            return shown;
        }
        shown.views = std::make_unique<ui::QtWindowHost>(guard);
        ui::registerViews(*shown.views);
        shown.dialog = shown.views->buildView(*shown.model);
        shown.binding = std::make_unique<ui::Binding>(*shown.model, *shown.dialog, guard);
        ui::bindAll(*shown.binding);
        shown.binding->invoke([&shown] { shown.model->shown(); });
        shown.dialog->show();
        settleLayouts();
        return shown;
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    ScriptedWindowHost host;
    FileSystem files;
    RecordingProcessStarter starter;
    FixedClock clock{{}};
    HandlerGuard guard{dialogs};
};

}  // namespace tirvo::testing
