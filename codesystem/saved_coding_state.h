#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codesystem/derived_file_names.h"
#include "core/clock.h"
#include "core/file_system.h"

namespace tirvo {

// The code files as a replace run of a meta-code found them: one file each in the meta-code
// folder, "$mco" + the run's two-digit number + the code file's base + ".mco".
struct SavedCodingState {
    // "$mco" + NN.
    static std::string prefix(int runNumber);
    static std::string fileName(std::string_view prefix, std::string_view base);
    // The code file's name without ".tco", as the state is named after it.
    static std::string baseOf(std::string_view catalogEntry);
    // Every line converted to UTF-8, written as a fresh UTF-8 file.
    static std::vector<std::string> stateLines(const std::vector<std::string>& codeFileLines);
};

// Two data files whose code files would share one saved state of a run (the states of one
// run differ only in their bases); nothing when there are none. With existingOnly, only data
// files with a code file count.
std::optional<EntryPair> entriesSharingAState(const FileSystem& files, const std::string& codDir,
                                              const std::vector<std::string>& catalog,
                                              bool existingOnly);

// One entry a replace run, in the register folder "reg" of the meta-code folder, named "$"
// + the run's first state file: the meta-code, date, time, definition and state prefix.
struct SavedStateRegister {
    static constexpr const char* kMask = "$$*.mco";

    struct Entry {
        std::string fileName;
        std::string metaCode;
        std::string date;
        std::string time;
        std::string definitionName;
        std::string statePrefix;
    };

    static std::string folder(const std::string& mcoDir);
    static std::string fileName(std::string_view firstStateFileName);
    static std::vector<std::string> lines(std::string_view metaCode, const LocalDateTime& when,
                                          std::string_view definitionName,
                                          std::string_view statePrefix);
    static Entry read(const FileSystem& files, const std::string& folder,
                      const std::string& fileName);
    // The run number a register file's name carries in its 6th and 7th characters; nothing
    // when they hold a number with a sign or a blank (a name made outside the program), which
    // no run of the program carries; a ConversionError when they are no number.
    static std::optional<int> runNumberOf(std::string_view registerFileName);
};

// The number of the next run: 0 for the first one, else the first number after the highest
// in use that is free, counting on from 01 after 99; nothing when every number is in use.
// Register files whose number is no number are a ConversionError, and those whose number is
// no plain two digits count for no run; state files count as using their number too, so that
// no run overwrites the states of another.
std::optional<int> nextRunNumber(const std::vector<std::string>& registerFiles,
                                 const std::vector<std::string>& stateFiles);

// The date and time as the register writes them, without a time zone: "2026-12-16" and
// "02:45:07".
std::string shortDateText(const LocalDateTime& when);
std::string longTimeText(const LocalDateTime& when);

}  // namespace tirvo
