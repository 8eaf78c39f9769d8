#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "projectfiles/master_code_file.h"

namespace tirvo {

// A meta-code applied to the lines of one code file. A listed code applies to every coding
// whose code text holds it anywhere, case-sensitive; an empty listed code holds nowhere.

bool holdsListedCode(std::string_view line, const std::vector<std::string>& listedCodes);

// Each coding that holds a listed code gets the meta-code in place of its code; the lines
// come back sorted like a code file.
std::vector<std::string> replaceByMetaCode(std::vector<std::string> lines,
                                           const std::vector<std::string>& listedCodes,
                                           std::string_view metaCode);

// Beside each coding, one coding of the meta-code for every listed code it holds, unless the
// file held that line already (a run killed after it wrote this file, run again); the lines
// come back sorted like a code file. Returns the number of lines added; alreadyHeld, when
// given, is raised by the number of lines left out because the file held them.
long long addMetaCode(std::vector<std::string>& lines, const std::vector<std::string>& listedCodes,
                      std::string_view metaCode, long long* alreadyHeld = nullptr);

// The master lines after an add run: the meta-code's entry raised by added, or a new entry,
// and at least atLeast; sorted like a code file. An entry's count that is no whole number is
// a ConversionError.
std::vector<std::string> masterAfterAdding(std::vector<std::string> masterLines,
                                           std::string_view metaCode, long long added,
                                           long long atLeast = 0);

// The master code file as a replace run and its undo recount it: every line counts, its
// code taken untrimmed from character 11 on, codes apart when they differ in any character.
class ExactCodeCount {
public:
    // A code file that several data files share counts times over.
    void addCodeFile(const std::vector<std::string>& lines, int times);
    // The master lines, sorted like a code file.
    std::vector<std::string> masterLines() const { return tally_.masterLines(); }

private:
    CodeTally tally_;
};

}  // namespace tirvo
