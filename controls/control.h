#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace tirvo {

// What changed in a control model, so that a view can update only that.
struct ControlChange {
    // State: any property; Cell: one cell of a grid; Items: the rows of a list or grid;
    // Focus, ZOrder, Repaint: requests the view carries out.
    enum class Aspect { State, Cell, Items, Focus, ZOrder, Repaint } aspect = Aspect::State;
    int col = -1;
    int row = -1;
    // Items: +1 a row inserted at row, -1 the row at row removed, 0 row changed (or all
    // rows when row is -1).
    int delta = 0;
};

enum class MouseButton { Left, Right, Middle };

// 0xRRGGBB; kDefaultColor leaves the widget's own colour.
using Rgb = std::uint32_t;
constexpr Rgb kDefaultColor = 0xFFFFFFFF;
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kGreen = 0x008000;
constexpr Rgb kWhite = 0xFFFFFF;

// The base of every control model: its own visible and enabled flags, an optional parent
// panel, and the listeners (the view) told of every real change. Control models are used
// on the user-interface thread only.
class Control {
public:
    using Listener = std::function<void(const ControlChange&)>;
    using Handler = std::function<void()>;

    Control() = default;
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's own flag; a control inside a hidden panel keeps it.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // Visible and every parent visible.
    bool showing() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Rgb FontColor() const { return fontColor_; }
    void setFontColor(Rgb color) { assign(fontColor_, color); }

    // Requests the view carries out; the models count them so that tests can see them.
    enum class ZOrder { Unchanged, Front, Back };
    void SetFocus();
    void BringToFront();
    void SendToBack();
    void Repaint();
    int focusRequests() const { return focusRequests_; }
    ZOrder zOrder() const { return zOrder_; }

    void setParent(const Control* parent) { parent_ = parent; }
    const Control* parent() const { return parent_; }

    int listen(Listener listener);
    void unlisten(int id);

protected:
    // Tells the listeners; call only after a real change.
    void notify(ControlChange change = {});
    // Sets a field and tells the listeners when the value really changes.
    template <class T, class U>
    bool assign(T& field, U&& value, ControlChange change = {}) {
        if (field == value) {
            return false;
        }
        field = std::forward<U>(value);
        notify(change);
        return true;
    }
    // Runs a handler when one is set.
    static void fire(const Handler& handler) {
        if (handler) {
            handler();
        }
    }

private:
    bool visible_ = true;
    bool enabled_ = true;
    Rgb fontColor_ = kDefaultColor;
    int focusRequests_ = 0;
    ZOrder zOrder_ = ZOrder::Unchanged;
    const Control* parent_ = nullptr;
    struct Entry {
        Listener listener;
        bool live = true;
    };
    std::map<int, Entry> listeners_;
    int nextListener_ = 0;
    int notifying_ = 0;
};

}  // namespace tirvo
