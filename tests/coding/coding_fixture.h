#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coding/coding_window.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

// A project "p" in s/ (program folder s/prg) with the data files a.mp3, b.mp3 and
// talk.flac, and a coding window on it with a scripted player, or with the player given.
class CodingWindowTest : public ::testing::Test {
protected:
    explicit CodingWindowTest(std::unique_ptr<MediaPlayer> given = nullptr) {
        for (const char* folder : {"s/prg", "s/cod", "s/mco", "s/res"}) {
            dir.makeFolder(folder);
        }
        const std::string s = dir.at("s");
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n" + s + "\r\n" + s + "/cod\r\n" + s +
                                          "/mco\r\n" + s + "/res\r\n" + s +
                                          "/prg\r\np.nam\r\n/usr/bin/R\r\nC:\\editor\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\nb.mp3\r\ntalk.flac\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.ProjectName = 'p';  // GCC 12 at -O3 warns falsely on a one-byte literal
        if (given) {
            window =
                std::make_unique<Tfaudioan>(run, dialogs, host, files, starter, std::move(given));
            return;
        }
        auto scripted = std::make_unique<ScriptedPlayer>();
        player = scripted.get();
        window =
            std::make_unique<Tfaudioan>(run, dialogs, host, files, starter, std::move(scripted));
        player->clearCalls();  // the library folder set at creation
    }

    // Shows the window and chooses the data file of that grid row.
    void choose(int row) {
        window->shown();
        window->SG1.userSelectCell(1, row);
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    ScriptedWindowHost host;
    RecordingProcessStarter starter;
    FileSystem files;
    // Null when the test gave a player of its own.
    ScriptedPlayer* player = nullptr;
    std::unique_ptr<Tfaudioan> window;
};

}  // namespace tirvo::testing
