/*
 * Tests the New Project window Tnewpro against a real installation directory. SetUp adds four
 * empty data files to study, and create drives the window like a user: it shows the window,
 * selects data files, clicks to add them, types a name and presses Continue (BitBtn4). The checks
 * read back what the press wrote: the catalog (.nam), the master (.tmc), tirvo8.ini and the
 * project file (.prj). They also check the RunState fields, the visible controls and the texts the
 * ScriptedDialogs received. Answers to the R question must be queued with chooseFile before
 * Continue is pressed. Tests that need several tries build a fresh RunState, ScriptedDialogs and
 * window for each case and share only the directory.
 */
#include "app/new_project_window.h"

#include <filesystem>

#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/app/project_fixture.h"
#include "tests/support/enter_key.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;

// Every test here shares one directory, one RunState, one ScriptedDialogs and one file system
// through this fixture.
class NewProjectTest : public testing::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // a.wav shares its stem with a.mp3, the pair that FilesThatWouldShareACodeFileAreRefused
        // needs.
        for (const char* data : {"a.mp3", "b.mp3", "c.wav", "a.wav"}) {
            dir.write(std::string("study/") + data, "");
        }
    }
    // Shows the window, chooses files and a name, and presses Continue.
    Tnewpro& create(const std::vector<std::string>& data, const std::string& name) {
        window.shown();
        window.FileListBox1.userSelect(data);
        window.FileListBox1.click();
        window.Edit1.userEdit(name);
        window.BitBtn4.click();
        return window;
    }
    std::string settingsText() const { return read("study/prg/tirvo8.ini"); }

    // The window is built with the fixture, before SetUp writes the data files. Tests call shown()
    // only afterwards, and shown() is where FileListBox1 is expected to list them.
    Tnewpro window{run, dialogs, files};
};

// A line break follows every line, the last included: {"1", "Text"} gives "1\r\nText\r\n", the
// form the settings file is compared in.
std::string lines(const std::vector<std::string>& all) {
    std::string text;
    for (const auto& line : all) {
        text += line + "\r\n";
    }
    return text;
}

// b.mp3 is selected before a.mp3, but the catalog lists a.mp3 first. Each data file's code comes
// from the .tco of the same stem.
TEST_F(NewProjectTest, WritesCatalogMasterSettingsAndProjectFile) {
    dir.write("study/cod/a.tco", "    1    2X\r\n");
    dir.write("study/cod/b.tco", "    1    2Y\r\n");
    dialogs.chooseFile("/usr/bin/R");
    create({"b.mp3", "a.mp3"}, "study");

    // Only the open-file question for R was asked, and its text ends in "(Rgui.exe)".
    EXPECT_TRUE(dialogs.shown().size() == 1 &&
                dialogs.shown()[0].kind == ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs.shown()[0].text, CaptionTexts[12] + "(Rgui.exe)");
    EXPECT_EQ(read("study/cod/study.nam"), "a.mp3\r\nb.mp3\r\n");
    EXPECT_EQ(read("study/cod/study.tmc"), "X|1\r\nY|1\r\n");
    const std::string study = dir.at("study");
    // With no settings file, the folders come from the study directory and the editor line takes
    // the value shown. The project file gets exactly the same eleven lines.
    const std::string settings =
        lines({"1", "Text", "study", study, study + "/cod", study + "/mco", study + "/res",
               study + "/prg", "study.nam", "/usr/bin/R", "C:\\Windows\\notepad.exe"});
    EXPECT_EQ(settingsText(), settings);
    EXPECT_EQ(read("study/cod/study.prj"), settings);
    EXPECT_EQ(run.ProjectName, "study");
    EXPECT_EQ(run.ProjectFileName, "study.prj");
    EXPECT_EQ(run.FileCatalogName, "study.nam");
    // After a successful press Continue hides, BitBtn5 is relabelled, Edit2 shows the chosen R
    // path, and the window stays open.
    EXPECT_FALSE(window.BitBtn4.visible());
    EXPECT_EQ(window.BitBtn5.Caption(), MessageTexts[275]);
    EXPECT_TRUE(window.Edit2.visible());
    EXPECT_EQ(window.Edit2.Text(), "/usr/bin/R");
    EXPECT_FALSE(window.closing());
}

