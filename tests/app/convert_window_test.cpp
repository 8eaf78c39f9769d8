/*
 * Tests the window that converts a version-7 project's code, master code and memo files into the
 * current layouts. Each test copies the version-7 sample code folder into a fresh installation and
 * opens the window as the menu does. It then chooses study.prj, presses OK to convert the code
 * files and Continue to convert the master code and memo files. Results are compared byte for byte
 * with a folder of expected files. The recorded dialogs show which files were left unchanged,
 * refused or put back. A FailingFileSystem makes chosen writes fail, to check that no
 * half-converted folder stays on disk.
 */
#include "app/convert_window.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/handler_guard.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/app/project_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

namespace fs = std::filesystem;

// The test data folder is fixed at compile time by the TIRVO_TEST_DATA_DIR macro and holds both
// the version-7 input and the expected output.
const std::string kData = TIRVO_TEST_DATA_DIR;

// A version-7 project copied into the code folder of an installation.
class ConvertTest : public testing::InstallationTest {
protected:
    // Each test gets its own copy of the sample code folder, so tests may overwrite or delete
    // files without touching the shared data.
    void SetUp() override {
        InstallationTest::SetUp();
        fs::copy(kData + "/version7/cod", dir.at("study/cod"));
    }

    // Opened as the menu opens it: the file list set up after creation.
    std::unique_ptr<Tf_convert> open(const FileSystem& using_) {
        // The file system is passed in so a test can give a FailingFileSystem. The mask, folder
        // and edit text are set before shown(), in the order the menu uses.
        auto window = std::make_unique<Tf_convert>(run, dialogs, using_);
        window->Flb.setMask("*.prj");
        window->Flb.setDirectory(run.CodDir);
        window->Edit1.setText("*.prj");
        window->shown();
        return window;
    }
    std::unique_ptr<Tf_convert> open() { return open(files); }

    // Choose the project file, then OK and Continue.
    void convertAll(Tf_convert& window) {
        // OK converts the code files of the chosen project; Continue, which OK makes visible,
        // converts the master code and memo files.
        window.Flb.userClick(window.Flb.indexOf("study.prj"));
        window.OKBtn.click();
        window.ContBtn.click();
    }

    // Every file of the code folder, byte for byte.
    std::map<std::string, std::string> codeFolder() const {
        // Keyed by file name, so two folders compare equal whatever order the listing returns.
        std::map<std::string, std::string> contents;
        for (const auto& name : dir.entries("study/cod")) {
            contents[name] = dir.read("study/cod/" + name);
        }
        return contents;
    }
    static std::map<std::string, std::string> expected() {
        std::map<std::string, std::string> contents;
        // Read in binary so CRLF line ends and non-ASCII bytes are compared exactly as stored.
        for (const auto& entry : fs::directory_iterator(kData + "/version7/expected")) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
        return contents;
    }
};

