#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/process_starter.h"
#include "core/window_host.h"

namespace tirvo::testing {

// Records every start; can be told to fail.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
    };
    void start(const std::string& program, const std::vector<std::string>& arguments) override;
    void failNextStarts(bool fail) { fail_ = fail; }
    const std::vector<Start>& starts() const { return starts_; }

private:
    std::vector<Start> starts_;
    bool fail_ = false;
};

// Records each window shown and runs its FormShow; onShow then acts as the user would while
// the window is open (not when FormShow closed it at once).
class ScriptedWindowHost : public WindowHost {
public:
    void showModal(Window& window) override;
    std::function<void(Window&)> onShow;
    const std::vector<std::string>& shownClasses() const { return shown_; }

private:
    std::vector<std::string> shown_;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime time) : time_(time) {}
    LocalDateTime now() const override { return time_; }
    void set(LocalDateTime time) { time_ = time; }

private:
    LocalDateTime time_;
};

}  // namespace tirvo::testing
