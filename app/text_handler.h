#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/process_starter.h"

namespace tirvo {

// What the desktop session tells about opening files, as the desktop's opener reads it.
struct DesktopEnvironment {
    // A display to show a program on (DISPLAY or WAYLAND_DISPLAY).
    bool hasDisplay = false;
    // A desktop session (XDG_CURRENT_DESKTOP), whose own opener runs a terminal program in a
    // terminal; the plain opener runs it without one.
    bool hasSession = false;
    // The folders of the desktop files: "applications" in XDG_DATA_HOME (else
    // ~/.local/share), then in each of XDG_DATA_DIRS (else /usr/local/share:/usr/share).
    std::vector<std::string> applicationFolders;

    static DesktopEnvironment fromEnvironment();
};

// Whether the desktop's opener has a program for text files, found at once: xdg-mime names
// the default program's desktop file, which must lie in an applications folder and start a
// program that is there. Without one the opener would try every other way it knows, for
// seconds, before it fails.
bool hasTextHandler(ProcessStarter& starter, const FileSystem& files,
                    const DesktopEnvironment& desktop);

}  // namespace tirvo
