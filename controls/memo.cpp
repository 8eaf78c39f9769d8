/*
 * Stores a memo as a vector of lines, splitting text with memoLines and joining it back with CR
 * LF. Whole replacements go through replaceAll, which compares, tells the view once for all lines
 * and fires OnChange; add and a one-line setLine tell it of each line. Between beginUpdate and
 * endUpdate, told only records that something changed, and the outermost endUpdate sends one
 * all-lines change; OnChange still fires at once.
 */
#include "controls/memo.h"

#include <stdexcept>

namespace tirvo {

namespace {
constexpr auto kItems = ControlChange::Aspect::Items;
}

std::vector<std::string> memoLines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') {
            continue;
        }
        lines.push_back(text.substr(start, at - start));
        // CR LF counts as one break: "a\r\nb\n" gives "a", "b" and a last empty line after the
        // final LF.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void Memo::told(ControlChange change) {
    if (updating_ > 0) {
        changedWhileUpdating_ = true;
        return;
    }
    notify(change);
}

void Memo::replaceAll(std::vector<std::string> lines) {
    // Equal lines return early, so neither the view nor OnChange hears of a replacement that
    // changes nothing.
    if (lines == lines_) {
        return;
    }
    lines_ = std::move(lines);
    told({kItems, -1, -1, 0});
    fire(OnChange);
}

void Memo::add(const std::string& text) {
    std::vector<std::string> added = memoLines(text);
    // memoLines gives no lines for an empty text, so one empty line is pushed in its place.
    if (added.empty()) {
        added.emplace_back();
    }
    for (auto& line : added) {
        lines_.push_back(std::move(line));
        // Count() - 1 is the index of the line just pushed, told as an insertion there.
        told({kItems, -1, Count() - 1, 1});
    }
    fire(OnChange);
}

void Memo::clear() {
    replaceAll({});
}

void Memo::setLine(int index, const std::string& text) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("memo line index out of bounds");
    }
    std::vector<std::string> replacing = memoLines(text);
    if (replacing.size() <= 1) {
        std::string line = replacing.empty() ? std::string() : std::move(replacing.front());
        auto& field = lines_[static_cast<size_t>(index)];
        if (field == line) {
            return;
        }
        field = std::move(line);
        told({kItems, -1, index, 0});
        fire(OnChange);
        return;
    }
    // A replacement of several lines rebuilds a copy and goes through replaceAll, so the view gets
    // one all-lines change instead of an insert for each line.
    std::vector<std::string> lines = lines_;
    lines.erase(lines.begin() + index);
    lines.insert(lines.begin() + index, replacing.begin(), replacing.end());
    replaceAll(std::move(lines));
}

void Memo::setLines(std::vector<std::string> lines) {
    // Lines holding breaks would not be the lines the memo shows.
    std::vector<std::string> split;
    split.reserve(lines.size());
    for (auto& line : lines) {
        if (line.find_first_of("\r\n") == std::string::npos) {
            split.push_back(std::move(line));
            continue;
        }
        for (auto& part : memoLines(line)) {
            split.push_back(std::move(part));
        }
    }
    replaceAll(std::move(split));
}

std::string Memo::Text() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines_[i];
    }
    return text;
}

void Memo::setText(const std::string& text) {
    replaceAll(memoLines(text));
}

void Memo::beginUpdate() {
    ++updating_;
}

void Memo::endUpdate() {
    // An unmatched endUpdate is ignored; only the outermost one flushes.
    if (updating_ == 0 || --updating_ > 0) {
        return;
    }
    if (changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        notify({kItems, -1, -1, 0});
    }
}

void Memo::userEdit(const std::string& text) {
    if (readOnly_ || !enabled()) {
        return;
    }
    setText(text);
}

void Memo::mouseDown(MouseButton button) {
    if (OnMouseDown) {
        OnMouseDown(button);
    }
}

}  // namespace tirvo
