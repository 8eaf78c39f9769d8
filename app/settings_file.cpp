/*
 * Finds the settings file in a program folder and reads it, padding a short file with kUnset but
 * keeping every line of a long one.
 */
#include "app/settings_file.h"

namespace tirvo {

std::string SettingsFile::pathIn(const std::string& programDir) {
    return FileSystem::join(programDir, kName);
}

std::vector<std::string> SettingsFile::read(const FileSystem& files, const std::string& path) {
    std::vector<std::string> lines = files.readLines(path);
    if (lines.size() < kLines) {
        lines.resize(kLines, kUnset);
    }
    return lines;
}

}  // namespace tirvo
