#pragma once

#include <string>
#include <vector>

namespace tirvo::bench {

// The dense project of the linkage runs in a folder: code files "cod/interview <f>.tco" of
// 80 speaker turns (/$A and /$B, 13 units each, one after the other) and 2,000 codings close
// together, made as far as a catalog asks for them, a master code file named as the catalog
// and a folder res/ for the report. The codings start a few tenths apart within the first 720
// units and last 5 to 320: 1,960 of the eight codes "Code 0" to "Code 7", so that a coding
// meets some sixty of each, and 40 of the two rare codes "Code 8" and "Code 9". The same file
// for the same number, whatever files are made before it.
class LinkageProject {
public:
    explicit LinkageProject(std::string folder);

    // The name of the file catalog "dense<files>.nam" of the first files code files, which are
    // made where missing.
    std::string catalog(int files);
    const std::string& folder() const { return folder_; }
    std::string codeFile(int f) const;
    // The paths of the first files code files.
    std::vector<std::string> codeFiles(int files) const;
    // The bytes of the first files code files.
    long long bytes(int files) const;
    // Writes the first files code files and the master code file anew, as made: a run that
    // writes sequence codes back starts from the same files every time.
    void restore(int files) const;

private:
    std::string folder_;
    int made_ = 0;
};

// One run through a linkage window as the program runs it: a pre-constructed structure (its
// number as the window shows it, 1 to 12), a constructed linkage (the operators of rows 2 to
// n as letters A, O, N) or a hypothesis of the comparison of two speakers (1 to 13).
struct LinkageCase {
    enum class Kind { Structure, Rows, Hypothesis };
    Kind kind = Kind::Structure;
    int number = 0;       // structure or hypothesis
    std::string letters;  // rows
    // Written back by the runs that can (structures 5 to 12, constructed linkages); empty
    // for none.
    std::string sequenceCode;

    // "structure:3", "rows:AOA", "hypothesis:13".
    std::string name() const;
    // The number of rows of a constructed linkage as its run counts them: 6 for five rows
    // whose fifth is NOT.
    int linkageSize() const;
};

// kind "structure", "rows" or "hypothesis" and what names the case; false when unknown.
bool parseLinkageCase(const std::string& kind, const std::string& what,
                      const std::string& sequenceCode, LinkageCase& parsed);

// Every structure, every pattern a constructed linkage can run (two to six) and every
// hypothesis; structure 5 with the write-back of a sequence code.
std::vector<LinkageCase> allLinkageCases();

struct LinkageRunFigures {
    double seconds = 0;
    double processorSeconds = 0;
    double userSeconds = 0;
    long long reportBytes = 0;
};
LinkageRunFigures runLinkage(LinkageProject& project, const std::string& catalog,
                             const LinkageCase& linkage);

// Reading the first files code files whole, as cat does, then writing a file of
// reportBytes and, for a run that writes code files back, writtenBytes as that many files
// each synced and renamed, as a code file is written: what a run costs at least. Returns the
// wall seconds and adds the processor seconds to processor.
double linkageFloorSeconds(const LinkageProject& project, int files, long long reportBytes,
                           long long writtenBytes, double& processor);

}  // namespace tirvo::bench
