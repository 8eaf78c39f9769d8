#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/window_host.h"
#include "core/clock.h"
#include "core/process_starter.h"

namespace tirvo::testing {

// Records every start and runs nothing. A start ends only when the test says how, as the
// real starter tells it later; until then it counts as running.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        FailureHandler onFailure;
    };
    void start(const std::string& program, const std::vector<std::string>& arguments,
               FailureHandler onFailure) override;
    const std::vector<Start>& starts() const { return starts_; }

    // A query is recorded and answered by onOutput; nothing when it is not set.
    struct Query {
        std::string program;
        std::vector<std::string> arguments;
        bool operator==(const Query&) const = default;
    };
    std::optional<std::string> output(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      int timeoutMs) override;
    std::function<std::optional<std::string>(const Query&)> onOutput;
    const std::vector<Query>& queries() const { return queries_; }

    // The start at index ends with a failure: its handler runs, once.
    void fail(size_t index, const std::string& reason = "ended with status 1");

private:
    std::vector<Start> starts_;
    std::vector<Query> queries_;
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
