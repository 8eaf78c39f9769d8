/*
 * Tests counting codes across code files into the lines of the master code file, each a code, a
 * bar and a count. MasterCodeCounter takes whole code files and returns its lines in byte order of
 * the code. countCodesInFirstOccurrenceOrder instead counts every line and keeps the order of
 * first occurrence. CatalogCodeFiles maps catalog entries to code files so that each code file
 * counts once for each data file.
 */
#include "projectfiles/master_code_file.h"

#include <gtest/gtest.h>

#include "core/file_system.h"
#include "projectfiles/catalog_code_files.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Feeds every file to one counter, as the rebuild after a save does, and returns its lines.
Lines rebuild(const std::vector<Lines>& codeFiles) {
    MasterCodeCounter counter;
    for (const auto& file : codeFiles) {
        counter.addCodeFile(file);
    }
    return counter.masterLines();
}

TEST(MasterCodeCounter, CountsAsTheRebuildAfterASave) {
    struct Case {
        const char* name;
        std::vector<Lines> files;
        Lines expected;
    };
    // Within one file, lines equal but for case count once under the first spelling; across files
    // codes are case-sensitive, so Anger in two files counts 2 while anger and Anger stay apart.
    // Blanks make another code, @ never counts, and single legacy bytes turn into UTF-8 sequences.
    const Case cases[] = {
        {"two files",
         {{"   12   34Anger", "   40   50Joy"}, {"    1    2Anger"}},
         {"Anger|2", "Joy|1"}},
        {"case apart, next to each other",
         {{"    1    2anger"}, {"    1    2Anger"}},
         {"Anger|1", "anger|1"}},
        {"the same line twice counts once", {{"    1    2Anger", "    1    2Anger"}}, {"Anger|1"}},
        {"lines equal ignoring case count once",
         {{"    1    2Anger", "    1    2ANGER"}},
         {"Anger|1"}},
        {"blanks make another code",
         {{"    1    2Anger", "    3    4 Anger "}},
         {" Anger |1", "Anger|1"}},
        {"@ is never counted", {{"    1    2@", "    3    4Joy"}}, {"Joy|1"}},
        {"a bar is kept whole", {{"    1    2a|b"}}, {"a|b|1"}},
        {"legacy bytes become UTF-8", {{"    1    2K\xE4se"}}, {"K\xC3\xA4se|1"}},
        {"legacy lines that differ in one byte are two codings",
         {{"    1    2K\xE4se", "    1    2K\xF6se"}},
         {"K\xC3\xA4se|1", "K\xC3\xB6se|1"}},
        {"a line without code", {{"    1    2"}}, {"|1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rebuild(c.files), c.expected) << c.name;
    }
}

TEST(MasterCodeCounter, KnowsWhetherAnyCodeFileWasAdded) {
    MasterCodeCounter counter;
    EXPECT_FALSE(counter.anyCodeFile());
    // An empty code file still counts as added, though it yields no lines.
    counter.addCodeFile({});
    EXPECT_TRUE(counter.anyCodeFile());
    EXPECT_TRUE(counter.masterLines().empty());
}

TEST(FirstOccurrenceCount, KeepsTheOrderInWhichCodesFirstOccur) {
    // Here every line counts: X twice gives X|2, and Y occurring first stays ahead of X.
    EXPECT_EQ(countCodesInFirstOccurrenceOrder({"X", "Y"}), (Lines{"X|1", "Y|1"}));
    EXPECT_EQ(countCodesInFirstOccurrenceOrder({"X", "Y", "X", "Y"}), (Lines{"X|2", "Y|2"}));
    EXPECT_EQ(countCodesInFirstOccurrenceOrder({"Y", "X", "X"}), (Lines{"Y|1", "X|2"}));
    // Every line counts here, and a code with blanks is counted apart but shown trimmed.
    EXPECT_EQ(countCodesInFirstOccurrenceOrder({"Anger ", "Anger", "Anger", "@"}),
              (Lines{"Anger|1", "Anger|2"}));
}

TEST(CountedCodeFiles, EachDataFileCountsItsCodeFileEntriesEqualButForCaseOnce) {
    testing::TempDir dir;
    dir.write("a.tco", "");
    dir.write("b.tco", "");
    // A.MP3 differs from a.mp3 only by case, so entriesCounted drops it; a.wav stays, although it
    // names the same a.tco.
    const Lines catalog{"a.mp3", "b.mp3", "A.MP3", "a.wav", "c.mp3"};
    EXPECT_EQ(entriesCounted(catalog), (Lines{"a.mp3", "b.mp3", "a.wav", "c.mp3"}));
    const FileSystem files;
    const CatalogCodeFiles codeFiles(files, dir.path(), catalog);
    // a.tco counts for a.mp3 and a.wav, not again for A.MP3; a code file that does not exist
    // yet counts once it does.
    const int times[] = {2, 1, 2, 2, 1};
    // first is false for A.MP3 and a.wav, whose code file a.tco was already counted for a.mp3.
    const bool first[] = {true, true, false, false, true};
    for (size_t entry = 0; entry < catalog.size(); ++entry) {
        SCOPED_TRACE(catalog[entry]);
        EXPECT_EQ(codeFiles.timesCounted(entry), times[entry]);
        EXPECT_EQ(codeFiles.first(entry), first[entry]);
    }
    // Entry 2, A.MP3, resolves to the same a.tco.
    EXPECT_EQ(codeFiles.path(2), files.resolve(dir.at("a.tco")));
    // One flag per catalog entry, zero only for A.MP3.
    EXPECT_EQ(entriesTakenForCounting(catalog), (std::vector<char>{1, 1, 0, 1, 1}));
}

TEST(MasterCodeLine, IsReadUpToTheFirstBar) {
    EXPECT_EQ(masterCodeLine("Anger", 12), "Anger|12");
    EXPECT_EQ(masterCodeOf("Anger|12"), "Anger");
    // Only the text before the first bar is read, so a|b|1 gives a, and a line without a bar gives
    // no code.
    EXPECT_EQ(masterCodeOf("a|b|1"), "a");
    EXPECT_EQ(masterCodeOf("no bar"), "");
    // The master file lies in the given folder, named after the study with .tmc.
    EXPECT_EQ(masterCodeFilePath("/s/cod", "study"), "/s/cod/study.tmc");
}

}  // namespace
}  // namespace tirvo