// Counts are occurrences over all code files, listed by first appearance. Case 1: X once in a and
// once in b, Y twice in b, giving X|2 and Y|2. Case 2: Y comes first in a, so Y|1 precedes X|2.
// Case 3: "Anger " with its trailing blank is counted apart from "Anger", giving two lines that
// both read Anger, with counts 1 and 2.
TEST_F(NewProjectTest, CountsCodesInTheOrderOfTheirFirstOccurrence) {
    struct Case {
        const char* a;
        const char* b;
        const char* master;
    };
    const Case cases[] = {
        {"    1    2X\r\n", "    1    2Y\r\n    3    4X\r\n    5    6Y\r\n", "X|2\r\nY|2\r\n"},
        {"    1    2Y\r\n    3    4X\r\n", "    1    2X\r\n", "Y|1\r\nX|2\r\n"},
        {"    1    2Anger \r\n", "    1    2Anger\r\n    1    2Anger\r\n",
         "Anger|1\r\nAnger|2\r\n"},
    };
    for (const auto& c : cases) {
        dir.write("study/cod/a.tco", c.a);
        dir.write("study/cod/b.tco", c.b);
        // Each case writes project p again from new code files, so it gets its own run, answers
        // and window.
        RunState fresh;
        ScriptedDialogs answers;
        answers.chooseFile("/usr/bin/R");
        Tnewpro again(fresh, answers, files);
        again.shown();
        again.FileListBox1.userSelect(std::vector<std::string>{"a.mp3", "b.mp3"});
        again.FileListBox1.click();
        again.Edit1.userEdit("p");
        again.BitBtn4.click();
        EXPECT_EQ(read("study/cod/p.tmc"), c.master) << c.a;
    }
}

// Only the blanks at the ends go; the inner blank stays in the file names and in the settings
// line.
TEST_F(NewProjectTest, StoresTheNameTrimmed) {
    dialogs.chooseFile("/usr/bin/R");
    create({"a.mp3"}, "  my study  ");
    EXPECT_TRUE(dir.exists("study/cod/my study.nam"));
    EXPECT_TRUE(dir.exists("study/cod/my study.prj"));
    EXPECT_NE(settingsText().find("\r\nmy study\r\n"), std::string::npos);
}

// Enter in the name field presses Continue, the window's default button, while it shows.
TEST_F(NewProjectTest, EnterInTheNameFieldContinues) {
    dialogs.chooseFile("/usr/bin/R");
    window.shown();
    window.Edit1.userEdit("study");
    // pressEnter reports false while Continue is hidden, which it is until a data file is added.
    EXPECT_FALSE(testing::pressEnter(window)) << "no data file chosen, no Continue shown";
    window.FileListBox1.userSelect({"a.mp3"});
    window.FileListBox1.click();
    EXPECT_TRUE(testing::pressEnter(window));
    EXPECT_EQ(read("study/cod/study.nam"), "a.mp3\r\n");
    EXPECT_EQ(run.ProjectName, "study");
    EXPECT_FALSE(testing::pressEnter(window)) << "the project is made: Continue is gone";
}

// New Project's trim takes control characters at the ends too; none reaches a file's name.
TEST_F(NewProjectTest, TakesTheNameWithoutTheTabsAndLineBreaksAtItsEnds) {
    // All four typed forms yield the name Study. After each case cod is emptied, so the next
    // case's listing shows only its own files.
    for (const char* typed : {"Study\t", "\tStudy", "Study\r\n", " \tStudy\t "}) {
        SCOPED_TRACE(::testing::PrintToString(typed));
        RunState fresh;
        ScriptedDialogs answers;
        answers.chooseFile("/usr/bin/R");
        Tnewpro again(fresh, answers, files);
        again.shown();
        again.FileListBox1.userSelect(std::vector<std::string>{"a.mp3"});
        again.FileListBox1.click();
        again.Edit1.userEdit(typed);
        again.BitBtn4.click();
        // There is no .tco for a.mp3, so no .tmc joins the catalog and the project file.
        EXPECT_EQ(dir.entries("study/cod"), (std::vector<std::string>{"Study.nam", "Study.prj"}));
        EXPECT_EQ(fresh.ProjectName, "Study");
        std::filesystem::remove_all(dir.at("study/cod"));
        std::filesystem::create_directory(dir.at("study/cod"));
    }
}

