#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/edit.h"
#include "core/file_system.h"
#include "core/list_box.h"
#include "core/run_state.h"
#include "core/string_grid.h"
#include "core/window.h"

namespace tirvo {

// The coding window: one data file of the project is played, its segments marked and coded.
class Tfaudioan : public Window {
public:
    Tfaudioan(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tfaudioan"; }

    // The code grid: "M" (memo mark), from, to, code; row 0 is the header.
    StringGrid CG;
    // The codes of the master code file, for picking.
    ListBox mcbox{ListBox::Sorted};
    Edit evon;
    Edit ebis;
    Edit ecod1;
    Edit ecod2;
    Edit ecod3;

    // Work lists: the code lines of the current data file, the memo lines, the master-code
    // lines, and a scratch list.
    std::vector<std::string> CodeLines;
    TextEncoding CodeFileEncoding = TextEncoding::Utf8;
    std::vector<std::string> MemoLines;
    std::vector<std::string> MasterLines;
    std::vector<std::string> ScratchLines;

    // The current data file's catalog entry and the files it is coded in.
    std::string CurrentFile;
    std::string CodeFileName;
    std::string MasterFileName;
    std::string MemoFileName;
    // One slot a code field; "@" marks an empty one.
    std::array<std::string, 3> CodeSlots{"@", "@", "@"};

    // Rewrites the current data file's code file, adding the entered codings when asked.
    void aktual_CS(bool addEntered);
    // Marks with "X" the code-grid rows whose coding has a memo.
    void aktual_SGME();
    // Rebuilds the master code file from the code files of the whole file catalog.
    void aktual_MC();
    // Reads the master code file into the master-code list and mcbox.
    void MCeinlesen();

    // The names of the files of a data file, as choosing it forms them.
    void setCurrentFile(const std::string& catalogEntry);

private:
    void fillCodeGrid();

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
};

}  // namespace tirvo
