#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/run_state.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo::testing {

using Lines = std::vector<std::string>;
using Kind = ScriptedDialogs::Kind;
using Shown = std::vector<ScriptedDialogs::Shown>;

inline std::string crlf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Every file under a folder by its path relative to it, with its bytes.
inline std::map<std::string, std::string> filesUnder(const std::string& folder) {
    std::map<std::string, std::string> found;
    if (!std::filesystem::exists(folder)) {
        return found;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            found[std::filesystem::relative(entry.path(), folder).string()] = {
                std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        }
    }
    return found;
}

inline std::string dataDir(const std::string& name) {
    return std::string(TIRVO_TEST_DATA_DIR) + "/" + name;
}

// The run state of an installation s/ (prg, cod, mco, res) of dir with the project open.
inline RunState runIn(const TempDir& dir, const std::string& project) {
    RunState run;
    run.ProjectName = project;
    run.ProjectFileName = project;
    run.FileCatalogName = project + ".nam";
    run.RootDir = dir.at("s");
    run.CodDir = dir.at("s/cod");
    run.McoDir = dir.at("s/mco");
    run.ResDir = dir.at("s/res");
    run.PrgDir = dir.at("s/prg");
    return run;
}

// An installation s/ (prg, cod, mco, res) with the project "p" open; the code folder is
// the one of data/project unless a test writes its own.
class CodeSystemTest : public ::testing::Test {
protected:
    CodeSystemTest() {
        for (const char* folder : {"s/prg", "s/mco", "s/res"}) {
            dir.makeFolder(folder);
        }
        std::filesystem::copy(dataDir("project/cod"), dir.at("s/cod"));
        run = runIn(dir, "p");
    }

    // The installation's files, without the program folder's.
    std::map<std::string, std::string> installation() const {
        std::map<std::string, std::string> all = filesUnder(dir.at("s/cod"));
        std::map<std::string, std::string> result;
        for (auto& [name, bytes] : all) {
            result["cod/" + name] = bytes;
        }
        for (auto& [name, bytes] : filesUnder(dir.at("s/mco"))) {
            result["mco/" + name] = bytes;
        }
        return result;
    }
    // The installation as it was, with the files of data/<expected> over it.
    static std::map<std::string, std::string> expectedInstallation(const std::string& expected) {
        std::map<std::string, std::string> result;
        for (auto& [name, bytes] : filesUnder(dataDir("project/cod"))) {
            result["cod/" + name] = bytes;
        }
        for (auto& [name, bytes] : filesUnder(dataDir(expected))) {
            result[name] = bytes;
        }
        return result;
    }

    static std::map<std::string, std::string> originalInstallation() {
        return expectedInstallation("project/unchanged");
    }

    TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    FixedClock clock{{2026, 12, 16, 2, 45, 7}};
};

}  // namespace tirvo::testing
