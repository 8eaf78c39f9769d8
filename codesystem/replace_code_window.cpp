/*
 * Replaces one code by another in every code file of the project's file catalog, then moves the
 * count in the master code file to the new code. FormShow loads the master code file's lines and
 * encoding and then the catalog; only when both exist does it set ready_ and show the code list,
 * and until then b_OKClick does nothing. Picks from holmc fill the find field first and then the
 * replace field. b_OKClick checks the two codes, asks its question through MessBtnClick, and
 * queues every changed code file and the master file in one FileBatch that is written at once.
 * masterLines_ and the list are then brought up to date for a further run.
 */
#include "codesystem/replace_code_window.h"

#include "codesystem/code_backup_file.h"
#include "codesystem/codes_in_all_files.h"
#include "core/collation.h"
#include "core/encoding.h"
#include "core/file_batch.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

Tf_repco::Tf_repco(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("Label4", Label4);
    add("Label5", Label5);
    add("e_find", e_find);
    add("e_replace", e_replace);
    add("holmc", holmc);
    add("b_OK", b_OK);
    add("BitBtn2", BitBtn2);
    add("Gauge1", Gauge1);
    add("MessBtn", MessBtn);
    e_find.OnClick = [this] { e_findClick(); };
    e_find.OnDblClick = [this] { e_findDblClick(); };
    e_replace.OnClick = [this] { e_replaceClick(); };
    e_replace.OnDblClick = [this] { e_replaceDblClick(); };
    holmc.OnClick = [this] { holmcClick(); };
    b_OK.OnClick = [this] { b_OKClick(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    MessBtn.OnClick = [this] { MessBtnClick(); };
    // holmcClick clears the selection after each pick, so picking the same code again must still
    // reach it.
    holmc.setClicksWhenReselected(true);
    // The code to find can only be picked from holmc, so it is always one of the master codes;
    // only the replacement can be typed, up to kCodeLength characters, and codeProblem checks it.
    e_find.setReadOnly(true);
    e_replace.setMaxLength(kCodeLength);
    Gauge1.setOrientation(ProgressBar::pbVertical);
    // The gauge shows only during a run, and the code list only once FormShow has found both
    // files.
    Gauge1.setVisible(false);
    MessBtn.setVisible(false);
    holmc.setVisible(false);
}

void Tf_repco::FormShow() {
    Label4.setCaption(CaptionTexts[157]);
    Label5.setCaption(CaptionTexts[158]);
    b_OK.setCaption(CaptionTexts[14]);
    BitBtn2.setCaption(CaptionTexts[13]);
    // Prompts, not texts: a code typed or picked takes their place and they never join it.
    e_find.setPrompt(CaptionTexts[159]);
    e_replace.setPrompt(CaptionTexts[160]);
    e_find.setFontColor(kBlack);
    e_replace.setFontColor(kBlack);
    // If either file is missing, ready_ stays false, the list stays hidden and OK does nothing.
    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    if (!files_.fileExists(master)) {
        dialogs_.message(MessageTexts[186] + " " + MessageTexts[187] + " " + MessageTexts[188]);
        return;
    }
    TextFile masterFile = files_.readText(master);
    masterLines_ = std::move(masterFile.lines);
    // Kept so that the master file is written back in the encoding it was read in.
    masterEncoding_ = masterFile.encoding;
    fillCodes();
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.ProjectName + ".nam");
    if (!files_.fileExists(catalog)) {
        dialogs_.message(MessageTexts[5]);
        return;
    }
    catalog_ = FileCatalog::read(files_, catalog);
    ready_ = true;
    holmc.setVisible(true);
}

void Tf_repco::fillCodes() {
    holmc.setItems(masterCodes(masterLines_));
}

// Clicks in either field bring back the code list, but only after FormShow has loaded both files.
void Tf_repco::showCodes() {
    if (ready_) {
        holmc.setVisible(true);
    }
}

void Tf_repco::e_findClick() {
    showCodes();
}

void Tf_repco::e_replaceClick() {
    showCodes();
}

// Emptying a field by double-click lets the next pick from holmc fill it.
void Tf_repco::e_findDblClick() {
    e_find.setText("");
    showCodes();
}

void Tf_repco::e_replaceDblClick() {
    e_replace.setText("");
    showCodes();
}

// A pick fills the find field if it is empty, else an empty replace field. When both hold a code,
// a pick changes nothing.
void Tf_repco::holmcClick() {
    if (holmc.ItemIndex() < 0) {
        return;
    }
    const std::string code = holmc.item(holmc.ItemIndex());
    if (e_find.Text().empty()) {
        e_find.setText(code);
    } else if (e_replace.Text().empty()) {
        e_replace.setText(code);
    }
    holmc.clearSelection();
}

bool Tf_repco::MessBtnClick() {
    // Any answer other than Yes, cancel included, stops the run before anything is written.
    return dialogs_.question(MessageTexts[252]) == Answer::Yes;
}

void Tf_repco::b_OKClick() {
    if (!ready_) {
        return;
    }
    if (e_find.Text().empty()) {
        dialogs_.message(MessageTexts[3]);
        return;
    }
    if (e_replace.Text().empty()) {
        dialogs_.message(MessageTexts[19]);
        return;
    }
    // Only the typed replacement is converted. The comparison below is made after that conversion,
    // so it can hold even when the two fields differ byte for byte.
    const std::string newCode = ToUtf8(e_replace.Text());
    const std::string oldCode = e_find.Text();
    if (newCode == oldCode) {
        dialogs_.message(OwnTexts::kReplaceBySameCode);
        return;
    }
    if (const std::string problem = codeProblem(newCode); !problem.empty()) {
        dialogs_.message(problem);
        return;
    }
    // The run is refused, naming the pair, when two catalog entries would share one backup file.
    if (const auto shared = entriesSharingABackup(files_, run_.CodDir, catalog_)) {
        dialogs_.message(sharedFileMessage(*shared, OwnTexts::kSharedBackupFile));
        return;
    }
    if (!MessBtnClick()) {
        return;
    }
    Gauge1.setVisible(true);
    // Everything computed first and written at once, so that a failure changes nothing.
    FileBatch batch(files_);
    long long replaced = 0;
    // The first callback gets each code file's lines and the number of data files it serves, and
    // returns the changed lines. A shared code file with 3 hits that serves 2 data files adds 6 to
    // replaced.
    addChangedCodeFiles(
        batch, files_, run_.CodDir, catalog_,
        [&](std::vector<std::string> lines, int times) {
            // The master entry counts a shared code file's lines for each of its data files.
            replaced += times * replaceCode(lines, oldCode, newCode);
            return lines;
        },
        [this](int percent) { Gauge1.setPosition(percent); });
    const int count = static_cast<int>(catalog_.size());
    std::vector<std::string> master =
        masterAfterReplacing(masterLines_, oldCode, newCode, replaced);
    // Sorted like every other writer of the master code file keeps it.
    sortLines(master);
    const std::string masterFile = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    batch.add(masterFile, [this, masterFile, master, count] {
        // The master file is the last step of the run, so the gauge is set to count-1 of count
        // before it is written.
        Gauge1.setPosition(progressPercent(count - 1, count));
        files_.writeLines(masterFile, master, masterEncoding_);
    });
    batch.write();
    // The list and any further run now start from the master entries just written.
    masterLines_ = std::move(master);
    fillCodes();
    Gauge1.setVisible(false);
    // The find field is emptied so that the next pick sets a new code to find; the replacement
    // stays.
    e_find.setText("");
    BitBtn2.setCaption(MessageTexts[275]);
}

void Tf_repco::BitBtn2Click() {
    Close();
}

}  // namespace tirvo
