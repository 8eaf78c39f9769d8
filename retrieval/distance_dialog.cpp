/*
 * A modal dialog that lets the user choose a critical distance from 0 to kLargestDistance. The
 * constructor registers the controls and wires the buttons, and FormShow fills captions, help
 * texts and the list each time the dialog is shown. OK stores the selected index in
 * run_.CriticalDistance; Close leaves it as it was.
 */
#include "retrieval/distance_dialog.h"

#include "core/strings.h"
#include "core/text_table.h"

namespace tirvo {

Tf_distan::Tf_distan(RunState& run) : run_(run) {
    add("ListBox1", ListBox1);
    add("Memo1", Memo1);
    add("Memo2", Memo2);
    add("Label1", Label1);
    add("OKBtn", OKBtn);
    add("CancelBtn", CancelBtn);
    OKBtn.OnClick = [this] { OKBtnClick(); };
    CancelBtn.OnClick = [this] { CancelBtnClick(); };
    // Captions that stay as stored with the dialog.
    OKBtn.setCaption("&OK");
    CancelBtn.setCaption("&Close");
    CancelBtn.setCancel(true);
    Memo1.setReadOnly(true);
    Memo2.setReadOnly(true);
    Memo2.setLines({"", " ", ""});
}

void Tf_distan::FormShow() {
    setCaption(MessageTexts[266]);
    Label1.setCaption(MessageTexts[413]);
    Memo1.add(HelpTexts[50]);
    Memo2.add(HelpTexts[10]);
    std::vector<std::string> values;
    values.reserve(kLargestDistance + 1);
    // The list starts at 0, so an item's index equals its distance, which lets OKBtnClick store
    // the index directly.
    for (int value = 0; value <= kLargestDistance; ++value) {
        values.push_back(intToStr(value));
    }
    ListBox1.setItems(std::move(values));
    ListBox1.setItemIndex(kPreselected);
}

void Tf_distan::OKBtnClick() {
    // With nothing selected the list's index is -1, which is no distance.
    if (ListBox1.ItemIndex() >= 0) {
        run_.CriticalDistance = ListBox1.ItemIndex();
    }
    // The dialog still closes with Ok when nothing is selected, and CriticalDistance then keeps
    // its earlier value.
    setModalResult(ModalResult::Ok);
}

void Tf_distan::CancelBtnClick() {
    // Closes without touching CriticalDistance.
    Close();
}

}  // namespace tirvo
