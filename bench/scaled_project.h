#pragma once

#include <string>
#include <vector>

#include "bench/floor_measure.h"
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

// The median wall time of reading the files whole in this process, into one buffer, as cat
// reads them but without starting a process: a stricter floor than catSeconds where
// starting cat and mapping its buffer for every file costs much.
double readSeconds(const std::vector<std::string>& paths, int runs = 5);

// How the time grows against the first size recorded under the same key in this run: the
// exponent k of seconds ~ lines^k; 0 for that first size itself.
double scalingExponent(const std::string& key, double lines, double seconds);

// The retrievals' project in a folder: code files "cod/interview <f>.tco" of codings lines
// each, made as far as a catalog asks for them, the code catalog cod/big.cco (ten of the
// forty codes, the speaker code /$A and a code no file has) and a folder res/ for the
// report. A code file holds 150 speaker segments of two speakers and codings of 40 codes,
// nested and overlapping at random, their lengths shrinking as the codings grow so that a
// coding meets about as many others at every size. The same file for the same numbers,
// whatever files are made before it; files already there are kept.
class RetrievalProject {
public:
    RetrievalProject(std::string folder, int codings);

    // The name of the file catalog "big<files>.nam" of the first files code files, which
    // are made where missing.
    std::string catalog(int files);
    const std::string& folder() const { return folder_; }
    std::string codeFile(int f) const;
    // The paths of the first files code files.
    std::vector<std::string> codeFiles(int files) const;
    int codings() const { return codings_; }
    // The bytes of the first files code files.
    long long bytes(int files) const;

private:
    std::string folder_;
    int codings_;
    int made_ = 0;
};

// One retrieval through the window's OK path, as the program runs it: the code catalog
// big.cco chosen, the speakers option as given, OK (mode 24's distance dialog closed with
// its preselected distance).
struct RetrievalRun {
    double seconds = 0;
    double processorSeconds = 0;
    double userSeconds = 0;  // the processor time outside the kernel: the program's own work
    long long reportBytes = 0;
};
RetrievalRun runRetrieval(const RetrievalProject& project, const std::string& catalog, int mode,
                          bool speakers);

// Reading the first files code files whole, as cat does, then writing a file of
// reportBytes: what a retrieval costs at least. Returns the wall seconds and adds the
// processor seconds to processor.
double floorSeconds(const RetrievalProject& project, int files, long long reportBytes,
                    double& processor);

}  // namespace tirvo::bench
