// Sequence codes written back into the code files and entered in the master code file.
#include "linkages/sequence_codes.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/errors.h"
#include "core/names.h"
#include "core/own_texts.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Each test gets its own temporary directory, and at() turns a file name into its path under the
// cod subfolder there.
class SequenceCodesTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    FileSystem files;
    std::string at(const std::string& name) const { return dir.at("cod/" + name); }
};

TEST(SequenceCodeLine, JoinsTheFieldsAndTheCode) {
    // The fields are joined as given, blanks included, and the code follows with no separator: "
    // 120" + "  180" + "SEQ" gives "  120  180SEQ".
    EXPECT_EQ(sequenceCodeLine("  120", "  180", "SEQ"), "  120  180SEQ");
}

struct CodeCase {
    const char* text;
    const std::string* problem;
};

class SequenceCodeProblemTest : public ::testing::TestWithParam<CodeCase> {};

// A null problem means the code is accepted, so the expected text is then empty.
TEST_P(SequenceCodeProblemTest, RefusesWhatCannotBeACode) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(sequenceCodeProblem(c.text), c.problem ? *c.problem : std::string()) << c.text;
}

// Blanks around text and a leading "/$" are accepted. Empty text, only blanks, or "@" with or
// without blanks all give kSequenceCodeEmpty. "|" or ";" give the separator text even beside "@",
// as in "@;". A tab gives the control-character text even in "\t@".
INSTANTIATE_TEST_SUITE_P(Codes, SequenceCodeProblemTest,
                         ::testing::Values(CodeCase{"SEQ", nullptr},
                                           CodeCase{"  two words  ", nullptr},
                                           CodeCase{"/$speaker", nullptr},
                                           CodeCase{"", &OwnTexts::kSequenceCodeEmpty},
                                           CodeCase{"   ", &OwnTexts::kSequenceCodeEmpty},
                                           CodeCase{"@", &OwnTexts::kSequenceCodeEmpty},
                                           CodeCase{" @ ", &OwnTexts::kSequenceCodeEmpty},
                                           // The check of every code a user types.
                                           CodeCase{"a|b", &OwnTexts::kCodeWithSeparator},
                                           CodeCase{"|", &OwnTexts::kCodeWithSeparator},
                                           CodeCase{"a;b", &OwnTexts::kCodeWithSeparator},
                                           CodeCase{" ; ", &OwnTexts::kCodeWithSeparator},
                                           CodeCase{"@;", &OwnTexts::kCodeWithSeparator},
                                           CodeCase{"a\tb", &OwnTexts::kCodeWithControlCharacter},
                                           CodeCase{"\t@", &OwnTexts::kCodeWithControlCharacter}));

// Outside the empty and "@" cases, the result must match codeProblem exactly, including a carriage
// return and UTF-8 letters.
TEST(SequenceCodeProblem, IsTheCheckOfEveryTypedCodeBesidesEmptyAndNoCode) {
    for (const char* text : {"SEQ", "a|b", "a;b", "x\ry", "K\xC3\xA4se"}) {
        EXPECT_EQ(sequenceCodeProblem(text), codeProblem(text)) << text;
    }
}

TEST_F(SequenceCodesTest, AppendsSortsAndSavesIntoTheFileAsItIsNamed) {
    // The held lines are out of order, and the file is named Talk.TCO while the call below passes
    // talk.tco.
    dir.write("cod/Talk.TCO", "   50   60Joy\r\n   10   20Anger\r\n    5   90SEQ\r\n");
    const long long count =
        appendSequenceCodes(files, at("talk.tco"), {"   30   70SEQ", "   10   60SEQ"}, "SEQ");
    // The count is every SEQ line after the write: the two new lines plus the held "    5   90SEQ"
    // makes 3.
    EXPECT_EQ(count, 3);
    // The file is found under the other case and saved under its own name, with no second file
    // made.
    EXPECT_EQ(dir.entries("cod"), Lines{"Talk.TCO"});
    // After the write the lines are sorted by bytes, so blanks come before digits: "    5" leads,
    // and "   10   20Anger" comes before "   10   60SEQ".
    EXPECT_EQ(dir.read("cod/Talk.TCO"),
              "    5   90SEQ\r\n   10   20Anger\r\n   10   60SEQ\r\n   30   70SEQ\r\n"
              "   50   60Joy\r\n");
}

