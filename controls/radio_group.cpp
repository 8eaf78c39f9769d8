/*
 * Holds a group's caption, item texts and chosen index; the program sets the index directly, and
 * click adds the user's guards and fires OnClick.
 */
#include "controls/radio_group.h"

#include <stdexcept>

namespace tirvo {

void RadioGroup::setCaption(const std::string& caption) {
    assign(caption_, caption);
}

void RadioGroup::setItems(std::vector<std::string> items) {
    if (items == items_) {
        return;
    }
    items_ = std::move(items);
    // The choice is kept only while it still names an item: index 3 with two new items becomes -1,
    // while -1 stays -1.
    if (itemIndex_ >= Count()) {
        itemIndex_ = -1;
    }
    notify({ControlChange::Aspect::Items});
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= Count()) {
        throw std::out_of_range("radio group index out of bounds");
    }
    assign(itemIndex_, index);
}

void RadioGroup::click(int index) {
    // The index is checked here, so setItemIndex cannot throw for a user click, and a click on the
    // current item fires nothing.
    if (!enabled() || index < 0 || index >= Count() || index == itemIndex_) {
        return;
    }
    setItemIndex(index);
    fire(OnClick);
}

}  // namespace tirvo
