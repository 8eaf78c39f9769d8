#pragma once

#include <string>

#include "core/run_state.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// Points the run at the installation under root in dir, as an open project "p" with the file
// catalog p.nam: the folders the windows read and write.
inline void openProjectIn(RunState& run, const TempDir& dir, const std::string& root) {
    for (const char* folder : {"/mco", "/res", "/prg"}) {
        dir.makeFolder(root + folder);
    }
    run.RootDir = dir.at(root);
    run.CodDir = dir.at(root + "/cod");
    run.McoDir = dir.at(root + "/mco");
    run.ResDir = dir.at(root + "/res");
    run.PrgDir = dir.at(root + "/prg");
    run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
    run.FileCatalogName = "p.nam";
}

}  // namespace tirvo::testing
