#pragma once

#include <string>
#include <vector>

namespace tirvo {

// Starts an outside program without waiting for it. Each argument reaches the program as
// one parameter, never through a shell. A start that fails throws ProcessError.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual void start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Detaches the child (double fork) so that it leaves no zombie behind.
class PosixProcessStarter : public ProcessStarter {
public:
    void start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The program's path: as given when it holds a "/", else the first executable of PATH;
// empty when there is none.
std::string findExecutable(const std::string& program);

}  // namespace tirvo
