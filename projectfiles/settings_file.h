#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/run_state.h"

namespace tirvo {

// "tirvo8.ini" in the program folder: eleven lines by position, "&" where a line is unset.
// It is written back in the encoding it was read in.
struct SettingsFile {
    static constexpr int kLines = 11;
    static constexpr const char* kName = "tirvo8.ini";
    static constexpr const char* kUnset = "&";

    static std::string pathIn(const std::string& programDir);
    // False for a value that is empty or "&" (blanks around it aside).
    static bool isSet(const std::string& value);

    // The file as read, padded with "&" to eleven lines so that every line can be addressed.
    static TextFile load(const FileSystem& files, const std::string& path);
    static std::vector<std::string> read(const FileSystem& files, const std::string& path);
    // Eleven lines "&".
    static TextFile unset();
    static void save(const FileSystem& files, const std::string& path, const TextFile& settings);

    // Lines 4 to 8 into the five folders.
    static void applyFolders(RunState& run, const std::vector<std::string>& lines);
    // Lines 3 to 10: the project, the folders, the file catalog and the R program.
    static void applyProject(RunState& run, const std::vector<std::string>& lines);

    // The eleven lines of a project just created (also its project file).
    static std::vector<std::string> projectLines(const RunState& run);
};

}  // namespace tirvo
