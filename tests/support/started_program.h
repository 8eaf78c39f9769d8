#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tirvo::testing {

// A program run as a process of its own, with this process's environment and the settings
// given ("NAME=value", in place of any of that name), its standard input and output on pipes.
// One still running when this goes is killed.
class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& settings);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    void writeLine(std::string_view line);
    // The next line it writes, without its line break; empty once it closed its output.
    std::string readLine();
    // Waits for it to end: its exit status, or -1 when a signal ended it.
    int wait();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace tirvo::testing