TEST_F(SequenceCodesTest, KeepsTheMarkAndEncodingOfTheCodeFile) {
    // The bytes are a UTF-16 little-endian byte-order mark followed by the single line "1".
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("1\0\r\0\n\0", 6);
    dir.write("cod/a.tco", utf16);
    TextFile before = files.readText(at("a.tco"));
    ASSERT_EQ(before.encoding, TextEncoding::Utf16LE);
    appendSequenceCodes(files, at("a.tco"), {"    1    2S"}, "S");
    const TextFile after = files.readText(at("a.tco"));
    EXPECT_EQ(after.encoding, TextEncoding::Utf16LE);
    // The new line sorts first because a blank byte is below '1', and the file stays UTF-16.
    EXPECT_EQ(after.lines, (Lines{"    1    2S", "1"}));

    // The UTF-8 byte-order mark and the bytes of the held line come back unchanged, with the new
    // line after them.
    dir.write("cod/b.tco", "\xEF\xBB\xBF    1    2K\xC3\xA4se\r\n");
    appendSequenceCodes(files, at("b.tco"), {"    3    4S"}, "S");
    EXPECT_EQ(dir.read("cod/b.tco"), "\xEF\xBB\xBF    1    2K\xC3\xA4se\r\n    3    4S\r\n");
}

TEST_F(SequenceCodesTest, AddsOnlyTheLinesTheFileDoesNotHoldYet) {
    struct Case {
        const char* name;
        std::string before;
        Lines lines;
        std::string after;
        long long count;
    };
    // The count is of SEQ lines after the write. A held line is not added again, and a line given
    // twice in one run is written once. "seq" is another code, so it is kept but not counted. A
    // held line in the legacy code page counts as the same as its UTF-8 form, so the file keeps
    // its bytes.
    const Case cases[] = {
        {"held", "   10   20SEQ\r\n", {"   10   20SEQ"}, "   10   20SEQ\r\n", 1},
        {"twice in one run", "", {"   10   20SEQ", "   10   20SEQ"}, "   10   20SEQ\r\n", 1},
        {"one new, one held",
         "   10   20SEQ\r\n",
         {"   10   20SEQ", "    5    9SEQ"},
         "    5    9SEQ\r\n   10   20SEQ\r\n",
         2},
        {"other case is another code",
         "   10   20seq\r\n",
         {"   10   20SEQ"},
         "   10   20SEQ\r\n   10   20seq\r\n",
         1},
        {"held in the legacy code page",
         "   10   20K\xE4se\r\n",
         {"   10   20K\xC3\xA4se"},
         "   10   20K\xE4se\r\n",
         1},
    };
    for (const auto& c : cases) {
        dir.write("cod/a.tco", c.before);
        // The code is the text after the two five-character fields, that is, everything from
        // column 10 on.
        EXPECT_EQ(appendSequenceCodes(files, at("a.tco"), c.lines, c.lines.front().substr(10)),
                  c.count)
            << c.name;
        EXPECT_EQ(dir.read("cod/a.tco"), c.after) << c.name;
    }
}

TEST_F(SequenceCodesTest, AppendingToAMissingCodeFileFails) {
    // A missing code file throws FileError rather than being created.
    EXPECT_THROW(appendSequenceCodes(files, at("none.tco"), {"    1    2S"}, "S"), FileError);
    EXPECT_FALSE(dir.exists("cod/none.tco"));
}

