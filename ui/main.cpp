#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/editor_starter.h"
#include "app/main_window.h"
#include "app/program_windows.h"
#include "app/text_handler.h"
#include "app/watched_dialogs.h"
#include "core/clock.h"
#include "core/file_system.h"
#include "core/handler_guard.h"
#include "core/own_texts.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "player/lazy_player.h"
#include "player/libvlc_module.h"
#include "ui/main_window_view.h"
#include "ui/process_watch.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_window_host.h"
#include "ui/views.h"

int main(int argc, char** argv) {
    using namespace tirvo;
    // Video is embedded through an X11 window id, which a Wayland session does not give.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("WAYLAND_DISPLAY") != nullptr) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("TIRVO8"));

    RunState run;
    ui::QtDialogs boxes;
    WatchedDialogs dialogs(boxes);
    const HandlerGuard guard(dialogs, [] { QCoreApplication::exit(1); });
    const FileSystem files;
    PosixProcessStarter processes;
    const ui::ProcessWatch watch(processes, guard);
    SystemClock clock;
    ui::QtWindowHost host(guard);
    ui::registerViews(host);
    EditorStarter starter(processes, host, files, [&processes, &files] {
        return hasTextHandler(processes, files, DesktopEnvironment::fromEnvironment());
    });
    // A report the program shows itself comes once the handler that wrote it has returned
    // and no message box is open.
    const auto showReportsSoon = [&application, &starter, &guard] {
        if (starter.hasWaitingReports()) {
            QTimer::singleShot(0, &application, [&starter, &guard] {
                guard.run([&starter] { starter.showWaitingReports(); });
            });
        }
    };
    starter.onReportWaiting = showReportsSoon;
    starter.boxOpen = [&dialogs] { return dialogs.boxOpen(); };
    dialogs.onAllClosed = showReportsSoon;
    // libvlc is loaded when a coding window first plays, not before the main window shows,
    // from the program's own folder only; a player that cannot be had is named at every Play.
    const auto loadPlayer = [](std::string& problem) {
        return loadLibVlcPlayer(playerModulePath(), problem);
    };
    const auto tellPlayerProblem = [&dialogs](const std::string& problem) {
        std::cerr << "tirvo8: " << problem << '\n';
        dialogs.typedMessage(MessageKind::Error, OwnTexts::kPlayerCannotStart + problem);
    };
    ProgramWindows windows(
        {run, dialogs, host, files, starter, clock, [loadPlayer, tellPlayerProblem] {
             return std::make_unique<LazyPlayer>(loadPlayer, tellPlayerProblem);
         }});

    std::unique_ptr<Tmmenu> menu;
    std::unique_ptr<ui::MainWindowView> view;
    if (!guard.run([&] {
            menu = std::make_unique<Tmmenu>(run, dialogs, host, windows, files);
            view = std::make_unique<ui::MainWindowView>(*menu, guard);
        })) {
        return 1;
    }
    view->show();
    return application.exec();
}