// Each refused name produces exactly one message and one focus request on the name field, and
// leaves cod empty. "***" gets the same message as a blank name. 243 bytes is already too long.
TEST_F(NewProjectTest, RefusesAMissingOrUnsafeName) {
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"***", MessageTexts[232]},
        {"   ", MessageTexts[232]},
        {"../elsewhere", OwnTexts::kNameWithSeparator},
        {"a\\b", OwnTexts::kNameWithSeparator},
        // A pasted line break would write a settings file with a line too many.
        {"my\r\nstudy", OwnTexts::kNameWithControlCharacter},
        {"my\tstudy", OwnTexts::kNameWithControlCharacter},
        {"my\x7Fstudy", OwnTexts::kNameWithControlCharacter},
        {".study", OwnTexts::kNameWithLeadingDot},
        {".", OwnTexts::kNameWithLeadingDot},
        {"..", OwnTexts::kNameWithLeadingDot},
        // Pasted by mistake: its catalog's name would not fit the file system.
        {std::string(300, 'n'), OwnTexts::kNameTooLong},
        {std::string(243, 'n'), OwnTexts::kNameTooLong},
    };
    for (const auto& c : cases) {
        ScriptedDialogs answers;
        // A new ScriptedDialogs per case means texts() holds only that case's message, and
        // focusRequests counts on a new window.
        Tnewpro again(run, answers, files);
        again.shown();
        again.FileListBox1.userSelect(std::vector<std::string>{"a.mp3"});
        again.FileListBox1.click();
        again.Edit1.userEdit(c.name);
        again.BitBtn4.click();
        EXPECT_EQ(answers.texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(again.Edit1.focusRequests(), 1);
        EXPECT_EQ(dir.entries("study/cod"), std::vector<std::string>{}) << c.name;
    }
}

// ListBox1.add bypasses the file list to put in a name containing a line break. The catalog holds
// one name per line, so such a name would become two entries.
TEST_F(NewProjectTest, RefusesADataFileWhoseNameACatalogCannotList) {
    window.shown();
    window.ListBox1.add("a.mp3");
    window.ListBox1.add("two\nlines.mp3");
    window.Edit1.userEdit("study");
    window.BitBtn4.click();
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{OwnTexts::kUnusableDataFileName1 + "two\nlines.mp3" +
                                       OwnTexts::kUnusableDataFileName2});
    EXPECT_EQ(dir.entries("study/cod"), std::vector<std::string>{});
}

// For 248 bytes the register name reaches 248 + 7 = 255 bytes. For 249 it reaches 256, and that
// file is refused.
TEST_F(NewProjectTest, RefusesADataFileTooLongForTheFilesNamedAfterIt) {
    struct Case {
        size_t bytes;
        bool created;
    };
    // The saved states of a meta-code run are named with 6 bytes more, its register with 7.
    for (const Case c : {Case{248, true}, Case{249, false}, Case{255, false}}) {
        SCOPED_TRACE(c.bytes);
        // c.bytes is the whole name: 244 r's plus ".mp3" make 248.
        const std::string data = std::string(c.bytes - 4, 'r') + ".mp3";
        dir.write("study/" + data, "");
        ScriptedDialogs answers;
        answers.chooseFile("/usr/bin/R");
        Tnewpro again(run, answers, files);
        again.shown();
        again.FileListBox1.userSelect(std::vector<std::string>{"a.mp3", data});
        again.FileListBox1.click();
        again.Edit1.userEdit("study");
        again.BitBtn4.click();
        if (c.created) {
            EXPECT_EQ(read("study/cod/study.nam"), "a.mp3\r\n" + data + "\r\n");
        } else {
            EXPECT_EQ(answers.texts(),
                      std::vector<std::string>{OwnTexts::kLongDataFileName1 + data +
                                               OwnTexts::kLongDataFileName2});
            EXPECT_EQ(dir.entries("study/cod"), std::vector<std::string>{});
        }
        // Removing the long data file and everything in cod returns the directory to its SetUp
        // state for the next case.
        std::filesystem::remove(dir.at("study/" + data));
        for (const auto& name : dir.entries("study/cod")) {
            std::filesystem::remove(dir.at("study/cod/" + name));
        }
    }
}

