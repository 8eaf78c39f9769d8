/*
 * Declares the about window, which keeps as references the run state, dialogs and file system it
 * is built with; its memo is registered by name and filled when the window is shown.
 */
#pragma once

#include "controls/memo.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Shows "about.txt" of the program folder.
class Tf_About : public Window {
public:
    static constexpr const char* kAboutFile = "about.txt";

    Tf_About(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_About"; }

    Memo Memo1;

protected:
    void FormShow() override;

private:
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
};

}  // namespace tirvo
