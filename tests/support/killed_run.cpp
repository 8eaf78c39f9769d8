#include "tests/support/killed_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace tirvo::testing {

bool killedWhileRunning(const std::function<void()>& run) {
    // Output still buffered would be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        try {
            run();
        } catch (...) {
        }
        // Not exit: the parent's folders and files must not be cleaned up by the child.
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace tirvo::testing
