#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/window.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Applies a meta-code definition to the code files of the whole project: mode 170 replaces
// the listed codes by the meta-code (saving every code file first, so that the run can be
// undone), mode 171 adds a coding of the meta-code beside them.
class Tf_metaco : public Window {
public:
    static constexpr int kReplaceMode = 170;
    static constexpr int kAddMode = 171;

    Tf_metaco(RunState& run, Dialogs& dialogs, const FileSystem& files, const Clock& clock);
    std::string_view className() const override { return "Tf_metaco"; }

    Label l_seldef;
    FileListBox mecobox;
    Edit Edit1;
    ListBox ListBox2;
    Button OKBtn;
    Button CancelBtn;
    Button HelpBtn;

    void mecoboxClick();
    void OKBtnClick();
    void HelpBtnClick();
    void CancelBtnClick();

    const std::string& DefinitionName() const { return definitionName_; }

protected:
    void FormShow() override;

private:
    void FormCreate();
    bool masterExists() const;
    std::string masterPath() const;
    // The run's number; nothing when the run is refused.
    std::optional<int> runNumber();
    void replaceRun(int number, const std::string& metaCode);
    void addRun(const std::string& metaCode);
    void endRun(const std::string& message);

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    const Clock& clock_;
    std::vector<std::string> catalog_;
    std::vector<std::string> registerFiles_;
    std::string definitionName_;
    // A definition has been read into Edit1 and ListBox2.
    bool chosen_ = false;
};

}  // namespace tirvo
