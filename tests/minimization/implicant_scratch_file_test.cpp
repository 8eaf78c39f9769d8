// The scratch file "imp$$$.imp": its lines, and how an M or E line splits into implicants.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/strings.h"
#include "minimization/implicant_scratch_file.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;
using Lines = std::vector<std::string>;

// The old file holds three lines. writeScratchFile replaces it with just the criterion column and
// the M line, each ending in CRLF. A file of those two lines reads back with hasEssentialLine
// false.
TEST(ScratchFile, HoldsTheCriterionAndTheMLineThenTheELine) {
    TempDir dir;
    const FileSystem files;
    dir.write("imp$$$.imp", "2\r\nM = a + \r\nE = a + \r\n");
    writeScratchFile(files, dir.path(), 3, "M = A + B + ");
    EXPECT_EQ(dir.read("imp$$$.imp"), "3\r\nM = A + B + \r\n");
    ImplicantScratch scratch = readScratchFile(files, dir.path());
    EXPECT_EQ(scratch.CriterionCol, 3);
    EXPECT_EQ(scratch.primeLine, "M = A + B + ");
    EXPECT_FALSE(scratch.hasEssentialLine);

    // appendScratchLine adds the E line after the existing two, and reading again now reports it.
    appendScratchLine(files, dir.path(), "E = B + A + ");
    EXPECT_EQ(dir.read("imp$$$.imp"), "3\r\nM = A + B + \r\nE = B + A + \r\n");
    scratch = readScratchFile(files, dir.path());
    EXPECT_TRUE(scratch.hasEssentialLine);
    EXPECT_EQ(scratch.essentialLine, "E = B + A + ");
}

TEST(ScratchFile, LiesInTheCodeFolderUnderItsOwnName) {
    // The path is the code folder joined with the fixed file name.
    EXPECT_EQ(scratchFilePath("/study/cod"), "/study/cod/imp$$$.imp");
}

// The "cod" folder is never created, so the write must fail with a FileError whose message
// includes the scratch file's name.
TEST(ScratchFile, AMissingFolderIsAFileErrorNamingTheFile) {
    TempDir dir;
    try {
        writeScratchFile(FileSystem(), dir.at("cod"), 1, "M = A + ");
        FAIL() << "written";
    } catch (const FileError& error) {
        EXPECT_TRUE(containsText(error.what(), "imp$$$.imp")) << error.what();
    }
}

TEST(ScratchFile, LinesThatAreNotItsOwnAreFormatErrors) {
    struct Case {
        std::string bytes;
        std::string begins;
    };
    for (const Case& c : {Case{"", "Line 1 of the minimization's scratch file"},
                          Case{"x\r\nM = A + \r\n", "Line 1 of the minimization's scratch file"},
                          Case{"3\r\n", "The minimization's scratch file has no line"}}) {
        TempDir dir;
        dir.write("imp$$$.imp", c.bytes);
        try {
            readScratchFile(FileSystem(), dir.path());
            FAIL() << c.bytes;
        } catch (const FileFormatError& error) {
            EXPECT_TRUE(startsWith(error.what(), c.begins)) << error.what();
            EXPECT_EQ(error.path(), dir.at("imp$$$.imp"));
        }
    }
}

// Only text ended by " + " counts: "M = A + B" yields just "A", and "M = + " yields one empty
// implicant. The "< " marker stays attached to the implicant after it.
TEST(SplitImplicantLine, EveryPlusEndsAnImplicant) {
    struct Case {
        std::string line;
        Lines implicants;
    };
    for (const Case& c :
         {Case{"M = A + B + ", {"A", "B"}}, Case{"M = ab + ", {"ab"}}, Case{"M = ", {}},
          Case{"M", {}}, Case{"E = < ", {}}, Case{"E = Ab + < cD + aB + ", {"Ab", "< cD", "aB"}},
          Case{"E = < cD + ", {"< cD"}}, Case{"M = A + B", {"A"}}, Case{"M = + ", {""}}}) {
        EXPECT_EQ(splitImplicantLine(c.line), c.implicants) << c.line;
    }
}

}  // namespace
}  // namespace tirvo
