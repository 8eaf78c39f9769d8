/*
 * Fills the folder fields of a RunState from the program folder: the root is that folder less four
 * characters, and cod, mco and res sit under it.
 */
#include "core/run_state.h"

#include "core/file_system.h"

namespace tirvo {

std::string rootDirOf(const std::string& programDir) {
    return programDir.size() > 4 ? programDir.substr(0, programDir.size() - 4) : std::string();
}

void RunState::deriveProgramAndRoot(const std::string& programDir) {
    PrgDir = programDir;
    RootDir = rootDirOf(programDir);
}

void RunState::deriveFolders(const std::string& programDir) {
    deriveProgramAndRoot(programDir);
    // Joined after deriveProgramAndRoot, which sets the RootDir all three need.
    CodDir = FileSystem::join(RootDir, "cod");
    McoDir = FileSystem::join(RootDir, "mco");
    ResDir = FileSystem::join(RootDir, "res");
}

}  // namespace tirvo
