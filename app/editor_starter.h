#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/window_host.h"
#include "core/file_system.h"
#include "core/process_starter.h"

namespace tirvo {

// The starter the windows get. All they start is the text editor on a report file, the
// last argument. When the desktop has no program for text files, or the opener ends with a
// failure, the file is shown in the report viewer instead: once the handler that wrote it
// has returned, and never over a message box that is still open.
class EditorStarter : public ProcessStarter {
public:
    // hasTextHandler is asked once a run, at the first report for the desktop's opener.
    EditorStarter(ProcessStarter& starter, WindowHost& host, const FileSystem& files,
                  std::function<bool()> hasTextHandler);

    void start(const std::string& program, const std::vector<std::string>& arguments,
               FailureHandler onFailure) override;
    std::optional<std::string> output(const std::string& program,
                                      const std::vector<std::string>& arguments,
                                      int timeoutMs) override;

    // Set by the user interface: onReportWaiting has showWaitingReports run once the handler
    // that is running has returned; boxOpen tells while a message box is open.
    std::function<void()> onReportWaiting;
    std::function<bool()> boxOpen;

    bool hasWaitingReports() const { return !waiting_.empty(); }
    // Shows every report that waits for the viewer, one after the other, unless a message
    // box is open: its closing calls this again.
    void showWaitingReports();

private:
    bool desktopHasTextHandler();
    void wait(const std::string& path);

    ProcessStarter& starter_;
    WindowHost& host_;
    const FileSystem& files_;
    std::function<bool()> hasTextHandler_;
    std::optional<bool> textHandler_;
    std::deque<std::string> waiting_;
    bool showing_ = false;
};

}  // namespace tirvo
