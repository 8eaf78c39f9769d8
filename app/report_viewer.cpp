#include "app/report_viewer.h"

#include <memory>
#include <utility>

#include "core/text_file_reader.h"
#include "core/text_table.h"

namespace tirvo {

ReportViewer::ReportViewer(const FileSystem& files, std::string path)
    : files_(files), path_(std::move(path)) {
    add("t_report", t_report);
    add("b_close", b_close);
    b_close.setCaption(MessageTexts[275]);
    b_close.setCancel(true);
    b_close.OnClick = [this] { b_closeClick(); };
}

void ReportViewer::FormShow() {
    setCaption(path_);
    // Read as the view asks for it: a report of many megabytes shows its beginning at once.
    auto reader = std::make_shared<TextFileReader>(files_, path_);
    t_report.setSource([reader](size_t maxBytes) { return reader->next(maxBytes); });
}

void ReportViewer::b_closeClick() {
    Close();
}

}  // namespace tirvo
