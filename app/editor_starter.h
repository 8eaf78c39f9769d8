#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/window_host.h"

namespace tirvo {

// The starter the windows get. All they start is the text editor on a report file, the
// last argument; when no editor can be started, or the opener ends with a failure, the file
// is shown in the report viewer instead, over whatever window is open by then.
class EditorStarter : public ProcessStarter {
public:
    EditorStarter(ProcessStarter& starter, WindowHost& host, const FileSystem& files);

    void start(const std::string& program, const std::vector<std::string>& arguments,
               FailureHandler onFailure) override;

private:
    void showReport(const std::string& path);

    ProcessStarter& starter_;
    WindowHost& host_;
    const FileSystem& files_;
};

}  // namespace tirvo
