#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"

namespace tirvo {

// The variants a producer may ask of a report.
struct ReportOptions {
    bool convertEveryLine = false;  // ToUtf8 on every line before saving
    bool deleteOldFirst = false;    // the old report file is deleted before the save
    bool markEmpty = false;         // an empty report gets the line " Nothing found!"
    std::string copyPath;           // also saved under this path when not empty
};

// ResDir + "/work.}}}".
std::string reportFilePath(const RunState& run);

// The desktop's opener, which hands a file to the program the desktop has for its kind.
inline constexpr const char* kDesktopOpener = "xdg-open";

// The editor the text table names when it exists here, else the desktop's opener.
std::string editorProgram();

// Saves reports and opens them in the text editor.
class ReportWriter {
public:
    ReportWriter(RunState& run, const FileSystem& files, ProcessStarter& starter);

    // Saves ReportLines as the report file, clears them and starts the editor. A save that
    // fails clears the lines and starts nothing; the editor is only started once the file
    // is written, so that an editor that fails later leaves the whole report behind.
    void write(const ReportOptions& options = {});

    // Saves a shown list as the report file and opens it; ReportLines stay untouched.
    void printList(const std::vector<std::string>& lines);

    // How the start ends is the starter's to tell: the one the windows get shows the file in
    // the program's own report viewer when no editor could.
    void startEditor(const std::string& path);

private:
    RunState& run_;
    const FileSystem& files_;
    ProcessStarter& starter_;
};

// A report that is saved after every data file of a run, so that the file always holds the
// report so far. The file is the record: what is saved is let go, so that a run holds only
// the part it is working on, however large the report grows.
class GrowingReport {
public:
    GrowingReport(RunState& run, const FileSystem& files, ProcessStarter& starter);
    // A run that ends early (an error, a stop) leaves no lines behind.
    ~GrowingReport();
    GrowingReport(const GrowingReport&) = delete;
    GrowingReport& operator=(const GrowingReport&) = delete;

    // Starts a report: ReportLines cleared.
    void begin();
    // Starts a report that grows beside the report file and takes its place only when
    // finished: a run that ends early, or a write that fails, leaves the report file as it
    // was. ReportLines cleared.
    void beginAside();
    // Writes the lines added to ReportLines since the last save, then clears them. The first
    // save replaces the old report file, later ones add to it.
    void save();
    // Saves text, whole lines each followed by CR LF, as save saves lines.
    void append(std::string_view text);
    // Saves, then copies the report file as it stands to path.
    void copyTo(const std::string& path);
    // The last save, then the editor, once. A report begun aside is put in place first.
    void finish();

private:
    // The first write replaces the old report file; later ones add to it through a file
    // kept open.
    void write(std::string_view text);
    void closeFile();

    RunState& run_;
    const FileSystem& files_;
    ReportWriter writer_;
    std::unique_ptr<FileSystem::Appender> appender_;
    std::unique_ptr<FileSystem::Replacement> aside_;
    bool written_ = false;
    bool started_ = false;
};

}  // namespace tirvo
