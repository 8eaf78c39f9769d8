// New Project on a disk that fills up while the project is written.
#include <map>

#include "app/new_project_window.h"
#include "core/errors.h"
#include "tests/app/project_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

using testing::FailingFileSystem;
using testing::ScriptedDialogs;
using Files = std::map<std::string, std::string>;

// The four files one project consists of. projectFiles snapshots them and layOut deletes them, so
// each case starts from exactly what it lays out.
constexpr const char* kProjectFiles[] = {"study/cod/study.nam", "study/cod/study.tmc",
                                         "study/prg/tirvo8.ini", "study/cod/study.prj"};

class NewProjectOnAFullDisk : public testing::InstallationTest {
protected:
    // a.tco gives a.mp3 one code and b.mp3 gets none, so a successful press writes all four files,
    // with a master of one line, X|1.
    void SetUp() override {
        InstallationTest::SetUp();
        dir.write("study/a.mp3", "");
        dir.write("study/b.mp3", "");
        dir.write("study/cod/a.tco", "    1    2X\r\n");
    }
    // What each file of the project holds, "-" when it is not there.
    Files projectFiles() const {
        Files found;
        for (const char* file : kProjectFiles) {
            found[file] = dir.exists(file) ? read(file) : "-";
        }
        return found;
    }
    // Deletes all four files first, so "a new project" really finds none. The settings file is
    // governed by the settings argument alone, also when oldProject lays out the old .nam, .tmc
    // and .prj.
    void layOut(bool oldProject, const char* settings) {
        for (const char* file : kProjectFiles) {
            files.remove(dir.at(file));
        }
        if (oldProject) {
            dir.write("study/cod/study.nam", "old.mp3\r\n");
            dir.write("study/cod/study.tmc", "Old|1\r\n");
            dir.write("study/cod/study.prj", "old project\r\n");
        }
        // A null settings pointer leaves the installation without tirvo8.ini, which is the third
        // case.
        if (settings != nullptr) {
            dir.write("study/prg/tirvo8.ini", settings);
        }
    }
    // The project is written inside the BitBtn4 click, so a failing write surfaces as a FileError
    // thrown out of this call.
    void create(Tnewpro& window) {
        window.FileListBox1.userSelect(std::vector<std::string>{"a.mp3", "b.mp3"});
        window.FileListBox1.click();
        window.Edit1.userEdit("study");
        window.BitBtn4.click();
    }

    // One failing file system serves every case and is re-armed with failWrite before each press.
    // Windows built in the loop write through it.
    FailingFileSystem failing;
};

TEST_F(NewProjectOnAFullDisk, AFailureAtAnyOfTheFourWritesChangesNoFileAndNotTheRun) {
    const std::string withR =
        "1\r\ntext\r\nold\r\n/x\r\n/x/cod\r\n/x/mco\r\n/x/res\r\n/x/prg\r\nold.nam\r\n"
        "/usr/bin/R\r\nC:\\editor\r\n";
    struct Case {
        const char* name;
        bool oldProject;
        const char* settings;
    };
    const Case cases[] = {
        {"a new project", false, withR.c_str()},
        {"over an old project", true, withR.c_str()},
        {"without a settings file", false, nullptr},
    };
    for (const auto& c : cases) {
        // Each of the four write numbers in turn is made to fail, one per file in kProjectFiles.
        for (int failingWrite = 1; failingWrite <= 4; ++failingWrite) {
            SCOPED_TRACE(std::string(c.name) + ", write " + std::to_string(failingWrite));
            // The retry at the end of each pass writes the whole project, so the files are laid
            // out again and a new RunState and window are built every time.
            layOut(c.oldProject, c.settings);
            RunState fresh;
            fresh.ProjectName = "old";
            ScriptedDialogs answers;
            // The answer is queued twice, so the retry still finds one if the failed press already
            // used the first.
            answers.chooseFile("/usr/bin/R");
            answers.chooseFile("/usr/bin/R");
            Tnewpro window(fresh, answers, failing);
            window.shown();
            // The snapshot is taken after shown(), so anything shown() itself writes does not
            // count as a change.
            const Files before = projectFiles();

            failing.failWrite(failingWrite);
            EXPECT_THROW(create(window), FileError);
            // The failed press leaves every project file as it was. The run keeps its old name and
            // takes no catalog, project file or R path, and Continue stays visible for another
            // try.
            EXPECT_EQ(projectFiles(), before);
            EXPECT_EQ(fresh.ProjectName, "old");
            EXPECT_EQ(fresh.FileCatalogName, "");
            EXPECT_EQ(fresh.ProjectFileName, "");
            EXPECT_EQ(fresh.RExePath, "");
            EXPECT_TRUE(window.BitBtn4.visible());
            EXPECT_FALSE(window.ListBox2.visible());
            EXPECT_FALSE(window.Edit2.visible());

            // Once there is room again the same press writes the whole project.
            window.BitBtn4.click();
            EXPECT_EQ(read("study/cod/study.nam"), "a.mp3\r\nb.mp3\r\n");
            EXPECT_EQ(read("study/cod/study.tmc"), "X|1\r\n");
            // The project file is a copy of the settings text the same press wrote.
            EXPECT_EQ(read("study/cod/study.prj"), read("study/prg/tirvo8.ini"));
            EXPECT_EQ(fresh.ProjectName, "study");
            EXPECT_FALSE(window.BitBtn4.visible());
        }
    }
}

// No answers are scripted, so the R question goes unanswered. A three-line settings file is laid
// out.
TEST_F(NewProjectOnAFullDisk, CancellingTheRQuestionWritesTheWholeProjectOrNothing) {
    for (int failingWrite = 1; failingWrite <= 4; ++failingWrite) {
        SCOPED_TRACE("write " + std::to_string(failingWrite));
        layOut(false, "1\r\ntext\r\n&\r\n");
        RunState fresh;
        ScriptedDialogs answers;
        Tnewpro window(fresh, answers, failing);
        window.shown();
        const Files before = projectFiles();
        failing.failWrite(failingWrite);
        EXPECT_THROW(create(window), FileError);
        EXPECT_EQ(projectFiles(), before);
        // The fresh run had no name, so an untaken project leaves it empty.
        EXPECT_EQ(fresh.ProjectName, "");
        EXPECT_FALSE(window.ListBox2.visible());
    }
}

}  // namespace
}  // namespace tirvo
