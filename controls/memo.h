#pragma once

#include <string>
#include <vector>

#include "controls/control.h"

namespace tirvo {

// Lines of text the user may edit. A text is split into lines at every CR LF, CR or LF;
// an empty text has no lines. OnChange fires on every change of the lines, the program's
// own included. The view is told of appended and replaced
// lines one by one, so that a long memo filled line by line stays cheap.
class Memo : public Control {
public:
    Handler OnChange;
    Handler OnDblClick;
    std::function<void(MouseButton)> OnMouseDown;

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& line(int index) const { return lines_.at(static_cast<size_t>(index)); }

    // Appends the lines of text; an empty text appends one empty line.
    void add(const std::string& text);
    void clear();
    // A text with line breaks replaces the line by several.
    void setLine(int index, const std::string& text);
    void setLines(std::vector<std::string> lines);

    // The lines joined by CR LF, without a break after the last, as the memo's text reads.
    std::string Text() const;
    void setText(const std::string& text);

    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { assign(readOnly_, readOnly); }

    // Many changes told to the view once, at endUpdate.
    void beginUpdate();
    void endUpdate();

    // The user's entry points; userEdit gets the whole text the memo shows.
    void userEdit(const std::string& text);
    void doubleClick() { fire(OnDblClick); }
    void mouseDown(MouseButton button);

private:
    void told(ControlChange change);
    void replaceAll(std::vector<std::string> lines);

    std::vector<std::string> lines_;
    bool readOnly_ = false;
    int updating_ = 0;
    bool changedWhileUpdating_ = false;
};

// The lines of a text split as a memo splits it.
std::vector<std::string> memoLines(const std::string& text);

}  // namespace tirvo
