/*
 * Builds the main window's menu from a table and opens the other windows from it. Each menu entry
 * with a handler calls a member that passes the entry's name to open. open looks the name up in
 * the dispatch table and refuses project windows while no project is set. It then stores the mode
 * number in the run state, has the window factory create the window, presets some of its fields
 * and shows it modally. The window reads the settings file only on its first showing, to take over
 * the project and the editor path.
 */
#include "app/main_window.h"

#include <algorithm>

#include <optional>
#include <stdexcept>

#include "controls/edit.h"
#include "controls/file_list_box.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

namespace {

// One menu entry: its name; its parent's name, or empty for the menu bar; the text table entry for
// its caption; and the member run on a click, or none for entries that only open a submenu.
struct MenuLine {
    const char* name;
    const char* parent;
    const std::string* caption;  // nullptr: a separator
    void (Tmmenu::*onClick)();
};

// The menu tree in the order shown.
const MenuLine kMenu[] = {
    {"MProject", "", &CaptionTexts[1], nullptr},
    {"MNew", "MProject", &CaptionTexts[2], &Tmmenu::MNewClick},
    {"Mopen", "MProject", &CaptionTexts[3], &Tmmenu::MopenClick},
    {"MenuItem4", "MProject", nullptr, nullptr},
    {"MEnd", "MProject", &CaptionTexts[4], &Tmmenu::MEndClick},
    {"MAnalysis", "", &CaptionTexts[5], nullptr},
    {"MQual", "MAnalysis", &CaptionTexts[6], &Tmmenu::MQualClick},
    {"MRetrieve", "", &CaptionTexts[37], nullptr},
    {"MCodeCatalog", "MRetrieve", &CaptionTexts[38], nullptr},
    {"McreateC", "MCodeCatalog", &CaptionTexts[50], &Tmmenu::McreateCClick},
    {"MedC", "MCodeCatalog", &CaptionTexts[51], &Tmmenu::MedCClick},
    {"MenuItem12", "MRetrieve", nullptr, nullptr},
    {"MPartC", "MRetrieve", &CaptionTexts[39], &Tmmenu::MPartCClick},
    {"MCodeStructures", "MRetrieve", &CaptionTexts[40], nullptr},
    {"NestedC", "MCodeStructures", &CaptionTexts[41], nullptr},
    {"SubC", "NestedC", &CaptionTexts[46], &Tmmenu::SubCClick},
    {"SuperC", "NestedC", &CaptionTexts[47], &Tmmenu::SuperCClick},
    {"MOverlappC", "MCodeStructures", &CaptionTexts[42], &Tmmenu::MOverlappCClick},
    {"MMultipleC", "MCodeStructures", &CaptionTexts[43], &Tmmenu::MMultipleCClick},
    {"MCodeseq", "MCodeStructures", &CaptionTexts[44], &Tmmenu::MCodeseqClick},
    {"MUnusedC", "MRetrieve", &MessageTexts[272], &Tmmenu::MUnusedCClick},
    {"MenuItem11", "MRetrieve", nullptr, nullptr},
    {"MCountC", "MRetrieve", &CaptionTexts[49], &Tmmenu::MCountCClick},
    {"MWonC", "", &CaptionTexts[103], nullptr},
    {"MMetaC", "MWonC", &CaptionTexts[52], nullptr},
    {"MDefMC", "MMetaC", &CaptionTexts[53], &Tmmenu::MDefMCClick},
    {"MenuItem3", "MMetaC", nullptr, nullptr},
    {"MAddMC", "MMetaC", &CaptionTexts[54], &Tmmenu::MAddMCClick},
    {"MRepMC", "MMetaC", &CaptionTexts[55], &Tmmenu::MRepMCClick},
    {"MenuItem5", "MMetaC", nullptr, nullptr},
    {"MUndoMC", "MMetaC", &CaptionTexts[56], &Tmmenu::MUndoMCClick},
    {"MinsertMC", "MWonC", &CaptionTexts[57], &Tmmenu::MinsertMCClick},
    {"MenuItem2", "MWonC", nullptr, nullptr},
    {"MDel", "MWonC", &CaptionTexts[58], &Tmmenu::MDelClick},
    {"MRep", "MWonC", &CaptionTexts[59], &Tmmenu::MRepClick},
    {"MenuItem1", "MWonC", nullptr, nullptr},
    {"MDelMaC", "MWonC", &CaptionTexts[60], &Tmmenu::MDelMaCClick},
    {"MreconMaC", "MWonC", &CaptionTexts[61], &Tmmenu::MreconMaCClick},
    {"MTab", "", &CaptionTexts[62], nullptr},
    {"MCreateT", "MTab", &CaptionTexts[63], &Tmmenu::MCreateTClick},
    {"MenuItem18", "MTab", &CaptionTexts[64], &Tmmenu::MenuItem18Click},
    {"MenuItem7", "MTab", nullptr, nullptr},
    {"MAnFT", "MTab", &CaptionTexts[65], &Tmmenu::MAnFTClick},
    {"MAnCT", "MTab", &CaptionTexts[66], &Tmmenu::MAnCTClick},
    {"MLink", "", &CaptionTexts[68], nullptr},
    {"MApplyL", "MLink", &CaptionTexts[69], nullptr},
    {"MGenL", "MApplyL", &CaptionTexts[70], &Tmmenu::MGenLClick},
    {"MSpeakL", "MApplyL", &CaptionTexts[71], &Tmmenu::MSpeakLClick},
    {"MConsL", "MLink", &CaptionTexts[104], &Tmmenu::MConsLClick},
    {"MQCA", "", &CaptionTexts[72], nullptr},
    {"MWriteDT", "MQCA", &CaptionTexts[73], &Tmmenu::MWriteDTClick},
    {"MEditDT", "MQCA", &CaptionTexts[74], &Tmmenu::MEditDTClick},
    {"MenuItem8", "MQCA", nullptr, nullptr},
    {"MWriteTT", "MQCA", &CaptionTexts[75], &Tmmenu::MWriteTTClick},
    {"MenuItem17", "MQCA", &CaptionTexts[195], &Tmmenu::MenuItem17Click},
    {"MTTfromDT", "MQCA", &CaptionTexts[76], &Tmmenu::MTTfromDTClick},
    {"MenuItem10", "MQCA", nullptr, nullptr},
    {"MenuItem14", "MQCA", &CaptionTexts[77], &Tmmenu::MenuItem14Click},
    {"MenuItem19", "MenuItem14", &MessageTexts[92], &Tmmenu::MenuItem19Click},
    {"MenuItem20", "MenuItem14", &MessageTexts[144], &Tmmenu::MenuItem20Click},
    {"MMemos", "", &CaptionTexts[78], &Tmmenu::MMemosClick},
    {"MTools", "", &CaptionTexts[79], nullptr},
    {"MConvert", "MTools", &CaptionTexts[80], &Tmmenu::MConvertClick},
    {"MHelp", "", &CaptionTexts[20], &Tmmenu::MHelpClick},
    {"MContent", "MHelp", &CaptionTexts[101], &Tmmenu::MContentClick},
    {"MenuItem6", "MHelp", &CaptionTexts[102], &Tmmenu::MenuItem6Click},
};

// handler is the menu entry name that open is called with; window is the class name the factory is
// asked for.
struct Dispatch {
    const char* handler;
    const char* window;
    std::optional<int> taskCode;
    bool resetTaskCode;
};

// Which window each entry opens, the mode number stored before it is shown, and whether the
// number is set back to 0 after it has closed (the table windows leave theirs).
const Dispatch kDispatch[] = {
    {"MNew", "Tnewpro", {}, false},         {"Mopen", "Tfopro", {}, false},
    {"MQual", "Tfaudioan", {}, false},      {"McreateC", "Tfcatco", {}, true},
    {"MPartC", "Tf_retc", 10, true},        {"SubC", "Tf_retc", 20, true},
    {"SuperC", "Tf_retc", 21, true},        {"MOverlappC", "Tf_retc", 22, true},
    {"MMultipleC", "Tf_retc", 23, true},    {"MCodeseq", "Tf_retc", 24, true},
    {"MUnusedC", "Tf_retc", 30, true},      {"MCountC", "Tf_retc", 40, true},
    {"MDefMC", "Tf_mcdef", {}, false},      {"MAddMC", "Tf_metaco", 171, true},
    {"MRepMC", "Tf_metaco", 170, true},     {"MUndoMC", "Tf_appm", {}, false},
    {"MinsertMC", "Tf_multco", {}, false},  {"MDel", "Tf_delcod", {}, false},
    {"MRep", "Tf_repco", {}, false},        {"MDelMaC", "Tf_master", {}, false},
    {"MreconMaC", "Tf_MCrek", {}, true},    {"MCreateT", "Tf_table", 101, false},
    {"MenuItem18", "Tf_table", 102, false}, {"MAnFT", "Tf_taban", 113, false},
    {"MAnCT", "Tf_taban", 112, false},      {"MGenL", "Tf_lipre", {}, false},
    {"MSpeakL", "Tf_lipre2", {}, false},    {"MConsL", "Tf_licon", {}, true},
    {"MWriteDT", "Tf_impldw", 150, true},   {"MEditDT", "Tf_impldw", 152, true},
    {"MWriteTT", "Tf_impldw", 151, true},   {"MenuItem17", "Tf_impldw", 153, true},
    {"MTTfromDT", "Tf_impltr", {}, false},  {"MenuItem19", "Tf_implgo", {}, false},
    {"MenuItem20", "Tf_implgn", {}, false}, {"MMemos", "Tf_memos", {}, false},
    {"MConvert", "Tf_convert", {}, false},  {"MContent", "Tf_Hilfe", {}, true},
    {"MenuItem6", "Tf_About", {}, false},
};

// The entries whose windows work on the open project's files; without a project they
// would end in a file error on a path with "&" in it.
const std::string_view kNeedsProject[] = {
    "MQual",     "McreateC", "MPartC",  "SubC",    "SuperC",    "MOverlappC", "MMultipleC",
    "MCodeseq",  "MUnusedC", "MCountC", "MDefMC",  "MAddMC",    "MRepMC",     "MUndoMC",
    "MinsertMC", "MDel",     "MRep",    "MDelMaC", "MreconMaC", "MCreateT",   "MenuItem18",
    "MAnFT",     "MAnCT",    "MGenL",   "MSpeakL", "MConsL",    "MMemos",
};

bool needsProject(std::string_view handler) {
    return std::find(std::begin(kNeedsProject), std::end(kNeedsProject), handler) !=
           std::end(kNeedsProject);
}

// Every name passed to open has to be in kDispatch; an unknown name throws logic_error.
const Dispatch& dispatchOf(std::string_view handler) {
    for (const auto& entry : kDispatch) {
        if (handler == entry.handler) {
            return entry;
        }
    }
    throw std::logic_error("no menu entry " + std::string(handler));
}

}  // namespace

