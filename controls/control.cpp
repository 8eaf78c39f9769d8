#include "controls/control.h"

namespace tirvo {

void Control::setVisible(bool visible) {
    assign(visible_, visible);
}

bool Control::showing() const {
    return visible_ && (parent_ == nullptr || parent_->showing());
}

void Control::setEnabled(bool enabled) {
    assign(enabled_, enabled);
}

void Control::SetFocus() {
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
    listeners_[nextListener_] = {std::move(listener), true};
    return nextListener_++;
}

void Control::unlisten(int id) {
    const auto at = listeners_.find(id);
    if (at == listeners_.end()) {
        return;
    }
    if (notifying_ > 0) {
        at->second.live = false;  // erased once the notification is over
    } else {
        listeners_.erase(at);
    }
}

void Control::notify(ControlChange change) {
    // Listeners are called in place: one that unlistens during the call is only marked, so
    // neither the iteration nor the running listener is disturbed, and nothing is copied.
    ++notifying_;
    for (auto& [id, entry] : listeners_) {
        if (entry.live) {
            entry.listener(change);
        }
    }
    if (--notifying_ == 0) {
        std::erase_if(listeners_, [](const auto& entry) { return !entry.second.live; });
    }
}

}  // namespace tirvo
