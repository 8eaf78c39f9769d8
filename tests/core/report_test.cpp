/*
 * Tests for writing the report file work.}}} under ResDir: ReportWriter saves
 * RunState::ReportLines as CRLF lines, clears them and starts xdg-open on the file's path through
 * a ProcessStarter. GrowingReport writes the same file piece by piece through begin, save or
 * append, and finish, and only finish starts the editor. Each test gets a temporary folder, a real
 * FileSystem and a starter that records its starts. ReadingStarter reads the file at the moment of
 * each start, which shows the file is whole by then. The tests check that ReportLines ends up
 * empty after success, failure and an early stop alike.
 */
#include "core/report.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::RecordingProcessStarter;
using testing::TempDir;
using Lines = std::vector<std::string>;

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The space in "my study" makes the path a test of passing the file to the editor as one
        // argument.
        dir.makeFolder("my study/res");
        run.ResDir = dir.at("my study/res");
    }
    std::string report() const { return dir.read("my study/res/work.}}}"); }

    TempDir dir;
    FileSystem files;
    RunState run;
    RecordingProcessStarter starter;
    // Declared after run, files and starter, so those members are already built when the writer
    // takes them.
    ReportWriter writer{run, files, starter};
};

TEST_F(ReportTest, SavesTheLinesAndOpensTheFileAsOneArgument) {
    run.ReportLines = {"Retrieval", "  Anger"};
    writer.write();
    EXPECT_EQ(report(), "Retrieval\r\n  Anger\r\n");
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("my study/res/work.}}}")});
    EXPECT_EQ(starter.starts()[0].program, "xdg-open");
    EXPECT_TRUE(run.ReportLines.empty());
}

TEST_F(ReportTest, AnEmptyReportWritesAnEmptyFileAndStillOpensTheEditor) {
    dir.write("my study/res/work.}}}", "old\r\n");
    writer.write();
    EXPECT_EQ(report(), "");
    EXPECT_EQ(starter.starts().size(), 1u);
}

TEST_F(ReportTest, TwoReportsInARowEachOpenTheEditorAndTheSecondReplacesTheFirst) {
    run.ReportLines = {"first", "report"};
    writer.write();
    run.ReportLines = {"second"};
    writer.write();
    EXPECT_EQ(report(), "second\r\n");
    EXPECT_EQ(starter.starts().size(), 2u);
    EXPECT_TRUE(run.ReportLines.empty());
}

// E4 in the code page becomes C3 A4 in UTF-8, both in the report and in the copy written at
// copyPath.
TEST_F(ReportTest, AppliesTheRequestedVariants) {
    run.ReportLines = {"K\xE4se"};
    ReportOptions converted;
    converted.convertEveryLine = true;
    converted.copyPath = dir.at("my study/res/cat.txt");
    writer.write(converted);
    EXPECT_EQ(report(), "K\xC3\xA4se\r\n");
    EXPECT_EQ(dir.read("my study/res/cat.txt"), "K\xC3\xA4se\r\n");

    ReportOptions marked;
    marked.deleteOldFirst = true;
    marked.markEmpty = true;
    // The first write left ReportLines empty, so markEmpty puts in one line, MessageTexts[59], in
    // place of an empty file.
    writer.write(marked);
    EXPECT_EQ(report(), MessageTexts[59] + "\r\n");
    // Pins the message text so that a change to MessageTexts shows up here.
    EXPECT_EQ(MessageTexts[59], " Nothing found!");
}

TEST_F(ReportTest, AFailedSaveClearsTheLinesAndStartsNoEditor) {
    // The save fails because the folder does not exist; the lines are cleared anyway and no editor
    // is started.
    run.ResDir = dir.at("missing");
    run.ReportLines = {"x"};
    EXPECT_THROW(writer.write(), FileError);
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(starter.starts().empty());
}

// Sees what the report file holds at the moment the editor is started.
class ReadingStarter : public ProcessStarter {
public:
    void start(const std::string&, const std::vector<std::string>& arguments,
               FailureHandler) override {
        // Reads the last argument, the report's path, with a fresh FileSystem, so it sees what is
        // on the disk when the start happens.
        seen.push_back(FileSystem().readBytes(arguments.back()));
    }
    std::vector<std::string> seen;
};

