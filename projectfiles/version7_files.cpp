#include "projectfiles/version7_files.h"

#include <algorithm>

#include "core/encoding.h"
#include "core/errors.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isBlank(std::string_view line) {
    return trim(line).empty();
}

// A current memo line: the three markers in their order.
bool hasMemoMarkers(std::string_view line) {
    const auto a = line.find("|a|");
    const auto b = a == std::string_view::npos ? a : line.find("|b|", a + 3);
    return b != std::string_view::npos && line.find("|c|", b + 3) != std::string_view::npos;
}

// A current master entry: the code, "|" and a count.
bool isMasterEntry(std::string_view line) {
    const auto bar = line.rfind('|');
    return bar != std::string_view::npos && isDigits(line.substr(bar + 1));
}

std::string codeLine(std::string_view line, bool& fits) {
    std::string start;
    std::string end;
    fits = version7Position(copyText(line, 1, 10), start) &&
           version7Position(copyText(line, 11, 10), end);
    return start + end + ToUtf8(trim(copyText(line, 21, 60)));
}

std::string masterLine(std::string_view line) {
    if (isBlank(line)) {
        return {};
    }
    std::string count = trim(copyText(line, 81, 10));
    // An entry without a count still needs one for the readers that take the count.
    return ToUtf8(trim(copyText(line, 1, 80))) + "|" + (count.empty() ? "0" : count);
}

std::string memoLine(std::string_view line, bool& fits) {
    if (isBlank(line)) {
        fits = true;
        return {};
    }
    std::string file = trim(copyText(line, 1, 64));
    file.resize(file.size() > 3 ? file.size() - 3 : 0);
    file += "mp3";
    std::string position;
    fits = version7Position(copyText(line, 65, 10), position);
    std::string text = line.size() >= 135 ? std::string(line.substr(134)) : std::string();
    if (!text.empty() && !endsWith(text, "@")) {
        text += '@';
    }
    return ToUtf8(file) + "|a|" + position + "|b|" + ToUtf8(trim(copyText(line, 75, 60))) + "|c|" +
           ToUtf8(text);
}

// Converts every line when the file is in the version-7 layout, stopping at the first line
// that cannot be converted.
template <class IsRecord, class Convert>
Version7Conversion convertFile(const std::vector<std::string>& lines, IsRecord isRecord,
                               Convert convert) {
    Version7Conversion result;
    bool anyRecord = false;
    for (const auto& line : lines) {
        if (isBlank(line)) {
            continue;
        }
        if (!isRecord(line)) {
            return result;
        }
        anyRecord = true;
    }
    if (!anyRecord) {
        return result;
    }
    result.lines.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        bool fits = true;
        result.lines.push_back(convert(lines[i], fits));
        if (!fits) {
            result.outcome = Version7Conversion::Outcome::Refused;
            result.refusedLine = static_cast<int>(i + 1);
            result.lines.clear();
            return result;
        }
    }
    result.outcome = Version7Conversion::Outcome::Converted;
    return result;
}

}  // namespace

Version7Project readVersion7ProjectFile(const FileSystem& files, const std::string& path) {
    const std::vector<std::string> lines = files.readLines(path);
    if (lines.size() < 9) {
        throw FileFormatError(path, OwnTexts::kShortProjectFile);
    }
    Version7Project project{lines[2], lines[8]};
    // Both become names of files in the code folder, which a path would leave.
    if (!fileNameProblem(project.projectName).empty() || !isCatalogEntry(project.catalogName)) {
        throw FileFormatError(path, OwnTexts::kUnusableProjectFile);
    }
    return project;
}

bool version7Position(std::string_view field, std::string& position) {
    const std::string digits = trim(field);
    const size_t cut = digits.size() > 5 ? digits.size() - 5 : 0;
    // Leading zeros may go; any other digit cut off would change the position.
    if (digits.find_first_not_of('0') < cut) {
        return false;
    }
    position = rightAligned(digits, 5);
    return true;
}

bool isVersion7CodeLine(std::string_view line) {
    return isDigits(trim(copyText(line, 1, 10))) && isDigits(trim(copyText(line, 11, 10)));
}

bool isVersion7MasterLine(std::string_view line) {
    const std::string count = trim(copyText(line, 81, 10));
    return !isMasterEntry(line) && !trim(copyText(line, 1, 80)).empty() &&
           (count.empty() || isDigits(count)) && isBlank(copyText(line, 91, 1 << 30));
}

bool isVersion7MemoLine(std::string_view line) {
    return !hasMemoMarkers(line) && !trim(copyText(line, 1, 64)).empty() &&
           isDigits(trim(copyText(line, 65, 10)));
}

Version7Conversion convertVersion7CodeFile(const std::vector<std::string>& lines) {
    return convertFile(lines, isVersion7CodeLine, codeLine);
}

Version7Conversion convertVersion7MasterCodeFile(const std::vector<std::string>& lines) {
    return convertFile(lines, isVersion7MasterLine, [](std::string_view line, bool& fits) {
        fits = true;
        return masterLine(line);
    });
}

Version7Conversion convertVersion7MemoFile(const std::vector<std::string>& lines) {
    return convertFile(lines, isVersion7MemoLine, memoLine);
}

}  // namespace tirvo