// The same name added twice is refused before anything is written. Both lists are cleared and the
// window closes, so no R answer is needed.
TEST_F(NewProjectTest, TheSameFileTwiceIsRefusedAndTheWindowCloses) {
    window.shown();
    window.ListBox1.add("a.mp3");
    window.ListBox1.add("a.mp3");
    window.Edit1.userEdit("study");
    window.BitBtn4.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"a.mp3" + OwnTexts::kChosenTwice});
    EXPECT_EQ(window.ListBox1.Count(), 0);
    EXPECT_EQ(window.Edit1.Text(), "");
    EXPECT_TRUE(window.closing());
    EXPECT_TRUE(dir.entries("study/cod").empty());
}

// The message names both files joined by "\r". Unlike the duplicate case, the window stays open.
TEST_F(NewProjectTest, FilesThatWouldShareACodeFileAreRefused) {
    create({"a.mp3", "a.wav"}, "study");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              OwnTexts::kSharedCodeFile1 + "a.mp3\ra.wav" + OwnTexts::kSharedCodeFile2);
    EXPECT_TRUE(dir.entries("study/cod").empty());
    EXPECT_FALSE(window.closing());
}

// The names differ in one byte. Neither gets the shared-code-file message, and the catalog keeps
// their bytes unchanged.
TEST_F(NewProjectTest, TwoLegacyNamesThatDifferInOneByteHaveCodeFilesOfTheirOwn) {
    // "Müller" and "Möller" in Windows-1252.
    dir.write("study/M\xE4ller.mp3", "");
    dir.write("study/M\xF6ller.mp3", "");
    dialogs.chooseFile("/usr/bin/R");
    create({"M\xE4ller.mp3", "M\xF6ller.mp3"}, "study");
    for (const auto& text : dialogs.texts()) {
        EXPECT_EQ(text.find(OwnTexts::kSharedCodeFile1), std::string::npos);
    }
    EXPECT_EQ(read("study/cod/study.nam"), "M\xE4ller.mp3\r\nM\xF6ller.mp3\r\n");
}

// The second click adds only a.mp3 because b.mp3 is already in the list. A click with nothing
// selected shows MessageTexts[2]. Clicking selected entries of ListBox1 removes them.
TEST_F(NewProjectTest, AClickAddsOnlyFilesNotChosenYet) {
    window.shown();
    EXPECT_FALSE(window.BitBtn4.visible());
    window.FileListBox1.userSelect(std::vector<std::string>{"b.mp3"});
    window.FileListBox1.click();
    window.FileListBox1.userSelect(std::vector<std::string>{"a.mp3", "b.mp3"});
    window.FileListBox1.click();
    EXPECT_EQ(window.ListBox1.Items(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
    EXPECT_TRUE(window.BitBtn4.visible());
    EXPECT_EQ(window.BitBtn4.Caption(), "Continue");

    window.FileListBox1.userSelect(std::vector<int>{});
    window.FileListBox1.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[2]});

    window.ListBox1.userSelect(std::vector<int>{0, 1});
    window.ListBox1.click();
    EXPECT_EQ(window.ListBox1.Count(), 0);
    EXPECT_TRUE(window.BitBtn4.visible());  // left as it was
}

// Pressing BitBtn5 before Continue must not touch the settings file, the open project's name or
// its code folder.
TEST_F(NewProjectTest, AWindowShownAndCancelledLeavesTheOpenProjectOpen) {
    const std::string old =
        "1\r\nText\r\nold\r\n/x\r\n/x/cod\r\n/x/mco\r\n/x/res\r\n/x/prg\r\nold.nam\r\n"
        "/usr/bin/R\r\nC:\\Windows\\notepad.exe\r\n";
    dir.write("study/prg/tirvo8.ini", old);
    run.ProjectName = "old";
    run.CodDir = "/x/cod";
    window.shown();
    window.BitBtn5.click();
    EXPECT_EQ(settingsText(), old);
    EXPECT_EQ(run.ProjectName, "old");
    EXPECT_EQ(run.CodDir, "/x/cod");
    EXPECT_TRUE(window.closing());
}

