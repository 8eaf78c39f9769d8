/*
 * Lets the user pick a base code and up to three further codes from the master code file's list.
 * It then writes a coding of each further code, at the same positions, beside every coding of the
 * base code in each code file of the catalog. FormShow reads the master code file and fills the
 * list, and clicks on the list fill the first empty field, base field first. OK checks the codes
 * and the catalog, lets CodesAdder extend each code file and the master counts, and queues every
 * write in one FileBatch. An example mode fills two fields with sample texts in blue and hides OK
 * until it is toggled off.
 */
#include "codesystem/add_codes_window.h"

#include "codesystem/codes_in_all_files.h"
#include "codesystem/derived_file_names.h"
#include "core/collation.h"
#include "core/file_batch.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/catalog_code_files.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

Tf_multco::Tf_multco(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("VS_Entry", VS_Entry);
    addAll(VS_Entry, {{"mc_Box", &mc_Box},
                      {"Label1", &Label1},
                      {"e_codeentry", &e_codeentry},
                      {"mult1_e", &mult1_e},
                      {"mult2_e", &mult2_e},
                      {"mult3_e", &mult3_e},
                      {"entryb_ok", &entryb_ok},
                      {"entryb_cancel", &entryb_cancel}});
    add("b_beispiel", b_beispiel);
    add("b_cancel", b_cancel);
    add("ListBox1", ListBox1);
    mc_Box.OnClick = [this] { mc_BoxClick(); };
    e_codeentry.OnDblClick = [this] { e_codeentryDblClick(); };
    mult1_e.OnDblClick = [this] { mult1_eDblClick(); };
    mult2_e.OnDblClick = [this] { mult2_eDblClick(); };
    mult3_e.OnDblClick = [this] { mult3_eDblClick(); };
    entryb_ok.OnClick = [this] { entryb_okClick(); };
    entryb_cancel.OnClick = [this] { entryb_cancelClick(); };
    b_beispiel.OnClick = [this] { b_beispielClick(); };
    b_cancel.OnClick = [this] { b_cancelClick(); };
    // Clicking the code already selected still fires OnClick, so one code can fill a second field.
    mc_Box.setClicksWhenReselected(true);
    // The base field can be filled only from the list, not typed into.
    e_codeentry.setReadOnly(true);
    for (Edit* field : {&mult1_e, &mult2_e, &mult3_e}) {
        field->setMaxLength(kCodeLength);
    }
    // ListBox1 stays hidden; OK uses it only to put each file's lines in sorted order.
    ListBox1.setVisible(false);
}

void Tf_multco::FormShow() {
    setCaption(CaptionTexts[152]);
    Label1.setCaption(CaptionTexts[150]);
    entryb_ok.setCaption(CaptionTexts[14]);
    entryb_cancel.setCaption(CaptionTexts[13]);
    b_beispiel.setCaption(CaptionTexts[148]);
    b_cancel.setCaption(MessageTexts[275]);
    VS_Entry.setVisible(true);
    // Every field starts empty and red, the colour the example mode switches back to.
    for (Edit* field : fields()) {
        field->setText("");
        field->setFontColor(kRed);
    }
    entryb_ok.setVisible(true);
    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    // Without a master code file masterRead_ stays false, so the list stays empty and OK does
    // nothing.
    if (!files_.fileExists(master)) {
        dialogs_.message(MessageTexts[186] + " " + MessageTexts[187] + " " + MessageTexts[188]);
        return;
    }
    TextFile masterFile = files_.readText(master);
    masterLines_ = std::move(masterFile.lines);
    masterEncoding_ = masterFile.encoding;
    masterRead_ = true;
    mc_Box.setItems(masterCodes(masterLines_));
    // A missing catalog is only reported here; OK reads the catalog itself.
    if (!files_.fileExists(FileCatalog::path(run_.CodDir, run_.FileCatalogName))) {
        dialogs_.message(run_.ProjectName + "\r" + MessageTexts[46]);
    }
}

void Tf_multco::mc_BoxClick() {
    // In example mode, or with nothing selected, a click changes no field.
    if (example_ || mc_Box.ItemIndex() < 0) {
        return;
    }
    // Fills the first empty field in the order base, first, second, third; when all four hold text
    // the click is ignored.
    for (Edit* field : fields()) {
        if (field->Text().empty()) {
            field->setText(mc_Box.item(mc_Box.ItemIndex()));
            return;
        }
    }
}