TEST_F(SequenceCodesTest, CountsTheCodeAsTheMasterRebuildDoes) {
    // For "S", a.tco gives 2: "1 2S" counts once together with its "s" twin, "3 4S" counts, and
    // the line with a blank before S does not count. B.tco, found through b.wav, adds 1, making 3.
    // missing.mp3 has no code file and adds nothing.
    dir.write("cod/a.tco", "    1    2S\r\n    1    2s\r\n    3    4S\r\n    5    6 S\r\n");
    dir.write("cod/B.tco", "    1    2S\r\n    7    8T\r\n    9    9K\xE4se\r\n");
    // a.mp3 twice, once under another case: one data file.
    const Lines catalog{"a.mp3", "A.MP3", "b.wav", "missing.mp3"};
    EXPECT_EQ(countCodeInCodeFiles(files, dir.at("cod"), catalog, "S"), 3);
    EXPECT_EQ(countCodeInCodeFiles(files, dir.at("cod"), catalog, "T"), 1);
    // "s" counts 0 because its only line is equal, ignoring case, to the earlier "S" line, and the
    // first of such lines is the one counted.
    EXPECT_EQ(countCodeInCodeFiles(files, dir.at("cod"), catalog, "s"), 0);
    EXPECT_EQ(countCodeInCodeFiles(files, dir.at("cod"), catalog, "K\xC3\xA4se"), 1);
    // a.wav is another data file with the same code file: the rebuild counts it again.
    EXPECT_EQ(countCodeInCodeFiles(files, dir.at("cod"), {"a.mp3", "a.wav"}, "S"), 4);
}

TEST(MasterCodeEntry, ReplacesTheFirstEntryOfTheCodeOrAddsOne) {
    // " SEQ |4" is the first SEQ entry despite its blanks, so it becomes "SEQ|5" and "SEQ|9"
    // stays. A code with no entry is added, and the list comes back sorted.
    Lines master{"Anger|2", " SEQ |4", "SEQ|9", "Zeal|1"};
    putMasterCodeEntry(master, "SEQ", 5);
    EXPECT_EQ(master, (Lines{"Anger|2", "SEQ|5", "SEQ|9", "Zeal|1"}));
    Lines other{"Zeal|1", "Anger|2"};
    putMasterCodeEntry(other, "Joy", 1);
    EXPECT_EQ(other, (Lines{"Anger|2", "Joy|1", "Zeal|1"}));
}

class WriteBackTest : public SequenceCodesTest {
protected:
    void SetUp() override {
        // The master holds a stale SEQ|7. b.tco already holds a SEQ line and its "seq" twin, while
        // a.tco and c.tco hold none.
        dir.write("cod/p.tmc", "Anger|2\r\nJoy|1\r\nSEQ|7\r\n");
        dir.write("cod/a.tco", "   10   20Anger\r\n");
        dir.write("cod/b.tco", "   10   20Anger\r\n    1    2SEQ\r\n    1    2seq\r\n");
        dir.write("cod/c.tco", "   10   20Joy\r\n");
    }
    Lines all() const { return {"a.mp3", "b.mp3", "c.mp3"}; }
    std::string cod() const { return dir.at("cod"); }
};

TEST_F(WriteBackTest, EntersTheCountOverAllCodeFiles) {
    // c.tco gets an empty list and is not written, so only a.tco counts as written.
    const auto result =
        writeSequenceCodes(files, {{at("a.tco"), {"   10   30SEQ"}}, {at("c.tco"), {}}}, cod(),
                           all(), at("p.tmc"), "SEQ");
    EXPECT_EQ(result.filesWritten, 1);
    EXPECT_EQ(result.countInWrittenFiles, 1);
    // b.tco got nothing in this run, yet its old line counts (its "seq" twin once).
    EXPECT_EQ(result.masterCount, 2);
    // The master count is a.tco's new line plus b.tco's held line, 2, and it replaces the 7.
    EXPECT_EQ(dir.read("cod/p.tmc"), "Anger|2\r\nJoy|1\r\nSEQ|2\r\n");
    EXPECT_EQ(dir.read("cod/a.tco"), "   10   20Anger\r\n   10   30SEQ\r\n");
    EXPECT_EQ(dir.read("cod/c.tco"), "   10   20Joy\r\n");
}

