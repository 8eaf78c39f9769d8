#pragma once

#include <functional>

namespace tirvo::testing {

// Runs run in a child process and tells whether it died of SIGKILL, as a program killed
// half-way through dies: no destructor runs, nothing is cleaned up. A child whose run
// returns or throws exits without being killed.
bool killedWhileRunning(const std::function<void()>& run);

}  // namespace tirvo::testing
