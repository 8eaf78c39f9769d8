#pragma once

#include <QTimer>

#include "core/handler_guard.h"
#include "core/process_starter.h"

namespace tirvo::ui {

// Reaps the started programs from the event loop while any is left, so that an opener that
// fails is told without the window ever waiting for it.
class ProcessWatch {
public:
    ProcessWatch(PosixProcessStarter& starter, const HandlerGuard& guard);
    ~ProcessWatch();
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

private:
    PosixProcessStarter& starter_;
    QTimer timer_;
};

}  // namespace tirvo::ui
