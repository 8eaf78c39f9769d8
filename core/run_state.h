#pragma once

#include <string>
#include <vector>

namespace tirvo {

// The program-wide state every window shares. The application owns the one instance and
// hands it to each window; a fresh instance is a fresh run.
struct RunState {
    std::string ProjectName;
    std::string ProjectFileName;
    std::string FileCatalogName;
    std::string RootDir;
    std::string CodDir;
    std::string McoDir;
    std::string ResDir;
    std::string PrgDir;
    std::string RExePath;
    std::string EditorPath;

    int TaskCode = 0;
    int CriticalDistance = 0;
    int CodeGridCol = 0;
    int CodeGridRow = 0;

    std::vector<std::string> ReportLines;

    std::string TimelineCatalog;
    std::vector<std::string> TimelineCodings;

    // The index entry the help window's last search selected; it outlives the window.
    int HelpSearchPosition = 0;

    // All five folders from the program folder.
    void deriveFolders(const std::string& programDir);
    // Program and root folder only, as the coding window's menu entry does.
    void deriveProgramAndRoot(const std::string& programDir);
};

// The program folder less its last four characters, taken as text: "/data/prg" gives
// "/data", and a program folder of four characters or fewer gives an empty root.
std::string rootDirOf(const std::string& programDir);

}  // namespace tirvo
