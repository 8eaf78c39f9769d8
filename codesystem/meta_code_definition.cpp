/*
 * Turns the text of the name and meta-code fields into a definition file name, a checked
 * meta-code, and the stored first line. It also reads and writes definition files, whose first
 * line holds the padded meta-code and whose following lines hold one code each.
 */
#include "codesystem/meta_code_definition.h"

#include "controls/edit.h"
#include "core/names.h"
#include "core/strings.h"
#include "core/text_table.h"

namespace tirvo {

std::string MetaCodeDefinition::nameFrom(std::string_view fieldText) {
    // For example, the field text " list.txt " is trimmed to "list.txt" and then cut before the
    // dot to "list".
    return textBefore(trim(fieldText), '.');
}

std::string MetaCodeDefinition::fileNameFrom(std::string_view fieldText) {
    const std::string name = nameFrom(fieldText);
    // Only the cut name tells whether anything is left, and a separator would lead the file
    // out of the code folder.
    if (name.empty() || !fileNameProblem(name).empty()) {
        // Returns empty when the cut name is empty or fileNameProblem reports anything; otherwise
        // ".mcd" is appended.
        return {};
    }
    return name + ".mcd";
}

std::string MetaCodeDefinition::metaCodeProblem(std::string_view text) {
    const std::string metaCode = trim(text);
    if (metaCode.empty()) {
        // A meta-code of only blanks trims to empty and gets its own message before the character
        // check.
        return MessageTexts[13];
    }
    return codeProblem(metaCode);
}

std::string MetaCodeDefinition::metaCodeLine(std::string_view text) {
    // kMetaCodeWidth blanks are appended and the first 60 characters are kept: "AB" becomes AB
    // followed by 58 blanks, and a 70-character text is cut to 60.
    return firstCharacters(std::string(text) + Blanks(kMetaCodeWidth), kMetaCodeWidth);
}

MetaCodeDefinition MetaCodeDefinition::read(const FileSystem& files, const std::string& path) {
    std::vector<std::string> lines = files.readLines(path);
    MetaCodeDefinition definition;
    // An empty file yields an empty meta-code and no codes.
    if (lines.empty()) {
        return definition;
    }
    definition.metaCode = lines.front();
    definition.codes.assign(lines.begin() + 1, lines.end());
    return definition;
}

void MetaCodeDefinition::write(const FileSystem& files, const std::string& path,
                               std::string_view metaCodeText,
                               const std::vector<std::string>& codes) {
    std::vector<std::string> lines;
    lines.reserve(codes.size() + 1);
    lines.push_back(metaCodeLine(metaCodeText));
    lines.insert(lines.end(), codes.begin(), codes.end());
    files.writeLines(path, lines, TextEncoding::Utf8);
}

bool metaCodeFolderIsCodeFolder(const RunState& run, const FileSystem& files) {
    // The folders are compared as resolved paths, so two spellings of one folder count as the same
    // folder.
    return files.resolve(run.CodDir) == files.resolve(run.McoDir);
}

}  // namespace tirvo
