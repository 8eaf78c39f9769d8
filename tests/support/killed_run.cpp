#include "tests/support/killed_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace tirvo::testing {

namespace {

// The status of a child process that ran run, or -1 when none could be started.
int statusOfChild(const std::function<int()>& run) {
    // Output still buffered would be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        int result = 0;
        try {
            result = run();
        } catch (...) {
        }
        // Not exit: the parent's folders and files must not be cleaned up by the child.
        ::_exit(result);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

}  // namespace

bool killedWhileRunning(const std::function<void()>& run) {
    const int status = statusOfChild([&run] {
        run();
        return 0;
    });
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int exitStatusInChild(const std::function<int()>& run) {
    const int status = statusOfChild(run);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tirvo::testing
