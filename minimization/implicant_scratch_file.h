#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// "imp$$$.imp" in the code folder, shared by both minimization windows: the criterion
// column, the M line and, once the report has run, the E line.
std::string scratchFilePath(const std::string& CodDir);

// Replaces the file by its first two lines.
void writeScratchFile(const FileSystem& files, const std::string& CodDir, int CriterionCol,
                      const std::string& primeLine);
// Adds a line at the end, as the report adds the E line.
void appendScratchLine(const FileSystem& files, const std::string& CodDir, const std::string& line);

struct ImplicantScratch {
    int CriterionCol = 0;
    std::string primeLine;      // line 2, "M = " and the prime implicants
    std::string essentialLine;  // line 3 when there is one
    bool hasEssentialLine = false;
};
// A first line that is no whole number, or no second line, is a FileFormatError.
ImplicantScratch readScratchFile(const FileSystem& files, const std::string& CodDir);

// The implicants of an M or E line: its first four characters dropped, then every "+"
// ending one implicant, trimmed; what follows the last "+" is dropped.
std::vector<std::string> splitImplicantLine(std::string_view line);

}  // namespace tirvo
