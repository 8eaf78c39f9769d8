// Whether the desktop has a program for text files, found from xdg-mime's answer and the
// desktop files, without starting the opener.
#include "app/text_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/doubles.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Query = testing::RecordingProcessStarter::Query;

// Every test starts from an executable script bin/editor and a desktop that has a display. The
// user's applications folder is searched before the system one.
class TextHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mode 0755 makes the script executable, as a program named in Exec would be.
        dir.write("bin/editor", "#!/bin/sh\n");
        ::chmod(dir.at("bin/editor").c_str(), 0755);
        desktop.hasDisplay = true;
        desktop.applicationFolders = {dir.at("home/applications"), dir.at("usr/applications")};
    }
    // An entry that starts the program there, with further lines.
    std::string entry(const std::string& program, const std::string& more = "") const {
        // Exec holds the program followed by the %F field code. Any extra keys are appended after
        // it inside the same [Desktop Entry] group.
        return "[Desktop Entry]\nName=Editor\nExec=" + program + " %F\n" + more;
    }
    // Every query the starter receives gets answer as its output, with nullopt standing for
    // xdg-mime failing or not running. The result is whatever hasTextHandler decides from that
    // output and the desktop files.
    bool ask(const std::optional<std::string>& answer) {
        starter.onOutput = [answer](const Query&) { return answer; };
        return hasTextHandler(starter, files, desktop);
    }

    testing::TempDir dir;
    FileSystem files;
    testing::RecordingProcessStarter starter;
    DesktopEnvironment desktop;
};

// The only query is xdg-mime query default text/plain, and nothing is started, so the check never
// launches the editor it finds.
TEST_F(TextHandlerTest, AsksXdgMimeForTheDefaultProgramOfText) {
    dir.write("usr/applications/ed.desktop", entry(dir.at("bin/editor")));
    EXPECT_TRUE(ask("ed.desktop\n"));
    EXPECT_EQ(starter.queries(),
              (std::vector<Query>{{"xdg-mime", {"query", "default", "text/plain"}}}));
    EXPECT_TRUE(starter.starts().empty());
}

// Each case gives the xdg-mime answer, the files to lay out and whether a desktop session exists.
// Only the first line of the answer is used, and its names are separated by ';' and tried in
// order. A name containing '-' may be found as a subfolder path. TryExec and Exec must resolve to
// a program, either by path or through PATH. Exec must sit in the [Desktop Entry] group, and
// Terminal=true needs a session.
TEST_F(TextHandlerTest, TheDesktopFileMustStartAProgramThatIsThere) {
    const std::string editor = dir.at("bin/editor");
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::vector<std::pair<std::string, std::string>> files;  // under the test folder
        bool session;
        bool handler;
    };
    const Case cases[] = {
        {"xdg-mime cannot run or fails", std::nullopt, {}, false, false},
        {"no default program", "", {}, false, false},
        {"in the user's folder",
         "ed.desktop\n",
         {{"home/applications/ed.desktop", entry(editor)}},
         false,
         true},
        {"its desktop file is missing", "ed.desktop\n", {}, false, false},
        {"its program is missing",
         "ed.desktop\n",
         {{"usr/applications/ed.desktop", entry(dir.at("bin/gone"))}},
         false,
         false},
        {"a program found in PATH",
         "ed.desktop\n",
         {{"usr/applications/ed.desktop", entry("sh")}},
         false,
         true},
        {"a quoted program",
         "ed.desktop\n",
         {{"usr/applications/ed.desktop", "[Desktop Entry]\nExec=\"" + editor + "\" %f\n"}},
         false,
         true},
        {"its TryExec is missing",
         "ed.desktop\n",
         {{"usr/applications/ed.desktop", entry(editor, "TryExec=no-such-program-here\n")}},
         false,
         false},
        {"no Exec in its entry, only in an action",
         "ed.desktop\n",
         {{"usr/applications/ed.desktop",
           "[Desktop Entry]\nName=Editor\n[Desktop Action new]\nExec=" + editor + "\n"}},
         false,
         false},
        {"a terminal program without a desktop session",
         "vim.desktop\n",
         {{"usr/applications/vim.desktop", entry(editor, "Terminal=true\n")}},
         false,
         false},
        {"a terminal program in a desktop session",
         "vim.desktop\n",
         {{"usr/applications/vim.desktop", entry(editor, "Terminal=true\n")}},
         true,
         true},
        {"vendor-app.desktop as vendor/app.desktop",
         "kde4-kate.desktop\n",
         {{"usr/applications/kde4/kate.desktop", entry(editor)}},
         false,
         true},
        {"the second of two named",
         "gone.desktop;ed.desktop;\n",
         {{"usr/applications/ed.desktop", entry(editor)}},
         false,
         true},
        {"only the first line counts",
         "\ned.desktop\n",
         {{"usr/applications/ed.desktop", entry(editor)}},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new temporary folder for each case keeps the files of earlier cases out of the
        // application folders.
        testing::TempDir folders;
        desktop.applicationFolders = {folders.at("home/applications"),
                                      folders.at("usr/applications")};
        desktop.hasSession = c.session;
        for (const auto& [path, text] : c.files) {
            folders.write(path, text);
        }
        EXPECT_EQ(ask(c.answer), c.handler);
    }
}

