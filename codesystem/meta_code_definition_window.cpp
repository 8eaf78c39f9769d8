/*
 * Defines a meta-code from the master codes and saves it as a .mcd file in the code folder. The
 * window opens on a yes/no panel: yes shows the saved definitions, or the define panel when there
 * are none, and no goes straight to defining. ListBox1 holds the master codes; clicking one copies
 * it into ListBox2, the definition's codes, and clicking an entry in ListBox2 removes it.
 * OKBtnClick checks the meta-code and opens the name panel. b_sn_okClick checks the name and,
 * after an overwrite question if the file exists, save writes the file and closes the window.
 */
#include "codesystem/meta_code_definition_window.h"

#include "codesystem/meta_code_definition.h"
#include "core/names.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

Tf_mcdef::Tf_mcdef(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : mecobox(files), run_(run), dialogs_(dialogs), files_(files) {
    add("p_janein", p_janein);
    addAll(p_janein, {{"Label4", &Label4}, {"YesBtn", &YesBtn}, {"NOBtn", &NOBtn}});
    add("p_seldef", p_seldef);
    addAll(p_seldef, {{"Label1", &Label1}, {"mecobox", &mecobox}});
    add("p_define", p_define);
    addAll(p_define, {{"Label2", &Label2},
                      {"Edit1", &Edit1},
                      {"Label3", &Label3},
                      {"ListBox1", &ListBox1},
                      {"ListBox2", &ListBox2}});
    add("p_savenam", p_savenam);
    addAll(p_savenam, {{"Memo1", &Memo1},
                       {"e_savenam", &e_savenam},
                       {"b_sn_ok", &b_sn_ok},
                       {"b_sn_cancel", &b_sn_cancel}});
    add("OKBtn", OKBtn);
    add("CancelBtn", CancelBtn);
    add("b_help", b_help);
    add("MessBtn1", MessBtn1);
    add("MessBtn2", MessBtn2);
    YesBtn.OnClick = [this] { YesBtnClick(); };
    NOBtn.OnClick = [this] { NOBtnClick(); };
    mecobox.OnClick = [this] { mecoboxClick(); };
    ListBox1.OnClick = [this] { ListBox1Click(); };
    ListBox2.OnClick = [this] { ListBox2Click(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    b_sn_ok.OnClick = [this] { b_sn_okClick(); };
    MessBtn1.OnClick = [this] { MessBtn1Click(); };
    MessBtn2.OnClick = [this] { MessBtn2Click(); };
    b_sn_cancel.OnClick = [this] { b_sn_cancelClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    b_help.OnClick = [this] { b_helpClick(); };
    // A code clicked again after it was taken out of the definition goes back in.
    ListBox1.setClicksWhenReselected(true);
    mecobox.setClicksWhenReselected(true);
    Edit1.setMaxLength(MetaCodeDefinition::kMetaCodeWidth);
    e_savenam.setMaxLength(MetaCodeDefinition::kNameLength);
    Memo1.setReadOnly(true);
    OKBtn.setCaption("OK");
    // Enter in the name field saves under the name; the button shows only with its panel.
    b_sn_ok.setDefault(true);
    YesBtn.setCaption(CaptionTexts[30]);
    NOBtn.setCaption(CaptionTexts[29]);
    // Hidden until the question is answered.
    OKBtn.setVisible(false);
    p_seldef.setVisible(false);
    p_define.setVisible(false);
    p_savenam.setVisible(false);
    MessBtn1.setVisible(false);
    MessBtn2.setVisible(false);
    // FormCreate runs once, at the end of construction, after every control is set up.
    FormCreate();
}

void Tf_mcdef::FormCreate() {
    if (metaCodeFolderIsCodeFolder(run_, files_)) {
        // This is only a warning; the window still opens.
        dialogs_.message(MessageTexts[204]);
    }
}

void Tf_mcdef::FormShow() {
    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    if (!files_.fileExists(master)) {
        // Without a master file, the message is shown and the window closes before any text or
        // list is filled.
        dialogs_.message(MessageTexts[206]);
        // Without master codes nothing can be defined, and the window has no texts yet.
        Close();
        return;
    }
    setCaption(CaptionTexts[142]);
    Label4.setCaption(CaptionTexts[143]);
    Label1.setCaption(CaptionTexts[147]);
    Label2.setCaption(CaptionTexts[145]);
    Label3.setCaption(CaptionTexts[144]);
    Memo1.clear();
    Memo1.add(CaptionTexts[146]);
    b_sn_ok.setCaption(CaptionTexts[14]);
    b_sn_cancel.setCaption(CaptionTexts[13]);
    CancelBtn.setCaption(CaptionTexts[13]);
    b_help.setCaption(CaptionTexts[20]);
    OKBtn.setVisible(false);
    mecobox.setMask(MetaCodeDefinition::kMask);
    mecobox.setDirectory(run_.CodDir);
    masterCodes_.clear();
    // Each master code is the part of its line before the bar; masterCodes_ keeps them so ListBox1
    // can be refilled for each definition.
    for (const auto& line : files_.readLines(master)) {
        masterCodes_.push_back(textBeforeBar(line));
    }
    ListBox1.setItems(masterCodes_);
}

void Tf_mcdef::YesBtnClick() {
    // With no saved definition to pick, the user is told so and taken straight to defining.
    if (mecobox.Count() == 0) {
        dialogs_.message(MessageTexts[205]);
        p_define.setVisible(true);
    } else {
        p_seldef.setVisible(true);
    }
    OKBtn.setVisible(true);
    p_janein.setVisible(false);
}

void Tf_mcdef::NOBtnClick() {
    p_janein.setVisible(false);
    OKBtn.setVisible(true);
    p_define.setVisible(true);
}

void Tf_mcdef::mecoboxClick() {
    if (mecobox.ItemIndex() < 0) {
        return;
    }
    const MetaCodeDefinition definition = MetaCodeDefinition::read(
        files_, FileSystem::join(run_.CodDir, mecobox.item(mecobox.ItemIndex())));
    Edit1.setText(definition.metaCode);
    p_define.setVisible(true);
    ListBox2.setItems(definition.codes);
    // Each definition starts from every master code, so that codes the one before took out
    // can be chosen again and still count as regular codes.
    ListBox1.beginUpdate();
    ListBox1.setItems(masterCodes_);
    for (const auto& code : definition.codes) {
        // indexOfIgnoringCase is searched again after each removal, so every copy of the code
        // goes, whatever its case, and no code of the loaded definition remains choosable.
        for (int at = ListBox1.indexOfIgnoringCase(code); at >= 0;
             at = ListBox1.indexOfIgnoringCase(code)) {
            ListBox1.remove(at);
        }
    }
    ListBox1.endUpdate();
}

void Tf_mcdef::ListBox1Click() {
    if (ListBox1.ItemIndex() < 0) {
        return;
    }
    const std::string code = ListBox1.item(ListBox1.ItemIndex());
    // The case-insensitive check means a code already in the definition is not added a second
    // time.
    if (ListBox2.indexOfIgnoringCase(code) < 0) {
        ListBox2.add(code);
    }
}

void Tf_mcdef::ListBox2Click() {
    if (ListBox2.ItemIndex() >= 0) {
        ListBox2.remove(ListBox2.ItemIndex());
    }
}

void Tf_mcdef::OKBtnClick() {
    // Only a literally empty field stops here; a field of blanks reaches metaCodeProblem below.
    if (Edit1.Text().empty()) {
        dialogs_.message(CaptionTexts[146]);
        return;
    }
    if (ListBox2.Count() == 0) {
        dialogs_.message(MessageTexts[21]);
        return;
    }
    const std::string metaCode = trim(Edit1.Text());
    // A meta-code that matches, after trimming, a code still listed in ListBox1 is refused, and
    // the field is cleared for a new entry.
    for (const auto& code : ListBox1.Items()) {
        if (trim(code) == metaCode) {
            dialogs_.message(MessageTexts[215] + Edit1.Text());
            Edit1.setText("");
            Edit1.SetFocus();
            return;
        }
    }
    // Blanks alone would be refused when the definition is applied; a "|" or a line break
    // would break the master code file once it is.
    if (const std::string problem = MetaCodeDefinition::metaCodeProblem(Edit1.Text());
        !problem.empty()) {
        dialogs_.message(problem);
        Edit1.SetFocus();
        return;
    }
    p_savenam.setVisible(true);
    e_savenam.setText("");
    e_savenam.SetFocus();
}

void Tf_mcdef::b_sn_okClick() {
    // A blank name leads to the question in MessBtn1Click instead of a save.
    if (trim(e_savenam.Text()).empty()) {
        MessBtn1Click();
        return;
    }
    // A name there is, but not one a file can have: say why, as for every name saved.
    if (const std::string problem = typedNameProblem(e_savenam.Text()); !problem.empty()) {
        dialogs_.message(problem);
        e_savenam.SetFocus();
        return;
    }
    // fileName_ is kept for save, which MessBtn2Click may call after the overwrite question.
    fileName_ = MetaCodeDefinition::fileNameFrom(e_savenam.Text());
    if (files_.fileExists(FileSystem::join(run_.CodDir, fileName_))) {
        MessBtn2Click();
        return;
    }
    save();
}

void Tf_mcdef::MessBtn1Click() {
    const Answer answer = dialogs_.question(MessageTexts[212]);
    // Yes keeps the name panel for typing a name, No closes it, and any other answer leaves
    // everything as it is.
    if (answer == Answer::Yes) {
        e_savenam.SetFocus();
    } else if (answer == Answer::No) {
        p_savenam.setVisible(false);
    }
}

void Tf_mcdef::MessBtn2Click() {
    const Answer answer = dialogs_.question(MessageTexts[213] + MessageTexts[249]);
    // Yes overwrites the existing file, No clears the name so another can be typed, and any other
    // answer does nothing.
    if (answer == Answer::Yes) {
        save();
    } else if (answer == Answer::No) {
        e_savenam.setText("");
    }
}

void Tf_mcdef::save() {
    // The meta-code is passed as typed; metaCodeLine pads or cuts it to 60 characters.
    MetaCodeDefinition::write(files_, FileSystem::join(run_.CodDir, fileName_), Edit1.Text(),
                              ListBox2.Items());
    p_savenam.setVisible(false);
    p_define.setVisible(false);
    dialogs_.message(MessageTexts[214]);
    // The list of saved definitions is refreshed before the window closes.
    mecobox.UpdateFileList();
    Close();
}

void Tf_mcdef::b_sn_cancelClick() {
    p_savenam.setVisible(false);
    Close();
}

void Tf_mcdef::CancelBtnClick() {
    Close();
}

void Tf_mcdef::b_helpClick() {
    dialogs_.message(HelpTexts[34]);
}

}  // namespace tirvo
