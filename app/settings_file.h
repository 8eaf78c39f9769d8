#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// "tirvo8.ini" in the program folder: eleven lines by position, "&" where a line is unset.
struct SettingsFile {
    static constexpr int kLines = 11;
    static constexpr const char* kName = "tirvo8.ini";
    static constexpr const char* kUnset = "&";

    static std::string pathIn(const std::string& programDir);

    // The lines as read, padded with "&" to eleven so that every line can be addressed.
    static std::vector<std::string> read(const FileSystem& files, const std::string& path);
};

}  // namespace tirvo
