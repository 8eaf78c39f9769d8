#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace tirvo::bench {

// Writes code files "cod/interview <n>.tco" of random codings of "Code 0" to "Code <codes-1>"
// into dir, always the same for the same numbers. afterFile is told the catalog entries
// written so far after each file. Returns the catalog of all entries.
std::vector<std::string> writeGeneratedCodeFiles(
    const testing::TempDir& dir, int files, int linesPerFile, int codes,
    const std::function<void(const std::vector<std::string>& catalog)>& afterFile = {});

}  // namespace tirvo::bench