// The old settings point at /x, but the new project's folders come from the study directory; only
// the editor line is kept. No R answer is queued, so the R line is compared with whatever
// run.RExePath holds afterwards.
TEST_F(NewProjectTest, TheNewProjectTakesTheFoldersOfTheCurrentDirectory) {
    dir.write("study/prg/tirvo8.ini",
              "1\r\nText\r\nold\r\n/x\r\n/x/cod\r\n/x/mco\r\n/x/res\r\n/x/prg\r\nold.nam\r\n"
              "/usr/bin/R\r\nC:\\Windows\\notepad.exe\r\n");
    run.CodDir = "/x/cod";
    create({"a.mp3"}, "p");
    const std::string study = dir.at("study");
    EXPECT_EQ(settingsText(),
              lines({"1", "Text", "p", study, study + "/cod", study + "/mco", study + "/res",
                     study + "/prg", "p.nam", run.RExePath, "C:\\Windows\\notepad.exe"}));
    EXPECT_EQ(run.CodDir, study + "/cod");
    EXPECT_EQ(run.ProjectName, "p");
}

// shown() on an installation without tirvo8.ini creates none, and the file list comes out sorted
// by name.
TEST_F(NewProjectTest, WithoutASettingsFileNothingIsWrittenOnShow) {
    window.shown();
    EXPECT_FALSE(dir.exists("study/prg/tirvo8.ini"));
    EXPECT_EQ(window.FileListBox1.Items(),
              (std::vector<std::string>{"a.mp3", "a.wav", "b.mp3", "c.wav"}));
}

// No answers are queued, so the R question is cancelled. "&" is then written as the R path and put
// in run.RExePath, and the last message reports a project made without R.
TEST_F(NewProjectTest, CancellingTheRQuestionCreatesTheWholeProjectWithoutR) {
    dir.write("study/cod/a.tco", "    1    2X\r\n");
    dir.write("study/prg/tirvo8.ini", "1\r\ntext\r\n&\r\n");
    create({"a.mp3"}, "study");
    EXPECT_EQ(dialogs.texts().back(), OwnTexts::kCreatedWithoutR);
    EXPECT_EQ(read("study/cod/study.nam"), "a.mp3\r\n");
    EXPECT_EQ(read("study/cod/study.tmc"), "X|1\r\n");
    const std::string study = dir.at("study");
    const std::string settings =
        lines({"1", "Text", "study", study, study + "/cod", study + "/mco", study + "/res",
               study + "/prg", "study.nam", "&", "C:\\Windows\\notepad.exe"});
    EXPECT_EQ(settingsText(), settings);
    EXPECT_EQ(read("study/cod/study.prj"), settings);
    EXPECT_EQ(run.ProjectName, "study");
    EXPECT_EQ(run.RExePath, "&");
    EXPECT_FALSE(window.BitBtn4.visible());
    EXPECT_EQ(window.BitBtn5.Caption(), MessageTexts[275]);
}

// cod holds no a.tco, so the old study.tmc keeps its text and ListBox2 is not shown.
TEST_F(NewProjectTest, WithoutCodeFilesNoMasterFileIsWritten) {
    dir.write("study/cod/study.tmc", "old|1\r\n");
    dialogs.chooseFile("/usr/bin/R");
    create({"a.mp3"}, "study");
    EXPECT_EQ(read("study/cod/study.tmc"), "old|1\r\n");
    EXPECT_FALSE(window.ListBox2.visible());
}

// The rewritten file must begin with the same four bytes as the file laid out here.
TEST_F(NewProjectTest, KeepsTheEncodingOfTheSettingsFile) {
    dir.write("study/prg/tirvo8.ini", std::string("\xFF\xFE"
                                                  "1\0\r\0\n\0",
                                                  8));
    dialogs.chooseFile("/usr/bin/R");
    create({"a.mp3"}, "study");
    EXPECT_EQ(read("study/prg/tirvo8.ini").substr(0, 4), std::string("\xFF\xFE"
                                                                     "1\0",
                                                                     4));
}

}  // namespace
}  // namespace tirvo
