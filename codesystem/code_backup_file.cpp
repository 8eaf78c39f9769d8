#include "codesystem/code_backup_file.h"

namespace tirvo {

std::string CodeBackupFile::pathOf(std::string_view codeFilePath) {
    std::string path(codeFilePath);
    if (!path.empty()) {
        path.back() = '_';
    }
    return path;
}

}  // namespace tirvo
