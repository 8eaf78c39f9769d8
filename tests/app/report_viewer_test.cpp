/*
 * Checks that ReportViewer, given a file system and a path, reads the file on shown() into its
 * t_report view with the path as caption. A leading UTF-8 mark is dropped and a file that is not
 * UTF-8 is turned into UTF-8. Its close button also answers Esc, and a missing file throws
 * FileError from shown().
 */
#include "app/report_viewer.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/text_table.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;

// The whole text, taken as the view takes it.
std::string wholeText(TextView& view) {
    std::string text;
    // Pieces are asked for four at a time and joined until an empty piece comes back, so any
    // longer text takes several calls.
    for (std::string piece = view.nextPiece(4); !piece.empty(); piece = view.nextPiece(4)) {
        text += piece;
    }
    return text;
}

TEST(ReportViewer, ShowsTheFileUnderItsNameAsUtf8) {
    TempDir dir;
    dir.write("res/work.}}}", "\xEF\xBB\xBF K\xC3\xA4se\r\n  12  Anger\r\n");
    const FileSystem files;
    ReportViewer viewer(files, dir.at("res/work.}}}"));
    viewer.shown();
    EXPECT_EQ(viewer.Caption(), dir.at("res/work.}}}"));
    EXPECT_EQ(wholeText(viewer.t_report), " K\xC3\xA4se\r\n  12  Anger\r\n");
    EXPECT_FALSE(viewer.closing());
}

TEST(ReportViewer, ReadsALegacyReportInItsCodePage) {
    TempDir dir;
    // The lone byte 0xE4 before 's' is not valid UTF-8, so the file is read in the legacy code
    // page and comes back as a two-byte UTF-8 sequence.
    dir.write("work.}}}", "K\xE4se\r\n");
    const FileSystem files;
    ReportViewer viewer(files, dir.at("work.}}}"));
    viewer.shown();
    EXPECT_EQ(wholeText(viewer.t_report), "K\xC3\xA4se\r\n");
}

TEST(ReportViewer, CloseAndEscCloseIt) {
    TempDir dir;
    dir.write("work.}}}", "x\r\n");
    const FileSystem files;
    ReportViewer viewer(files, dir.at("work.}}}"));
    viewer.shown();
    EXPECT_EQ(viewer.b_close.Caption(), MessageTexts[275]);
    EXPECT_TRUE(viewer.b_close.Cancel());  // Esc presses it
    viewer.b_close.click();
    EXPECT_TRUE(viewer.closing());
}

TEST(ReportViewer, AFileThatIsGoneIsAFileError) {
    TempDir dir;
    const FileSystem files;
    ReportViewer viewer(files, dir.at("work.}}}"));
    EXPECT_THROW(viewer.shown(), FileError);
}

}  // namespace
}  // namespace tirvo
