// A report of 77 MB in lines of 80 characters in the report viewer: how soon its beginning
// shows, how long the whole takes to come in, and the longest the event loop waits meanwhile.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdlib>

#include "app/report_viewer.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"
#include "ui/binding.h"
#include "ui/report_viewer_view.h"

namespace {

using namespace tirvo;

// 77,000,000 / 80 = 962,500 lines. Each written line is padded with dots to 78 characters and ends
// in CRLF, so the file is kLines × 80 bytes.
constexpr int kLines = 77 * 1000 * 1000 / 80;

// One QApplication serves the whole process, with static argc and argv so they outlive it. The
// platform is set to offscreen before construction unless QT_QPA_PLATFORM is already set.
QApplication& application() {
    static int argc = 1;
    static char name[] = "report_viewer_bench";
    static char* argv[] = {name, nullptr};
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    static QApplication made(argc, argv);
    return made;
}

// work.}}} is built once per process in one string reserved at its full size, then written to disk
// in one call.
const testing::TempDir& report() {
    static const testing::TempDir made;
    static const bool written = [] {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(kLines) * 80);
        for (int i = 1; i <= kLines; ++i) {
            const std::string number = std::to_string(i);
            bytes += number + std::string(78 - number.size(), '.') + "\r\n";
        }
        made.write("work.}}}", bytes);
        return true;
    }();
    (void)written;
    return made;
}

// The clock starts before the model is constructed. shown_ms is taken after the first event-loop
// turn that follows show. loaded_ms is taken once the editor holds all kLines blocks.
// longest_turn_ms is the longest gap between successive processEvents turns in between.
void BM_ReportViewerOpensA77MegabyteReport(benchmark::State& state) {
    application();
    const std::string path = report().at("work.}}}");
    testing::ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    const FileSystem files;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ReportViewer model(files, path);
        auto dialog = ui::buildReportViewerView(model);
        ui::Binding binding(model, *dialog, guard);
        ui::bindAll(binding);
        binding.invoke([&] { model.shown(); });
        dialog->show();
        QApplication::processEvents();
        const qint64 shown = clock.elapsed();
        auto* text = dialog->findChild<QPlainTextEdit*>("t_report");
        qint64 last = shown;
        qint64 longest = 0;
        // Each gap between turns measures how long the viewer kept the event loop busy while
        // loading.
        while (text->blockCount() < kLines) {
            QApplication::processEvents();
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        }
        state.counters["shown_ms"] = static_cast<double>(shown);
        state.counters["loaded_ms"] = static_cast<double>(clock.elapsed());
        state.counters["longest_turn_ms"] = static_cast<double>(longest);
    }
}
// A single iteration is run, since each one builds a fresh viewer over the whole 77 MB report.
BENCHMARK(BM_ReportViewerOpensA77MegabyteReport)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
