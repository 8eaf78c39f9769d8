/*
 * Test doubles that record instead of acting. The process starter keeps every start and query,
 * answers queries through onOutput, and reports a start's failure only when the test calls fail.
 * The window host logs each modal window's class, runs its shown(), and hands it to onShow unless
 * it has already closed.
 */
#include "tests/support/doubles.h"

#include <utility>

namespace tirvo::testing {

void RecordingProcessStarter::start(const std::string& program,
                                    const std::vector<std::string>& arguments,
                                    FailureHandler onFailure) {
    starts_.push_back({program, arguments, std::move(onFailure)});
}

std::optional<std::string> RecordingProcessStarter::output(
    const std::string& program, const std::vector<std::string>& arguments, int /*timeoutMs*/) {
    queries_.push_back({program, arguments});
    return onOutput ? onOutput(queries_.back()) : std::nullopt;
}

void RecordingProcessStarter::fail(size_t index, const std::string& reason) {
    // Taken out first: the handler may start again, which moves the list.
    FailureHandler handler = std::exchange(starts_.at(index).onFailure, nullptr);
    // A second fail on the same start finds the handler null and does nothing.
    if (handler) {
        handler(starts_.at(index).program + " " + reason);
    }
}

void ScriptedWindowHost::showModal(Window& window) {
    shown_.emplace_back(window.className());
    window.shown();
    if (onShow && !window.closing()) {
        onShow(window);
    }
}

}  // namespace tirvo::testing
