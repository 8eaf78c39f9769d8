#pragma once

#include "core/dialogs.h"

namespace tirvo::ui {

// The program's message boxes, over the window that is active.
class QtDialogs : public Dialogs {
public:
    void message(const std::string& text) override;
    void typedMessage(MessageKind kind, const std::string& text) override;
    // Captioned "Attention:", no icon, the buttons " YES " and " NO "; closing the box
    // without either is its own answer.
    Answer question(const std::string& text) override;
    ErrorChoice errorBox(const std::string& text) override;
    // Any file: programs on this system carry no extension to filter by.
    std::optional<std::string> openFile(const std::string& title) override;
};

}  // namespace tirvo::ui
