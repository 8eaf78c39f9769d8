#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// A meta-code and the codes it stands for, in the code folder: line 1 the meta-code padded
// with blanks to 60 characters, then one code a line.
struct MetaCodeDefinition {
    static constexpr const char* kMask = "*.mcd";
    static constexpr int kMetaCodeWidth = 60;
    static constexpr int kNameLength = 34;

    // Line 1 as stored, blanks included.
    std::string metaCode;
    std::vector<std::string> codes;

    // The name the name field gives: trimmed and cut before its first ".".
    static std::string nameFrom(std::string_view fieldText);
    // The file name the name field gives: trimmed, cut after its first ".", then "mcd";
    // empty when nothing usable is left (no name, a path, a control character).
    static std::string fileNameFrom(std::string_view fieldText);
    // Why a meta-code as typed cannot be applied (nothing but blanks, or a character the
    // code files cannot hold); empty when it can. The definition and the run check alike.
    static std::string metaCodeProblem(std::string_view text);
    // The text padded with blanks and cut to exactly 60 characters.
    static std::string metaCodeLine(std::string_view text);

    static MetaCodeDefinition read(const FileSystem& files, const std::string& path);
    static void write(const FileSystem& files, const std::string& path,
                      std::string_view metaCodeText, const std::vector<std::string>& codes);
};

// The meta-code folder has to differ from the code folder, or the saved states would mix
// with the code files.
bool metaCodeFolderIsCodeFolder(const RunState& run, const FileSystem& files);

}  // namespace tirvo