// Without a display the answer is false and xdg-mime is not even asked, although a valid entry
// exists.
TEST_F(TextHandlerTest, WithoutADisplayThereIsNoneAndNothingIsAsked) {
    dir.write("usr/applications/ed.desktop", entry(dir.at("bin/editor")));
    desktop.hasDisplay = false;
    EXPECT_FALSE(ask("ed.desktop\n"));
    EXPECT_TRUE(starter.queries().empty());
}

// XDG_DATA_HOME and each ':'-separated entry of XDG_DATA_DIRS get /applications appended, and the
// trailing slash in "/b/" is not doubled. With both variables unset, the folders fall back to
// $HOME/.local/share, /usr/local/share and /usr/share.
TEST(DesktopEnvironment, FoldersFromTheEnvironmentOrTheirDefaults) {
    struct Case {
        const char* dataHome;
        const char* dataDirs;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"/h/share", "/a:/b/", {"/h/share/applications", "/a/applications", "/b/applications"}},
        {nullptr,
         nullptr,
         {"/home/u/.local/share/applications", "/usr/local/share/applications",
          "/usr/share/applications"}},
    };
    // The test changes the process environment that later tests share, so these variables are
    // saved first and restored at the end. A nullopt marks a variable that was unset.
    const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS",   "HOME",
                           "DISPLAY",       "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const auto& c : cases) {
        const auto set = [](const char* name, const char* value) {
            if (value != nullptr) {
                ::setenv(name, value, 1);
            } else {
                ::unsetenv(name);
            }
        };
        set("XDG_DATA_HOME", c.dataHome);
        set("XDG_DATA_DIRS", c.dataDirs);
        set("HOME", "/home/u");
        set("DISPLAY", ":7");
        set("WAYLAND_DISPLAY", nullptr);
        set("XDG_CURRENT_DESKTOP", nullptr);
        // DISPLAY alone gives a display, and with XDG_CURRENT_DESKTOP unset there is no session.
        const DesktopEnvironment desktop = DesktopEnvironment::fromEnvironment();
        EXPECT_EQ(desktop.applicationFolders, c.folders);
        EXPECT_TRUE(desktop.hasDisplay);
        EXPECT_FALSE(desktop.hasSession);
    }
    ::unsetenv("DISPLAY");
    ::setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    // With neither DISPLAY nor WAYLAND_DISPLAY set there is no display, yet XDG_CURRENT_DESKTOP
    // alone gives a session, so the two flags are independent.
    EXPECT_FALSE(DesktopEnvironment::fromEnvironment().hasDisplay);
    EXPECT_TRUE(DesktopEnvironment::fromEnvironment().hasSession);
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }
}

}  // namespace
}  // namespace tirvo
