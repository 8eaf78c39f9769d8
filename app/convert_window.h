#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"
#include "projectfiles/version7_files.h"

namespace tirvo {

// Converts a version-7 project copied into the code folder, in place: its code files
// (OK), then its master code file and memo file (Continue).
class Tf_convert : public Window {
public:
    Tf_convert(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_convert"; }

    Label Label1;
    FileListBox Flb;
    Edit Edit1;
    Label Label2;
    ListBox Ocode;
    ListBox Ncode;
    Button OKBtn;
    Button ContBtn;
    Button HelpBtn;
    Button CancelBtn;

    void FlbClick();
    void OKBtnClick();
    void ContBtnClick();
    void HelpBtnClick();
    void CancelBtnClick();

    // Line 3 of the project file chosen last; empty before a choice.
    const std::string& chosenProject() const { return project_; }

protected:
    void FormShow() override;

private:
    struct Converted {
        std::string path;
        std::vector<std::string> lines;
        TextEncoding encoding;
    };
    using Conversion = Version7Conversion (*)(const std::vector<std::string>&);
    // The files a run leaves unchanged: those not in the version-7 layout by name, and
    // those whose codes hold a separator, each with its codes.
    struct LeftAlone {
        std::vector<std::string> notVersion7;
        std::vector<std::string> separators;
    };

    void FormCreate();
    // Reads and converts one file into converted, or names it in leftAlone; false when the
    // run has to stop, after telling the user why.
    bool convert(const std::string& path, const std::string& name, Conversion conversion,
                 TextFile& old, std::vector<Converted>& converted, LeftAlone& leftAlone) const;
    // All files or, when one write fails, none.
    void writeAll(const std::vector<Converted>& converted) const;
    void reportLeftAlone(const LeftAlone& leftAlone) const;
    // The mark in the lists of a file left unchanged, by why.
    static std::string leftAloneMark(const LeftAlone& leftAlone, size_t separatorsBefore);

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    // The file catalog of the project chosen last.
    std::vector<std::string> list_;
    std::string project_;
};

}  // namespace tirvo
