/*
 * Saves the lines gathered in RunState::ReportLines as the report file in the result folder and
 * opens it through a ProcessStarter. ReportWriter saves a whole list at once; GrowingReport saves
 * in pieces during a run, replacing the old file on its first write and then appending through a
 * kept-open Appender, or growing a Replacement that commit puts in place. Both clear ReportLines
 * through ClearOnExit, so a thrown error leaves no lines behind either.
 */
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
    // A name that cannot be found, an empty one included, falls back to the desktop opener.
    return findExecutable(named).empty() ? std::string(kDesktopOpener) : named;
}

ReportWriter::ReportWriter(RunState& run, const FileSystem& files, ProcessStarter& starter)
    : run_(run), files_(files), starter_(starter) {}

void ReportWriter::write(const ReportOptions& options) {
    const std::string path = reportFilePath(run_);
    {
        // This scope closes before startEditor, so the lines are cleared first and a throwing save
        // skips the editor.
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
        // Conversion runs before the marker is added, so the marker line is saved as it stands.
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
    // Dropping appender_ and aside_ lets go of an earlier report's file, and written_ false makes
    // the next write replace the file.
    run_.ReportLines.clear();
    appender_.reset();
    aside_.reset();
    written_ = false;
    started_ = true;
}

void GrowingReport::beginAside() {
    begin();
    // Not waited for on the disk, as the appends of a report saved as it grows are not.
    aside_ = std::make_unique<FileSystem::Replacement>(files_, reportFilePath(run_), false);
}

void GrowingReport::write(std::string_view text) {
    if (aside_) {
        aside_->append(text);
        return;
    }
    const std::string path = reportFilePath(run_);
    // The first write replaces the file even with empty text, so an empty first save leaves an
    // empty report rather than the old one.
    if (!written_) {
        files_.writeLineText(path, text);
        written_ = true;
        return;
    }
    if (text.empty()) {
        return;
    }
    if (!appender_) {
        appender_ = std::make_unique<FileSystem::Appender>(files_, path);
    }
    appender_->append(text);
}

void GrowingReport::closeFile() {
    if (appender_) {
        // Moving into a local clears the member before close, so even if close or commit throws,
        // the next write opens a new Appender instead of reusing this one.
        const auto closing = std::move(appender_);
        closing->close();
    }
    if (aside_) {
        const auto closing = std::move(aside_);
        closing->commit();
    }
}

void GrowingReport::save() {
    ClearOnExit clear(run_.ReportLines);
    std::string text;
    // Each line gets CR LF: {"a", "b"} becomes "a\r\nb\r\n".
    for (const auto& line : run_.ReportLines) {
        text += line;
        text += "\r\n";
    }
    write(text);
}

void GrowingReport::append(std::string_view text) {
    // Pending lines are saved first so the text lands after them.
    if (!run_.ReportLines.empty()) {
        save();
    }
    write(text);
}

void GrowingReport::copyTo(const std::string& path) {
    save();
    // Closing puts appended or aside text into the report file before the copy; later writes open
    // a new Appender, since written_ stays true.
    closeFile();
    files_.copyFile(reportFilePath(run_), path);
}

void GrowingReport::finish() {
    {
        ClearOnExit clear(run_.ReportLines);
        save();
        closeFile();
        // started_ is cleared so the destructor leaves later lines alone; the editor starts only
        // once the file is closed.
        started_ = false;
    }
    writer_.startEditor(reportFilePath(run_));
}

}  // namespace tirvo
