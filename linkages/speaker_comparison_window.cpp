/*
 * Drives the speaker comparison window up to its run. The constructor registers and wires the
 * controls. FormShow fills the captions and the code list from the project's master code file and
 * shows the hypothesis choices. A hypothesis click swaps those choices for the field panel,
 * showing that hypothesis's operator labels and extra fields. Clicks on the code list fill fields
 * and double clicks empty them, and input() reads back what the run needs. radios_, edits_ and
 * labels_ reach controls by their number, which is why their unused low slots are null.
 */
#include "linkages/speaker_comparison_window.h"

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_run_checks.h"
#include "linkages/speaker_comparison_hypotheses.h"

namespace tirvo {

// Slot 0 of each array, and slot 1 of labels_, is null so that number n sits at index n. Every
// loop over these arrays starts past the null slots.
Tf_lipre2::Tf_lipre2(RunState& run, Dialogs& dialogs, const FileSystem& files,
                     ProcessStarter& starter)
    : run_(run),
      dialogs_(dialogs),
      files_(files),
      starter_(starter),
      radios_{nullptr,        &RadioButton1,  &RadioButton2,  &RadioButton3, &RadioButton4,
              &RadioButton5,  &RadioButton6,  &RadioButton7,  &RadioButton8, &RadioButton9,
              &RadioButton10, &RadioButton11, &RadioButton12, &RadioButton13},
      edits_{nullptr, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8},
      labels_{nullptr, nullptr, &Label2, &Label3, &Label4, &Label5} {
    // Each control is added under its stored name; the controls inside a panel are added with that
    // panel given.
    add("Panel2", Panel2);
    addAll(Panel2,
           {{"OKBtn", &OKBtn}, {"CancelBtn", &CancelBtn}, {"HelpBtn", &HelpBtn}, {"PB1", &PB1}});
    add("Panel1", Panel1);
    add("Label7", Label7, &Panel1);
    for (int number = 1; number <= kSpeakerHypothesisCount; ++number) {
        add("RadioButton" + std::to_string(number), *radios_[static_cast<size_t>(number)], &Panel1);
    }
    add("p_select", p_select);
    addAll(p_select, {{"SrcList", &SrcList},
                      {"Label8", &Label8},
                      {"Label6", &Label6},
                      {"Label9", &Label9},
                      {"Panel3", &Panel3}});
    for (int number = 1; number <= 8; ++number) {
        add("Edit" + std::to_string(number), *edits_[static_cast<size_t>(number)], &p_select);
    }
    for (int number = 2; number <= 5; ++number) {
        add("Label" + std::to_string(number), *labels_[static_cast<size_t>(number)], &p_select);
    }
    add("lb1", lb1);
    add("Label1", Label1);
    add("Timer1", Timer1);

    // Each radio button chooses its own hypothesis, and each Edit clears on a double click.
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton3.OnClick = [this] { RadioButton3Click(); };
    RadioButton4.OnClick = [this] { RadioButton4Click(); };
    RadioButton5.OnClick = [this] { RadioButton5Click(); };
    RadioButton6.OnClick = [this] { RadioButton6Click(); };
    RadioButton7.OnClick = [this] { RadioButton7Click(); };
    RadioButton8.OnClick = [this] { RadioButton8Click(); };
    RadioButton9.OnClick = [this] { RadioButton9Click(); };
    RadioButton10.OnClick = [this] { RadioButton10Click(); };
    RadioButton11.OnClick = [this] { RadioButton11Click(); };
    RadioButton12.OnClick = [this] { RadioButton12Click(); };
    RadioButton13.OnClick = [this] { RadioButton13Click(); };
    SrcList.OnClick = [this] { SrcListClick(); };
    Edit1.OnDblClick = [this] { Edit1DblClick(); };
    Edit2.OnDblClick = [this] { Edit2DblClick(); };
    Edit3.OnDblClick = [this] { Edit3DblClick(); };
    Edit4.OnDblClick = [this] { Edit4DblClick(); };
    Edit5.OnDblClick = [this] { Edit5DblClick(); };
    Edit6.OnDblClick = [this] { Edit6DblClick(); };
    Edit7.OnDblClick = [this] { Edit7DblClick(); };
    Edit8.OnDblClick = [this] { Edit8DblClick(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };

    // As the window is stored.
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    CancelBtn.setModalResult(ModalResult::Cancel);
    PB1.setOrientation(ProgressBar::pbVertical);
    // Both panels start hidden. FormShow shows Panel1 only once the master code list has been
    // read, and choosing a hypothesis shows p_select.
    Panel1.setVisible(false);
    p_select.setVisible(false);
    Label7.setCaption("Select linkage structure (S1 = Speaker 1; S2 = Speaker 2):");
    Label6.setCaption("->");
    Edit1.setFontColor(kBlue);
    Edit2.setFontColor(kBlue);
    // The fields and labels that only some hypotheses use stay hidden until chooseHypothesis shows
    // them.
    for (Edit* hidden : {&Edit4, &Edit5, &Edit7, &Edit8}) {
        hidden->setVisible(false);
    }
    for (Label* hidden : {&Label2, &Label3, &Label4, &Label5}) {
        hidden->setVisible(false);
    }
    lb1.setVisible(false);
    // The same code may fill several fields: a click on the entry already selected counts.
    SrcList.setClicksWhenReselected(true);
    Label1.setCaption("Sequence code: ");
    // At each tick, Timer1Timer switches Label1's colour between black and red.
    Timer1.setInterval(1000);
}

std::string Tf_lipre2::masterCodePath() const {
    const std::string& catalog = run_.FileCatalogName;
    const size_t dot = catalog.find('.');
    // Keeps the catalog name up to and including its first dot. For example, "proj.lst" gives
    // "proj.tmc" in CodDir, "a.b.lst" gives "a.tmc", and a name without a dot gives "tmc".
    const std::string base = dot == std::string::npos ? std::string() : catalog.substr(0, dot + 1);
    return FileSystem::join(run_.CodDir, base + "tmc");
}

void Tf_lipre2::FormShow() {
    setCaption(CaptionTexts[69] + ": " + CaptionTexts[71] + MessageTexts[39] +
               run_.ProjectFileName + ")");
    OKBtn.setCaption(CaptionTexts[136]);
    CancelBtn.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    Label8.setCaption(MessageTexts[355] + " 1:");
    Label9.setCaption(MessageTexts[355] + " 2:");
    const std::string path = masterCodePath();
    // Without the master list the window keeps both panels hidden, so no hypothesis can be chosen.
    if (!files_.fileExists(path)) {
        tellMissingMasterCodeList(dialogs_);
        return;
    }
    const std::vector<std::string> codes = masterListCodes(files_, path);
    SrcList.beginUpdate();
    for (const auto& code : codes) {
        SrcList.add(code);
    }
    SrcList.endUpdate();
    // The radio captions are set only after the list is filled, on the same path that shows
    // Panel1.
    for (int number = 1; number <= kSpeakerHypothesisCount; ++number) {
        radios_[static_cast<size_t>(number)]->setCaption(speakerHypothesisCaption(number));
    }
    Panel1.setVisible(true);
}

// The first choice hides Panel1, so a hypothesis is chosen once per window, and the labels and
// fields shown here are not hidden again. For example, hypothesis 13 shows Label2 and Label5 as
// And, Label3 and Label4 as Or, and makes Edit4, Edit5, Edit7 and Edit8 visible.
void Tf_lipre2::chooseHypothesis(int number) {
    const SpeakerHypothesis& hypothesis = speakerHypothesis(number);
    Panel1.setVisible(false);
    p_select.setVisible(true);
    for (const auto& label : hypothesis.operatorLabels) {
        Label& shown = *labels_[static_cast<size_t>(label.label)];
        shown.setCaption(operatorText(label));
        shown.setVisible(true);
    }
    for (const int field : hypothesis.extraFields) {
        edits_[static_cast<size_t>(field)]->setVisible(true);
    }
}

void Tf_lipre2::RadioButton1Click() {
    chooseHypothesis(1);
}
void Tf_lipre2::RadioButton2Click() {
    chooseHypothesis(2);
}
void Tf_lipre2::RadioButton3Click() {
    chooseHypothesis(3);
}
void Tf_lipre2::RadioButton4Click() {
    chooseHypothesis(4);
}
void Tf_lipre2::RadioButton5Click() {
    chooseHypothesis(5);
}
void Tf_lipre2::RadioButton6Click() {
    chooseHypothesis(6);
}
void Tf_lipre2::RadioButton7Click() {
    chooseHypothesis(7);
}
void Tf_lipre2::RadioButton8Click() {
    chooseHypothesis(8);
}
void Tf_lipre2::RadioButton9Click() {
    chooseHypothesis(9);
}
void Tf_lipre2::RadioButton10Click() {
    chooseHypothesis(10);
}
void Tf_lipre2::RadioButton11Click() {
    chooseHypothesis(11);
}
void Tf_lipre2::RadioButton12Click() {
    chooseHypothesis(12);
}
void Tf_lipre2::RadioButton13Click() {
    chooseHypothesis(13);
}

void Tf_lipre2::SrcListClick() {
    const int index = SrcList.ItemIndex();
    // An index outside the list, such as a negative one, is ignored.
    if (index < 0 || index >= SrcList.Count()) {
        return;
    }
    const std::string entry = SrcList.item(index);
    // A speaker code goes into one speaker field and leaves the list until it comes back.
    for (Edit* speaker : {&Edit1, &Edit2}) {
        // A "/$" entry goes to Edit1 if it is empty, else to Edit2. With both filled, the entry
        // falls through to the "/" test below and is ignored.
        if (speaker->Text().empty() && startsWith(entry, "/$")) {
            speaker->setText(entry);
            SrcList.remove(index);
            return;
        }
    }
    // Profile codes go nowhere; plain codes fill the speaker-1 fields in use first.
    if (startsWith(entry, "/")) {
        return;
    }
    // Fields fill in the order Edit3 to Edit5, then Edit6 to Edit8, skipping hidden ones; Edit3
    // and Edit6 count as shown. For example, with hypothesis 4 and Edit3 filled, the next code
    // goes to Edit4 and the one after to Edit6. The code stays in the list, so it can fill another
    // field.
    for (Edit* field : {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8}) {
        const bool alwaysShown = field == &Edit3 || field == &Edit6;
        if (field->Text().empty() && (alwaysShown || field->visible())) {
            field->setText(entry);
            return;
        }
    }
}

// The code goes back to the end of the list before the field is emptied, so it can be chosen
// again.
void Tf_lipre2::clearSpeakerField(Edit& field) {
    if (field.Text().empty()) {
        return;
    }
    SrcList.add(field.Text());
    field.setText("");
}

void Tf_lipre2::Edit1DblClick() {
    clearSpeakerField(Edit1);
}
void Tf_lipre2::Edit2DblClick() {
    clearSpeakerField(Edit2);
}
// Codes in Edit3 to Edit8 never left the list, so emptying the field is enough.
void Tf_lipre2::Edit3DblClick() {
    Edit3.setText("");
}
void Tf_lipre2::Edit4DblClick() {
    Edit4.setText("");
}
void Tf_lipre2::Edit5DblClick() {
    Edit5.setText("");
}
void Tf_lipre2::Edit6DblClick() {
    Edit6.setText("");
}
void Tf_lipre2::Edit7DblClick() {
    Edit7.setText("");
}
void Tf_lipre2::Edit8DblClick() {
    Edit8.setText("");
}

void Tf_lipre2::HelpBtnClick() {
    dialogs_.typedMessage(MessageKind::Information, HelpTexts[24]);
}

void Tf_lipre2::Timer1Timer() {
    // Label1 alternates between black and red; any other colour turns black first.
    Label1.setFontColor(Label1.FontColor() == kBlack ? kRed : kBlack);
}

// With more than one radio checked, the highest number wins; with none checked, the hypothesis
// stays 0.
SpeakerComparisonInput Tf_lipre2::input() const {
    SpeakerComparisonInput input;
    for (int number = 1; number <= kSpeakerHypothesisCount; ++number) {
        if (radios_[static_cast<size_t>(number)]->Checked()) {
            input.hypothesis = number;
        }
    }
    for (size_t number = 1; number < edits_.size(); ++number) {
        input.edit[number] = edits_[number]->Text();
    }
    for (size_t number = 2; number < labels_.size(); ++number) {
        // The captions hold the operator texts that chooseHypothesis set, which the heading
        // prints.
        input.label[number] = labels_[number]->Caption();
    }
    return input;
}

}  // namespace tirvo
