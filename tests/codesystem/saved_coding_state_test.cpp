// The names and lines of saved coding states and their register entries.
#include <gtest/gtest.h>

#include "codesystem/saved_coding_state.h"
#include "core/errors.h"
#include "tests/codesystem/codesystem_fixture.h"

namespace tirvo {
namespace {

using testing::Lines;

// The prefix is "$mco" followed by the run number in two digits, so 0 gives "$mco00" and 42 gives
// "$mco42". The base name drops the data file's extension, and the register file name is the state
// file name with one more "$" in front.
TEST(SavedCodingState, NamesFollowTheRunAndTheCodeFile) {
    EXPECT_EQ(SavedCodingState::prefix(0), "$mco00");
    EXPECT_EQ(SavedCodingState::prefix(42), "$mco42");
    EXPECT_EQ(SavedCodingState::baseOf("talk 1.mp3"), "talk 1");
    EXPECT_EQ(SavedCodingState::fileName("$mco07", "talk 1"), "$mco07talk 1.mco");
    EXPECT_EQ(SavedStateRegister::fileName("$mco07talk 1.mco"), "$$mco07talk 1.mco");
    EXPECT_EQ(SavedStateRegister::runNumberOf("$$mco07talk 1.mco"), 7);
    // Two letters where the run number stands throw ConversionError. A sign or a blank among the
    // two characters after "$$mco" yields nullopt instead of an exception.
    EXPECT_THROW(SavedStateRegister::runNumberOf("$$mcoxytalk.mco"), ConversionError);
    // Numbers no run of the program carries.
    for (const char* name : {"$$mco-3a.mco", "$$mco+3a.mco", "$$mco 3a.mco", "$$mco7 a.mco"}) {
        EXPECT_EQ(SavedStateRegister::runNumberOf(name), std::nullopt) << name;
    }
}

TEST(SavedCodingState, StatesAreConvertedToUtf8) {
    // Each line is converted on its own. The single non-ASCII byte in the first line becomes a
    // two-byte UTF-8 sequence, and the ASCII-only line passes through unchanged.
    EXPECT_EQ(SavedCodingState::stateLines({"    1    2\xC4rger", "    3    4Joy"}),
              (Lines{"    1    2\xC3\x84rger", "    3    4Joy"}));
}

TEST(SavedStateRegister, WritesAndReadsBackItsFields) {
    testing::TempDir dir;
    FileSystem files;
    const LocalDateTime when{2026, 3, 4, 5, 6, 7};
    // The register holds five CRLF lines: the meta code between ">" and "<", the date, the time,
    // the definition file name and the state prefix.
    files.writeLines(dir.at("$$mco03a.mco"),
                     SavedStateRegister::lines("Emo <x>", when, "emo.mcd", "$mco03"));
    EXPECT_EQ(dir.read("$$mco03a.mco"),
              testing::crlf({"State of coding before >Emo <x><", "Date    : 2026-03-04",
                             "Time    : 05:06:07", "emo.mcd", "$mco03"}));
    // Reading back strips only the outer markers, so a meta code that itself contains "<" and ">"
    // returns intact. The entry also keeps the name of the file it was read from.
    const auto entry = SavedStateRegister::read(files, dir.path(), "$$mco03a.mco");
    EXPECT_EQ(entry.metaCode, "Emo <x>");
    EXPECT_EQ(entry.date, "2026-03-04");
    EXPECT_EQ(entry.time, "05:06:07");
    EXPECT_EQ(entry.definitionName, "emo.mcd");
    EXPECT_EQ(entry.statePrefix, "$mco03");
    EXPECT_EQ(entry.fileName, "$$mco03a.mco");
}

}  // namespace
}  // namespace tirvo
