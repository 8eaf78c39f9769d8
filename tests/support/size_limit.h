#pragma once

#include <functional>

namespace tirvo::testing {

// Runs write under a file size limit of 4096 bytes, which binds root too, and tells whether
// it threw a FileError: a real disk that fills up half-way through a write.
bool failsUnderSizeLimit(const std::function<void()>& write);

}  // namespace tirvo::testing
