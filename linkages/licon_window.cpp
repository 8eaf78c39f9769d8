/*
 * Builds the linkage construction window and prepares it each time it is shown. The constructor
 * registers each control under its name within its panel (Panel5, p_dist, p_save, p_name and
 * Panel1 are added with Panel4 as third argument). It also binds each event to its handler and
 * sets the grid shape, the edit limits and the hidden controls. FormShow clears the row arrays,
 * sets all texts, derives the master code file name from the catalog name and fills the code list
 * from that file. definition reads the grid as it stands.
 */
#include "linkages/licon_window.h"

#include <vector>

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_run_checks.h"

namespace tirvo {

namespace {

// Column widths and the row height are applied to the grid in FormShow.
constexpr int kOperatorWidth = 125;
constexpr int kCodeWidth = 430;
constexpr int kRowHeight = 30;
// These are the maximum lengths of the distance edit and the name edit.
constexpr int kDistanceLength = 10;
constexpr int kNameLength = 34;

}  // namespace

Tf_licon::Tf_licon(RunState& run, Dialogs& dialogs, const FileSystem& files,
                   ProcessStarter& starter)
    : FileListBox1(files), run_(run), dialogs_(dialogs), files_(files), starter_(starter) {
    add("p_load", p_load);
    addAll(p_load, {{"Button1", &Button1}, {"Button2", &Button2}, {"b_defcancel", &b_defcancel}});
    add("p_selec", p_selec);
    addAll(p_selec, {{"Memo1", &Memo1},
                     {"FileListBox1", &FileListBox1},
                     {"Edit2", &Edit2},
                     {"b_SOK", &b_SOK},
                     {"b_SCA", &b_SCA}});
    add("Panel4", Panel4);
    addAll(Panel4, {{"SG", &SG},
                    {"SrcList", &SrcList},
                    {"Label1", &Label1},
                    {"Edit3", &Edit3},
                    {"PB1", &PB1}});
    add("Panel5", Panel5, &Panel4);
    addAll(Panel5, {{"A_btn", &A_btn}, {"O_Btn", &O_Btn}, {"N_btn", &N_btn}});
    add("p_dist", p_dist, &Panel4);
    addAll(p_dist, {{"m_dist", &m_dist}, {"Edit1", &Edit1}});
    add("p_save", p_save, &Panel4);
    addAll(p_save, {{"b_save", &b_save}, {"b_GO", &b_GO}});
    add("p_name", p_name, &Panel4);
    addAll(p_name, {{"e_name", &e_name}, {"b_savo", &b_savo}, {"b_savc", &b_savc}});
    add("Panel1", Panel1, &Panel4);
    addAll(Panel1, {{"CancelBtn", &CancelBtn},
                    {"HelpBtn", &HelpBtn},
                    {"cbox", &cbox},
                    {"chbox", &chbox},
                    {"MessBtn1", &MessBtn1},
                    {"MessBtn2", &MessBtn2},
                    {"MessBtn3", &MessBtn3}});
    add("Timer1", Timer1);

    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    // b_defcancel and CancelBtn have no click handler; they close the window through their Cancel
    // modal result.
    b_defcancel.setModalResult(ModalResult::Cancel);
    FileListBox1.OnClick = [this] { FileListBox1Click(); };
    b_SOK.OnClick = [this] { b_SOKClick(); };
    b_SCA.OnClick = [this] { b_SCAClick(); };
    SrcList.OnClick = [this] { SrcListClick(); };
    // Every click puts the code in, the same code again too.
    SrcList.setClicksWhenReselected(true);
    A_btn.OnClick = [this] { A_btnClick(); };
    O_Btn.OnClick = [this] { O_BtnClick(); };
    N_btn.OnClick = [this] { N_btnClick(); };
    SG.OnMouseDown = [this](MouseButton button) { SGMouseDown(button); };
    SG.OnMouseUp = [this](MouseButton button) { SGMouseUp(button); };
    SG.OnDblClick = [this] { SGDblClick(); };
    b_save.OnClick = [this] { b_saveClick(); };
    b_GO.OnClick = [this] { b_GOClick(); };
    b_savo.OnClick = [this] { b_savoClick(); };
    b_savc.OnClick = [this] { b_savcClick(); };
    CancelBtn.setModalResult(ModalResult::Cancel);
    HelpBtn.OnClick = [this] { HelpBtnClick(); };
    MessBtn1.OnClick = [this] { MessBtn1Click(); };
    MessBtn2.OnClick = [this] { MessBtn2Click(); };
    MessBtn3.OnClick = [this] { MessBtn3Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    // Each tick swaps Label1 between blue and red, so the label blinks while the timer runs.
    Timer1.setInterval(1000);

    Edit2.setReadOnly(true);
    Edit2.setText(LinkageDefinition::kMask);
    Memo1.setReadOnly(true);
    m_dist.setReadOnly(true);
    // The default distance is 30; b_GOClick accepts digits only.
    Edit1.setText("30");
    Edit1.setMaxLength(kDistanceLength);
    e_name.setMaxLength(kNameLength);
    // Enter in the name field saves under the name; the button shows only with its panel.
    b_savo.setDefault(true);
    Label1.setFontColor(kBlue);
    // Row 0 is the fixed header, and rows 1 to kRows are the construction rows that the handlers
    // index directly.
    SG.setColCount(2);
    SG.setRowCount(kRows + 1);
    SG.setFixedRows(1);
    SG.setFixedCols(0);
    SG.setRowSelect(true);
    for (Control* hidden :
         {static_cast<Control*>(&p_name), static_cast<Control*>(&PB1), static_cast<Control*>(&cbox),
          static_cast<Control*>(&chbox), static_cast<Control*>(&MessBtn1),
          static_cast<Control*>(&MessBtn2), static_cast<Control*>(&MessBtn3)}) {
        hidden->setVisible(false);
    }
    // FormCreate: the construction is shown only after Create or a load.
    Panel4.setVisible(false);
}

void Tf_licon::FormShow() {
    HeaderPressed = false;
    // Cleared on every show, so rows from an earlier run are not carried over; the grid cells
    // themselves are not cleared here.
    RowCode = {};
    RowOperator = {};

    setCaption(CaptionTexts[104] + ": " + MessageTexts[39] + run_.ProjectName + ")");
    Button1.setCaption(MessageTexts[407]);
    Button2.setCaption(CaptionTexts[81]);
    b_defcancel.setCaption(CaptionTexts[13]);
    Memo1.clear();
    Memo1.add(MessageTexts[375]);
    b_SOK.setCaption("OK");
    b_SCA.setCaption(CaptionTexts[13]);
    A_btn.setCaption(MessageTexts[152]);
    O_Btn.setCaption(MessageTexts[156]);
    N_btn.setCaption(MessageTexts[135]);
    N_btn.setHint("General condition - distance is irrelevant");
    b_save.setCaption(CaptionTexts[22]);
    b_GO.setCaption(CaptionTexts[202]);
    b_savo.setCaption("O&K");
    b_savc.setCaption(CaptionTexts[13]);
    Label1.setCaption(MessageTexts[409]);
    CancelBtn.setCaption(CaptionTexts[13]);
    HelpBtn.setCaption(CaptionTexts[20]);
    b_GO.setVisible(true);

    SG.setColWidths(kOperatorCol, kOperatorWidth);
    SG.setColWidths(kCodeCol, kCodeWidth);
    SG.setDefaultRowHeight(kRowHeight);
    SG.setCells(kOperatorCol, 0, MessageTexts[131]);
    SG.setCells(kCodeCol, 0, MessageTexts[130]);

    // Up to and including the catalog name's first ".", then "tmc".
    const std::string& catalog = run_.FileCatalogName;
    // Example: "proj.cat" gives "proj.tmc", "a.b.c" gives "a.tmc", and a name without "." gives
    // "tmc".
    MasterCodeFileName =
        containsText(catalog, ".") ? textBefore(catalog, '.') + ".tmc" : std::string("tmc");
    const std::string master = FileSystem::join(run_.CodDir, MasterCodeFileName);
    // In front whether or not codes follow, so that Create and Load can still be chosen.
    p_load.BringToFront();
    // Without the master list, SrcList keeps its earlier items and m_dist gets no text.
    if (!files_.fileExists(master)) {
        tellMissingMasterCodeList(dialogs_);
        return;
    }
    // SrcList is sorted, so the codes are listed in order whatever their order in the file.
    SrcList.setItems(masterListCodes(files_, master));
    m_dist.add(MessageTexts[51]);
}

void Tf_licon::Button1Click() {
    // Opens the construction; p_name stays hidden from the constructor.
    Panel4.setVisible(true);
    Panel1.setVisible(true);
    p_load.setVisible(false);
}

void Tf_licon::HelpBtnClick() {
    dialogs_.message(HelpTexts[31]);
}

void Tf_licon::Timer1Timer() {
    // Any colour other than blue becomes blue on the next tick.
    Label1.setFontColor(Label1.FontColor() == kBlue ? kRed : kBlue);
}

LinkageDefinition Tf_licon::definition() const {
    LinkageDefinition out;
    // All kRows rows are taken as they stand, gaps and blanks included, with none of einfuegen's
    // checks or compacting.
    for (int row = 1; row <= kRows; ++row) {
        out.rows[static_cast<size_t>(row - 1)] = {SG.Cells(kOperatorCol, row),
                                                  SG.Cells(kCodeCol, row)};
    }
    return out;
}

}  // namespace tirvo
