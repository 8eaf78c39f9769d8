#pragma once

#include <string>
#include <vector>

#include "controls/control.h"

namespace tirvo {

// A list of text lines. A sorted list keeps its items in the program's sorted order, each
// added item at its place, duplicates kept. ItemIndex is the current item (in a
// multi-select list the one last clicked); setting it from code selects that item alone, as
// in both modes, and fires no event.
class ListBox : public Control {
public:
    enum Sorting { Unsorted, Sorted };
    enum Selection { SingleSelect, MultiSelect };

    explicit ListBox(Sorting sorting = Unsorted, Selection selection = SingleSelect);

    Handler OnClick;
    Handler OnDblClick;
    std::function<void(MouseButton)> OnMouseDown;

    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const;

    // The index the item got.
    int add(const std::string& text);
    void insert(int index, const std::string& text);
    void remove(int index);
    void clear();
    void setItems(std::vector<std::string> items);
    void setItem(int index, const std::string& text);
    // Many changes told to the view once, at endUpdate.
    void beginUpdate();
    void endUpdate();

    // Exact, then without regard to case; -1 when absent.
    int indexOf(const std::string& text) const;
    int indexOfIgnoringCase(const std::string& text) const;

    bool isSorted() const { return sorted_; }
    // Switching sorting on sorts the items.
    void setSorted(bool sorted);
    bool isMultiSelect() const { return multiSelect_; }
    // Switching to single selection keeps only the current item selected.
    void setMultiSelect(bool multiSelect);

    int ItemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    bool Selected(int index) const;
    void setSelected(int index, bool selected);
    int SelCount() const;
    std::vector<int> selectedIndexes() const;
    std::vector<std::string> selectedItems() const;
    void clearSelection();

    // A click on the item already selected changes no selection and so, as a rule, is no
    // click; a list whose click shows what its item stands for counts it all the same.
    bool clicksWhenReselected() const { return clicksWhenReselected_; }
    void setClicksWhenReselected(bool clicks) { clicksWhenReselected_ = clicks; }

    // The user's entry points: the selection as the list shows it after a press (the
    // current item last), then the click that follows it.
    void userSelect(const std::vector<int>& indexes);
    void userSelect(const std::vector<std::string>& texts);
    void click() { fire(OnClick); }
    void doubleClick() { fire(OnDblClick); }
    void mouseDown(MouseButton button);
    // Selects the item at index as a plain click does, then clicks.
    void userClick(int index);

private:
    void told(ControlChange change);
    // Replaces the selection, telling the view only when it changed.
    void select(std::vector<bool> selected, int current);

    std::vector<std::string> items_;
    std::vector<bool> selected_;
    bool sorted_;
    bool multiSelect_;
    bool clicksWhenReselected_ = false;
    int itemIndex_ = -1;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

}  // namespace tirvo