// Each table line gets a menu item registered under its name with add. Only lines with a handler
// get a click binding, which calls that member on this window through its pointer.
Tmmenu::Tmmenu(RunState& run, Dialogs& dialogs, WindowHost& host, WindowFactory& windows,
               const FileSystem& files)
    : run_(run), dialogs_(dialogs), host_(host), windows_(windows), files_(files) {
    add("Image1", Image1);
    for (const auto& line : kMenu) {
        MenuItem& item = items_.emplace_back();
        if (line.onClick != nullptr) {
            item.OnClick = [this, onClick = line.onClick] { (this->*onClick)(); };
        }
        menu_.push_back({line.name, line.parent, &item});
        add(line.name, item);
    }
    FormCreate();
}

void Tmmenu::FormCreate() {
    setCaption(CaptionTexts[0]);
    for (const auto& line : kMenu) {
        // Captions are copied from the text tables here, so they show what those tables hold at
        // this time; a separator line shows as "-".
        item(line.name).setCaption(line.caption != nullptr ? *line.caption : "-");
    }
    item("MenuItem14").setCaption(CaptionTexts[77] + " TIRVO-Style");
    Image1.setPicture("main_picture");
    Image1.setStretch(true);
    // The folders are worked out from the current directory once, when the window is built.
    run_.deriveFolders(files_.currentDirectory());
}

