#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/window.h"
#include "controls/window_host.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/report.h"
#include "core/run_state.h"
#include "retrieval/count_table.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

// The retrieval of coded segments and code structures over all data files of the project,
// with the codes of one code catalog; TaskCode names the retrieval.
class Tf_retc : public Window {
public:
    Tf_retc(RunState& run, Dialogs& dialogs, WindowHost& host, const FileSystem& files,
            ProcessStarter& starter);
    std::string_view className() const override { return "Tf_retc"; }

    // The catalog choice.
    Panel p_select;
    Label Label1;
    FileListBox FileListBox1;
    Edit Edit1;
    ListBox ListBox1;

    CheckBox CheckBox1;
    CheckBox CheckBox2;

    Panel Panel2;
    Button b_ok;
    Button b_cancel;
    Button b_help;

    // The progress view of a run.
    Panel p_gauge;
    Label Label3;
    Edit Edit2;
    ListBox ListBox2;

    // Hidden working lists: the speakers of the current code file, and the store of mode 30.
    ListBox vifi{ListBox::Sorted};
    ListBox LB;
    StringGrid SG;

    void FileListBox1Click();
    void ListBox1Click();
    void ListBox1DblClick();
    void b_okClick();
    void b_cancelClick();
    void b_helpClick();

    // Fills vifi with the speaker codes of a code file's lines, each distinct text once.
    void VirtFiles(const std::vector<std::string>& lines);
    void VirtFiles(const ParsedCodeFile& file);

    // The chosen catalog's file name up to its first "."; empty before a choice.
    const std::string& catalogBaseName() const { return baseName_; }

protected:
    void FormShow() override;

private:
    // After a run that stopped early: only a Close button.
    void showCloseOnly();
    bool readyToCount() const;
    // A code or a data file whose ";" would move the count table's cells, named in a
    // message.
    bool countRefused(const std::vector<std::string>& entries);
    // The end of the frequency count: the count table shown, the result text, the report
    // and the table saved.
    void finishCount(GrowingReport& report, const CountTable& table);

    RunState& run_;
    Dialogs& dialogs_;
    WindowHost& host_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    std::string baseName_;
    bool catalogChosen_ = false;
};

}  // namespace tirvo
