#pragma once

#include <string>

#include "controls/edit.h"
#include "controls/image.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// The manual "help.txt" of the program folder: its index, a search in the index, a topic
// with its picture, and the cross references ("->") from one topic to another.
class Tf_Hilfe : public Window {
public:
    static constexpr const char* kHelpFile = "help.txt";

    Tf_Hilfe(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_Hilfe"; }

    Label Label1;
    Edit Edit1;
    Label Label2;
    ListBox lb1;
    ListBox lb2;
    ListBox lb3;
    Image I_tab;
    Image I_metac;
    Image I_imtrus;

    void Edit1Change();
    void lb1Click();
    void lb2Click();

protected:
    void FormShow() override;

private:
    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
};

// The text a line of a topic puts into the search field, or nothing when the line holds no
// cross reference.
bool crossReference(const std::string& line, std::string& searchText);

}  // namespace tirvo
