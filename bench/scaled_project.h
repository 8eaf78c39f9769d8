#pragma once

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace tirvo::bench {

// A generated project "big" of files code files with linesPerFile lines each (2,000 distinct
// codes), its file list cod/big.nam and a settings file in prg/. Made once per size in a run.
struct ScaledProject {
    const testing::TempDir& dir;
    std::vector<std::string> codeFiles;  // full paths
};
const ScaledProject& scaledProject(int files, int linesPerFile);

// The median wall time of `cat` over the files into /dev/null, in seconds: what reading them
// costs at least, measured in the same run as the code that reads them.
double catSeconds(const std::vector<std::string>& paths, int runs = 5);

// How the time grows against the first size recorded under the same key in this run: the
// exponent k of seconds ~ lines^k; 0 for that first size itself.
double scalingExponent(const std::string& key, double lines, double seconds);

}  // namespace tirvo::bench
