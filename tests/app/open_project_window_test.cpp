/*
 * Tests the Open Project window Tfopro. SetUp writes a settings file whose folders all point into
 * the study directory, plus three files in cod; two of their names end in lower-case "prj". Each
 * test shows the window, clicks an entry of flb2, and checks the RunState, the rewritten settings
 * file read back line by line, and the dialogs. A click on a project file opens that project at
 * once. OK closes the window only once a choice has been made, and a second choice is refused.
 */
#include "app/open_project_window.h"

#include "core/text_table.h"
#include "tests/app/project_fixture.h"

namespace tirvo {
namespace {

class OpenProjectTest : public testing::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        const std::string s = dir.at("study");
        dir.write("study/prg/tirvo8.ini", "1\r\ntext\r\n&\r\n" + s + "\r\n" + s + "/cod\r\n" + s +
                                              "/mco\r\n" + s + "/res\r\n" + s +
                                              "/prg\r\n&\r\n/usr/bin/R\r\nmy editor\r\n");
        dir.write("study/cod/study.prj", "");
        dir.write("study/cod/myprj", "");
        dir.write("study/cod/OLD.PRJ", "");
        dir.write("study/cod/study.nam", "a.mp3\r\nb.mp3\r\n");
    }
    Tfopro window{run, dialogs, files};
};

// OLD.PRJ is left out because of its upper case, and myprj is listed even without a dot. shown()
// also loads the R and editor paths from the settings file.
TEST_F(OpenProjectTest, ListsOnlyNamesEndingInLowerCasePrj) {
    window.shown();
    EXPECT_EQ(window.flb2.Items(), (std::vector<std::string>{"myprj", "study.prj"}));
    EXPECT_EQ(window.Caption(), "TIRVO8: Open Project");
    EXPECT_EQ(run.RExePath, "/usr/bin/R");
    EXPECT_EQ(run.EditorPath, "my editor");
}

// Both cases fit a project name made by dropping the file name's last four bytes: "study.prj"
// gives study and "myprj" gives m. There is no m.nam, so myprj lists no data files.
TEST_F(OpenProjectTest, ChoosingAProjectOpensItAndWritesTheSettingsFile) {
    struct Case {
        const char* file;
        const char* project;
        std::vector<std::string> dataFiles;
    };
    const Case cases[] = {
        {"study.prj", "study", {"a.mp3", "b.mp3"}},
        {"myprj", "m", {}},
    };
    // Set beforehand so the test shows the chosen file replaces it.
    run.ProjectFileName = "created earlier.prj";
    for (const auto& c : cases) {
        Tfopro open(run, dialogs, files);
        open.shown();
        open.flb2.userClick(open.flb2.indexOf(c.file));
        EXPECT_EQ(open.Edit1.Text(), c.file);
        EXPECT_EQ(run.ProjectName, c.project);
        EXPECT_EQ(run.ProjectFileName, c.file);
        EXPECT_EQ(run.FileCatalogName, std::string(c.project) + ".nam");
        EXPECT_EQ(run.CodDir, dir.at("study/cod"));
        EXPECT_EQ(open.ListBox1.Items(), c.dataFiles);
        const auto settings = files.readLines(dir.at("study/prg/tirvo8.ini"));
        EXPECT_EQ(settings[2], c.project);
        EXPECT_EQ(settings[8], std::string(c.project) + ".nam");
        EXPECT_EQ(settings[10], "my editor");
        open.OKBtn.click();
        EXPECT_TRUE(open.closing());
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The second click is refused with MessageTexts[223]. It clears the window and closes it, and the
// project opened by the first click stays.
TEST_F(OpenProjectTest, ASecondChoiceClosesTheWindowAndKeepsTheFirst) {
    window.shown();
    window.flb2.userClick(window.flb2.indexOf("study.prj"));
    window.flb2.userClick(window.flb2.indexOf("myprj"));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[223]});
    EXPECT_EQ(window.Edit1.Text(), "");
    EXPECT_EQ(window.ListBox1.Count(), 0);
    EXPECT_TRUE(window.closing());
    EXPECT_EQ(run.ProjectName, "study");
}

// OK without a choice keeps the window open and moves focus to flb2; Cancel then closes it.
TEST_F(OpenProjectTest, OkWithoutAChoiceAsksForOne) {
    window.shown();
    window.OKBtn.click();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[15]});
    EXPECT_FALSE(window.closing());
    EXPECT_EQ(window.flb2.focusRequests(), 1);
    window.CancBtn.click();
    EXPECT_TRUE(window.closing());
}

// Only OLD.PRJ remains, which is not listed, so shown() reports that no project exists and closes.
TEST_F(OpenProjectTest, WithoutProjectFilesTheWindowClosesAtOnce) {
    for (const char* name : {"study/cod/study.prj", "study/cod/myprj"}) {
        files.remove(dir.at(name));
    }
    window.shown();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{MessageTexts[9] + "\r\r" + HelpTexts[0]});
    EXPECT_TRUE(window.closing());
}

// Without a settings file, run.CodDir supplies the folders. The root is the parent of cod, the R
// path is written as "&", and the new file has eleven lines.
TEST_F(OpenProjectTest, WorksFromTheDerivedFoldersWithoutASettingsFile) {
    files.remove(dir.at("study/prg/tirvo8.ini"));
    run.CodDir = dir.at("study/cod");
    window.shown();
    window.flb2.userClick(window.flb2.indexOf("study.prj"));
    const auto settings = files.readLines(dir.at("study/prg/tirvo8.ini"));
    ASSERT_EQ(settings.size(), 11u);
    EXPECT_EQ(settings[2], "study");
    EXPECT_EQ(settings[3], dir.at("study"));
    EXPECT_EQ(settings[7], dir.at("study/prg"));
    EXPECT_EQ(settings[9], "&");
    EXPECT_EQ(run.RootDir, dir.at("study"));
    EXPECT_EQ(window.ListBox1.Count(), 2);
}

}  // namespace
}  // namespace tirvo
