/*
 * Reads and builds memo lines of the form "file|a|position|b|code|c|" followed by the memo's
 * lines, each ended by "@". parseMemoLine looks for each marker only after the one before it.
 * memoKey and makeMemoLine build lines, with positionField formatting the position. memoKeyOf and
 * memoTextOf split a line at its first "|c|", so the key they give matches what memoKey writes.
 */
#include "projectfiles/memo_file.h"

#include "core/file_system.h"
#include "projectfiles/code_file.h"

namespace tirvo {

std::string memoFilePath(const std::string& codDir, const std::string& projectName) {
    return FileSystem::join(codDir, projectName + ".tme");
}

MemoLine parseMemoLine(std::string_view line) {
    MemoLine memo;
    const auto a = line.find("|a|");
    if (a == std::string_view::npos) {
        return memo;
    }
    memo.dataFile = std::string(line.substr(0, a));
    // The search starts past "|a|", so a "|b|" in the data file name is never taken for the
    // field's end.
    const auto b = line.find("|b|", a + 3);
    if (b == std::string_view::npos) {
        return memo;
    }
    // For "x|a|  12|b|K|c|", a is 1 and b is 8, so the position is substr(4, 4), "  12",
    // untrimmed.
    memo.position = std::string(line.substr(a + 3, b - a - 3));
    const auto c = line.find("|c|", b + 3);
    if (c == std::string_view::npos) {
        return memo;
    }
    memo.code = std::string(line.substr(b + 3, c - b - 3));
    std::string_view rest = line.substr(c + 3);
    // Text after the last "@" is no line of the memo.
    for (auto at = rest.find('@'); at != std::string_view::npos; at = rest.find('@')) {
        memo.text.emplace_back(rest.substr(0, at));
        // Dropping the "@" as well starts the next search on the next memo line; "a@@" gives the
        // lines "a" and "".
        rest.remove_prefix(at + 1);
    }
    return memo;
}

std::string memoKey(std::string_view dataFile, std::string_view positionText,
                    std::string_view code) {
    std::string key(dataFile);
    key += "|a|";
    key += positionField(positionText);
    key += "|b|";
    key += code;
    key += "|c|";
    return key;
}

std::string memoKeyOf(std::string_view line) {
    const auto c = line.find("|c|");
    // c + 3 keeps the marker itself, so the result compares equal to a key built by memoKey.
    return std::string(c == std::string_view::npos ? line : line.substr(0, c + 3));
}

std::string memoTextOf(std::string_view line) {
    const auto c = line.find("|c|");
    return c == std::string_view::npos ? std::string() : std::string(line.substr(c + 3));
}

std::string makeMemoLine(std::string_view dataFile, std::string_view positionText,
                         std::string_view code, const std::vector<std::string>& text) {
    std::string line = memoKey(dataFile, positionText, code);
    for (const auto& memoLine : text) {
        // parseMemoLine does not trim, so such a line reads back as two blanks, not as an empty
        // line.
        line += memoLine.empty() ? std::string("  ") : memoLine;
        line += '@';
    }
    return line;
}

}  // namespace tirvo
