#pragma once

#include <functional>

namespace tirvo::testing {

// Runs run in a child process and tells whether it died of SIGKILL, as a program killed
// half-way through dies: no destructor runs, nothing is cleaned up. A child whose run
// returns or throws exits without being killed.
bool killedWhileRunning(const std::function<void()>& run);

// Runs run in a child process and gives back what it returned, its exit status there; -1
// when a signal ended it.
int exitStatusInChild(const std::function<int()>& run);

}  // namespace tirvo::testing
