// What a linkage run checks before it analyses: the code file of every catalog entry, and a
// catalog that lists something.
#include "linkages/linkage_run_checks.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_table.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Kind = testing::ScriptedDialogs::Kind;

// Each test gets its own temporary folder; cod() is the path of its "cod" subfolder, where the
// code files are written.
class LinkageRunChecksTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    FileSystem files;
    std::string cod() const { return dir.at("cod"); }
};

// Code files are matched without regard to letter case, so "A.mp3" finds a.tco and "Talk.mp3"
// finds Talk.TCO. Only b and c are reported, in catalog order, each with its entry unchanged and
// the name it was expected under.
TEST_F(LinkageRunChecksTest, FindsCodeFilesWhateverTheirLetterCase) {
    dir.write("cod/a.tco", "");
    dir.write("cod/Talk.TCO", "");
    const auto missing = missingCodeFiles(files, cod(), {"A.mp3", "b.wav", "Talk.mp3", "c.mp3"});
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].entry, "b.wav");
    EXPECT_EQ(missing[0].name, "b.tco");
    EXPECT_EQ(missing[1].entry, "c.mp3");
    EXPECT_EQ(missing[1].name, "c.tco");
}

// The name keeps the entry's case and replaces the entry's last three characters with "tco":
// "Interview 3.MP3" gives "Interview 3.tco", and "Talk.flac" gives "Talk.f" + "tco", that is
// "Talk.ftco".
TEST_F(LinkageRunChecksTest, NamesTheCodeFileAsTheCatalogStoresTheEntry) {
    const auto missing = missingCodeFiles(files, cod(), {"Interview 3.MP3", "Talk.flac"});
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].name, "Interview 3.tco");
    EXPECT_EQ(missing[1].name, "Talk.ftco");
}

// An exact match wins, so Int01 and int01 each find their own file. "INT01" matches both files
// only when case is ignored, so the check throws FileError instead of picking one.
TEST_F(LinkageRunChecksTest, TakesTheExactNameFirstAndRefusesAnAmbiguousOne) {
    dir.write("cod/Int01.tco", "");
    dir.write("cod/int01.tco", "");
    EXPECT_TRUE(missingCodeFiles(files, cod(), {"Int01.mp3", "int01.wav"}).empty());
    EXPECT_THROW(missingCodeFiles(files, cod(), {"INT01.mp3"}), FileError);
}

// Each code is the text before '|', converted to UTF-8 whether it was stored as the legacy byte
// \xE4 or already as UTF-8. A line without a bar gives an empty code, and duplicates are kept in
// file order.
TEST_F(LinkageRunChecksTest, ListsTheMasterCodesInUtf8) {
    dir.write("cod/p.tmc", "K\xE4se|2\r\nJoy|1\r\nno bar\r\nK\xC3\xA4se|1\r\n");
    EXPECT_EQ(masterListCodes(files, dir.at("cod/p.tmc")),
              (Lines{"K\xC3\xA4se", "Joy", "", "K\xC3\xA4se"}));
}

// Exactly one dialog is expected: a plain message with MessageTexts[17].
TEST_F(LinkageRunChecksTest, SaysNothingIsCodedWithoutAMasterCodeList) {
    testing::ScriptedDialogs dialogs;
    tellMissingMasterCodeList(dialogs);
    EXPECT_EQ(dialogs.shown(),
              (std::vector<testing::ScriptedDialogs::Shown>{{Kind::Message, MessageTexts[17]}}));
}

// A caller's rule replaces the default one. This rule drops the last five characters, so "x.flac"
// gives "x.tco", which exists, and "y.flac" gives "y.tco", which is missing.
TEST_F(LinkageRunChecksTest, TakesTheCallersNameRule) {
    dir.write("cod/x.tco", "");
    const auto missing =
        missingCodeFiles(files, cod(), {"x.flac", "y.flac"}, [](std::string_view entry) {
            return std::string(entry.substr(0, entry.size() - 5)) + ".tco";
        });
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].name, "y.tco");
}

// Files are reported in the order given (b before a), not sorted. The error variant shows the same
// texts with Kind::Error.
TEST_F(LinkageRunChecksTest, TellsEachMissingFileInCatalogOrder) {
    testing::ScriptedDialogs dialogs;
    const std::vector<MissingCodeFile> missing{{"b.mp3", "b.tco"}, {"a.mp3", "a.tco"}};
    tellMissingCodeFiles(dialogs, missing);
    EXPECT_EQ(dialogs.texts(), (Lines{"b.tco" + MessageTexts[77], "a.tco" + MessageTexts[77]}));
    EXPECT_EQ(dialogs.shown()[0].kind, Kind::Message);
    EXPECT_EQ(codeFileNotFoundMessage("b.tco"), "b.tco not found!");

    testing::ScriptedDialogs errors;
    tellMissingCodeFilesAsErrors(errors, missing);
    ASSERT_EQ(errors.shown().size(), 2u);
    EXPECT_EQ(errors.shown()[1].kind, Kind::Error);
    EXPECT_EQ(errors.shown()[1].text, "a.tco not found!");
}

// Catalog lines are split at CRLF and their case is kept. An empty catalog throws FileFormatError,
// and one that does not exist throws FileError.
TEST_F(LinkageRunChecksTest, ReadsTheCatalogAndRefusesAnEmptyOrMissingOne) {
    dir.write("cod/p.nam", "a.mp3\r\nB.wav\r\n");
    EXPECT_EQ(readRunCatalog(files, cod(), "p.nam"), (Lines{"a.mp3", "B.wav"}));
    dir.write("cod/e.nam", "");
    EXPECT_THROW(readRunCatalog(files, cod(), "e.nam"), FileFormatError);
    EXPECT_THROW(readRunCatalog(files, cod(), "none.nam"), FileError);
}

}  // namespace
}  // namespace tirvo
