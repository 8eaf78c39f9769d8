/*
 * Keeps a control's visibility, enablement, focus requests and stacking, and reports each change
 * to registered listeners as the aspect that changed.
 */
#include "core/control.h"

#include <vector>

namespace tirvo {

void Control::setVisible(bool visible) {
    assign(visible_, visible);
}

bool Control::showing() const {
    // Recurses up the parent chain, so a control shows only when it and every ancestor are
    // visible.
    return visible_ && (parent_ == nullptr || parent_->showing());
}

void Control::setEnabled(bool enabled) {
    assign(enabled_, enabled);
}

void Control::SetFocus() {
    // Each request is counted.
    ++focusRequests_;
    notify({ControlChange::Aspect::Focus});
}

void Control::BringToFront() {
    zOrder_ = ZOrder::Front;
    notify({ControlChange::Aspect::ZOrder});
}

void Control::SendToBack() {
    zOrder_ = ZOrder::Back;
    notify({ControlChange::Aspect::ZOrder});
}

void Control::Repaint() {
    notify({ControlChange::Aspect::Repaint});
}

int Control::listen(Listener listener) {
    listeners_[nextListener_] = std::move(listener);
    // Ids only grow, so an id is never handed out twice, even after unlisten.
    return nextListener_++;
}

void Control::unlisten(int id) {
    listeners_.erase(id);
}

void Control::notify(ControlChange change) {
    // A listener may unlisten while being told.
    std::vector<Listener> current;
    current.reserve(listeners_.size());
    // The copy is taken before any call, so a listener added during notify is first told the next
    // time.
    for (const auto& [id, listener] : listeners_) {
        current.push_back(listener);
    }
    for (const auto& listener : current) {
        listener(change);
    }
}

}  // namespace tirvo
