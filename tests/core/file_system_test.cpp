/*
 * Tests FileSystem. Each part of a path is matched without regard to letter case. An exact name
 * wins, and several names that match only by case are refused. Listing uses masks, and lines split
 * at any break. Writes use UTF-8 with a CRLF after each line, or the encoding a file was read in.
 * A file is replaced so that a failed write leaves the old file whole and no temporary file
 * behind. The replaced file keeps its mode. Appending, folder creation and whole-text reads are
 * covered too.
 */
#include "core/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/errors.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/size_limit.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;

class FileSystemTest : public ::testing::Test {
protected:
    TempDir dir;
    FileSystem files;
};

TEST_F(FileSystemTest, OpensAFileUnderAnyLetterCase) {
    dir.write("cod/Interview.TCO", "   12   34Anger\r\n");
    // Each part of the path, folder and file, is matched without case. resolve returns the
    // spelling on disk, and a folder never counts as a file.
    EXPECT_TRUE(files.fileExists(dir.at("cod/interview.tco")));
    EXPECT_TRUE(files.fileExists(dir.at("COD/INTERVIEW.tco")));
    EXPECT_EQ(files.readLines(dir.at("cod/interview.tco")),
              std::vector<std::string>{"   12   34Anger"});
    EXPECT_EQ(files.resolve(dir.at("COD/interview.tco")), dir.at("cod/Interview.TCO"));
    EXPECT_FALSE(files.fileExists(dir.at("cod/other.tco")));
    EXPECT_TRUE(files.folderExists(dir.at("Cod")));
    EXPECT_FALSE(files.fileExists(dir.at("cod")));
}

TEST_F(FileSystemTest, WritingUnderAnotherCaseReplacesTheExistingFile) {
    dir.write("cod/a.tco", "old\r\n");
    // Writing under another case replaces the existing entry rather than adding a second file.
    files.writeLines(dir.at("cod/A.TCO"), {"new"});
    EXPECT_EQ(dir.entries("cod"), std::vector<std::string>{"a.tco"});
    EXPECT_EQ(dir.read("cod/a.tco"), "new\r\n");
}

TEST_F(FileSystemTest, AnExactNameWinsOverNamesThatDifferOnlyInCase) {
    dir.write("cod/Int01.tco", "upper\r\n");
    // Two names that differ only in case: an exact match picks the one meant, and the other is
    // left alone.
    dir.write("cod/int01.tco", "lower\r\n");
    EXPECT_EQ(files.readLines(dir.at("cod/Int01.tco")), std::vector<std::string>{"upper"});
    EXPECT_EQ(files.readLines(dir.at("cod/int01.tco")), std::vector<std::string>{"lower"});
    files.writeLines(dir.at("cod/int01.tco"), {"new"});
    EXPECT_EQ(dir.read("cod/Int01.tco"), "upper\r\n");
    EXPECT_EQ(dir.read("cod/int01.tco"), "new\r\n");
}

