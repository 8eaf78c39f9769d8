/*
 * Builds a code catalog, a named list of codes saved in the code folder, from the codes in the
 * project's master code file. FormShow reads the project name from the settings file and lists the
 * master codes in mcBox. In edit mode it also opens Panel2, where a catalog can be previewed and
 * then merged into the selection with BitBtn7. Codes move from mcBox to SelBox, and a click in
 * SelBox removes one. BitBtn1 checks the name and the selection and then writes, asking through
 * MessBtnClick before it overwrites a file; a write sets ModalResult Ok.
 */
#include "coding/catalog_window.h"

#include <unordered_set>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/names.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

Tfcatco::Tfcatco(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : FileListBox1(files), run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("mcBox", mcBox);
    add("SelBox", SelBox);
    add("Label2", Label2);
    add("Edit1", Edit1);
    add("BitBtn1", BitBtn1);
    add("BitBtn2", BitBtn2);
    add("BitBtn3", BitBtn3);
    add("MessBtn", MessBtn);
    add("Panel2", Panel2);
    add("Label3", Label3, &Panel2);
    add("FileListBox1", FileListBox1, &Panel2);
    add("Edit2", Edit2, &Panel2);
    add("Memo1", Memo1, &Panel2);
    add("BitBtn7", BitBtn7, &Panel2);
    add("BitBtn8", BitBtn8, &Panel2);
    mcBox.OnClick = [this] { mcBoxClick(); };
    SelBox.OnClick = [this] { SelBoxClick(); };
    Edit1.OnDblClick = [this] { Edit1DblClick(); };
    Edit2.OnDblClick = [this] { Edit2DblClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    MessBtn.OnClick = [this] { MessBtnClick(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    BitBtn8.OnClick = [this] { BitBtn8Click(); };
    MessBtn.setVisible(false);
    // The edit view shows only when FormShow finds edit mode.
    Panel2.setVisible(false);
    // Enter in the name field saves under the name, as OK does.
    BitBtn1.setDefault(true);
}

std::string Tfcatco::pathInCodDir(const std::string& fileName) const {
    return CodeCatalog::path(run_.CodDir, fileName);
}

void Tfcatco::FormShow() {
    // The third entry of the settings file is taken as the project name and is used in the
    // captions.
    run_.ProjectName = SettingsFile::read(files_, SettingsFile::pathIn(run_.PrgDir))[2];
    setCaption(MessageTexts[22] + run_.ProjectName + ")");
    BitBtn1.setCaption(CaptionTexts[14]);
    BitBtn2.setCaption(CaptionTexts[13]);
    BitBtn3.setCaption(CaptionTexts[20]);
    Label1.setCaption(MessageTexts[85]);
    Label2.setCaption(CaptionTexts[106]);

    // Named after the file catalog; the file layer finds it whatever the case on disk.
    run_.FileCatalogName = asciiLower(run_.FileCatalogName);
    std::string base = run_.FileCatalogName;
    // "proj.nam" gives "proj", the name used to find the master code file; a name without ".nam"
    // is used whole.
    if (endsWith(base, ".nam")) {
        base.resize(base.size() - 4);
    }
    const std::string masterFile = masterCodeFilePath(run_.CodDir, base);
    if (!files_.fileExists(masterFile)) {
        dialogs_.message(MessageTexts[21]);
        return;
    }
    std::vector<std::string> lines = files_.readLines(masterFile);
    // mcBox is unsorted, so the codes appear in this sorted order.
    sortLines(lines);
    std::vector<std::string> codes;
    codes.reserve(lines.size());
    for (const auto& line : lines) {
        // Only the code part of each master line is listed, converted to UTF-8.
        codes.push_back(ToUtf8(masterCodeOf(line)));
    }
    mcBox.setItems(std::move(codes));

    // Other task codes stop here with only the create view.
    if (run_.TaskCode != kEditMode) {
        return;
    }
    setCaption(MessageTexts[28] + run_.ProjectName + ")");
    BitBtn7.setCaption(CaptionTexts[136]);
    BitBtn8.setCaption(CaptionTexts[13]);
    Label1.setVisible(false);
    Label2.setVisible(false);
    Label3.setCaption(CaptionTexts[105]);
    Panel2.setVisible(true);
    // The create view lies under the edit view: Enter there must not save behind it.
    BitBtn1.setDefault(false);
    BitBtn7.setDefault(true);
    FileListBox1.setMask(CodeCatalog::kMask);
    FileListBox1.setDirectory(run_.CodDir);
    // With no catalog to load, the message is shown but the panel stays open.
    if (FileListBox1.Count() == 0) {
        dialogs_.message(MessageTexts[27]);
    }
}

void Tfcatco::mcBoxClick() {
    // A click reports the whole selection again: codes already chosen are not added twice.
    std::unordered_set<std::string> held(SelBox.Items().begin(), SelBox.Items().end());
    SelBox.beginUpdate();
    // SelBox is sorted, so the order in which codes are added does not matter.
    for (const int index : mcBox.selectedIndexes()) {
        const std::string& code = mcBox.item(index);
        if (held.insert(code).second) {
            SelBox.add(code);
        }
    }
    SelBox.endUpdate();
}

void Tfcatco::SelBoxClick() {
    // A click removes the clicked code from the selection.
    if (SelBox.ItemIndex() >= 0) {
        SelBox.remove(SelBox.ItemIndex());
    }
}

void Tfcatco::Edit1DblClick() {
    Edit1.setText("");
}

void Tfcatco::Edit2DblClick() {
    Edit2.setText("");
}

void Tfcatco::BitBtn1Click() {
    // A name of blanks only counts as empty.
    const std::string typed = trim(Edit1.Text());
    if (typed.empty()) {
        dialogs_.message(MessageTexts[23]);
        Edit1.SetFocus();
        return;
    }
    // The name as typed, before the cut: a leading "." would otherwise be cut to nothing,
    // and the field keeps what the user typed to correct it.
    if (const std::string problem = typedNameProblem(Edit1.Text()); !problem.empty()) {
        dialogs_.message(problem);
        Edit1.SetFocus();
        return;
    }
    // A catalog without codes is refused.
    if (SelBox.Count() == 0) {
        dialogs_.message(MessageTexts[24]);
        return;
    }
    if (containsText(Edit1.Text(), ".")) {
        // Everything from the first "." on is cut: "codes.v2" becomes "codes".
        Edit1.setText(textBefore(Edit1.Text(), '.'));
    }
    const std::string name = CodeCatalog::nameFrom(Edit1.Text());
    catalogFileName_ = CodeCatalog::fileName(name);
    // When the file exists, the question decides. catalogFileName_ keeps the name for the question
    // text and for writeCatalog.
    if (files_.fileExists(pathInCodDir(catalogFileName_))) {
        MessBtnClick();
        return;
    }
    writeCatalog();
}

void Tfcatco::MessBtnClick() {
    const Answer answer =
        dialogs_.question(MessageTexts[25] + "\r" + catalogFileName_ + "\r" + MessageTexts[26]);
    // Yes overwrites, and No empties the name for another one. Any other answer leaves the name
    // and the selection as they are.
    if (answer == Answer::Yes) {
        writeCatalog();
    } else if (answer == Answer::No) {
        Edit1.setText("");
        Edit1.SetFocus();
    }
}

void Tfcatco::writeCatalog() {
    CodeCatalog::write(files_, pathInCodDir(catalogFileName_), SelBox.Items());
    // Ok is set only after the write, so a failing write does not report success.
    setModalResult(ModalResult::Ok);
}

void Tfcatco::BitBtn2Click() {
    Close();
}

void Tfcatco::BitBtn3Click() {
    dialogs_.message(HelpTexts[5]);
}

void Tfcatco::FileListBox1Click() {
    if (FileListBox1.ItemIndex() < 0) {
        return;
    }
    // Edit2 takes the picked name, which BitBtn7 then loads.
    Edit2.setText(FileListBox1.item(FileListBox1.ItemIndex()));
    std::vector<std::string> preview;
    for (const auto& line : CodeCatalog::read(files_, pathInCodDir(Edit2.Text()))) {
        preview.push_back(ToUtf8(line));
    }
    // The preview shows the catalog chosen last, not every catalog clicked so far.
    Memo1.setLines(std::move(preview));
}

void Tfcatco::BitBtn7Click() {
    // The catalog named in Edit2 is loaded, whether it was picked or typed.
    const std::vector<std::string> codes = CodeCatalog::read(files_, pathInCodDir(Edit2.Text()));
    const std::string& file = Edit2.Text();
    // The last four characters are dropped: "mine.cco" becomes "mine", which is offered as the
    // name to save under.
    Edit1.setText(file.substr(0, file.size() < 4 ? 0 : file.size() - 4));
    std::vector<std::string> selection = SelBox.Items();
    // The loaded codes are added after those already selected.
    selection.insert(selection.end(), codes.begin(), codes.end());
    SelBox.setItems(std::move(selection));
    Panel2.setVisible(false);
    BitBtn7.setDefault(false);
    // With the panel gone, Enter goes back to saving, the reverse of the switch in FormShow.
    BitBtn1.setDefault(true);
}

void Tfcatco::BitBtn8Click() {
    // Leaves edit mode in the shared run state before closing.
    run_.TaskCode = 0;
    Close();
}

}  // namespace tirvo
