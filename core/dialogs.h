#pragma once

#include <optional>
#include <string>

namespace tirvo {

enum class MessageKind { Warning, Information, Error };

// A question captioned " YES " / " NO " can also be closed without an answer.
enum class Answer { Yes, No, Closed };

// The standard error box lets the user go on or end the program.
enum class ErrorChoice { GoOn, EndProgram };

// Everything a window says to the user. Texts may hold CR or CR LF as line breaks.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void message(const std::string& text) = 0;
    // A typed box with an OK button only.
    virtual void typedMessage(MessageKind kind, const std::string& text) = 0;
    virtual Answer question(const std::string& text) = 0;
    // The box that reports a failure below the program.
    virtual ErrorChoice errorBox(const std::string& text) = 0;
    // A file-open dialog; nothing when the user cancels it.
    virtual std::optional<std::string> openFile(const std::string& title) = 0;
};

}  // namespace tirvo
