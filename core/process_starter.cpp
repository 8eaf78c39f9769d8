/*
 * Finds programs on PATH and starts them with fork and execv, either left running and watched, or
 * run to their end with their standard output captured. start keeps a Child record in children_,
 * and launch forks it into a session of its own with a close-on-exec pipe through which a failed
 * exec reports its errno. reap later polls each record through hasEnded, which reaps with WNOHANG
 * and reads that pipe, and runs failure handlers only after the list is rebuilt. output instead
 * reads the child's stdout until the pipe closes or the deadline passes, then waits within the
 * same deadline and kills the session when time runs out.
 */
#include "core/process_starter.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace tirvo {

namespace {

// A directory carries execute permission too, so S_ISREG keeps a PATH folder named like the
// program from matching.
bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The executable first, then the arguments; the strings must outlive the pointers.
std::vector<char*> argvOf(std::vector<std::string>& strings) {
    // The pointers point into the strings' own buffers, so growing strings afterwards would leave
    // them dangling; the closing nullptr is the terminator execv needs.
    std::vector<char*> argv;
    for (auto& argument : strings) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    return argv;
}

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Truncation means a deadline 1.5 ms away gives 1 and one 0.4 ms away gives 0, which callers
    // treat as passed; a past deadline also gives 0.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Reads until the writing end is closed or the deadline; false when the deadline came first.
bool readToEnd(int fd, std::chrono::steady_clock::time_point deadline, std::string& text) {
    for (;;) {
        const int left = millisecondsUntil(deadline);
        if (left == 0) {
            return false;
        }
        pollfd watched{fd, POLLIN, 0};
        // poll waits at most the time left, so a stream of small writes cannot stretch the read
        // past the deadline.
        const int ready = ::poll(&watched, 1, left);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // A read of 0 is end of file, which comes only once every process holding the write end,
        // including any the program started with its stdout, has closed it; other read errors also
        // return true here.
        if (got <= 0) {
            return true;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
}

// The exit status once the child has ended; nothing when it ran past the deadline, and is
// then ended with its whole session.
std::optional<int> waitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    int status = 0;
    for (;;) {
        // WNOHANG lets the loop check the deadline between tries, sleeping 2 ms each time.
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) {
            return status;
        }
        if (got < 0 && errno != EINTR) {
            return 0;  // reaped by someone else (SIGCHLD ignored): its status is lost
        }
        // After setsid the child's process group id equals its pid, so -pid reaches the whole
        // group; the blocking waitpid then collects the child so it leaves no zombie.
        if (millisecondsUntil(deadline) == 0) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace

std::optional<std::string> ProcessStarter::output(const std::string& /*program*/,
                                                  const std::vector<std::string>& /*arguments*/,
                                                  int /*timeoutMs*/) {
    // The base starter cannot ask, so it gives nothing whatever the request.
    return std::nullopt;
}

std::string findExecutable(const std::string& program) {
    if (program.empty()) {
        return {};
    }
    // Any slash, as in "./tool" or "bin/tool", names the file directly and PATH is not searched.
    if (program.find('/') != std::string::npos) {
        return isExecutableFile(program) ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // Using <= lets an empty last entry count: for "a:" the folders tried are "a" and then "."
    // (start 2 equals the size), after which start is 3 and the loop ends.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        std::string folder = folders.substr(start, end - start);
        // An empty entry, as between the colons of "/usr/bin::/bin", stands for the working
        // directory.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Only the pipe ends are closed; the children are neither killed nor waited for.
PosixProcessStarter::~PosixProcessStarter() {
    for (const auto& child : children_) {
        if (child.execPipe >= 0) {
            ::close(child.execPipe);
        }
    }
}

void PosixProcessStarter::start(const std::string& program,
                                const std::vector<std::string>& arguments,
                                FailureHandler onFailure) {
    // The record is kept even when launch fails and pid stays -1, so the reason reaches onFailure
    // on the next reap rather than from within start.
    Child& child = children_.emplace_back();
    child.program = program;
    child.onFailure = std::move(onFailure);
    launch(child, arguments);
    if (onStarted) {
        onStarted();
    }
}

void PosixProcessStarter::launch(Child& child, const std::vector<std::string>& arguments) {
    // Everything that allocates happens before the fork.
    const std::string executable = findExecutable(child.program);
    if (executable.empty()) {
        child.reason = child.program + ": program not found or not executable";
        return;
    }
    std::vector<std::string> argvStrings;
    argvStrings.push_back(executable);
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = argvOf(argvStrings);

    // The child reports a failed exec through this pipe; a successful exec closes it.
    int pipeFds[2];
    // O_CLOEXEC makes a successful execv close the child's write end, so the parent reads end of
    // file; without it success could not be told from a child not yet at its exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        child.reason = child.program + ": " + std::strerror(errno);
        return;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        child.reason = child.program + ": " + std::strerror(errno);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return;
    }
    if (pid == 0) {
        // A session of its own, so that a signal to the program's terminal spares it.
        ::setsid();
        ::execv(argv[0], argv.data());
        // Reached only when execv failed; errno is copied at once since the write could overwrite
        // it.
        const int error = errno;
        (void)!::write(pipeFds[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    // Closing the parent's write end is what lets end of file arrive, and the non-blocking read
    // end lets readExecPipe return with EAGAIN while the child has not yet reached its exec.
    child.pid = pid;
    child.execPipe = pipeFds[0];
}

std::optional<std::string> PosixProcessStarter::output(const std::string& program,
                                                       const std::vector<std::string>& arguments,
                                                       int timeoutMs) {
    // The deadline is fixed before the PATH search and the fork, so their time counts against
    // timeoutMs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::string executable = findExecutable(program);
    if (executable.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> argvStrings;
    argvStrings.push_back(executable);
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = argvOf(argvStrings);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = ::fork();
    // dup2 gives stdout a copy of the write end without close-on-exec, so it survives execv while
    // the original pipe ends close there; if /dev/null could not be opened, stdin and stderr stay
    // the parent's.
    if (pid == 0) {
        ::setsid();
        ::dup2(pipeFds[1], STDOUT_FILENO);
        if (nothing >= 0) {
            ::dup2(nothing, STDIN_FILENO);
            ::dup2(nothing, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (nothing >= 0) {
        ::close(nothing);
    }
    // The write end and /dev/null are closed before the fork result is checked, so a failed fork
    // leaks neither.
    if (pid < 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    std::string text;
    const bool ended = readToEnd(pipeFds[0], deadline, text);
    ::close(pipeFds[0]);
    // When reading ran out of time the wait gets a deadline of now, so the session is killed at
    // once unless the child already ended.
    const std::optional<int> status =
        waitUntil(pid, ended ? deadline : std::chrono::steady_clock::now());
    if (!ended || !status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        return std::nullopt;
    }
    return text;
}

void PosixProcessStarter::readExecPipe(Child& child) {
    if (child.execPipe < 0) {
        return;
    }
    // Read into the child itself: GCC 12 at -O3 takes a local here for a dangling pointer.
    ssize_t got = 0;
    do {
        got = ::read(child.execPipe, &child.execErrno, sizeof child.execErrno);
    } while (got < 0 && errno == EINTR);
    // EAGAIN means the pipe is open but empty, so it stays open for the next look.
    if (got < 0 && errno == EAGAIN) {
        return;  // not yet at its exec
    }
    // End of file or a short read means no errno was written; only a full int is taken as an exec
    // failure.
    if (got != static_cast<ssize_t>(sizeof child.execErrno)) {
        child.execErrno = 0;  // closed unwritten: the exec went through
    }
    ::close(child.execPipe);
    child.execPipe = -1;
}

bool PosixProcessStarter::hasEnded(Child& child) {
    if (child.pid < 0) {
        return true;
    }
    int status = 0;
    pid_t got = 0;
    do {
        got = ::waitpid(child.pid, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    // Read after the wait: a child that has ended has written all it will write.
    readExecPipe(child);
    // 0 means still running; a negative result after the EINTR retries means the pid is no longer
    // this process's to wait for.
    if (got == 0) {
        return false;
    }
    // Checked first, so a program that could not be run reports the exec error rather than the
    // status 127 its child exits with.
    if (child.execErrno != 0) {
        child.reason = child.program + ": " + std::strerror(child.execErrno);
    } else if (got < 0) {
        // Reaped by someone else (SIGCHLD ignored): its status is lost, not a failure.
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        child.reason = child.program + " ended with status " + std::to_string(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
        child.reason = child.program + " ended by signal " + std::to_string(WTERMSIG(status));
    }
    // Closes the pipe if readExecPipe left it open, so an ended child keeps no descriptor.
    if (child.execPipe >= 0) {
        ::close(child.execPipe);
        child.execPipe = -1;
    }
    return true;
}

void PosixProcessStarter::reap() {
    std::vector<Child> ended;
    for (auto it = children_.begin(); it != children_.end();) {
        if (hasEnded(*it)) {
            ended.push_back(std::move(*it));
            it = children_.erase(it);
        } else {
            ++it;
        }
    }
    // Handlers run once the list is consistent, since a handler's window may reap again.
    for (const auto& child : ended) {
        // Children ended with status 0 or a lost status have no reason and call nothing, nor do
        // those given an empty handler.
        if (!child.reason.empty() && child.onFailure) {
            child.onFailure(child.reason);
        }
    }
}

}  // namespace tirvo
