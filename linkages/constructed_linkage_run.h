#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "linkages/constructed_linkage.h"
#include "linkages/sequence_codes.h"

namespace tirvo {

// The header of the report: the catalog, the distance as entered, the rows.
std::vector<std::string> constructedLinkageHeader(const std::string& catalogName,
                                                  const ConstructedLinkage& linkage);

// What a run over all code files found: the report lines after the header, and for each
// code file the sequence-code lines of its confirmations, each once.
struct ConstructedLinkageRun {
    std::vector<std::string> report;
    std::vector<SequenceCodeLines> sequenceLines;
    int confirmations = 0;
};

// Reads the code file of every entry, sorted like a code file, and searches it; fileDone
// is told the index of each file searched. Reads only: nothing is written here, so that a
// failure on the way changes no file.
ConstructedLinkageRun runConstructedLinkage(const FileSystem& files, const std::string& codDir,
                                            const std::vector<std::string>& entries,
                                            const ConstructedLinkage& linkage,
                                            const std::function<void(int)>& fileDone = {});

}  // namespace tirvo
