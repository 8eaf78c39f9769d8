#pragma once

#include <string>
#include <string_view>

namespace tirvo {

// A code file as it was before a code was replaced or deleted in all files: its name with
// the last character "_" (".tc_"), beside it, in the encoding the code file had. Each such
// run overwrites it; nothing in the program reads it.
struct CodeBackupFile {
    static std::string pathOf(std::string_view codeFilePath);
};

}  // namespace tirvo
