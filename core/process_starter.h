#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tirvo {

// Starts an outside program without waiting for it. Each argument reaches the program as
// one parameter, never through a shell.
class ProcessStarter {
public:
    // Why the program could not run, or how it ended.
    using FailureHandler = std::function<void(const std::string& reason)>;

    virtual ~ProcessStarter() = default;

    // onFailure runs later, on the user-interface thread, once the program turns out not to
    // run at all or ends with a status other than 0; never from within start, and never for
    // a program that succeeds or keeps running. A desktop opener such as xdg-open ends soon
    // with its handler's verdict; an editor started directly usually runs on.
    virtual void start(const std::string& program, const std::vector<std::string>& arguments,
                       FailureHandler onFailure) = 0;

    // Runs a program to its end and gives what it wrote to its standard output; nothing when
    // it cannot run, ends with a status other than 0 or is still running after timeoutMs (it
    // is then ended). For short queries of the desktop only: the caller waits for it. A
    // starter that cannot ask gives nothing.
    virtual std::optional<std::string> output(const std::string& program,
                                              const std::vector<std::string>& arguments,
                                              int timeoutMs);
};

// Starts each child in a session of its own and learns how it ended by looking, never by
// waiting: the owner calls reap from a timer of the user-interface thread while watching()
// holds. A child still running when the program ends is left running.
class PosixProcessStarter : public ProcessStarter {
public:
    PosixProcessStarter() = default;
    ~PosixProcessStarter() override;
    PosixProcessStarter(const PosixProcessStarter&) = delete;
    PosixProcessStarter& operator=(const PosixProcessStarter&) = delete;

    void start(const std::string& program, const std::vector<std::string>& arguments,
               FailureHandler onFailure) override;
    // Its input and its error output are /dev/null; it runs in a session of its own, which
    // is ended as a whole when it takes too long.
    std::optional<std::string> output(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      int timeoutMs) override;

    // Reaps the children that have ended and runs the failure handlers of those that failed.
    // A handler may open a window whose event loop calls reap again.
    void reap();
    bool watching() const { return !children_.empty(); }

    // Called after every start, so that the owner begins to call reap.
    std::function<void()> onStarted;

private:
    struct Child {
        std::string program;
        pid_t pid = -1;      // -1: never started, and reason says why
        int execPipe = -1;   // where the child tells of a failed exec; closed on exec
        int execErrno = 0;   // what it told
        std::string reason;  // set once it has failed
        FailureHandler onFailure;
    };
    static void launch(Child& child, const std::vector<std::string>& arguments);
    static void readExecPipe(Child& child);
    // True once the child has ended and been reaped, with its reason set when it failed.
    static bool hasEnded(Child& child);

    std::vector<Child> children_;
};

// The program's path: as given when it holds a "/", else the first executable of PATH;
// empty when there is none.
std::string findExecutable(const std::string& program);

}  // namespace tirvo
