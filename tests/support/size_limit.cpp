/*
 * Lowers the soft file size limit around one call, then restores the limit and the SIGXFSZ
 * handler.
 */
#include "tests/support/size_limit.h"

#include <sys/resource.h>

#include <csignal>

#include "core/errors.h"

namespace tirvo::testing {

bool failsUnderSizeLimit(const std::function<void()>& write) {
    // With SIGXFSZ ignored, a write past the limit fails instead of ending the process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    bool failed = false;
    try {
        write();
    } catch (const FileError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    return failed;
}

}  // namespace tirvo::testing