TEST_F(WriteBackTest, WritesNothingWhenAFileToWriteIsMissing) {
    const std::string master = dir.read("cod/p.tmc");
    // The missing x.tco makes the call throw before anything is written: a.tco and the master keep
    // their bytes.
    EXPECT_THROW(writeSequenceCodes(
                     files, {{at("a.tco"), {"   10   30SEQ"}}, {at("x.tco"), {"    1    1SEQ"}}},
                     cod(), all(), at("p.tmc"), "SEQ"),
                 FileError);
    EXPECT_EQ(dir.read("cod/a.tco"), "   10   20Anger\r\n");
    EXPECT_FALSE(dir.exists("cod/x.tco"));
    EXPECT_EQ(dir.read("cod/p.tmc"), master);

    dir.write("cod/p.tmc", "");
    // The master file is now absent, and the call must fail without touching a.tco.
    std::remove(at("p.tmc").c_str());
    EXPECT_THROW(writeSequenceCodes(files, {{at("a.tco"), {"   10   30SEQ"}}}, cod(), all(),
                                    at("p.tmc"), "SEQ"),
                 FileError);
    EXPECT_EQ(dir.read("cod/a.tco"), "   10   20Anger\r\n");
}

TEST_F(WriteBackTest, WithoutLinesTouchesNothing) {
    // With no lines at all, nothing is written and the stale SEQ|7 is not recounted.
    const auto result =
        writeSequenceCodes(files, {{at("a.tco"), {}}}, cod(), all(), at("p.tmc"), "SEQ");
    EXPECT_EQ(result.filesWritten, 0);
    EXPECT_EQ(dir.read("cod/p.tmc"), "Anger|2\r\nJoy|1\r\nSEQ|7\r\n");
}

// Two entries that name one code file write it once, each line once.
TEST_F(WriteBackTest, WritesAFileNamedTwiceOnce) {
    // a.tco and A.TCO are one file, so their lines are joined and each is written once: two new
    // lines.
    const auto result = writeSequenceCodes(
        files,
        {{at("a.tco"), {"   10   30SEQ", "   40   50SEQ"}}, {at("A.TCO"), {"   10   30SEQ"}}},
        cod(), {"a.mp3", "A.wav", "b.mp3", "c.mp3"}, at("p.tmc"), "SEQ");
    EXPECT_EQ(result.filesWritten, 1);
    EXPECT_EQ(result.countInWrittenFiles, 2);
    EXPECT_EQ(dir.read("cod/a.tco"), "   10   20Anger\r\n   10   30SEQ\r\n   40   50SEQ\r\n");
    // As the rebuild counts: a.mp3 and A.wav are two data files of one code file.
    EXPECT_EQ(result.masterCount, 5);
    EXPECT_EQ(dir.read("cod/p.tmc"), "Anger|2\r\nJoy|1\r\nSEQ|5\r\n");
}

// Every line already there (a run broken off before its master entry): no code file is
// written again, and the master entry is completed.
TEST_F(WriteBackTest, CompletesTheMasterEntryWithoutWritingACodeFileAgain) {
    dir.write("cod/a.tco", "   10   20Anger\r\n   10   30SEQ\r\n");
    // The line is already held, so no file is written, yet the master is recounted: 1 in a.tco
    // plus 1 in b.tco.
    const auto result = writeSequenceCodes(files, {{at("a.tco"), {"   10   30SEQ"}}}, cod(), all(),
                                           at("p.tmc"), "SEQ");
    EXPECT_EQ(result.filesWritten, 0);
    EXPECT_EQ(result.masterCount, 2);
    EXPECT_EQ(dir.read("cod/a.tco"), "   10   20Anger\r\n   10   30SEQ\r\n");
    EXPECT_EQ(dir.read("cod/p.tmc"), "Anger|2\r\nJoy|1\r\nSEQ|2\r\n");
}

TEST(EachLineOnce, KeepsTheFirstOfEqualLinesInTheirOrder) {
    // Long enough that the lines are not kept inside the string.
    const std::string a = "   10   30SEQ of a length past the room inside a string";
    const std::string b = "   10   40SEQ";
    // Tracing {b, a, b, a, c, b} keeps the first b, the first a and c, which gives {b, a, c}.
    EXPECT_EQ(eachLineOnce({b, a, b, a, "   5    9SEQ", b}),
              (std::vector<std::string>{b, a, "   5    9SEQ"}));
    EXPECT_EQ(eachLineOnce({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace tirvo