void Tmmenu::FormShow() {
    // Only the first showing reads the settings; later showings leave the run state as it is.
    if (firstShown_) {
        return;
    }
    firstShown_ = true;
    // ReportLines is cleared even when there is no settings file.
    run_.ReportLines.clear();
    const std::string settings = SettingsFile::pathIn(run_.PrgDir);
    if (!files_.fileExists(settings)) {
        return;
    }
    const std::vector<std::string> lines = SettingsFile::read(files_, settings);
    SettingsFile::applyProject(run_, lines);
    run_.EditorPath = lines[10];
}

// Presets controls of the new window, looked up by name, according to the entry that opened it.
// For Tf_convert it sets the list's mask and folder, which that window's FormShow relies on to
// find projects.
void Tmmenu::applySetUp(std::string_view handler, Window& window) const {
    const std::string_view retrieval[] = {"MPartC",     "SubC",     "SuperC",   "MOverlappC",
                                          "MMultipleC", "MCodeseq", "MUnusedC", "MCountC"};
    for (const auto name : retrieval) {
        if (handler == name) {
            window.control<Edit>("Edit1").setText("*.cco");
            return;
        }
    }
    if (handler == "MWriteDT") {
        window.control<Edit>("e_name").setText("*.csv");
    } else if (handler == "MEditDT") {
        window.control<Edit>("e_name").setText("*_DT.csv");
    } else if (handler == "MWriteTT" || handler == "MenuItem17") {
        window.control<Edit>("e_name").setText("*.ttt");
    } else if (handler == "MConvert") {
        auto& list = window.control<FileListBox>("Flb");
        list.setMask("*.prj");
        list.setDirectory(run_.CodDir);
        window.control<Edit>("Edit1").setText("*.prj");
    } else if (handler == "MRep") {
        window.setCaption(CaptionTexts[156]);
    }
}

