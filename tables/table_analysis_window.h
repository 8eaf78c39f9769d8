#pragma once

#include <string>
#include <vector>

#include "controls/button.h"
#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "controls/list_box.h"
#include "controls/memo.h"
#include "controls/panel.h"
#include "controls/string_grid.h"
#include "controls/window.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "retrieval/parsed_code_file.h"
#include "tables/table_analysis_cells.h"
#include "tables/table_layout.h"

namespace tirvo {

// Applies a saved table definition to all data files of the project: lists the codings of
// every cell in a report (TaskCode 112), or counts them into a grid (113), from which a
// one-level table can be saved as a result text and a data table.
class Tf_taban : public Window {
public:
    static constexpr int kCodingsMode = 112;
    static constexpr int kFrequencyMode = 113;

    Tf_taban(RunState& run, Dialogs& dialogs, const FileSystem& files, ProcessStarter& starter);
    std::string_view className() const override { return "Tf_taban"; }

    // The choice of a definition.
    Panel p_edit;
    Memo Memo1;
    FileListBox FileListBox1;
    Edit Edit1;

    Memo progress;
    StringGrid SG;
    // Hidden: the current file's speaker lines.
    ListBox vifi{ListBox::Sorted};

    Button OKBtn;
    Button OKBtn2;
    Button CancelBtn;
    Button HelpBtn;
    // Hidden: it asks whether to save the table.
    Button MessBtn;

    void FileListBox1Click();
    void OKBtnClick();
    void OKBtn2Click();
    void CancelBtnClick();
    void HelpBtnClick();
    void MessBtnClick();

    // Collects the speaker lines of the current file.
    void VirtFiles(const ParsedCodeFile& file);

protected:
    void FormShow() override;

private:
    // The definition chosen, when the checks pass; a refusal has been told.
    bool readDefinition(AnalysedTable& table);
    // The file catalog's entries, when it lists any; a refusal has been told.
    bool readCatalog(std::vector<std::string>& entries);
    void readCodeFiles(const std::vector<std::string>& entries, TableAnalysisCells& cells);
    void writeCodingsReport(const AnalysedTable& table, const std::vector<TableColumn>& columns,
                            const TableAnalysisCells& cells);
    void countFrequencies(const AnalysedTable& table, const std::vector<TableColumn>& columns,
                          const TableAnalysisCells& cells);
    void showGrid(const AnalysedTable& table, size_t countsFrom);
    void saveTable(const AnalysedTable& table, size_t headerLines);

    RunState& run_;
    Dialogs& dialogs_;
    const FileSystem& files_;
    ProcessStarter& starter_;
    Answer answer_ = Answer::Closed;
    std::vector<int> speakers_;
};

}  // namespace tirvo