// Choosing the project only lists its data files, its code files and its master code and memo
// files. A code file that is not there is marked "NO". Nothing is converted and Continue stays
// hidden.
TEST_F(ConvertTest, ListsTheProjectsFilesAndWhichOfThemExist) {
    auto window = open();
    EXPECT_EQ(window->Caption(), MessageTexts[222]);
    EXPECT_EQ(window->Flb.Items(), std::vector<std::string>{"study.prj"});
    window->Flb.userClick(0);
    EXPECT_EQ(window->Edit1.Text(), "study.prj");
    EXPECT_EQ(window->chosenProject(), "study");
    EXPECT_EQ(window->Ocode.Items(), (std::vector<std::string>{
                                         "interview 1.mp3",
                                         "talk.wav",
                                         "missing.mp3",
                                         " ",
                                         "Code-File :",
                                         "   interview 1.tco",
                                         "   talk.tco",
                                         "    NO  missing.tco",
                                         " ",
                                         "Master code file:",
                                         "   study.tmc",
                                         "Memo-File :",
                                         "   study.tme",
                                     }));
    EXPECT_FALSE(window->ContBtn.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

// After OK the code files are converted, and Ocode shows the old lines as read. Ncode stays empty
// until Continue converts the master code and memo files.
TEST_F(ConvertTest, ConvertsAVersion7ProjectIntoTheCurrentLayouts) {
    auto window = open();
    window->Flb.userClick(window->Flb.indexOf("study.prj"));
    window->OKBtn.click();
    EXPECT_FALSE(window->OKBtn.visible());
    EXPECT_TRUE(window->ContBtn.visible());
    EXPECT_EQ(window->ContBtn.Caption(), CaptionTexts[136]);
    EXPECT_EQ(window->Ocode.item(0), "interview 1.tco");
    // The old lines as read, shown in UTF-8.
    EXPECT_EQ(window->Ocode.item(4), "       100       250\xC3\x84rger");
    EXPECT_EQ(window->Ncode.Count(), 0);
    window->ContBtn.click();
    EXPECT_FALSE(window->ContBtn.visible());
    EXPECT_EQ(window->Ocode.item(0), "Master code file: study.tmc");
    EXPECT_EQ(window->Ncode.item(0), "Memos: study.tme");

    // The whole code folder must equal the expected folder: no file is missing, added or differs
    // by a byte.
    EXPECT_EQ(codeFolder(), expected());
    EXPECT_TRUE(dialogs.shown().empty());
}

// A second run must recognise every file as already current and write none of them. Each step
// names its untouched files in a single message, and each list ends with the left-unchanged mark.
TEST_F(ConvertTest, ASecondRunChangesNothingAndNamesTheFilesLeftAlone) {
    convertAll(*open());
    const auto converted = codeFolder();
    auto again = open();
    convertAll(*again);
    EXPECT_EQ(codeFolder(), converted);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   OwnTexts::kLeftUnchanged + "\r   interview 1.tco\r   talk.tco",
                                   OwnTexts::kLeftUnchanged + "\r   study.tmc\r   study.tme",
                               }));
    EXPECT_EQ(again->Ocode.Items(), (std::vector<std::string>{"Master code file: study.tmc",
                                                              OwnTexts::kLeftUnchangedMark}));
    EXPECT_EQ(again->Ncode.Items(),
              (std::vector<std::string>{"Memos: study.tme", OwnTexts::kLeftUnchangedMark}));
}

// Lines of version 7 cut short after a position, and memos without a position, are told
// from the current layouts by the widths of their fields.
TEST_F(ConvertTest, ConvertsLinesWithABlankPositionField) {
    // Four lines: both 10-wide fields, only the first field, a short "12", and an empty line. Each
    // becomes two 5-wide right-aligned fields, with a missing field made blank. For example "12"
    // becomes "   12" plus five blanks, and the empty line becomes ten blanks.
    dir.write("study/cod/talk.tco", "       100       250\r\n       300\r\n12\r\n\r\n");
    // "talk.wav" plus 56 blanks fills a 64-wide name field, followed by a 10-wide blank position
    // and the text. The expected output holds "talk.mp3", a five-blank field and the text, between
    // "|" separators.
    dir.write("study/cod/study.tme",
              "talk.wav" + std::string(56, ' ') + std::string(10, ' ') + "Joy\r\n");
    convertAll(*open());
    EXPECT_EQ(dir.read("study/cod/talk.tco"),
              "  100  250\r\n  300     \r\n   12     \r\n          \r\n");
    EXPECT_EQ(dir.read("study/cod/study.tme"), "talk.mp3|a|     |b|Joy|c|\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ConvertTest, AMasterCodeFileWithEntriesWithoutACountIsCurrent) {
    // Entries that already end in "|" with no count count as current, so the file stays as written
    // and is named as left unchanged.
    dir.write("study/cod/study.tmc", "Anger|\r\nJoy|\r\n");
    convertAll(*open());
    EXPECT_EQ(dir.read("study/cod/study.tmc"), "Anger|\r\nJoy|\r\n");
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{OwnTexts::kLeftUnchanged + "\r   study.tmc"});
}

