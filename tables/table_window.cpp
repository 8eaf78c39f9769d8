/*
 * Runs the window in which a table definition is built or edited. Codes from the project's master
 * code file are clicked into the columns of one of three levels or into the row list, clicks on a
 * level's list remove codes, and the definition is saved under a typed name. columns_ holds the
 * column codes of each level and rowbox holds the rows. showLevel and showCounts follow each
 * change to either, so the strips, lists and count fields agree with them. In edit mode a saved
 * definition is first picked from the code folder and loaded, and the same name step follows.
 */
#include "tables/table_window.h"

#include <initializer_list>

#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/master_code_file.h"

namespace tirvo {

namespace {

// Width of a label cell in the strips and in the lists.
constexpr int kLabelWidth = 28;
// Width of the code column in each level's list.
constexpr int kCodeWidth = 240;
constexpr int kRowHeight = 22;
// Longest name the name field takes.
constexpr int kNameLength = 60;

// level is 1 to 3 and place is below that level's number of places. Example: level 2, place 0
// gives "a".
std::string labelOf(int level, int place) {
    return std::string(
        1, TableDefinition::kLabels[static_cast<size_t>(level - 1)][static_cast<size_t>(place)]);
}

int placesOf(int level) {
    return TableDefinition::kPlaces[static_cast<size_t>(level - 1)];
}

// The text less its last count characters, so that no character is cut in half.
std::string withoutLastCharacters(const std::string& text, int count) {
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) counts as one character. Example:
    // a six-character name cut by four keeps its first two characters, and four characters or
    // fewer give an empty string.
    int characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters <= count ? std::string() : firstCharacters(text, characters - count);
}

void setVisibility(std::initializer_list<Control*> controls, bool visible) {
    for (Control* control : controls) {
        control->setVisible(visible);
    }
}

// A strip is one row with a cell for each place of its level, and it holds only the labels.
void setUpStrip(StringGrid& strip, int places) {
    strip.setFixedRows(0);
    strip.setFixedCols(0);
    strip.setColCount(places);
    strip.setRowCount(1);
    strip.setDefaultColWidth(kLabelWidth);
    strip.setDefaultRowHeight(kRowHeight);
}

// A list has one row per place, with the label in column 0 and the code in column 1. Whole rows
// are selected, so a click names a place.
void setUpList(StringGrid& list, int places) {
    list.setFixedRows(0);
    list.setFixedCols(0);
    list.setColCount(2);
    list.setRowCount(places);
    list.setDefaultRowHeight(kRowHeight);
    list.setColWidths(0, kLabelWidth);
    list.setColWidths(1, kCodeWidth);
    list.setRowSelect(true);
}

}  // namespace

