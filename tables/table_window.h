#pragma once

#include <array>
#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/radio_button.h"
#include "controls/string_grid.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"
#include "tables/table_definition.h"

namespace tirvo {

// Defines a table for table analysis from the master code list (TaskCode 101), or loads a
// saved definition to change it (102), and saves it as a table definition.
class Tf_table : public Window {
public:
    static constexpr int kDefineMode = 101;
    static constexpr int kEditMode = 102;

    Tf_table(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tf_table"; }

    // The definition.
    Panel Panel2;
    // The levels: a button, a count and a strip of the filled places' labels each.
    Panel c_panel;
    RadioButton c1but;
    RadioButton c2but;
    RadioButton c3but;
    Edit c1;
    Edit c2;
    Edit c3;
    StringGrid C1G;
    StringGrid C2G;
    StringGrid C3G;
    Label Label1;
    // The master code list and, one at a time, a level's places or the rows.
    Panel p_input;
    ListBox SrcList{ListBox::Sorted};
    StringGrid col1g;
    StringGrid col2g;
    StringGrid col3g;
    ListBox rowbox{ListBox::Sorted};
    RadioButton Cbut;
    RadioButton rbut;
    Edit r1;
    Panel p_name;
    Label Label4;
    Edit Edit1;

    // The saved definitions to choose from, over the definition until OK in edit mode.
    Panel p_edit;
    Memo Memo1;
    FileListBox FileListBox1;
    Edit Edit2;

    Button OKBtn;
    Button OKBtn2;
    Button CancelBtn;
    Button HelpBtn;
    // Hidden: they ask the level-3 and the overwrite question.
    Button MessBtn1;
    Button MessBtn2;

    void CbutClick();
    void rbutClick();
    void c1butClick();
    void c2butClick();
    void c3butClick();
    void SrcListClick();
    void col1gClick();
    void col2gClick();
    void col3gClick();
    void col2gMouseDown(MouseButton button);
    void col3gMouseDown(MouseButton button);
    void rowboxClick();
    void OKBtnClick();
    void OKBtn2Click();
    void Edit1KeyDown();
    void FileListBox1Click();
    void CancelBtnClick();
    void HelpBtnClick();
    void MessBtn1Click();
    void MessBtn2Click();

    // The definition as the window holds it: the codes of every level, the rows in the
    // order of the row list.
    TableDefinition definition() const;

protected:
    void FormShow() override;

private:
    RadioButton& levelButton(int level);
    StringGrid& strip(int level);
    StringGrid& list(int level);
    // Column mode on level 1, as the window shows first.
    void showLevel1Columns();
    // Gives the check back to the level chosen before: a refused choice changes nothing.
    void refuseLevel();
    void addColumn(int level, const std::string& code);
    void removePlace(int level);
    void pressed(int level, MouseButton button);
    void showLevel(int level);
    void showCounts();
    void load(const TableDefinition& definition);

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    // columns_[0] is level 1.
    std::array<std::vector<std::string>, TableDefinition::kLevels> columns_;
    int level_ = 1;
    bool keyPressed_ = false;
    Answer answer_ = Answer::Closed;
    // The place pressed last in each level's list, until the click that follows takes it.
    std::array<int, TableDefinition::kLevels> pressedPlace_{-1, -1, -1};
    std::array<bool, TableDefinition::kLevels> pressPending_{};
};

}  // namespace tirvo