// A code holding "|" or ";" would come back as another code: its file stays as it is, the
// others are converted, and the message names the file and its codes.
TEST_F(ConvertTest, AFileWithACodeHoldingASeparatorIsLeftUnchangedAndItsCodesNamed) {
    // talk.tco carries the codes "A|B" and "x;y". The master file carries "A|B" in an 80-wide name
    // field followed by a 10-wide count.
    const std::string talk = "         5        20A|B\r\n        10        15x;y\r\n";
    const std::string master = std::string("Anger") + std::string(75, ' ') + "         1\r\n" +
                               "A|B" + std::string(77, ' ') + "         2\r\n";
    dir.write("study/cod/talk.tco", talk);
    dir.write("study/cod/study.tmc", master);
    auto window = open();
    window->Flb.userClick(window->Flb.indexOf("study.prj"));
    window->OKBtn.click();
    EXPECT_EQ(dir.read("study/cod/talk.tco"), talk);
    EXPECT_EQ(dir.read("study/cod/interview 1.tco"), expected().at("interview 1.tco"));
    // The last Ocode line marks that a file was kept because of a separator. Continue is still
    // offered, so the remaining files are converted.
    EXPECT_EQ(window->Ocode.Items().back(), OwnTexts::kSeparatorInVersion7CodeMark);
    EXPECT_TRUE(window->ContBtn.visible());
    window->ContBtn.click();
    EXPECT_EQ(dir.read("study/cod/study.tmc"), master);
    EXPECT_EQ(dir.read("study/cod/study.tme"), expected().at("study.tme"));
    EXPECT_EQ(window->Ocode.Items(),
              (std::vector<std::string>{"Master code file: study.tmc",
                                        OwnTexts::kSeparatorInVersion7CodeMark}));
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  OwnTexts::kSeparatorInVersion7Code + "\r   talk.tco:\r      A|B\r      x;y",
                  OwnTexts::kSeparatorInVersion7Code + "\r   study.tmc:\r      A|B"}));
}

TEST_F(ConvertTest, AFileThatCannotBeConvertedStopsTheRunBeforeAnythingIsWritten) {
    dir.write("study/cod/talk.tco", "    123456        20X\r\n");
    const auto before = codeFolder();
    auto window = open();
    window->Flb.userClick(0);
    // Kept so the test can check that a refused run leaves the window's list as it was before OK.
    const auto listed = window->Ocode.Items();
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{OwnTexts::kCannotConvert1 + "talk.tco" +
                                                        OwnTexts::kCannotConvert2 + "1" +
                                                        OwnTexts::kCannotConvert3});
    EXPECT_EQ(codeFolder(), before);
    EXPECT_TRUE(window->OKBtn.visible());
    EXPECT_FALSE(window->ContBtn.visible());
    EXPECT_EQ(window->Ocode.Items(), listed);
}

