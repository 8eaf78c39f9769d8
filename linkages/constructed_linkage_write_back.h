#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"
#include "linkages/sequence_codes.h"

namespace tirvo {

// The sequence-code lines of a constructed linkage written as one: every code file that
// gets lines and the sequence code's master entry, counted over the catalog in codDir as
// the rebuild counts, are all written, or none is changed when one write fails. Returns the
// count entered in the master code file; 0 when there was nothing to write.
long long writeConstructedSequenceCodes(const FileSystem& files,
                                        std::vector<SequenceCodeLines> perFile,
                                        const std::string& codDir,
                                        const std::vector<std::string>& catalog,
                                        const std::string& masterPath,
                                        const std::string& sequenceCode);

}  // namespace tirvo
