#pragma once

#include <functional>
#include <memory>

#include "controls/window_factory.h"
#include "controls/window_host.h"
#include "core/clock.h"
#include "core/dialogs.h"
#include "core/file_system.h"
#include "core/process_starter.h"
#include "core/run_state.h"
#include "player/media_player.h"

namespace tirvo {

// Everything a window may need, handed to each window the menu creates.
struct ProgramServices {
    RunState& run;
    Dialogs& dialogs;
    WindowHost& host;
    const FileSystem& files;
    ProcessStarter& starter;
    Clock& clock;
    // A player for each coding window.
    std::function<std::unique_ptr<MediaPlayer>()> makePlayer;
};

// The windows of the program, by class name; nothing for a window not built yet.
class ProgramWindows : public WindowFactory {
public:
    explicit ProgramWindows(ProgramServices services) : services_(services) {}
    std::unique_ptr<Window> create(std::string_view className) override;

private:
    ProgramServices services_;
};

}  // namespace tirvo