TEST_F(ReportTest, TheFileIsWholeBeforeTheEditorStarts) {
    ReadingStarter reading;
    dir.write("my study/res/work.}}}", "an earlier report\r\n");
    run.ReportLines = {"new", "report"};
    ReportWriter(run, files, reading).write();
    // A marker between the two writers: only one read follows it, so save started nothing and
    // finish saw the whole file.
    reading.seen.push_back("");
    GrowingReport growing(run, files, reading);
    growing.begin();
    run.ReportLines.push_back("grown");
    growing.save();
    run.ReportLines.push_back("to the end");
    growing.finish();
    EXPECT_EQ(reading.seen, (Lines{"new\r\nreport\r\n", "", "grown\r\nto the end\r\n"}));
}

TEST_F(ReportTest, AnEditorThatFailsLaterLeavesTheFileWritten) {
    run.ReportLines = {"kept"};
    writer.write();
    // The editor fails only after write has returned, and the written file and the cleared lines
    // stay as they were.
    starter.fail(0);
    EXPECT_EQ(report(), "kept\r\n");
    EXPECT_TRUE(run.ReportLines.empty());
}

TEST_F(ReportTest, PrintingAShownListLeavesReportLinesAlone) {
    run.ReportLines = {"being built"};
    // printList writes the given lines rather than ReportLines, and it still opens the editor.
    writer.printList({"   12   34Anger", "   40   50Joy"});
    EXPECT_EQ(report(), "   12   34Anger\r\n   40   50Joy\r\n");
    EXPECT_EQ(run.ReportLines, Lines{"being built"});
    EXPECT_EQ(starter.starts().size(), 1u);
}

TEST_F(ReportTest, AGrowingReportHoldsTheReportSoFarAndOpensTheEditorOnce) {
    dir.write("my study/res/work.}}}", "an earlier report\r\n");
    GrowingReport growing(run, files, starter);
    growing.begin();
    run.ReportLines.push_back("file 1");
    growing.save();
    // begin lets each save show at once in work.}}} itself: the earlier report is gone after the
    // first save.
    EXPECT_EQ(report(), "file 1\r\n");
    run.ReportLines.push_back("file 2");
    run.ReportLines.push_back("  hit");
    growing.save();
    EXPECT_EQ(report(), "file 1\r\nfile 2\r\n  hit\r\n");
    EXPECT_TRUE(starter.starts().empty());
    run.ReportLines.push_back("end");
    growing.finish();
    EXPECT_EQ(report(), "file 1\r\nfile 2\r\n  hit\r\nend\r\n");
    EXPECT_EQ(starter.starts().size(), 1u);
    EXPECT_TRUE(run.ReportLines.empty());
}

TEST_F(ReportTest, AGrowingReportStoppedEarlyLeavesNoLinesAndStartsNothing) {
    {
        GrowingReport growing(run, files, starter);
        growing.begin();
        run.ReportLines.push_back("file 1");
        growing.save();
    }
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(starter.starts().empty());
    EXPECT_EQ(report(), "file 1\r\n");
}

// The file is the record: what is saved no longer waits in ReportLines.
TEST_F(ReportTest, AGrowingReportLetsGoOfWhatItSaved) {
    GrowingReport growing(run, files, starter);
    growing.begin();
    run.ReportLines = {"file 1", "  hit"};
    growing.save();
    EXPECT_TRUE(run.ReportLines.empty());
    growing.append("file 2\r\n  hit\r\n");
    run.ReportLines.push_back("file 3");
    // "file 3" comes before "file 4" in the file, so append first saves the waiting ReportLines
    // and then writes its own text.
    growing.append("file 4\r\n");
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_EQ(report(), "file 1\r\n  hit\r\nfile 2\r\n  hit\r\nfile 3\r\nfile 4\r\n");
    growing.finish();
    EXPECT_EQ(report(), "file 1\r\n  hit\r\nfile 2\r\n  hit\r\nfile 3\r\nfile 4\r\n");
    EXPECT_EQ(starter.starts().size(), 1u);
}

TEST_F(ReportTest, AGrowingReportCopiesTheFileAsItStands) {
    dir.write("my study/res/work.}}}", "an earlier report\r\n");
    GrowingReport growing(run, files, starter);
    growing.begin();
    // Nothing saved yet: the copy is of this report, empty, not of the earlier one.
    growing.copyTo(dir.at("my study/res/empty.txt"));
    EXPECT_EQ(dir.read("my study/res/empty.txt"), "");
    growing.append("file 1\r\n");
    run.ReportLines.push_back("file 2");
    growing.copyTo(dir.at("my study/res/copy.txt"));
    EXPECT_EQ(dir.read("my study/res/copy.txt"), "file 1\r\nfile 2\r\n");
    growing.append("file 3\r\n");
    growing.finish();
    EXPECT_EQ(report(), "file 1\r\nfile 2\r\nfile 3\r\n");
}

}  // namespace
}  // namespace tirvo
