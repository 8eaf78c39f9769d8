/*
 * Implements the scripted Dialogs. Every call first appends its kind and text to shown_. question
 * and openFile then pop the next scripted answer or file from the front of their queues, while
 * errorBox returns the one errorChoice_ each time.
 */
#include "tests/support/scripted_dialogs.h"

namespace tirvo::testing {

void ScriptedDialogs::message(const std::string& text) {
    shown_.push_back({Kind::Message, text});
}

void ScriptedDialogs::typedMessage(MessageKind kind, const std::string& text) {
    // Any other MessageKind is recorded as Error.
    const Kind shownKind = kind == MessageKind::Warning       ? Kind::Warning
                           : kind == MessageKind::Information ? Kind::Information
                                                              : Kind::Error;
    shown_.push_back({shownKind, text});
}

Answer ScriptedDialogs::question(const std::string& text) {
    shown_.push_back({Kind::Question, text});
    // An exhausted script reads as the dialog closed, and the question is still recorded in
    // shown_.
    if (answers_.empty()) {
        return Answer::Closed;
    }
    const Answer next = answers_.front();
    answers_.pop_front();
    return next;
}

ErrorChoice ScriptedDialogs::errorBox(const std::string& text) {
    shown_.push_back({Kind::ErrorBox, text});
    return errorChoice_;
}

std::optional<std::string> ScriptedDialogs::openFile(const std::string& title) {
    shown_.push_back({Kind::OpenFile, title});
    if (files_.empty()) {
        return std::nullopt;
    }
    // A scripted nullopt comes back as a cancel, the same as an empty queue.
    auto next = files_.front();
    files_.pop_front();
    return next;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> result;
    for (const auto& entry : shown_) {
        result.push_back(entry.text);
    }
    return result;
}

}  // namespace tirvo::testing