void Tf_multco::emptyField(Edit& field) {
    // In example mode the sample texts stay.
    if (!example_) {
        field.setText("");
    }
}

void Tf_multco::e_codeentryDblClick() {
    emptyField(e_codeentry);
}
void Tf_multco::mult1_eDblClick() {
    emptyField(mult1_e);
}
void Tf_multco::mult2_eDblClick() {
    emptyField(mult2_e);
}
void Tf_multco::mult3_eDblClick() {
    emptyField(mult3_e);
}

void Tf_multco::entryb_cancelClick() {
    for (Edit* field : fields()) {
        field->setText("");
    }
}

void Tf_multco::b_beispielClick() {
    // Each click toggles; entering hides OK so the sample texts cannot be run.
    example_ = !example_;
    if (example_) {
        e_codeentry.setText(MessageTexts[418]);
        mult1_e.setText(MessageTexts[309]);
        e_codeentry.setFontColor(kBlue);
        mult1_e.setFontColor(kBlue);
        entryb_ok.setVisible(false);
        return;
    }
    // Leaving clears only the two fields the example filled.
    e_codeentry.setText("");
    mult1_e.setText("");
    e_codeentry.setFontColor(kRed);
    mult1_e.setFontColor(kRed);
    entryb_ok.setVisible(true);
}

void Tf_multco::entryb_okClick() {
    // OK runs once per showing: afterwards masterRead_ is false until FormShow reads the master
    // again.
    if (!masterRead_) {
        return;
    }
    std::vector<std::string> codes;
    // Blank further fields are skipped; the kept ones go in untrimmed.
    for (Edit* field : {&mult1_e, &mult2_e, &mult3_e}) {
        if (!trim(field->Text()).empty()) {
            codes.push_back(field->Text());
        }
    }
    if (codes.empty()) {
        return;
    }
    // The first code with a problem stops the run before any code file is read.
    for (const auto& code : codes) {
        if (const std::string problem = codeProblem(code); !problem.empty()) {
            dialogs_.message(problem);
            return;
        }
    }
    const std::vector<std::string> catalog =
        FileCatalog::read(files_, FileCatalog::path(run_.CodDir, run_.FileCatalogName));
    // When entriesWithUncountedCodeFile returns a pair of entries, they are reported and nothing
    // is written.
    if (const auto twins = entriesWithUncountedCodeFile(files_, run_.CodDir, catalog)) {
        dialogs_.message(sharedFileMessage(*twins, OwnTexts::kUncountedCodeFile));
        return;
    }
    CodesAdder adder(e_codeentry.Text(), codes);
    // Everything computed first and written at once, so that a failure changes nothing.
    FileBatch batch(files_);
    const CatalogCodeFiles codeFiles(files_, run_.CodDir, catalog);
    // Each code file is handled once, at the entry for which codeFiles.first holds; its additions
    // count timesCounted times in the master totals.
    for (size_t entry = 0; entry < catalog.size(); ++entry) {
        const std::string& path = codeFiles.path(entry);
        // A recording not coded yet has nothing to add to.
        if (!files_.fileExists(path) || !codeFiles.first(entry)) {
            continue;
        }
        TextFile file = files_.readText(path);
        // The warning names the catalog entry and the start where codings crowd.
        adder.addTo(file.lines, codeFiles.timesCounted(entry), [&](const std::string& lastStart) {
            dialogs_.message(OwnTexts::kManyCodingsAtOneStart + "\r" + catalog[entry] + ": " +
                             lastStart);
        });
        // Passing the lines through the sorted list box puts the appended codings in order among
        // the others.
        ListBox1.setItems(std::move(file.lines));
        file.lines = ListBox1.Items();
        // The write is only queued; the file's lines move into the lambda.
        batch.add(path, [this, path, file = std::move(file)] { files_.writeText(path, file); });
    }
    ListBox1.clear();
    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    // The master lines are computed only after every file, since CodesAdder sums its counts over
    // all of them.
    batch.add(master, [this, master, lines = adder.masterAfterAdding(masterLines_)] {
        files_.writeLines(master, lines, masterEncoding_);
    });
    batch.write();
    masterLines_.clear();
    masterRead_ = false;
    // Only the window's own cancel is left to use.
    VS_Entry.setVisible(false);
    b_beispiel.setVisible(false);
}

void Tf_multco::b_cancelClick() {
    Close();
}

}  // namespace tirvo
