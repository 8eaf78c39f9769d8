/*
 * Keeps the minimization's scratch file "imp$$$.imp" in the code folder. Line one is the criterion
 * column, line two the M line and, when present, line three the E line. writeScratchFile starts
 * the file, appendScratchLine adds lines after it, and readScratchFile checks the first two lines
 * before returning them.
 */
#include "minimization/implicant_scratch_file.h"

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/strings.h"

namespace tirvo {

std::string scratchFilePath(const std::string& CodDir) {
    return FileSystem::join(CodDir, "imp$$$.imp");
}

void writeScratchFile(const FileSystem& files, const std::string& CodDir, int CriterionCol,
                      const std::string& primeLine) {
    files.writeLines(scratchFilePath(CodDir), {intToStr(CriterionCol), primeLine});
}

void appendScratchLine(const FileSystem& files, const std::string& CodDir,
                       const std::string& line) {
    const std::string path = scratchFilePath(CodDir);
    // The whole file is read and written back with one more line at its end.
    TextFile file = files.readText(path);
    file.lines.push_back(line);
    files.writeText(path, file);
}

ImplicantScratch readScratchFile(const FileSystem& files, const std::string& CodDir) {
    const std::string path = scratchFilePath(CodDir);
    const std::vector<std::string> lines = files.readLines(path);
    ImplicantScratch scratch;
    // An empty file and a first line that is no whole number give the same error, checked before
    // the line count.
    const auto criterion = lines.empty() ? std::nullopt : tryToInt(lines[0]);
    if (!criterion) {
        throw FileFormatError(path, OwnTexts::kScratchNoCriterion);
    }
    if (lines.size() < 2) {
        throw FileFormatError(path, OwnTexts::kScratchNoImplicantLine);
    }
    scratch.CriterionCol = *criterion;
    scratch.primeLine = lines[1];
    if (lines.size() > 2) {
        scratch.essentialLine = lines[2];
        scratch.hasEssentialLine = true;
    }
    return scratch;
}

std::vector<std::string> splitImplicantLine(std::string_view line) {
    std::vector<std::string> implicants;
    // The four skipped characters are the "M = " or "E = " prefix, and a line of four characters
    // or fewer gives no implicants. "E = Ab + < cD + " gives "Ab" and "< cD", while "M = Ab + cD"
    // gives only "Ab".
    std::string_view rest = line.size() > 4 ? line.substr(4) : std::string_view();
    for (size_t plus = rest.find('+'); plus != std::string_view::npos; plus = rest.find('+')) {
        implicants.push_back(trim(rest.substr(0, plus)));
        rest.remove_prefix(plus + 1);
    }
    return implicants;
}

}  // namespace tirvo
