#include "core/report.h"

#include "core/encoding.h"
#include "core/text_table.h"

namespace tirvo {

namespace {

// Clears ReportLines when a report ends, however it ends.
class ClearOnExit {
public:
    explicit ClearOnExit(std::vector<std::string>& lines) : lines_(lines) {}
    ~ClearOnExit() { lines_.clear(); }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

private:
    std::vector<std::string>& lines_;
};

}  // namespace

std::string reportFilePath(const RunState& run) {
    return FileSystem::join(run.ResDir, "work.}}}");
}

std::string editorProgram() {
    const std::string& named = CaptionTexts[117];
    return findExecutable(named).empty() ? std::string("xdg-open") : named;
}

ReportWriter::ReportWriter(RunState& run, const FileSystem& files, ProcessStarter& starter)
    : run_(run), files_(files), starter_(starter) {}

void ReportWriter::write(const ReportOptions& options) {
    const std::string path = reportFilePath(run_);
    {
        ClearOnExit clear(run_.ReportLines);
        auto& lines = run_.ReportLines;
        if (options.convertEveryLine) {
            for (auto& line : lines) {
                line = ToUtf8(line);
            }
        }
        if (options.deleteOldFirst) {
            files_.remove(path);
        }
        if (options.markEmpty && lines.empty()) {
            lines.push_back(MessageTexts[59]);
        }
        files_.writeLines(path, lines);
        if (!options.copyPath.empty()) {
            files_.writeLines(options.copyPath, lines);
        }
    }
    startEditor(path);
}

void ReportWriter::printList(const std::vector<std::string>& lines) {
    const std::string path = reportFilePath(run_);
    files_.writeLines(path, lines);
    startEditor(path);
}

void ReportWriter::startEditor(const std::string& path) {
    starter_.start(editorProgram(), {path}, {});
}

GrowingReport::GrowingReport(RunState& run, const FileSystem& files, ProcessStarter& starter)
    : run_(run), files_(files), writer_(run, files, starter) {}

GrowingReport::~GrowingReport() {
    if (started_) {
        run_.ReportLines.clear();
    }
}

void GrowingReport::begin() {
    run_.ReportLines.clear();
    savedLines_ = 0;
    started_ = true;
}

void GrowingReport::save() {
    const std::string path = reportFilePath(run_);
    const auto& lines = run_.ReportLines;
    if (savedLines_ == 0 || savedLines_ > lines.size()) {
        files_.writeLines(path, lines);
    } else {
        files_.appendLines(path,
                           {lines.begin() + static_cast<std::ptrdiff_t>(savedLines_), lines.end()});
    }
    savedLines_ = lines.size();
}

void GrowingReport::finish() {
    {
        ClearOnExit clear(run_.ReportLines);
        save();
        started_ = false;
    }
    writer_.startEditor(reportFilePath(run_));
}

}  // namespace tirvo
