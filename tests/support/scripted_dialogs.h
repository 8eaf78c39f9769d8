#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/dialogs.h"

namespace tirvo::testing {

// Answers questions in the order given (Closed when the script runs out) and records
// everything shown.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Warning, Information, Error, Question, ErrorBox, OpenFile };
    struct Shown {
        Kind kind;
        std::string text;
        bool operator==(const Shown&) const = default;
    };

    void answer(Answer next) { answers_.push_back(next); }
    void chooseOnError(ErrorChoice choice) { errorChoice_ = choice; }
    // The next file dialog returns this; nothing (cancelled) when none is scripted.
    void chooseFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

    void message(const std::string& text) override;
    void typedMessage(MessageKind kind, const std::string& text) override;
    Answer question(const std::string& text) override;
    ErrorChoice errorBox(const std::string& text) override;
    std::optional<std::string> openFile(const std::string& title) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of everything shown, in order.
    std::vector<std::string> texts() const;
    size_t unusedAnswers() const { return answers_.size(); }

private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> files_;
    ErrorChoice errorChoice_ = ErrorChoice::GoOn;
    std::vector<Shown> shown_;
};

}  // namespace tirvo::testing