TEST_F(ConvertTest, AFileThatCannotBeReadStopsTheRunBeforeAnythingIsWritten) {
    auto window = open();
    window->Flb.userClick(0);
    // Two files that differ only in case, none of them the name asked for: which one is
    // meant cannot be known, so the file cannot be read.
    files.remove(dir.at("study/cod/talk.tco"));
    // After the listing, talk.tco is replaced by two case variants of its name, so the run meets
    // the ambiguity only at OK.
    dir.write("study/cod/Talk.tco", "");
    dir.write("study/cod/TALK.tco", "");
    const auto before = codeFolder();
    window->OKBtn.click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const std::string& text = dialogs.shown()[0].text;
    EXPECT_TRUE(text.starts_with(OwnTexts::kConversionStopped)) << text;
    EXPECT_NE(text.find("talk.tco"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(OwnTexts::kNothingConverted)) << text;
    EXPECT_EQ(codeFolder(), before);
    EXPECT_TRUE(window->OKBtn.visible());
}

// First half: the write to talk.tco fails during OK. The guarded click reports false, an error box
// is the last dialog, the code files written before are put back, and OK stays visible.
TEST_F(ConvertTest, AWriteThatFailsPutsBackEveryFileWrittenBefore) {
    const auto before = codeFolder();
    testing::FailingFileSystem failing;
    auto window = open(failing);
    window->Flb.userClick(0);
    failing.failWritesTo(dir.at("study/cod/talk.tco"));
    HandlerGuard guard(dialogs);
    EXPECT_FALSE(guard.run([&] { window->OKBtn.click(); }));
    EXPECT_EQ(dialogs.shown().back().kind, testing::ScriptedDialogs::Kind::ErrorBox);
    EXPECT_EQ(codeFolder(), before);
    EXPECT_TRUE(window->OKBtn.visible());

    // Second half: OK now succeeds. The write to study.tme fails during Continue, so study.tmc and
    // study.tme must both equal their originals and Continue stays offered.
    failing.failNothing();
    window->OKBtn.click();
    failing.failWritesTo(dir.at("study/cod/study.tme"));
    EXPECT_FALSE(guard.run([&] { window->ContBtn.click(); }));
    EXPECT_EQ(dir.read("study/cod/study.tmc"), before.at("study.tmc"));
    EXPECT_EQ(dir.read("study/cod/study.tme"), before.at("study.tme"));
    EXPECT_TRUE(window->ContBtn.visible());
}

TEST_F(ConvertTest, TwoDataFilesThatShareACodeFileConvertItOnce) {
    // talk.wav and talk.mp3 both map to talk.tco. Converting it twice would differ from the
    // expected file, and no message may be shown.
    dir.write("study/cod/study.nam", "talk.wav\r\ntalk.mp3\r\n");
    convertAll(*open());
    EXPECT_EQ(dir.read("study/cod/talk.tco"), expected().at("talk.tco"));
    EXPECT_TRUE(dialogs.shown().empty());
}

// OK without a chosen project still moves on to Continue, and neither step changes the folder or
// shows a dialog.
TEST_F(ConvertTest, OkBeforeAChoiceConvertsNothingAndStillOffersContinue) {
    const auto before = codeFolder();
    auto window = open();
    window->OKBtn.click();
    EXPECT_TRUE(window->ContBtn.visible());
    window->ContBtn.click();
    EXPECT_EQ(codeFolder(), before);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Constructing the window reads tirvo8.ini from the program folder and overwrites RunState. CodDir
// is set to "elsewhere" first to prove it is replaced. The project name, catalog and editor come
// from the third, tenth and last lines.
TEST_F(ConvertTest, ReadsTheSettingsFileWhenCreated) {
    const std::string s = dir.at("study");
    dir.write("study/prg/tirvo8.ini", "1\r\ntext\r\nold\r\n" + s + "\r\n" + s + "/cod\r\n" + s +
                                          "/mco\r\n" + s + "/res\r\n" + s +
                                          "/prg\r\nold.nam\r\n&\r\nmy editor\r\n");
    run.CodDir = "elsewhere";
    Tf_convert window(run, dialogs, files);
    EXPECT_EQ(run.ProjectName, "old");
    EXPECT_EQ(run.CodDir, dir.at("study/cod"));
    EXPECT_EQ(run.FileCatalogName, "old.nam");
    EXPECT_EQ(run.EditorPath, "my editor");
}

TEST_F(ConvertTest, WithoutProjectFilesTheWindowClosesAtOnce) {
    // With no .prj file in the code folder, opening shows one warning joining message text 9 and
    // help text 0, and the window is already closing.
    files.remove(dir.at("study/cod/study.prj"));
    auto window = open();
    EXPECT_EQ(
        dialogs.shown(),
        (std::vector<testing::ScriptedDialogs::Shown>{
            {testing::ScriptedDialogs::Kind::Warning, MessageTexts[9] + "\r\r" + HelpTexts[0]}}));
    EXPECT_TRUE(window->closing());
}

TEST_F(ConvertTest, HelpAndClose) {
    // Help shows help text 20. Cancel carries message text 275 as its caption and closes the
    // window.
    auto window = open();
    window->HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{HelpTexts[20]});
    EXPECT_EQ(window->CancelBtn.Caption(), MessageTexts[275]);
    window->CancelBtn.click();
    EXPECT_TRUE(window->closing());
}

}  // namespace
}  // namespace tirvo
