#include "app/editor_starter.h"

#include <utility>

#include "app/report_viewer.h"

namespace tirvo {

EditorStarter::EditorStarter(ProcessStarter& starter, WindowHost& host, const FileSystem& files)
    : starter_(starter), host_(host), files_(files) {}

void EditorStarter::start(const std::string& program, const std::vector<std::string>& arguments,
                          FailureHandler onFailure) {
    std::string file = arguments.empty() ? std::string() : arguments.back();
    starter_.start(program, arguments,
                   [this, file = std::move(file),
                    onFailure = std::move(onFailure)](const std::string& reason) {
                       if (onFailure) {
                           onFailure(reason);
                       }
                       if (!file.empty()) {
                           showReport(file);
                       }
                   });
}

void EditorStarter::showReport(const std::string& path) {
    ReportViewer viewer(files_, path);
    host_.showModal(viewer);
}

}  // namespace tirvo
