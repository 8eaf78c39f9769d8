/*
 * Wraps another process starter so that reports meant for the text editor reach the report viewer
 * when the desktop cannot open them. start passes the call on, except when the desktop opener
 * would find no program for text files. A failure of the started program also queues its file.
 * Queued files are shown in order by showWaitingReports, either at once or when the user interface
 * calls back through onReportWaiting.
 */
#include "app/editor_starter.h"

#include <utility>

#include "app/report_viewer.h"
#include "core/report.h"

namespace tirvo {

EditorStarter::EditorStarter(ProcessStarter& starter, WindowHost& host, const FileSystem& files,
                             std::function<bool()> hasTextHandler)
    : starter_(starter), host_(host), files_(files), hasTextHandler_(std::move(hasTextHandler)) {}

// Asks hasTextHandler_ only on the first call and keeps the answer; without that function, a
// handler is taken to exist.
bool EditorStarter::desktopHasTextHandler() {
    if (!textHandler_) {
        textHandler_ = !hasTextHandler_ || hasTextHandler_();
    }
    return *textHandler_;
}

void EditorStarter::start(const std::string& program, const std::vector<std::string>& arguments,
                          FailureHandler onFailure) {
    std::string file = arguments.empty() ? std::string() : arguments.back();
    // The opener would try every other way it knows, for seconds, and then fail.
    if (!file.empty() && program == kDesktopOpener && !desktopHasTextHandler()) {
        wait(file);
        if (onReportWaiting) {
            onReportWaiting();
        } else {
            showWaitingReports();
        }
        return;
    }
    // On failure the caller's onFailure runs first; after that the file, if there is one, is
    // queued and shown.
    starter_.start(program, arguments,
                   [this, file = std::move(file),
                    onFailure = std::move(onFailure)](const std::string& reason) {
                       if (onFailure) {
                           onFailure(reason);
                       }
                       if (!file.empty()) {
                           wait(file);
                           showWaitingReports();
                       }
                   });
}

std::optional<std::string> EditorStarter::output(const std::string& program,
                                                 const std::vector<std::string>& arguments,
                                                 int timeoutMs) {
    return starter_.output(program, arguments, timeoutMs);
}

void EditorStarter::wait(const std::string& path) {
    waiting_.push_back(path);
}

void EditorStarter::showWaitingReports() {
    // A viewer's own event loop may get here again; the loop below shows what came meanwhile.
    if (showing_ || (boxOpen && boxOpen())) {
        return;
    }
    showing_ = true;
    // Done clears showing_ when the call ends, also through an exception, so a later call can show
    // reports again.
    struct Done {
        bool& showing;
        ~Done() { showing = false; }
    } done{showing_};
    while (!waiting_.empty()) {
        // The path is copied before pop_front, which destroys the front element.
        const std::string path = waiting_.front();
        waiting_.pop_front();
        ReportViewer viewer(files_, path);
        host_.showModal(viewer);
    }
}

}  // namespace tirvo
