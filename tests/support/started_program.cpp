/*
 * Spawns a program with posix_spawn, its environment merged from the given settings and this
 * process's own. It keeps the parent ends of two pipes: input_ feeds the child's standard input
 * and output_ reads its standard output. writeLine and readLine talk over those pipes a line at a
 * time. wait reaps the child and sets pid_ to -1, so the destructor kills and waits only for a
 * child not yet reaped.
 */
#include "tests/support/started_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace tirvo::testing {

StartedProgram::StartedProgram(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const std::vector<std::string>& settings) {
    std::vector<std::string> environment = settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting(*entry);
        // The name keeps its "=", so "PATH=/bin" matches a setting "PATH=..." but not "PATHS=...".
        // An entry without "=" gives npos + 1, which is 0: an empty name that every setting starts
        // with, so such an entry is dropped whenever settings is not empty.
        const std::string_view name = setting.substr(0, setting.find('=') + 1);
        bool given = false;
        for (const auto& own : settings) {
            given = given || std::string_view(own).starts_with(name);
        }
        if (!given) {
            environment.emplace_back(setting);
        }
    }
    std::vector<char*> envp;
    for (auto& setting : environment) {
        // These pointers point into environment and words, which must stay alive and unchanged
        // until posix_spawn has run.
        envp.push_back(setting.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC keeps all four pipe ends out of the child. The dup2 actions give it copies without
    // that flag on standard input and output.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes for " + program);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const int error =
        ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // With the child's ends closed in the parent, readLine sees end of file once the child's
    // standard output closes.
    input_ = toChild[1];
    output_ = fromChild[0];
    if (error != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + program);
    }
}

StartedProgram::~StartedProgram() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    ::close(input_);
    ::close(output_);
}

void StartedProgram::writeLine(std::string_view line) {
    const std::string text = std::string(line) + "\n";
    (void)!::write(input_, text.data(), text.size());
}

std::string StartedProgram::readLine() {
    std::string line;
    char c = 0;
    while (::read(output_, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

int StartedProgram::wait() {
    if (pid_ <= 0) {
        return -1;
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it. Any other failure gives -1 and leaves pid_
    // as it was.
    while (::waitpid(pid_, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tirvo::testing
