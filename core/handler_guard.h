#pragma once

#include <functional>

#include "core/dialogs.h"

namespace tirvo {

// Runs an event handler so that a failure below the program ends the handler and shows
// the standard error box instead of crossing the event loop. Clean-up is left to RAII.
class HandlerGuard {
public:
    explicit HandlerGuard(Dialogs& dialogs, std::function<void()> endProgram = {});

    // True when the handler ran to its end.
    bool run(const std::function<void()>& handler) const;

private:
    Dialogs& dialogs_;
    std::function<void()> endProgram_;
};

}  // namespace tirvo
