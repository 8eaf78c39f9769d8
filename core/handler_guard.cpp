#include "core/handler_guard.h"

#include <exception>
#include <string>

namespace tirvo {

HandlerGuard::HandlerGuard(Dialogs& dialogs, std::function<void()> endProgram)
    : dialogs_(dialogs), endProgram_(std::move(endProgram)) {}

bool HandlerGuard::run(const std::function<void()>& handler) const {
    std::string failure;
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "Unknown error";
    }
    // The box is shown outside the catch so that a failing dialog cannot nest exceptions.
    if (dialogs_.errorBox(failure) == ErrorChoice::EndProgram && endProgram_) {
        endProgram_();
    }
    return false;
}

}  // namespace tirvo
