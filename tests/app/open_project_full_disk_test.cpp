// Open Project when the settings file cannot be saved.
#include "app/open_project_window.h"
#include "core/errors.h"
#include "tests/app/project_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

// The fixture adds nothing to InstallationTest; this test builds its own failing file system.
class OpenProjectOnAFullDisk : public testing::InstallationTest {};

TEST_F(OpenProjectOnAFullDisk, TakesTheProjectOnlyOnceTheSettingsAreSaved) {
    const std::string s = dir.at("study");
    const std::string settings = "1\r\ntext\r\n&\r\n" + s + "\r\n" + s + "/cod\r\n" + s +
                                 "/mco\r\n" + s + "/res\r\n" + s +
                                 "/prg\r\n&\r\n/usr/bin/R\r\nmy editor\r\n";
    dir.write("study/prg/tirvo8.ini", settings);
    dir.write("study/cod/study.prj", "");
    dir.write("study/cod/study.nam", "a.mp3\r\nb.mp3\r\n");
    run.ResDir = "/before/res";
    testing::FailingFileSystem failing;
    // Only writes to tirvo8.ini fail, so the click gets as far as saving the settings and throws
    // there.
    failing.failWritesTo(dir.at("study/prg/tirvo8.ini"));
    Tfopro window(run, dialogs, failing);
    window.shown();

    // The failed click leaves the settings file, every run field (ResDir included) and both window
    // fields as they were.
    EXPECT_THROW(window.flb2.userClick(window.flb2.indexOf("study.prj")), FileError);
    EXPECT_EQ(read("study/prg/tirvo8.ini"), settings);
    EXPECT_EQ(run.ProjectName, "");
    EXPECT_EQ(run.FileCatalogName, "");
    EXPECT_EQ(run.ResDir, "/before/res");
    EXPECT_EQ(window.Edit1.Text(), "");
    EXPECT_EQ(window.ListBox1.Count(), 0);

    // The choice is still open: a second try is no second choice.
    failing.failNothing();
    // With writes allowed again, the same click counts as the first choice. No second-choice
    // message appears, and ResDir is taken from the settings.
    window.flb2.userClick(window.flb2.indexOf("study.prj"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(run.ProjectName, "study");
    EXPECT_EQ(run.ResDir, s + "/res");
    EXPECT_EQ(window.Edit1.Text(), "study.prj");
    EXPECT_EQ(failing.readLines(dir.at("study/prg/tirvo8.ini"))[2], "study");
}

}  // namespace
}  // namespace tirvo
