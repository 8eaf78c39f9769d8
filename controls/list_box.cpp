/*
 * Keeps a list box's items, a parallel vector of selected flags and the current index in step
 * through every edit. Item changes go through told, which passes on an Items change naming the row
 * and delta; while beginUpdate is open it only records that something changed. Sorted lists place
 * added items with compareLines and sort whole replacements with sortLines. Selection changes go
 * through select, and the user entry points build a selection before firing OnClick.
 */
#include "controls/list_box.h"

#include <algorithm>
#include <stdexcept>

#include "core/collation.h"
#include "core/encoding.h"

namespace tirvo {

namespace {

constexpr auto kItems = ControlChange::Aspect::Items;

// Throws out_of_range for any index outside 0..count-1; insert alone also accepts count itself.
void checkIndex(int index, int count) {
    if (index < 0 || index >= count) {
        throw std::out_of_range("list index " + std::to_string(index) + " out of bounds (" +
                                std::to_string(count) + " items)");
    }
}

}  // namespace

ListBox::ListBox(Sorting sorting, Selection selection)
    : sorted_(sorting == Sorted), multiSelect_(selection == MultiSelect) {}

const std::string& ListBox::item(int index) const {
    checkIndex(index, Count());
    return items_[static_cast<size_t>(index)];
}

void ListBox::told(ControlChange change) {
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    notify(change);
}

int ListBox::add(const std::string& text) {
    int index = Count();
    if (sorted_) {
        // upper_bound places a new item after any equal ones, so duplicates keep their order of
        // addition; adding "b" to "a","b","c", with compareLines ranking them so, gives index 2.
        const auto at = std::upper_bound(
            items_.begin(), items_.end(), text,
            [](const std::string& a, const std::string& b) { return compareLines(a, b) < 0; });
        index = static_cast<int>(at - items_.begin());
    }
    insert(index, text);
    return index;
}

void ListBox::insert(int index, const std::string& text) {
    // Appending at Count() is allowed; any other index must name an existing item.
    if (index != Count()) {
        checkIndex(index, Count());
    }
    items_.insert(items_.begin() + index, text);
    selected_.insert(selected_.begin() + index, false);
    // The current index moves with its item: inserting at 1 while item 3 is current makes it 4.
    if (itemIndex_ >= index) {
        ++itemIndex_;
    }
    told({kItems, -1, index, 1});
}

void ListBox::remove(int index) {
    checkIndex(index, Count());
    items_.erase(items_.begin() + index);
    selected_.erase(selected_.begin() + index);
    // Removing the current item leaves no current item; a current item after it moves up by one.
    if (itemIndex_ == index) {
        itemIndex_ = -1;
    } else if (itemIndex_ > index) {
        --itemIndex_;
    }
    told({kItems, -1, index, -1});
}

void ListBox::clear() {
    // Clearing an empty list with no current item tells the view nothing.
    if (items_.empty() && itemIndex_ == -1) {
        return;
    }
    items_.clear();
    selected_.clear();
    itemIndex_ = -1;
    told({kItems, -1, -1, 0});
}

void ListBox::setItems(std::vector<std::string> items) {
    if (sorted_) {
        // Items are sorted before they are stored, and every flag and the current index are reset,
        // so no selection survives a replacement.
        sortLines(items);
    }
    items_ = std::move(items);
    selected_.assign(items_.size(), false);
    itemIndex_ = -1;
    told({kItems, -1, -1, 0});
}

void ListBox::setItem(int index, const std::string& text) {
    checkIndex(index, Count());
    if (items_[static_cast<size_t>(index)] != text) {
        items_[static_cast<size_t>(index)] = text;
        told({kItems, -1, index, 0});
    }
}

void ListBox::beginUpdate() {
    ++updating_;
}

void ListBox::endUpdate() {
    // Unbalanced endUpdate calls are ignored; only the outermost one sends the deferred change,
    // and only if something was told meanwhile.
    if (updating_ > 0 && --updating_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        notify({kItems, -1, -1, 0});
    }
}

int ListBox::indexOf(const std::string& text) const {
    const auto at = std::find(items_.begin(), items_.end(), text);
    return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

int ListBox::indexOfIgnoringCase(const std::string& text) const {
    for (int i = 0; i < Count(); ++i) {
        if (sameTextIgnoringCase(items_[static_cast<size_t>(i)], text)) {
            return i;
        }
    }
    return -1;
}

void ListBox::setSorted(bool sorted) {
    if (sorted_ == sorted) {
        return;
    }
    sorted_ = sorted;
    if (!sorted_) {
        return;
    }
    // The selection and the current item stay with their items.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // Sorting a permutation of indexes instead of the strings lets each item take its selected
    // flag and current status to its new place; stable_sort keeps equal items in their old order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return compareLines(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]) < 0;
    });
    std::vector<std::string> items;
    std::vector<bool> selected;
    items.reserve(items_.size());
    selected.reserve(items_.size());
    int current = -1;
    for (const int from : order) {
        // For items "b","a" with "b" current, the order is 1,0, so current becomes 1.
        if (from == itemIndex_) {
            current = static_cast<int>(items.size());
        }
        items.push_back(std::move(items_[static_cast<size_t>(from)]));
        selected.push_back(selected_[static_cast<size_t>(from)]);
    }
    items_ = std::move(items);
    selected_ = std::move(selected);
    itemIndex_ = current;
    told({kItems, -1, -1, 0});
}

