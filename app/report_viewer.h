#pragma once

#include <string>

#include "controls/button.h"
#include "controls/text_view.h"
#include "controls/window.h"
#include "core/file_system.h"

namespace tirvo {

// The program's own read-only window for a report that no text editor could show. It has a
// Close button of its own: a desktop without a window manager gives it no frame to close.
class ReportViewer : public Window {
public:
    ReportViewer(const FileSystem& files, std::string path);
    std::string_view className() const override { return "ReportViewer"; }

    TextView t_report;
    Button b_close;

    const std::string& path() const { return path_; }

    void b_closeClick();

protected:
    void FormShow() override;

private:
    const FileSystem& files_;
    std::string path_;
};

}  // namespace tirvo
