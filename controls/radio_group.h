#pragma once

#include <string>
#include <vector>

#include "controls/control.h"

namespace tirvo {

// A captioned box of radio buttons, one per item; ItemIndex -1 is no choice. The program's
// setItemIndex fires no event; the user's choice of another item sets it and runs OnClick.
class RadioGroup : public Control {
public:
    Handler OnClick;

    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& caption);

    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // The choice is kept while it is still one of the items.
    void setItems(std::vector<std::string> items);

    int ItemIndex() const { return itemIndex_; }
    // Throws std::out_of_range below -1 or past the items.
    void setItemIndex(int index);

    // The user clicks the button of item index.
    void click(int index);

private:
    std::string caption_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

}  // namespace tirvo
