#pragma once

#include <string>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// Creates a code catalog from the master code list, or (TaskCode 50) loads one to change
// its selection and save it again.
class Tfcatco : public Window {
public:
    static constexpr int kEditMode = 50;

    Tfcatco(RunState& run, Dialogs& dialogs, const FileSystem& files);
    std::string_view className() const override { return "Tfcatco"; }

    // The create view.
    Label Label1;
    ListBox mcBox{ListBox::Unsorted, ListBox::MultiSelect};
    ListBox SelBox{ListBox::Sorted, ListBox::MultiSelect};
    Label Label2;
    Edit Edit1;
    BitBtn BitBtn1;
    BitBtn BitBtn2;
    BitBtn BitBtn3;
    Button MessBtn;

    // The edit view, over the whole window.
    Panel Panel2;
    Label Label3;
    FileListBox FileListBox1;
    Edit Edit2;
    Memo Memo1;
    BitBtn BitBtn7;
    BitBtn BitBtn8;

    void mcBoxClick();
    void SelBoxClick();
    void Edit1DblClick();
    void Edit2DblClick();
    void BitBtn1Click();
    void MessBtnClick();
    void BitBtn2Click();
    void BitBtn3Click();
    void FileListBox1Click();
    void BitBtn7Click();
    void BitBtn8Click();

    // The file name of the last save attempt, with ".cco".
    const std::string& CatalogFileName() const { return catalogFileName_; }

protected:
    void FormShow() override;

private:
    void writeCatalog();
    std::string pathInCodDir(const std::string& fileName) const;

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    std::string catalogFileName_;
};

}  // namespace tirvo