void Tmmenu::open(std::string_view handler) {
    const Dispatch& entry = dispatchOf(handler);
    // The project check comes before TaskCode is set, so a refused entry leaves TaskCode
    // unchanged.
    if (needsProject(handler) && !SettingsFile::isSet(run_.ProjectName)) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kNoProjectOpen);
        return;
    }
    // An entry without a mode number keeps whatever TaskCode holds; MedC's 50, for example,
    // reaches the window that McreateC opens.
    if (entry.taskCode) {
        run_.TaskCode = *entry.taskCode;
    }
    // When the factory gives no window, nothing is shown, but the mode number is still reset if
    // the entry asks for that.
    if (std::unique_ptr<Window> window = windows_.create(entry.window)) {
        applySetUp(handler, *window);
        host_.showModal(*window);
    }
    // For example, MAddMC stores 171, shows Tf_metaco and sets 0 afterwards, while MCreateT leaves
    // 101 in place after its table window closes.
    if (entry.resetTaskCode) {
        run_.TaskCode = 0;
    }
}

void Tmmenu::MQualClick() {
    // The program and root folders are worked out anew from the current directory before the
    // settings file is looked for there.
    run_.deriveProgramAndRoot(files_.currentDirectory());
    if (files_.fileExists(SettingsFile::pathIn(run_.PrgDir))) {
        open("MQual");
        return;
    }
    // Without a settings file, the user gets the same warning the convert window gives for an
    // empty project list.
    dialogs_.typedMessage(MessageKind::Warning, MessageTexts[9] + "\r\r" + HelpTexts[0]);
}

void Tmmenu::MedCClick() {
    // McreateC has no mode number in kDispatch, so 50 survives into the window and is set back to
    // 0 when it closes, because McreateC's entry resets it.
    run_.TaskCode = 50;
    McreateCClick();
}

void Tmmenu::MEndClick() {
    // MEnd has no dispatch entry; it closes this window directly.
    Close();
}

// Each handler below only names its entry; the dispatch table decides the window and the mode
// number.
void Tmmenu::MNewClick() {
    open("MNew");
}
void Tmmenu::MopenClick() {
    open("Mopen");
}
void Tmmenu::McreateCClick() {
    open("McreateC");
}
void Tmmenu::MPartCClick() {
    open("MPartC");
}
void Tmmenu::SubCClick() {
    open("SubC");
}
void Tmmenu::SuperCClick() {
    open("SuperC");
}
void Tmmenu::MOverlappCClick() {
    open("MOverlappC");
}
void Tmmenu::MMultipleCClick() {
    open("MMultipleC");
}
void Tmmenu::MCodeseqClick() {
    open("MCodeseq");
}
void Tmmenu::MUnusedCClick() {
    open("MUnusedC");
}
void Tmmenu::MCountCClick() {
    open("MCountC");
}
void Tmmenu::MDefMCClick() {
    open("MDefMC");
}
void Tmmenu::MAddMCClick() {
    open("MAddMC");
}
void Tmmenu::MRepMCClick() {
    open("MRepMC");
}
void Tmmenu::MUndoMCClick() {
    open("MUndoMC");
}
void Tmmenu::MinsertMCClick() {
    open("MinsertMC");
}
void Tmmenu::MDelClick() {
    open("MDel");
}
void Tmmenu::MRepClick() {
    open("MRep");
}
void Tmmenu::MDelMaCClick() {
    open("MDelMaC");
}
void Tmmenu::MreconMaCClick() {
    open("MreconMaC");
}
void Tmmenu::MCreateTClick() {
    open("MCreateT");
}
void Tmmenu::MenuItem18Click() {
    open("MenuItem18");
}
void Tmmenu::MAnFTClick() {
    open("MAnFT");
}
void Tmmenu::MAnCTClick() {
    open("MAnCT");
}
void Tmmenu::MGenLClick() {
    open("MGenL");
}
void Tmmenu::MSpeakLClick() {
    open("MSpeakL");
}
void Tmmenu::MConsLClick() {
    open("MConsL");
}
void Tmmenu::MWriteDTClick() {
    open("MWriteDT");
}
void Tmmenu::MEditDTClick() {
    open("MEditDT");
}
void Tmmenu::MWriteTTClick() {
    open("MWriteTT");
}
void Tmmenu::MenuItem17Click() {
    open("MenuItem17");
}
void Tmmenu::MTTfromDTClick() {
    open("MTTfromDT");
}
void Tmmenu::MenuItem19Click() {
    open("MenuItem19");
}
void Tmmenu::MenuItem20Click() {
    open("MenuItem20");
}
void Tmmenu::MMemosClick() {
    open("MMemos");
}
// MConvert needs no open project; its window reads the settings itself and lists the .prj files of
// the code folder.
void Tmmenu::MConvertClick() {
    open("MConvert");
}
void Tmmenu::MContentClick() {
    open("MContent");
}
void Tmmenu::MenuItem6Click() {
    open("MenuItem6");
}

}  // namespace tirvo