Tf_table::Tf_table(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : FileListBox1(files), run_(run), dialogs_(dialogs), files_(files) {
    // Controls are registered with their parents: Panel2 holds the column, input and name panels,
    // and p_edit holds the file choice.
    add("Panel2", Panel2);
    add("c_panel", c_panel, &Panel2);
    addAll(c_panel, {{"c1but", &c1but},
                     {"c2but", &c2but},
                     {"c3but", &c3but},
                     {"c1", &c1},
                     {"c2", &c2},
                     {"c3", &c3},
                     {"C1G", &C1G},
                     {"C2G", &C2G},
                     {"C3G", &C3G},
                     {"Label1", &Label1}});
    add("p_input", p_input, &Panel2);
    addAll(p_input, {{"SrcList", &SrcList},
                     {"col1g", &col1g},
                     {"col2g", &col2g},
                     {"col3g", &col3g},
                     {"rowbox", &rowbox}});
    addAll(Panel2, {{"Cbut", &Cbut}, {"rbut", &rbut}, {"r1", &r1}});
    add("p_name", p_name, &Panel2);
    addAll(p_name, {{"Label4", &Label4}, {"Edit1", &Edit1}});
    add("p_edit", p_edit);
    addAll(p_edit, {{"Memo1", &Memo1}, {"FileListBox1", &FileListBox1}, {"Edit2", &Edit2}});
    add("OKBtn", OKBtn);
    add("OKBtn2", OKBtn2);
    add("CancelBtn", CancelBtn);
    add("HelpBtn", HelpBtn);
    add("MessBtn1", MessBtn1);
    add("MessBtn2", MessBtn2);

    Cbut.OnClick = [this] { CbutClick(); };
    rbut.OnClick = [this] { rbutClick(); };
    c1but.OnClick = [this] { c1butClick(); };
    c2but.OnClick = [this] { c2butClick(); };
    c3but.OnClick = [this] { c3butClick(); };
    SrcList.OnClick = [this] { SrcListClick(); };
    // Level 1's mouse-down goes straight to pressed, while levels 2 and 3 pass through their own
    // handlers to the same place.
    col1g.OnMouseDown = [this](MouseButton button) { pressed(1, button); };
    col2g.OnMouseDown = [this](MouseButton button) { col2gMouseDown(button); };
    col3g.OnMouseDown = [this](MouseButton button) { col3gMouseDown(button); };
    col1g.OnClick = [this] { col1gClick(); };
    col2g.OnClick = [this] { col2gClick(); };
    col3g.OnClick = [this] { col3gClick(); };
    rowbox.OnClick = [this] { rowboxClick(); };
    OKBtn.OnClick = [this] { OKBtnClick(); };
    OKBtn2.OnClick = [this] { OKBtn2Click(); };
    Edit1.OnKeyDown = [this] { Edit1KeyDown(); };
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    MessBtn1.OnClick = [this] { MessBtn1Click(); };
    MessBtn2.OnClick = [this] { MessBtn2Click(); };

    // The count fields only show what showCounts writes.
    for (Edit* count : {&c1, &c2, &c3, &r1}) {
        count->setReadOnly(true);
    }
    Edit1.setMaxLength(kNameLength);
    Memo1.setReadOnly(true);
    // Each level's strip and list get as many cells as the level has places: 16, 6 and 6.
    for (int level = 1; level <= TableDefinition::kLevels; ++level) {
        setUpStrip(strip(level), placesOf(level));
        setUpList(list(level), placesOf(level));
    }
    // The edit-only controls and the name-step controls start hidden; FormShow and OKBtnClick
    // bring them in.
    setVisibility({&p_edit, &p_name, &OKBtn2, &MessBtn1, &MessBtn2}, false);
    // Enter in the name field saves under the name; the button shows only with the field.
    OKBtn2.setDefault(true);
}

// Any level other than 1 or 2 maps to level 3, and strip and list map levels the same way.
RadioButton& Tf_table::levelButton(int level) {
    return level == 1 ? c1but : level == 2 ? c2but : c3but;
}

StringGrid& Tf_table::strip(int level) {
    return level == 1 ? C1G : level == 2 ? C2G : C3G;
}

StringGrid& Tf_table::list(int level) {
    return level == 1 ? col1g : level == 2 ? col2g : col3g;
}

void Tf_table::FormShow() {
    // kEditMode picks the caption and whether the saved definitions are listed first.
    const bool editing = run_.TaskCode == kEditMode;
    setCaption((editing ? MessageTexts[333] : MessageTexts[332]) + MessageTexts[39] +
               run_.ProjectName + ")");
    if (editing) {
        p_edit.setVisible(true);
        p_edit.BringToFront();
        HelpBtn.setVisible(false);
        // Only the definition files of the code folder are listed.
        FileListBox1.setMask(TableDefinition::kMask);
        FileListBox1.setDirectory(run_.CodDir);
        Memo1.add(MessageTexts[293]);
    } else {
        Panel2.setVisible(true);
    }

    // A fresh show forgets keys typed into the name field earlier, so OKBtnClick checks the
    // definition again.
    keyPressed_ = false;
    // Rows and column codes start empty on each show. The showLevel and showCounts calls below
    // then blank every place and set every count to 0.
    rowbox.clear();
    showLevel1Columns();
    OKBtn.setCaption(CaptionTexts[14]);
    OKBtn2.setCaption(CaptionTexts[136]);
    CancelBtn.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    Cbut.setCaption(MessageTexts[300]);
    rbut.setCaption(MessageTexts[301]);
    c1but.setCaption("1." + MessageTexts[291]);
    c2but.setCaption("2." + MessageTexts[291]);
    c3but.setCaption("3." + MessageTexts[291]);
    Label1.setCaption(MessageTexts[292]);
    Label4.setCaption(CaptionTexts[196]);
    // Emptied before the master code file is looked for, so that a definition loaded
    // without one still has its places.
    columns_ = {};
    for (int level = 1; level <= TableDefinition::kLevels; ++level) {
        showLevel(level);
    }
    showCounts();

    const std::string master = masterCodeFilePath(run_.CodDir, run_.ProjectName);
    // Without the master code file there are no codes to pick, but saved definitions can still be
    // loaded from the list.
    if (!files_.fileExists(master)) {
        // The project file's name is known only when the project was created in this run.
        const std::string& project =
            run_.ProjectFileName.empty() ? run_.ProjectName : run_.ProjectFileName;
        dialogs_.message(MessageTexts[334] + project);
        return;
    }
    std::vector<std::string> codes;
    // Each line of the master code file gives one code through masterCodeOf, kept in file order.
    for (const auto& line : files_.readLines(master)) {
        codes.push_back(masterCodeOf(line));
    }
    SrcList.setItems(std::move(codes));
}

void Tf_table::CbutClick() {
    showLevel1Columns();
}

void Tf_table::showLevel1Columns() {
    // Column mode always returns to level 1 and hides the level 2 and level 3 lists and the row
    // list.
    Cbut.setChecked(true);
    c1but.setChecked(true);
    level_ = 1;
    setVisibility({&c_panel, &C1G, &p_input, &col1g}, true);
    setVisibility({&C2G, &C3G, &col2g, &col3g, &rowbox}, false);
}

void Tf_table::rbutClick() {
    // Rows come only after at least one level-1 column.
    if (c1.Text() == "0") {
        Cbut.setChecked(true);
        return;
    }
    rbut.setChecked(true);
    p_input.setVisible(true);
    // Row mode hides every level's list, so only the row list takes clicks.
    for (int level = 1; level <= TableDefinition::kLevels; ++level) {
        list(level).setVisible(false);
    }
    rowbox.setVisible(true);
}

// Puts the level radio back on the level that was active, undoing a refused click.
void Tf_table::refuseLevel() {
    levelButton(level_).setChecked(true);
}

void Tf_table::c1butClick() {
    // A level can be chosen only in column mode.
    if (!Cbut.Checked()) {
        refuseLevel();
        return;
    }
    level_ = 1;
    C1G.setVisible(true);
    col1g.setVisible(true);
    col2g.setVisible(false);
    col3g.setVisible(false);
}

void Tf_table::c2butClick() {
    if (!Cbut.Checked()) {
        refuseLevel();
        return;
    }
    level_ = 2;
    C2G.setVisible(true);
    col2g.setVisible(true);
    col1g.setVisible(false);
    col3g.setVisible(false);
}

void Tf_table::c3butClick() {
    // Level 3 needs column mode and at least one level-2 code before the question is asked. Only
    // an explicit No refuses, so closing the question without an answer goes on to level 3.
    if (!Cbut.Checked() || columns_[1].empty()) {
        refuseLevel();
        return;
    }
    MessBtn1Click();
    if (answer_ == Answer::No) {
        refuseLevel();
        C3G.setVisible(false);
        col3g.setVisible(false);
        return;
    }
    level_ = 3;
    C3G.setVisible(true);
    col3g.setVisible(true);
    col1g.setVisible(false);
    col2g.setVisible(false);
}

void Tf_table::SrcListClick() {
    if (SrcList.ItemIndex() < 0) {
        return;
    }
    const std::string code = SrcList.item(SrcList.ItemIndex());
    // In column mode the code goes to the level whose radio is checked. In row mode it is appended
    // to the rows.
    if (Cbut.Checked()) {
        for (int level = 1; level <= TableDefinition::kLevels; ++level) {
            if (levelButton(level).Checked()) {
                addColumn(level, code);
            }
        }
        return;
    }
    if (rbut.Checked()) {
        for (int level = 1; level <= TableDefinition::kLevels; ++level) {
            list(level).setVisible(false);
        }
        rowbox.setVisible(true);
        rowbox.add(code);
        showCounts();
    }
}

void Tf_table::addColumn(int level, const std::string& code) {
    auto& codes = columns_[static_cast<size_t>(level - 1)];
    // The place limit is tested before the code rules, and a full level refuses any code with its
    // own message. Example: a seventeenth level-1 code is refused because level 1 has 16 places.
    if (static_cast<int>(codes.size()) >= placesOf(level)) {
        dialogs_.message(level == 1   ? MessageTexts[335]
                         : level == 2 ? MessageTexts[336]
                                      : OwnTexts::kTableLevel3Full);
        return;
    }
    if (const std::string refusal = columnCodeRefusal(level, code); !refusal.empty()) {
        dialogs_.message(refusal);
        return;
    }
    codes.push_back(code);
    showLevel(level);
    showCounts();
}

void Tf_table::pressed(int level, MouseButton button) {
    // Only a left press is recorded, and the click that follows removes the place pressed.
    if (button != MouseButton::Left) {
        return;
    }
    const auto at = static_cast<size_t>(level - 1);
    pressedPlace_[at] = list(level).mouseRow();
    pressPending_[at] = true;
}

void Tf_table::col2gMouseDown(MouseButton button) {
    pressed(2, button);
}

void Tf_table::col3gMouseDown(MouseButton button) {
    pressed(3, button);
}

void Tf_table::col1gClick() {
    removePlace(1);
}

void Tf_table::col2gClick() {
    removePlace(2);
}

void Tf_table::col3gClick() {
    removePlace(3);
}

void Tf_table::removePlace(int level) {
    const auto at = static_cast<size_t>(level - 1);
    // The place pressed, or the list's current row when the keys moved there; a press
    // beside the places removes nothing.
    const int place = pressPending_[at] ? pressedPlace_[at] : list(level).Row();
    // Cleared so that a later click from the keys uses the current row rather than an old press.
    pressPending_[at] = false;
    auto& codes = columns_[at];
    // Places past the last code hold no code, so a click there does nothing.
    if (place < 0 || place >= static_cast<int>(codes.size())) {
        return;
    }
    // The later codes move up one place; the labels stay with their places.
    codes.erase(codes.begin() + place);
    showLevel(level);
    showCounts();
}

void Tf_table::rowboxClick() {
    // A click on a row removes that row code, and the row count follows.
    if (rowbox.ItemIndex() < 0) {
        return;
    }
    rowbox.remove(rowbox.ItemIndex());
    showCounts();
}

void Tf_table::OKBtnClick() {
    // In edit mode OK leaves the file choice for the building panel and goes straight to the name
    // step. The definition loaded is not checked here.
    if (run_.TaskCode == kEditMode) {
        Panel2.setVisible(true);
        Panel2.BringToFront();
        // Covered, the list could still take keys and load over the definition shown.
        p_edit.setVisible(false);
        HelpBtn.setVisible(true);
        p_name.setVisible(true);
        // The name is what is asked next; keys would otherwise reach a button.
        Edit1.SetFocus();
        OKBtn.setVisible(false);
        OKBtn2.setVisible(true);
        return;
    }
    HelpBtn.setVisible(true);
    // Once a key has reached the name field, the checks and the focus step are skipped and only
    // the buttons change.
    if (!keyPressed_) {
        // At least two level-1 columns and one row are needed before naming.
        if (columns_[0].size() < 2) {
            dialogs_.message(MessageTexts[308]);
            return;
        }
        if (rowbox.Count() == 0) {
            dialogs_.message(MessageTexts[346]);
            return;
        }
        p_name.setVisible(true);
        Edit1.SetFocus();
    }
    OKBtn.setVisible(false);
    OKBtn2.setVisible(true);
}

void Tf_table::OKBtn2Click() {
    const std::string name = Edit1.Text();
    // A name of blanks only is refused like an empty one.
    if (trim(name).empty()) {
        dialogs_.message(MessageTexts[241]);
        Edit1.SetFocus();
        return;
    }
    // A separator would lead the file out of the code folder. Checked first, so that a
    // leading "." is named as every name field names it.
    if (const std::string problem = typedNameProblem(name); !problem.empty()) {
        dialogs_.message(problem);
        Edit1.SetFocus();
        return;
    }
    // A dot is refused after typedNameProblem has passed. The name is cut by four characters and
    // nothing is saved, so a further press is needed.
    if (containsText(name, ".")) {
        dialogs_.message(MessageTexts[342]);
        Edit1.setText(withoutLastCharacters(name, 4));
        return;
    }
    // The extension is added here, so the typed name never holds it.
    const std::string path = tableDefinitionPath(run_.CodDir, name + TableDefinition::kExtension);
    if (files_.fileExists(path)) {
        MessBtn2Click();
        // No clears the name so another can be typed, and Yes goes on to replace the file.
        if (answer_ == Answer::No) {
            Edit1.setText("");
            Edit1.SetFocus();
            return;
        }
        // Closed without an answer keeps the definition on the disk as it is.
        if (answer_ != Answer::Yes) {
            return;
        }
    }
    // Saving ends the window with Ok, and every refusal above leaves it open.
    writeTableDefinition(files_, path, definition());
    setModalResult(ModalResult::Ok);
}

void Tf_table::Edit1KeyDown() {
    keyPressed_ = true;
}

void Tf_table::FileListBox1Click() {
    // An empty list offers nothing to choose.
    if (FileListBox1.Count() == 0) {
        dialogs_.message(MessageTexts[285]);
        return;
    }
    const int index = FileListBox1.ItemIndex();
    // With no selection Edit2 is left empty, which is refused below just like the mask.
    Edit2.setText(index >= 0 ? FileListBox1.item(index) : std::string());
    const std::string name = Edit2.Text();
    if (name == TableDefinition::kMask || name.empty()) {
        dialogs_.message(MessageTexts[286]);
        return;
    }
    const std::string path = tableDefinitionPath(run_.CodDir, name);
    if (!files_.fileExists(path)) {
        dialogs_.message(MessageTexts[287] + name + MessageTexts[77]);
        return;
    }
    // The file is parsed strictly here, so lines past the announced codes count as a mismatch,
    // whereas readAnalysedTable drops them.
    const ParsedTableDefinition parsed = parseTableDefinition(files_.readLines(path));
    if (!parsed.problem.empty()) {
        dialogs_.message(OwnTexts::kBadTableDefinition1 + name + OwnTexts::kBadTableDefinition2 +
                         parsed.problem + OwnTexts::kBadTableDefinition3);
        return;
    }
    load(parsed.definition);
}

void Tf_table::load(const TableDefinition& definition) {
    // The loaded definition replaces all levels and rows, and showLevel and showCounts bring the
    // display in line.
    columns_ = definition.columns;
    for (int level = 1; level <= TableDefinition::kLevels; ++level) {
        showLevel(level);
    }
    rowbox.setItems(definition.rows);
    showCounts();
}

void Tf_table::CancelBtnClick() {
    Close();
}

void Tf_table::HelpBtnClick() {
    dialogs_.message(HelpTexts[43]);
}

void Tf_table::MessBtn1Click() {
    answer_ = dialogs_.question(CaptionTexts[169]);
}

void Tf_table::MessBtn2Click() {
    // Asked only when a file of the typed name already exists, and its answer decides whether that
    // file is replaced.
    answer_ = dialogs_.question(MessageTexts[343] + Edit1.Text() + " -\r" + MessageTexts[344]);
}

void Tf_table::showLevel(int level) {
    const auto& codes = columns_[static_cast<size_t>(level - 1)];
    StringGrid& levelStrip = strip(level);
    StringGrid& levelList = list(level);
    levelStrip.beginUpdate();
    levelList.beginUpdate();
    // Every place of the level is rewritten, so a place emptied by a removal loses its label and
    // code. The filled places are always the first ones.
    for (int place = 0; place < placesOf(level); ++place) {
        const bool filled = place < static_cast<int>(codes.size());
        const std::string label = filled ? labelOf(level, place) : std::string();
        levelStrip.setCells(place, 0, label);
        levelList.setCells(0, place, label);
        levelList.setCells(1, place, filled ? codes[static_cast<size_t>(place)] : std::string());
    }
    levelStrip.endUpdate();
    levelList.endUpdate();
}

void Tf_table::showCounts() {
    // rbutClick reads c1, so it must follow columns_ after every change.
    c1.setText(intToStr(static_cast<long long>(columns_[0].size())));
    c2.setText(intToStr(static_cast<long long>(columns_[1].size())));
    c3.setText(intToStr(static_cast<long long>(columns_[2].size())));
    r1.setText(intToStr(rowbox.Count()));
}

// Rows are taken in the row list's order, and this is what OKBtn2Click writes.
TableDefinition Tf_table::definition() const {
    TableDefinition held;
    held.columns = columns_;
    held.rows = rowbox.Items();
    return held;
}

}  // namespace tirvo
