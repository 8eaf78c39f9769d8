#include "app/text_handler.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/errors.h"
#include "core/strings.h"

namespace tirvo {

namespace {

// The query answers in a fraction of a second; a desktop that takes longer is taken for
// one without a handler rather than keep the window waiting.
constexpr int kQueryTimeoutMs = 3000;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const size_t at = text.find(separator);
        std::string part = trim(text.substr(0, at));
        if (!part.empty()) {
            parts.push_back(std::move(part));
        }
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// The keys of the [Desktop Entry] group that tell what it starts.
struct DesktopEntry {
    std::string exec;
    std::string tryExec;
    bool terminal = false;
};

DesktopEntry readDesktopEntry(const std::vector<std::string>& lines) {
    DesktopEntry entry;
    bool inEntry = false;
    for (const auto& raw : lines) {
        const std::string line = trim(raw);
        if (startsWith(line, "[")) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!inEntry || equals == std::string::npos) {
            continue;
        }
        const std::string key = trim(std::string_view(line).substr(0, equals));
        const std::string value = trim(std::string_view(line).substr(equals + 1));
        if (key == "Exec") {
            entry.exec = value;
        } else if (key == "TryExec") {
            entry.tryExec = value;
        } else if (key == "Terminal") {
            entry.terminal = value == "true";
        }
    }
    return entry;
}

// The program of an Exec line: its first word, or the quoted text it begins with.
std::string programOf(const std::string& exec) {
    if (startsWith(exec, "\"")) {
        const size_t end = exec.find('"', 1);
        return exec.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return exec.substr(0, exec.find_first_of(" \t"));
}

// The desktop file of an id in a folder: "vendor-app.desktop" may also lie as
// "vendor/app.desktop".
std::optional<std::string> desktopFile(const FileSystem& files, const std::string& folder,
                                       const std::string& id) {
    std::vector<std::string> candidates{FileSystem::join(folder, id)};
    if (const size_t dash = id.find('-'); dash != std::string::npos) {
        candidates.push_back(
            FileSystem::join(folder, id.substr(0, dash) + "/" + id.substr(dash + 1)));
    }
    for (const auto& candidate : candidates) {
        if (files.fileExists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// A desktop file that cannot be read starts nothing; it is no failure of the report.
std::vector<std::string> linesOf(const FileSystem& files, const std::string& path) {
    try {
        return files.readLines(path);
    } catch (const FileError&) {
        return {};
    }
}

bool startsAProgram(const DesktopEntry& entry, const DesktopEnvironment& desktop) {
    if (entry.exec.empty() || findExecutable(programOf(entry.exec)).empty()) {
        return false;
    }
    if (!entry.tryExec.empty() && findExecutable(entry.tryExec).empty()) {
        return false;
    }
    return !entry.terminal || desktop.hasSession;
}

}  // namespace

DesktopEnvironment DesktopEnvironment::fromEnvironment() {
    DesktopEnvironment desktop;
    desktop.hasDisplay = !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
    desktop.hasSession = !environment("XDG_CURRENT_DESKTOP").empty();
    std::string home = environment("XDG_DATA_HOME");
    if (home.empty() && !environment("HOME").empty()) {
        home = environment("HOME") + "/.local/share";
    }
    std::string dirs = environment("XDG_DATA_DIRS");
    if (dirs.empty()) {
        dirs = "/usr/local/share:/usr/share";
    }
    std::vector<std::string> roots;
    if (!home.empty()) {
        roots.push_back(home);
    }
    for (auto& dir : splitAt(dirs, ':')) {
        roots.push_back(std::move(dir));
    }
    for (auto& root : roots) {
        while (root.size() > 1 && root.back() == '/') {
            root.pop_back();
        }
        desktop.applicationFolders.push_back(FileSystem::join(root, "applications"));
    }
    return desktop;
}

bool hasTextHandler(ProcessStarter& starter, const FileSystem& files,
                    const DesktopEnvironment& desktop) {
    // Without a display the opener does not ask for the desktop's programs at all.
    if (!desktop.hasDisplay) {
        return false;
    }
    const std::optional<std::string> answer =
        starter.output("xdg-mime", {"query", "default", "text/plain"}, kQueryTimeoutMs);
    if (!answer) {
        return false;
    }
    const std::string firstLine = answer->substr(0, answer->find('\n'));
    for (const auto& id : splitAt(firstLine, ';')) {
        for (const auto& folder : desktop.applicationFolders) {
            const std::optional<std::string> file = desktopFile(files, folder, id);
            if (file && startsAProgram(readDesktopEntry(linesOf(files, *file)), desktop)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace tirvo
