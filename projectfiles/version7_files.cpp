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

// A version-7 position field: a number with blanks around it, or blanks only.
bool isVersion7PositionField(std::string_view field) {
    const std::string position = trim(field);
    return position.empty() || isDigits(position);
}

// A number at one end of a field of that width, left- or right-aligned as version 7 writes
// its positions; a field that the line's end cuts short is filled with blanks.
bool isAlignedNumber(std::string_view field, size_t width) {
    std::string text(field.substr(0, width));
    text.resize(width, ' ');
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const size_t last = text.find_last_not_of(' ');
    return (first == 0 || last == width - 1) && isDigits(text.substr(first, last - first + 1));
}

// A number right-aligned in five characters, as the current code line holds a position.
bool isRightAlignedNumber(std::string_view field) {
    return field.size() == 5 && field.back() != ' ' && isAlignedNumber(field, 5);
}

// Both fields of the current code line: characters 1-5 and 6-10, each right-aligned.
bool fitsCurrentCodeLine(std::string_view line) {
    return line.size() >= 10 && isRightAlignedNumber(line.substr(0, 5)) &&
           isRightAlignedNumber(line.substr(5, 5));
}

// "|" ends a master entry's code and ";" a data table's cell.
bool holdsSeparator(std::string_view code) {
    return code.find_first_of("|;") != std::string_view::npos;
}

// A current memo line: the three markers in their order.
bool hasMemoMarkers(std::string_view line) {
    const auto a = line.find("|a|");
    const auto b = a == std::string_view::npos ? a : line.find("|b|", a + 3);
    return b != std::string_view::npos && line.find("|c|", b + 3) != std::string_view::npos;
}

// A current master entry: the code, "|" and a count, which may be missing.
bool isMasterEntry(std::string_view line) {
    const auto bar = line.rfind('|');
    return bar != std::string_view::npos &&
           (bar + 1 == line.size() || isDigits(line.substr(bar + 1)));
}

std::string codeOfCodeLine(std::string_view line) {
    return trim(copyText(line, 21, 60));
}

std::string codeOfMasterLine(std::string_view line) {
    return trim(copyText(line, 1, 80));
}

std::string codeOfMemoLine(std::string_view line) {
    return trim(copyText(line, 75, 60));
}

std::string codeLine(std::string_view line, bool& fits) {
    std::string start;
    std::string end;
    fits = version7Position(copyText(line, 1, 10), start) &&
           version7Position(copyText(line, 11, 10), end);
    return start + end + ToUtf8(codeOfCodeLine(line));
}

std::string masterLine(std::string_view line) {
    if (isBlank(line)) {
        return {};
    }
    std::string count = trim(copyText(line, 81, 10));
    // An entry without a count still needs one for the readers that take the count.
    return ToUtf8(codeOfMasterLine(line)) + "|" + (count.empty() ? "0" : count);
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
    return ToUtf8(file) + "|a|" + position + "|b|" + ToUtf8(codeOfMemoLine(line)) + "|c|" +
           ToUtf8(text);
}

// The parts of one kind of file that its conversion needs.
struct Version7Layout {
    bool (*isRecord)(std::string_view line);
    std::string (*codeOf)(std::string_view line);
    std::string (*convert)(std::string_view line, bool& fits);
};

// Converts every line when the file is in the version-7 layout, stopping at the first line
// that cannot be converted. A code holding a separator would be read back as another code,
// so such a file is not converted at all.
Version7Conversion convertFile(const std::vector<std::string>& lines,
                               const Version7Layout& layout) {
    Version7Conversion result;
    bool anyRecord = false;
    for (const auto& line : lines) {
        if (isBlank(line)) {
            continue;
        }
        if (!layout.isRecord(line)) {
            return result;
        }
        anyRecord = true;
    }
    if (!anyRecord) {
        return result;
    }
    auto& refused = result.refusedCodes;
    for (const auto& line : lines) {
        // A separator written has its byte in the code read, but a byte of a UTF-16
        // character is no separator: the code as it would be written decides.
        const std::string code = layout.codeOf(line);
        if (!holdsSeparator(code)) {
            continue;
        }
        std::string shown = ToUtf8(code);
        if (!holdsSeparator(shown)) {
            continue;
        }
        if (std::find(refused.begin(), refused.end(), shown) == refused.end()) {
            refused.push_back(std::move(shown));
        }
    }
    if (!refused.empty()) {
        result.outcome = Version7Conversion::Outcome::SeparatorInCode;
        return result;
    }
    result.lines.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        bool fits = true;
        result.lines.push_back(layout.convert(lines[i], fits));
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
    // Told by the widths of the fields: each holds its number at one end of its ten
    // characters. A converted line has its two numbers in the first ten.
    const std::string start = copyText(line, 1, 10);
    const std::string end = copyText(line, 11, 10);
    const bool startBlank = start.find_first_not_of(' ') == std::string::npos;
    const bool endBlank = end.find_first_not_of(' ') == std::string::npos;
    if ((!startBlank && !isAlignedNumber(start, 10)) || (!endBlank && !isAlignedNumber(end, 10))) {
        return false;
    }
    if (!startBlank && !endBlank) {
        return true;
    }
    // One field blank, as in a line cut short after its start: not a line that the current
    // layout reads as well, such as a converted one whose end is 10000 or more.
    return startBlank != endBlank && !fitsCurrentCodeLine(line);
}

bool isVersion7MasterLine(std::string_view line) {
    const std::string count = trim(copyText(line, 81, 10));
    // An empty code is an entry too when its count follows.
    return !isMasterEntry(line) && (!trim(copyText(line, 1, 80)).empty() || !count.empty()) &&
           (count.empty() || isDigits(count)) && isBlank(copyText(line, 91, 1 << 30));
}

bool isVersion7MemoLine(std::string_view line) {
    return !hasMemoMarkers(line) && !trim(copyText(line, 1, 64)).empty() &&
           isVersion7PositionField(copyText(line, 65, 10));
}

Version7Conversion convertVersion7CodeFile(const std::vector<std::string>& lines) {
    return convertFile(lines, {isVersion7CodeLine, codeOfCodeLine, codeLine});
}

Version7Conversion convertVersion7MasterCodeFile(const std::vector<std::string>& lines) {
    return convertFile(
        lines, {isVersion7MasterLine, codeOfMasterLine, [](std::string_view line, bool& fits) {
                    fits = true;
                    return masterLine(line);
                }});
}

Version7Conversion convertVersion7MemoFile(const std::vector<std::string>& lines) {
    return convertFile(lines, {isVersion7MemoLine, codeOfMemoLine, memoLine});
}

}  // namespace tirvo
