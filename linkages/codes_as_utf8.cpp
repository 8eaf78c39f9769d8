/*
 * Converts the codes of code-file lines to UTF-8 through ToUtf8, each code on its own. The
 * position fields before a code stay as they are. A code that keepsUtf8 accepts is returned
 * unchanged.
 */
#include "linkages/codes_as_utf8.h"

#include "core/encoding.h"
#include "core/file_system.h"
#include "projectfiles/code_file.h"

namespace tirvo {

std::string codeAsUtf8(std::string_view code) {
    return keepsUtf8(code) ? std::string(code) : ToUtf8(code);
}

std::string codeLineAsUtf8(std::string_view line) {
    const std::string_view code = codeViewOf(line);
    if (keepsUtf8(code)) {
        return std::string(line);
    }
    // The code is taken to be the line's tail, so the prefix is the line minus the code's length.
    std::string converted(line.substr(0, line.size() - code.size()));
    converted += ToUtf8(code);
    return converted;
}

void codesAsUtf8(std::vector<std::string>& lines) {
    for (auto& line : lines) {
        if (!keepsUtf8(codeViewOf(line))) {
            line = codeLineAsUtf8(line);
        }
    }
}

void codesAsUtf8(std::string& text) {
    // Well-formed UTF-8 without a mark inside keeps every code as it is: one look suffices.
    if (isWellFormedUtf8(text) && text.find("\xEF\xBB\xBF") == std::string::npos) {
        return;
    }
    std::string converted;
    // An eighth extra is reserved because conversion can lengthen codes.
    converted.reserve(text.size() + text.size() / 8);
    for (const auto& line : splitLines(text)) {
        converted += codeLineAsUtf8(line);
        // Every line, the last included, ends in '\n' after conversion.
        converted += '\n';
    }
    text = std::move(converted);
}

}  // namespace tirvo
