#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/dialogs.h"

namespace tirvo {

// Passes every box on and knows while one is open, so that a report shown by itself waits
// until the user has read the message in front of it.
class WatchedDialogs : public Dialogs {
public:
    explicit WatchedDialogs(Dialogs& dialogs) : dialogs_(dialogs) {}

    bool boxOpen() const { return open_ > 0; }
    // Runs each time the last open box has closed.
    std::function<void()> onAllClosed;

    void message(const std::string& text) override;
    void typedMessage(MessageKind kind, const std::string& text) override;
    Answer question(const std::string& text) override;
    ErrorChoice errorBox(const std::string& text) override;
    std::optional<std::string> openFile(const std::string& title) override;

private:
    // Counts a box from its opening to its closing, also when it ends in an exception.
    class Open {
    public:
        explicit Open(WatchedDialogs& owner);
        ~Open();
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

    private:
        WatchedDialogs& owner_;
    };

    Dialogs& dialogs_;
    int open_ = 0;
};

}  // namespace tirvo