void ListBox::setMultiSelect(bool multiSelect) {
    if (multiSelect_ == multiSelect) {
        return;
    }
    multiSelect_ = multiSelect;
    // Going to single selection keeps only the current item's flag, so at most one item stays
    // selected.
    if (!multiSelect_) {
        selected_.assign(items_.size(), false);
        if (itemIndex_ >= 0) {
            selected_[static_cast<size_t>(itemIndex_)] = true;
        }
    }
    told({});
}

void ListBox::select(std::vector<bool> selected, int current) {
    if (selected == selected_ && current == itemIndex_) {
        return;
    }
    selected_ = std::move(selected);
    itemIndex_ = current;
    told({});
}

void ListBox::setItemIndex(int index) {
    // An index out of range is taken as -1, which clears the selection instead of throwing.
    if (index < -1 || index >= Count()) {
        index = -1;
    }
    std::vector<bool> selected(items_.size(), false);
    if (index >= 0) {
        selected[static_cast<size_t>(index)] = true;
    }
    select(std::move(selected), index);
}

bool ListBox::Selected(int index) const {
    return index >= 0 && index < Count() && selected_[static_cast<size_t>(index)];
}

void ListBox::setSelected(int index, bool selected) {
    checkIndex(index, Count());
    if (!multiSelect_) {
        // With single selection, selecting makes index the only selection; deselecting clears the
        // selection only if index was current, and otherwise leaves it as it is.
        setItemIndex(selected ? index : (itemIndex_ == index ? -1 : itemIndex_));
        return;
    }
    if (selected_[static_cast<size_t>(index)] != selected) {
        selected_[static_cast<size_t>(index)] = selected;
        told({});
    }
}

int ListBox::SelCount() const {
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

std::vector<int> ListBox::selectedIndexes() const {
    std::vector<int> result;
    for (int i = 0; i < Count(); ++i) {
        if (selected_[static_cast<size_t>(i)]) {
            result.push_back(i);
        }
    }
    return result;
}

std::vector<std::string> ListBox::selectedItems() const {
    std::vector<std::string> result;
    for (const int i : selectedIndexes()) {
        result.push_back(items_[static_cast<size_t>(i)]);
    }
    return result;
}

void ListBox::clearSelection() {
    select(std::vector<bool>(items_.size(), false), -1);
}

void ListBox::userSelect(const std::vector<int>& indexes) {
    std::vector<bool> selected(items_.size(), false);
    int current = -1;
    // Indexes outside the list are skipped. With single selection each valid index unselects the
    // one before it, so [2, 5] leaves only 5 selected and current; with multiple selection both
    // stay selected and 5 is current.
    for (const int index : indexes) {
        if (index < 0 || index >= Count()) {
            continue;
        }
        if (!multiSelect_ && current >= 0) {
            selected[static_cast<size_t>(current)] = false;
        }
        selected[static_cast<size_t>(index)] = true;
        current = index;
    }
    select(std::move(selected), current);
}

void ListBox::userSelect(const std::vector<std::string>& texts) {
    std::vector<int> indexes;
    for (const auto& text : texts) {
        const int index = indexOf(text);
        // Every text must be an item; indexOf takes the first exact match, so a duplicated text
        // always selects its earliest copy.
        if (index < 0) {
            throw std::invalid_argument("no item \"" + text + "\" to select");
        }
        indexes.push_back(index);
    }
    userSelect(indexes);
}

void ListBox::mouseDown(MouseButton button) {
    if (OnMouseDown) {
        OnMouseDown(button);
    }
}

void ListBox::userClick(int index) {
    // The selection is updated and told first, so OnClick handlers see the new ItemIndex.
    userSelect(std::vector<int>{index});
    click();
}

}  // namespace tirvo