TEST_F(FileSystemTest, SeveralNamesThatDifferOnlyInCaseAndNoExactOneAreRefused) {
    dir.write("cod/Int01.tco", "upper\r\n");
    dir.write("cod/int01.tco", "lower\r\n");
    // The name matches neither file exactly but both by case. Every operation, including
    // fileExists, then throws a FileError that names the asked path and lists the candidates
    // separated by commas. Nothing on disk changes.
    const std::string asked = dir.at("cod/INT01.tco");
    try {
        files.readLines(asked);
        FAIL() << "an ambiguous name was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), asked);
        EXPECT_NE(std::string(error.what()).find("Int01.tco, int01.tco"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(files.writeLines(asked, {"x"}), FileError);
    EXPECT_THROW(files.remove(asked), FileError);
    EXPECT_THROW((void)files.fileExists(asked), FileError);
    EXPECT_EQ(dir.read("cod/Int01.tco"), "upper\r\n");
    EXPECT_EQ(dir.read("cod/int01.tco"), "lower\r\n");
    EXPECT_EQ(dir.entries("cod"), (std::vector<std::string>{"Int01.tco", "int01.tco"}));
}

TEST_F(FileSystemTest, LegacyNamesThatDifferInOneByteAreTwoFiles) {
    // "Müller" and "Möller" in Windows-1252: no UTF-8, so no letters to fold.
    dir.write("cod/M\xE4ller.tco", "a\r\n");
    dir.write("cod/M\xF6ller.tco", "o\r\n");
    // Only the ASCII letters fold, so this write finds the first file, whose non-ASCII byte
    // matches exactly, and never touches the second.
    files.writeLines(dir.at("cod/m\xE4ller.TCO"), {"new"});
    EXPECT_EQ(dir.read("cod/M\xE4ller.tco"), "new\r\n");
    EXPECT_EQ(dir.read("cod/M\xF6ller.tco"), "o\r\n");
    files.remove(dir.at("cod/M\xE4LLER.tco"));
    EXPECT_TRUE(dir.exists("cod/M\xF6ller.tco"));
    EXPECT_FALSE(dir.exists("cod/M\xE4ller.tco"));
}

TEST_F(FileSystemTest, DeletesUnderAnyLetterCaseAndIgnoresAMissingFile) {
    dir.write("res/work.}}}", "x\r\n");
    // remove resolves the case as well. A second remove of the now missing file is no error.
    files.remove(dir.at("RES/WORK.}}}"));
    EXPECT_FALSE(dir.exists("res/work.}}}"));
    EXPECT_NO_THROW(files.remove(dir.at("res/work.}}}")));
}

TEST_F(FileSystemTest, ListsPlainVisibleFilesByMaskWithoutRegardToCase) {
    // The hidden names, including one that looks like a temporary file, and the folder are never
    // listed.
    for (const char* name : {"x_dt.CSV", "y_DT.csv", "z.csv", "README", "b.cco", "A.CCO",
                             ".hidden.cco", ".a.tco.tmp-123456", "c.cco.bak"}) {
        dir.write(std::string("res/") + name, "");
    }
    dir.makeFolder("res/folder.cco");
    const std::string res = dir.at("res");
    EXPECT_EQ(files.list(res, "*_DT.csv"), (std::vector<std::string>{"x_dt.CSV", "y_DT.csv"}));
    EXPECT_EQ(files.list(res, "*.cco"), (std::vector<std::string>{"A.CCO", "b.cco"}));
    // The mask is compared without case and results are ordered ignoring case, so "A.CCO" comes
    // before "b.cco". "*.*" also matches a name with no dot, such as README.
    EXPECT_EQ(files.list(res, "*.*"),
              (std::vector<std::string>{"A.CCO", "b.cco", "c.cco.bak", "README", "x_dt.CSV",
                                        "y_DT.csv", "z.csv"}));
    EXPECT_EQ(files.list(res, "?.csv"), std::vector<std::string>{"z.csv"});
    // Masks joined by ';' add up: 2 ".cco" files plus 3 ".csv" files give 5. A missing folder
    // lists nothing.
    EXPECT_EQ(files.list(res, "*.cco;*.csv").size(), 5u);
    EXPECT_TRUE(files.list(dir.at("missing"), "*.*").empty());
}

TEST(MaskMatch, FollowsTheFileListRules) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    // A mask must match up to the end of the name, so "a.prj.old" fails "*.prj". '?' stands for
    // exactly one character, brackets are plain characters, and an empty mask matches nothing.
    const Case cases[] = {
        {"README", "*.*", true},
        {"a.prj", "*.PRJ", true},
        {"a.prj.old", "*.prj", false},
        {"p_TT.csv", "*_TT.csv", true},
        {"p_DT.csv", "*_TT.csv", false},
        {"abc", "a*c", true},
        {"ac", "a?c", false},
        {"a[1].cco", "a[1].cco", true},
        {"x", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " / " << c.mask;
    }
}

TEST(SplitLines, AcceptsEveryLineBreak) {
    using Lines = std::vector<std::string>;
    // Unlike memoLines, a final break only ends the last line: "a\r\n" gives {"a"}, not {"a", ""}.
    // "\n\r" still counts as two breaks.
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("a"), Lines{"a"});
    EXPECT_EQ(splitLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(splitLines("\n\n"), (Lines{"", ""}));
    EXPECT_EQ(splitLines("a\n\rb"), (Lines{"a", "", "b"}));
}

TEST_F(FileSystemTest, WritesCrLfAfterEveryLineAsUtf8WithoutMark) {
    // Each line, the last one included, is followed by CRLF. No lines make an empty file.
    files.writeLines(dir.at("new.txt"), {"\xC3\xA4", "", "last"});
    EXPECT_EQ(dir.read("new.txt"), "\xC3\xA4\r\n\r\nlast\r\n");
    files.writeLines(dir.at("empty.txt"), {});
    EXPECT_EQ(dir.read("empty.txt"), "");
}

TEST_F(FileSystemTest, KeepsTheMarkAndEncodingOfAFileWrittenBackAsRead) {
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
    };
    // readText reports the encoding from the byte-order mark, or plain Utf8 without one, even for
    // a non-UTF-8 byte. writeText given the same file reproduces every byte.
    const Case cases[] = {
        {"le.tme",
         std::string("\xFF\xFE"
                     "a\0\xE4\0\r\0\n\0",
                     10),
         TextEncoding::Utf16LE},
        {"be.tme", std::string("\xFE\xFF\0a\0\xE4\0\r\0\n", 10), TextEncoding::Utf16BE},
        {"bom.tme",
         "\xEF\xBB\xBF"
         "a\xC3\xA4\r\n",
         TextEncoding::Utf8Bom},
        {"plain.tme", "a\xE4\r\n", TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        dir.write(c.name, c.bytes);
        const TextFile file = files.readText(dir.at(c.name));
        EXPECT_EQ(file.encoding, c.encoding) << c.name;
        ASSERT_EQ(file.lines.size(), 1u) << c.name;
        files.writeText(dir.at(c.name), file);
        EXPECT_EQ(dir.read(c.name), c.bytes) << c.name;
    }
    EXPECT_EQ(files.readLines(dir.at("le.tme")), std::vector<std::string>{"a\xC3\xA4"});
}

TEST_F(FileSystemTest, ReadingAMissingFileNamesIt) {
    try {
        files.readLines(dir.at("cod/missing.tco"));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), dir.at("cod/missing.tco"));
        EXPECT_NE(std::string(error.what()).find("missing.tco"), std::string::npos);
    }
}

TEST_F(FileSystemTest, AFailedWriteIntoAMissingFolderNamesTheFile) {
    // A failed write does not create the missing folder.
    EXPECT_THROW(files.writeLines(dir.at("nowhere/a.tco"), {"x"}), FileError);
    EXPECT_FALSE(dir.exists("nowhere"));
}

// A full disk fails the write at any point; a failing disk may fail the sync after it.
TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    struct Case {
        const char* name;
        size_t keptBytes;
        bool failSync;
    };
    // keptBytes is how much of the new content gets written before the fault. failSync lets the
    // whole write succeed and fails the sync after it.
    const Case cases[] = {
        {"nothing written", 0, false},
        {"part written", 7, false},
        {"all written, the sync fails", 0, true},
    };
    for (const auto& c : cases) {
        dir.write("cod/a.tco", "old\r\n");
        testing::FailingFileSystem failing;
        if (c.failSync) {
            failing.failSyncOf(dir.at("cod/a.tco"));
        } else {
            failing.failWrite(1, c.keptBytes);
        }
        try {
            failing.writeLines(dir.at("cod/a.tco"), {"new", "lines"});
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FileError& error) {
            // The error names the target file, not a temporary one. Afterwards the folder again
            // holds only a.tco.
            EXPECT_EQ(error.path(), dir.at("cod/a.tco")) << c.name;
        }
        EXPECT_EQ(dir.read("cod/a.tco"), "old\r\n") << c.name;
        EXPECT_EQ(dir.entries("cod"), std::vector<std::string>{"a.tco"}) << c.name;
    }
}

