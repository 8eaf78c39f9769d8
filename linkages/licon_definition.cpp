/*
 * Handles the save and load panels of the linkage window. b_saveClick shows the name panel.
 * b_savoClick checks the typed name, row 2 and the operators, asks when the name was cut at a dot,
 * and asks again before replacing an existing file. saveDefinition then writes the grid and
 * restores the panels. MessBtn1Click only stores the answer in saveNameAnswer_, which b_savoClick
 * reads right after. Loading shows the definitions in the code folder and copies the one clicked
 * into Edit2; b_SOKClick then reads that file into the grid rows.
 */
#include "core/names.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/constructed_linkage.h"
#include "linkages/licon_window.h"

namespace tirvo {

void Tf_licon::b_saveClick() {
    p_save.setVisible(false);
    p_dist.setVisible(false);
    p_name.setVisible(true);
    e_name.setText("");
    e_name.SetFocus();
    setRow1Operator();
}

void Tf_licon::closeSavePanel() {
    p_name.setVisible(false);
    p_save.setVisible(true);
    p_dist.setVisible(true);
}

void Tf_licon::b_savcClick() {
    closeSavePanel();
    e_name.setText("");
}

void Tf_licon::emptyName() {
    e_name.setText("");
    e_name.SetFocus();
}

void Tf_licon::b_savoClick() {
    const std::string typed = e_name.Text();
    if (typed.empty()) {
        return;
    }
    // The name names a file in the code folder, never one elsewhere or a hidden one that the
    // list of definitions would not show.
    const std::string problem = typedNameProblem(typed);
    if (!problem.empty()) {
        dialogs_.message(problem);
        emptyName();
        return;
    }
    // Grid rows start at 1, so row 2 must have both a code and an operator.
    if (SG.Cells(kCodeCol, 2).empty() || SG.Cells(kOperatorCol, 2).empty()) {
        dialogs_.message(MessageTexts[136]);
        e_name.setText("");
        return;
    }
    bool missingOperator = false;
    // Every row with a code but no operator gets its own message before the save stops.
    for (int row = 1; row <= kRows; ++row) {
        if (!SG.Cells(kCodeCol, row).empty() && SG.Cells(kOperatorCol, row).empty()) {
            dialogs_.message(MessageTexts[137] + "\r" + SG.Cells(kCodeCol, row));
            e_name.setText("");
            missingOperator = true;
        }
    }
    if (missingOperator) {
        return;
    }
    const LinkageDefinitionName name = linkageDefinitionName(typed);
    // Set before the questions, because both of them show this file name.
    DefinitionFileName = name.fileName;
    if (name.cutAtDot) {
        MessBtn1Click();
        // No empties the name. Any answer other than Yes stops the save, and only No clears the
        // name.
        if (saveNameAnswer_ == Answer::No) {
            emptyName();
        }
        if (saveNameAnswer_ != Answer::Yes) {
            return;
        }
    }
    // An existing file goes through MessBtn2Click, which saves only on Yes.
    if (files_.fileExists(FileSystem::join(run_.CodDir, DefinitionFileName))) {
        MessBtn2Click();
        return;
    }
    saveDefinition();
}

void Tf_licon::saveDefinition() {
    writeLinkageDefinition(files_, FileSystem::join(run_.CodDir, DefinitionFileName), definition());
    closeSavePanel();
}

void Tf_licon::MessBtn1Click() {
    saveNameAnswer_ = dialogs_.question(MessageTexts[138] + DefinitionFileName);
}

void Tf_licon::MessBtn2Click() {
    const Answer answer =
        dialogs_.question(MessageTexts[139] + DefinitionFileName + MessageTexts[140]);
    if (answer == Answer::Yes) {
        saveDefinition();
    } else if (answer == Answer::No) {
        emptyName();
    }
}

void Tf_licon::Button2Click() {
    p_selec.setVisible(true);
    p_selec.BringToFront();
    p_load.SendToBack();
    FileListBox1.setMask(LinkageDefinition::kMask);
    FileListBox1.setDirectory(run_.CodDir);
}

void Tf_licon::FileListBox1Click() {
    const int index = FileListBox1.ItemIndex();
    if (index >= 0) {
        Edit2.setText(FileListBox1.item(index));
    }
}

void Tf_licon::b_SCAClick() {
    p_selec.setVisible(false);
}

void Tf_licon::b_SOKClick() {
    // While Edit2 still holds the mask text itself, no definition is read.
    if (Edit2.Text() == LinkageDefinition::kMask) {
        dialogs_.message(MessageTexts[141]);
        return;
    }
    const LinkageDefinition loaded =
        readLinkageDefinition(files_, FileSystem::join(run_.CodDir, Edit2.Text()));
    // Rows 1..kRows take loaded.rows[row - 1], so loaded.rows must hold kRows entries. The update
    // bracket covers all the cell changes.
    SG.beginUpdate();
    for (int row = 1; row <= kRows; ++row) {
        const auto& cells = loaded.rows[static_cast<size_t>(row - 1)];
        SG.setCells(kOperatorCol, row, cells.op);
        SG.setCells(kCodeCol, row, cells.code);
    }
    SG.endUpdate();
    p_selec.setVisible(false);
    p_load.setVisible(false);
    Panel4.setVisible(true);
    Panel1.setVisible(true);
}

}  // namespace tirvo
