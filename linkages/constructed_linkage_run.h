#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "linkages/constructed_linkage.h"
#include "linkages/sequence_codes.h"

namespace tirvo {

// The header of the report: the catalog, the distance as entered, the rows.
std::vector<std::string> constructedLinkageHeader(const std::string& catalogName,
                                                  const ConstructedLinkage& linkage);

// What a run over all code files found besides its report: for each code file the
// sequence-code lines of its confirmations, each once, and the confirmations.
struct ConstructedLinkageRun {
    std::vector<SequenceCodeLines> sequenceLines;
    int confirmations = 0;
};

// Reads the code file of every entry, sorted like a code file, and searches it; its part of
// the report, from its file line to its confirmations line, goes to write as it grows, whole
// lines at a time, and is all written when fileDone is told the index of the file. Only with
// keepSequenceLines are sequence-code lines kept. Reads only: nothing is written here but
// through write, so that a failure on the way changes no file.
ConstructedLinkageRun runConstructedLinkage(const FileSystem& files, const std::string& codDir,
                                            const std::vector<std::string>& entries,
                                            const ConstructedLinkage& linkage,
                                            const std::function<void(std::string_view)>& write,
                                            bool keepSequenceLines,
                                            const std::function<void(int)>& fileDone = {});

}  // namespace tirvo
