#include "ui/process_watch.h"

namespace tirvo::ui {

namespace {

// An opener's failure shows this soon after it ends; an editor that runs on costs one look
// at each tick.
constexpr int kIntervalMs = 100;

}  // namespace

ProcessWatch::ProcessWatch(PosixProcessStarter& starter, const HandlerGuard& guard)
    : starter_(starter) {
    timer_.setInterval(kIntervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, &guard] {
        guard.run([this] { starter_.reap(); });
        if (!starter_.watching()) {
            timer_.stop();
        }
    });
    starter_.onStarted = [this] {
        if (!timer_.isActive()) {
            timer_.start();
        }
    };
}

ProcessWatch::~ProcessWatch() {
    starter_.onStarted = {};
}

}  // namespace tirvo::ui
