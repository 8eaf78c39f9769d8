/*
 * Builds and reads coding lines of a fixed layout: two five-character position fields, then the
 * code. The fields are taken with copyText from characters 1 and 6. Codes are sorted by their
 * leading characters, and a data file's code file name comes from its catalog entry.
 */
#include "projectfiles/code_file.h"

#include "core/file_system.h"
#include "core/strings.h"

namespace tirvo {

std::string positionField(std::string_view text) {
    return rightAligned(trim(text), kPositionWidth);
}

std::string makeCodeLine(std::string_view startText, std::string_view endText,
                         std::string_view code) {
    std::string line = positionField(startText);
    line += positionField(endText);
    line += code;
    return line;
}

std::string startField(std::string_view line) {
    return copyText(line, 1, kPositionWidth);
}

std::string endField(std::string_view line) {
    return copyText(line, kPositionWidth + 1, kPositionWidth);
}

std::string codeOf(std::string_view line) {
    return std::string(codeViewOf(line));
}

std::string_view codeViewOf(std::string_view line) {
    // The view points into line, so it is valid only while the line's text lives.
    return line.size() > 2 * kPositionWidth ? line.substr(2 * kPositionWidth) : std::string_view();
}

bool isSpeakerCode(std::string_view code) {
    return startsWith(code, "/$");
}

bool isProfileCode(std::string_view code) {
    // A code starting with "/" is a profile code unless it starts with "/$": "/$x" is a speaker
    // code, "/x" a profile code.
    return startsWith(code, "/") && !isSpeakerCode(code);
}

std::string codeFileName(std::string_view catalogEntry) {
    // An entry of three characters or fewer keeps nothing, so "abc" gives just "tco".
    const size_t keep = catalogEntry.size() > 3 ? catalogEntry.size() - 3 : 0;
    return std::string(catalogEntry.substr(0, keep)) + "tco";
}

std::string codeFilePath(const std::string& codDir, std::string_view catalogEntry) {
    return FileSystem::join(codDir, codeFileName(catalogEntry));
}

bool fitsPositionField(std::string_view text) {
    return trim(text).size() <= static_cast<size_t>(kPositionWidth);
}

}  // namespace tirvo