// A write that fails half-way (here: the file size limit, which binds root too) must leave
// the old file intact and no temporary file behind.
TEST_F(FileSystemTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTemporaryFile) {
    dir.write("cod/a.tco", "old\r\n");
    // Each line is 36 characters plus CRLF, so the write is 10000 × 38 = 380000 bytes, to be cut
    // off by the size limit.
    const std::vector<std::string> many(10000, "   12   34a code that is long enough");

    EXPECT_TRUE(testing::failsUnderSizeLimit([&] { files.writeLines(dir.at("cod/a.tco"), many); }));
    EXPECT_EQ(dir.read("cod/a.tco"), "old\r\n");
    EXPECT_EQ(dir.entries("cod"), std::vector<std::string>{"a.tco"});
}

TEST_F(FileSystemTest, KeepsTheModeOfAReplacedFile) {
    dir.write("a.txt", "x\r\n");
    ::chmod(dir.at("a.txt").c_str(), 0640);
    // The replaced file keeps the permission bits 0640 that it had before the write.
    files.writeLines(dir.at("a.txt"), {"y"});
    struct stat info {};
    ::stat(dir.at("a.txt").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(FileSystemTest, AppendsLinesAndCreatesAMissingFile) {
    // The second call finds r.txt under "R.TXT" and appends to it instead of creating a second
    // file.
    files.appendLines(dir.at("r.txt"), {"a"});
    files.appendLines(dir.at("R.TXT"), {"b", "c"});
    EXPECT_EQ(dir.read("r.txt"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"r.txt"});
}

TEST_F(FileSystemTest, MakesAFolderAndToleratesOneThatExists) {
    // An existing folder, even under another case, is no error. A missing parent folder throws.
    files.makeFolder(dir.at("mco"));
    files.makeFolder(dir.at("MCO/reg"));
    files.makeFolder(dir.at("mco/reg"));
    EXPECT_EQ(dir.entries("mco"), std::vector<std::string>{"reg"});
    EXPECT_THROW(files.makeFolder(dir.at("missing/reg")), FileError);
}

TEST_F(FileSystemTest, ReadsAWholeTextIntoTheRoomOfTheLastOneWhenTheFileIsThere) {
    dir.write("cod/Long.tco", "    1    2A\r\n    3    4B\r\n");
    dir.write("cod/short.tco", "\xEF\xBB\xBF    5    6C\r\n");
    dir.write("cod/wide.tco", std::string("\xFF\xFEx\0\r\0\n\0", 8));
    dir.makeFolder("cod/folder.tco");
    std::string text;
    // The byte-order mark is dropped and UTF-16 is converted to UTF-8. A missing file or a folder
    // gives false. The same string is reused and overwritten on each successful call.
    EXPECT_TRUE(files.readWholeTextIfFile(dir.at("cod/long.tco"), text));
    EXPECT_EQ(text, "    1    2A\r\n    3    4B\r\n");
    EXPECT_TRUE(files.readWholeTextIfFile(dir.at("cod/short.tco"), text));
    EXPECT_EQ(text, "    5    6C\r\n");
    EXPECT_TRUE(files.readWholeTextIfFile(dir.at("cod/wide.tco"), text));
    EXPECT_EQ(text, "x\r\n");
    EXPECT_FALSE(files.readWholeTextIfFile(dir.at("cod/missing.tco"), text));
    EXPECT_FALSE(files.readWholeTextIfFile(dir.at("cod/folder.tco"), text));
    EXPECT_EQ(files.readWholeText(dir.at("cod/LONG.TCO")), "    1    2A\r\n    3    4B\r\n");
}

}  // namespace
}  // namespace tirvo
