/*
 * Removes one chosen code from every code file in the project's catalog, and removes that code's
 * entry from the master code file. FormShow reads the master file's lines and encoding, fills
 * mc_box with the master codes, and then reads the catalog; ready_ is set only when both files
 * exist. Clicking a list item moves it into Edit1 and sets chosen_, and clicking Edit1 puts it
 * back. b_okClick collects every changed code file and the rewritten master file in one FileBatch
 * and writes them together.
 */
#include "codesystem/delete_code_window.h"

#include <algorithm>

#include "codesystem/code_backup_file.h"
#include "codesystem/codes_in_all_files.h"
#include "core/file_batch.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

Tf_delcod::Tf_delcod(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("mc_box", mc_box);
    add("Label2", Label2);
    add("Edit1", Edit1);
    add("b_ok", b_ok);
    add("b_cancel", b_cancel);
    add("PB1", PB1);
    mc_box.OnClick = [this] { mc_boxClick(); };
    Edit1.OnClick = [this] { Edit1Click(); };
    b_ok.OnClick = [this] { b_okClick(); };
    b_cancel.OnClick = [this] { b_cancelClick(); };
    Edit1.setReadOnly(true);
    b_ok.setCaption("OK");
    PB1.setVisible(false);
}

// Each early return below leaves ready_ false, so b_okClick then does nothing.
void Tf_delcod::FormShow() {
    setCaption(CaptionTexts[153]);
    Label1.setCaption(CaptionTexts[154]);
    Label2.setCaption(CaptionTexts[155]);
    b_cancel.setCaption(CaptionTexts[13]);
    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    if (!files_.fileExists(master)) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[186] + " " + MessageTexts[187] +
                                                        " " + MessageTexts[188]);
        return;
    }
    TextFile masterFile = files_.readText(master);
    masterLines_ = std::move(masterFile.lines);
    masterEncoding_ = masterFile.encoding;
    mc_box.setItems(masterCodes(masterLines_));
    const std::string catalog = FileCatalog::path(run_.CodDir, run_.ProjectName + ".nam");
    if (!files_.fileExists(catalog)) {
        dialogs_.typedMessage(MessageKind::Warning, catalog + MessageTexts[77]);
        // The list is emptied so that no code can be chosen while the catalog is missing.
        mc_box.clear();
        return;
    }
    catalog_ = FileCatalog::read(files_, catalog);
    ready_ = true;
}

void Tf_delcod::mc_boxClick() {
    const int chosen = mc_box.ItemIndex();
    if (chosen < 0) {
        return;
    }
    // The code leaves the list while it sits in Edit1, so the same code cannot be chosen twice;
    // Edit1Click returns it.
    Edit1.setText(mc_box.item(chosen));
    mc_box.remove(chosen);
    chosen_ = true;
}

void Tf_delcod::Edit1Click() {
    if (!chosen_) {
        return;
    }
    const std::vector<std::string>& codes = mc_box.Items();
    // The code is added back only if the list lacks it, so the list never ends up with a duplicate
    // entry.
    if (std::find(codes.begin(), codes.end(), Edit1.Text()) == codes.end()) {
        mc_box.add(Edit1.Text());
    }
    Edit1.setText("");
    chosen_ = false;
}

void Tf_delcod::b_okClick() {
    if (!ready_) {
        return;
    }
    // With no code chosen the run would delete the codings without a code.
    if (!chosen_) {
        dialogs_.message(MessageTexts[3]);
        return;
    }
    // Before anything is written, the catalog is checked for two entries that would share one
    // backup file; if such a pair is found, both names are shown and no file changes.
    if (const auto shared = entriesSharingABackup(files_, run_.CodDir, catalog_)) {
        dialogs_.message(sharedFileMessage(*shared, OwnTexts::kSharedBackupFile));
        return;
    }
    // The code is trimmed here because withoutCode and masterAfterDeleting compare trimmed codes
    // against it.
    const std::string gone = trim(Edit1.Text());
    PB1.setVisible(true);
    // Everything computed first and written at once, so that a failure changes nothing.
    FileBatch batch(files_);
    // Each code file's lines pass through withoutCode, and each result goes into the batch; PB1
    // follows the percentage that addChangedCodeFiles reports.
    addChangedCodeFiles(
        batch, files_, run_.CodDir, catalog_,
        [&gone](const std::vector<std::string>& lines, int) { return withoutCode(lines, gone); },
        [this](int percent) { PB1.setPosition(percent); });
    const int count = static_cast<int>(catalog_.size());
    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    // The master lines are computed now and captured by value; when written, the bar is set to
    // progressPercent(count - 1, count), which for 10 entries is progressPercent(9, 10).
    batch.add(master, [this, master, lines = masterAfterDeleting(masterLines_, gone), count] {
        PB1.setPosition(progressPercent(count - 1, count));
        files_.writeLines(master, lines, masterEncoding_);
    });
    batch.write();
    run_.TaskCode = 0;
    PB1.setVisible(false);
    // After the write, OK is hidden and Cancel gets a new caption, so the window offers only
    // closing.
    b_ok.setVisible(false);
    b_cancel.setCaption(MessageTexts[275]);
}

void Tf_delcod::b_cancelClick() {
    Close();
}

}  // namespace tirvo
