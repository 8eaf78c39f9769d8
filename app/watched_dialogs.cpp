/*
 * Every box call passes straight to the wrapped dialogs while an Open guard on the stack keeps the
 * count of open boxes raised. Boxes open at the same time each add one, and the count falls again
 * when a box returns or throws.
 */
#include "app/watched_dialogs.h"

namespace tirvo {

WatchedDialogs::Open::Open(WatchedDialogs& owner) : owner_(owner) {
    ++owner_.open_;
}

WatchedDialogs::Open::~Open() {
    // Only the close that brings the count back to zero runs onAllClosed. A box that closes while
    // another is still open stays silent, and an empty callback is skipped.
    if (--owner_.open_ == 0 && owner_.onAllClosed) {
        owner_.onAllClosed();
    }
}

void WatchedDialogs::message(const std::string& text) {
    const Open open(*this);
    dialogs_.message(text);
}

void WatchedDialogs::typedMessage(MessageKind kind, const std::string& text) {
    const Open open(*this);
    dialogs_.typedMessage(kind, text);
}

Answer WatchedDialogs::question(const std::string& text) {
    const Open open(*this);
    return dialogs_.question(text);
}

ErrorChoice WatchedDialogs::errorBox(const std::string& text) {
    const Open open(*this);
    return dialogs_.errorBox(text);
}

std::optional<std::string> WatchedDialogs::openFile(const std::string& title) {
    const Open open(*this);
    return dialogs_.openFile(title);
}

}  // namespace tirvo
