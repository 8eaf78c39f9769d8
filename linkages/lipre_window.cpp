/*
 * Drives the window for the pre-constructed linkage structures. The constructor registers the
 * fixed controls by name and builds, for each listed structure, a radio button under p_select and
 * a hidden panel under p_structure. FormShow resets the choice, lists the master code file in
 * SrcList and shows p_select. choose swaps to the chosen structure's panel and records
 * LinkStructure. Clicks on SrcList then fill that structure's code fields, and entries reads them
 * back by the names the structure describes.
 */
#include "linkages/lipre_window.h"

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_run_checks.h"

namespace tirvo {

namespace {

constexpr Rgb kTeal = 0x008080;

}  // namespace

// p_select and p_structure are added before the structures are built, because every structure
// control is added with one of them, or a panel under p_structure, as its parent.
Tf_lipre::Tf_lipre(RunState& run, Dialogs& dialogs, const FileSystem& files,
                   ProcessStarter& starter)
    : run_(run), dialogs_(dialogs), files_(files), starter_(starter) {
    add("p_select", p_select);
    add("Label1", Label1, &p_select);
    add("p_structure", p_structure);
    add("SrcList", SrcList, &p_structure);
    add("lb1", lb1, &p_structure);
    add("Label2", Label2);
    add("SeqCode", SeqCode);
    add("PB1", PB1);
    add("OKBtn", OKBtn);
    add("CancelBtn", CancelBtn);
    add("HelpBtn", HelpBtn);
    add("MessBtn", MessBtn);
    for (const auto& structure : linkageStructures()) {
        buildStructure(structure);
    }
    wireHandlers();
    Label1.setCaption("Select a linkage structure:");
    p_select.setVisible(false);
    p_structure.setVisible(false);
    lb1.setVisible(false);
    MessBtn.setVisible(false);
    SeqCode.setMaxLength(60);
    PB1.setOrientation(ProgressBar::pbVertical);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    CancelBtn.setModalResult(ModalResult::Cancel);
    // Clicking the item already selected still fires OnClick, so one master code can go into
    // several code fields in turn.
    SrcList.setClicksWhenReselected(true);
    SrcList.OnClick = [this] { SrcListClick(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    MessBtn.OnClick = [this] { MessBtnClick(); };
}

void Tf_lipre::buildStructure(const LinkageStructure& structure) {
    // emplace_back on a std::deque leaves references to earlier elements valid, so the references
    // handed to add stay usable as more controls are built.
    RadioButton& button = radioButtons_.emplace_back();
    add(structure.radioButton(), button, &p_select);
    button.setCaption(structure.caption);
    Panel& panel = panels_.emplace_back();
    add(structure.panel(), panel, &p_structure);
    panel.setVisible(false);
    for (const auto& name : structure.codeFields) {
        Edit& code = edits_.emplace_back();
        add(name, code, &panel);
        code.setReadOnly(true);
    }
    for (const auto& label : structure.operatorLabels) {
        Label& op = labels_.emplace_back();
        add(label.name, op, &panel);
        op.setVisible(!label.hidden);
    }
    for (const auto& distance : structure.distanceFields) {
        Edit& edit = edits_.emplace_back();
        add(distance.name, edit, &panel);
        edit.setText("30");
        edit.setMaxLength(10);
    }
}

RadioButton& Tf_lipre::radioButton(int structure) const {
    return control<RadioButton>("RadioButton" + std::to_string(structure));
}

Panel& Tf_lipre::entryPanel(int structure) const {
    return control<Panel>("pa" + std::to_string(structure));
}

// Example: catalog "proj.cat" gives the stem "proj." and so CodDir joined with "proj.tmc"; a
// catalog name without a dot gives just "tmc".
std::string Tf_lipre::masterListPath() const {
    const std::string& catalog = run_.FileCatalogName;
    const size_t dot = catalog.find('.');
    const std::string stem = dot == std::string::npos ? std::string() : catalog.substr(0, dot + 1);
    return FileSystem::join(run_.CodDir, stem + "tmc");
}

void Tf_lipre::FormShow() {
    setCaption(CaptionTexts[69] + ": " + CaptionTexts[70] + MessageTexts[39] + run_.ProjectName +
               ")");
    OKBtn.setCaption(CaptionTexts[136]);
    CancelBtn.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    Label2.setCaption(MessageTexts[409]);
    // A choice of an earlier showing must not fill or analyse this one's fields.
    LinkStructure = 0;
    const std::string master = masterListPath();
    // Without the master file only the message is shown: p_select stays hidden, so no structure
    // can be chosen.
    if (!files_.fileExists(master)) {
        tellMissingMasterCodeList(dialogs_);
        return;
    }
    SrcList.setItems(masterListCodes(files_, master));
    p_select.setVisible(true);
    p_select.BringToFront();
}

// The caption pointers are compared by address, so only a caption pointing at MessageTexts[156]
// itself is shown in teal; every other operator label is blue.
void Tf_lipre::choose(int structure) {
    const LinkageStructure* chosen = findLinkageStructure(structure);
    p_select.setVisible(false);
    p_structure.setVisible(true);
    entryPanel(structure).setVisible(true);
    for (const auto& label : chosen->operatorLabels) {
        Label& op = operatorLabel(label.name);
        op.setCaption(*label.caption);
        op.setFontColor(label.caption == &MessageTexts[156] ? kTeal : kBlue);
    }
    LinkStructure = structure;
}

void Tf_lipre::HelpBtnClick() {
    dialogs_.message(p_structure.visible() ? HelpTexts[33] : HelpTexts[32]);
}

// Puts the selected master code into the first empty code field of LinkStructure, in codeFields
// order. With no item selected, no structure found or every field filled, nothing changes.
void Tf_lipre::SrcListClick() {
    const int index = SrcList.ItemIndex();
    const LinkageStructure* structure = findLinkageStructure(LinkStructure);
    if (index < 0 || structure == nullptr) {
        return;
    }
    for (const auto& name : structure->codeFields) {
        Edit& code = field(name);
        if (code.Text().empty()) {
            code.setText(SrcList.item(index));
            return;
        }
    }
}

void Tf_lipre::emptyField(std::string_view name) {
    Edit& code = field(name);
    if (!code.Text().empty()) {
        code.setText("");
    }
}

// Yes turns sequence codes on and restarts their count; No turns them off and keeps the count;
// closing the question leaves both as they were.
void Tf_lipre::MessBtnClick() {
    switch (dialogs_.question(MessageTexts[387])) {
        case Answer::Yes:
            AddSeqCodes = true;
            SeqCodeCount = 0;
            break;
        case Answer::No:
            AddSeqCodes = false;
            break;
        case Answer::Closed:
            break;
    }
}

void Tf_lipre::CancelBtnClick() {
    // The report lines gathered so far are dropped before the window closes with Cancel.
    run_.ReportLines.clear();
    setModalResult(ModalResult::Cancel);
}

// Copies code fields into codes and distance fields into distances by position. Slots past the
// structure's fields, the sequence code, and every slot for an unknown structure stay empty.
LinkageEntries Tf_lipre::entries(int structure) const {
    LinkageEntries entries;
    const LinkageStructure* described = findLinkageStructure(structure);
    if (described == nullptr) {
        return entries;
    }
    for (size_t i = 0; i < described->codeFields.size(); ++i) {
        entries.codes[i] = field(described->codeFields[i]).Text();
    }
    for (size_t i = 0; i < described->distanceFields.size(); ++i) {
        entries.distances[i] = field(described->distanceFields[i].name).Text();
    }
    return entries;
}

}  // namespace tirvo
