// The hits of a run kept as their fields till the write-back, and written back as the lines
// they stand for.
#include "linkages/sequence_hits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "linkages/pre_constructed_engine.h"
#include "linkages/sequence_codes.h"
#include "retrieval/parsed_code_file.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

struct Fields {
    const char* start;
    const char* end;
};

Lines linesOf(const SequenceHits& hits, std::string_view code) {
    Lines lines;
    for (size_t hit = 0; hit < hits.size(); ++hit) {
        lines.push_back(hits.line(hit, code));
    }
    return lines;
}

TEST(SequenceHits, MakeTheLinesOfTheirFieldsInTheOrderAdded) {
    const Fields cases[] = {
        {"  120", "  180"}, {"    5", "   90"}, {"  120", "  180"},    {"  x1 ", "00200"},
        {"   5", ""},       {"", ""},           {"  \xC3\xA9", "  1"},
    };
    SequenceHits hits;
    for (const Fields& c : cases) {
        hits.add(c.start, c.end);
    }
    ASSERT_EQ(hits.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string joined = std::string(cases[i].start) + cases[i].end;
        EXPECT_EQ(hits.fields(i), joined) << i;
        EXPECT_EQ(hits.line(i, "SEQ"), sequenceCodeLine(cases[i].start, cases[i].end, "SEQ"));
    }
}

TEST(SequenceHits, TakeFieldsWithoutAnyBytes) {
    // An empty view may point nowhere at all, as a field cut from no line does.
    SequenceHits hits;
    hits.add(std::string_view{}, std::string_view{});
    hits.add("    5", std::string_view{});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.fields(0), "");
    EXPECT_EQ(hits.fields(1), "    5");
}

TEST(SequenceHits, KeepEachOnceInTheOrderOfTheirFields) {
    struct Case {
        const char* name;
        std::vector<Fields> added;
        Lines once;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"twice",
         {{"   10", "   40"}, {"   10", "   30"}, {"   10", "   40"}},
         {"   10   30S", "   10   40S"}},
        {"the last digit tells",
         {{"   10", "   41"}, {"   10", "   40"}, {"   10", "   49"}},
         {"   10   40S", "   10   41S", "   10   49S"}},
        {"digits as bytes",
         {{"  100", "  120"}, {"   99", "  130"}, {"00100", "  101"}},
         {"   99  130S", "  100  120S", "00100  101S"}},
        {"short fields apart",
         {{"   10", "   40"}, {"   5", ""}, {"   5", ""}, {"   10", "   40"}},
         {"   5S", "   10   40S"}},
    };
    for (const Case& c : cases) {
        SequenceHits hits;
        for (const Fields& f : c.added) {
            hits.add(f.start, f.end);
        }
        hits.keepEachOnce();
        EXPECT_EQ(linesOf(hits, "S"), c.once) << c.name;
        // Kept once already, they stay as they are.
        hits.keepEachOnce();
        EXPECT_EQ(linesOf(hits, "S"), c.once) << c.name;
        // Added again, in the opposite order, and put together with hits kept once.
        SequenceHits more;
        for (auto f = c.added.rbegin(); f != c.added.rend(); ++f) {
            more.add(f->start, f->end);
        }
        hits.append(more);
        hits.keepEachOnce();
        EXPECT_EQ(linesOf(hits, "S"), c.once) << c.name << " again";
        SequenceHits together;
        together.append(more);
        together.keepEachOnce();
        EXPECT_EQ(linesOf(together, "S"), c.once) << c.name << " appended to none";
    }
}

// A run keeps only the fields: the lines are made when the file is written.
TEST(SequenceHits, ARunKeepsTheFieldsOfItsHitsOnly) {
    const ParsedCodeFile file(Lines{"   10   20A", "   12   30B", "   15   16B", "   40   50C"});
    LinkageEntries entries;
    entries.codes = {"A", "B", "C", "B"};
    entries.distances = {"5", ""};
    entries.sequenceCode = "SEQ";
    LinkageRoom room;
    ReportText report;
    const FileAnalysis run = analyseLinkageFile(5, entries, file, report, room, true);
    EXPECT_TRUE(run.sequenceLines.empty());
    Lines lines;
    const FileAnalysis made = analyseLinkageFile(5, entries, file, lines, room);
    ASSERT_FALSE(made.sequenceLines.empty());
    // The lines in the order found; the fields each once, in the order of the file.
    EXPECT_EQ(made.sequenceLines, (Lines{"   10   30SEQ", "   10   16SEQ", "   12   30SEQ",
                                         "   12   16SEQ", "   15   16SEQ"}));
    EXPECT_EQ(linesOf(made.sequenceHits, "SEQ"), made.sequenceLines);
    Lines once = made.sequenceLines;
    std::sort(once.begin(), once.end());
    EXPECT_EQ(linesOf(run.sequenceHits, "SEQ"), once);
    EXPECT_TRUE(run.sequenceHits.plainInOrder());
    EXPECT_EQ(run.hits, made.hits);
    // The next file's hits are its own, though they grow in the room of these.
    const ParsedCodeFile next(Lines{"   70   80A", "   71   72B"});
    const FileAnalysis second = analyseLinkageFile(5, entries, next, report, room, true);
    EXPECT_EQ(linesOf(second.sequenceHits, "SEQ"), (Lines{"   70   72SEQ", "   71   72SEQ"}));
}

// Taken each once, the hits leave their buffer empty for the next file's; the order is that
// of keepEachOnce whether the fields are blanks and digits or not, in any order they come.
TEST(SequenceHits, TakenEachOnceInTheOrderKeepEachOnceGives) {
    std::mt19937 random(11);
    const auto field = [&random](bool plain) {
        std::string text = std::to_string(random() % 900);
        text = std::string(5 - text.size(), ' ') + text;
        if (!plain) {
            text[random() % 5] = "x0 9"[random() % 4];
        }
        return text;
    };
    struct Case {
        const char* name;
        size_t hits;
        bool plain;
        bool reversed;
    };
    const Case cases[] = {
        {"plain, as found", 3000, true, false},
        {"plain, the opposite order", 3000, true, true},
        {"not all plain", 3000, false, false},
        {"one", 1, true, false},
    };
    SequenceHits room;
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> added;
        for (size_t hit = 0; hit < c.hits; ++hit) {
            added.emplace_back(field(true), field(c.plain || hit % 7 != 0));
            if (hit % 5 == 0) {
                added.push_back(added.back());
            }
        }
        std::sort(added.begin(), added.end());
        if (c.reversed) {
            std::reverse(added.begin(), added.end());
        }
        SequenceHits kept;
        for (const auto& [start, end] : added) {
            kept.add(start, end);
            room.add(start, end);
        }
        kept.keepEachOnce();
        const SequenceHits taken = room.takeEachOnce();
        EXPECT_TRUE(room.empty()) << c.name;
        EXPECT_EQ(linesOf(taken, "S"), linesOf(kept, "S")) << c.name;
        EXPECT_EQ(taken.plainInOrder(), c.plain) << c.name;
        EXPECT_EQ(kept.plainInOrder(), c.plain) << c.name;
        // Byte order, each once.
        const Lines lines = linesOf(taken, "S");
        EXPECT_TRUE(std::adjacent_find(lines.begin(), lines.end(), std::greater_equal<>()) ==
                    lines.end())
            << c.name;
    }
}

// Writing hits back writes what writing their lines writes, byte for byte.
class HitsWriteBackTest : public ::testing::Test {
protected:
    testing::TempDir byLines;
    testing::TempDir byHits;
    FileSystem files;

    void write(const std::string& name, const std::string& bytes) {
        byLines.write("cod/" + name, bytes);
        byHits.write("cod/" + name, bytes);
    }
    // Each file with its hits, as fields.
    void expectTheSame(const std::vector<std::pair<std::string, std::vector<Fields>>>& perFile,
                       const Lines& catalog, const char* what, const std::string& code = "SEQ") {
        std::vector<SequenceCodeLines> asLines;
        std::vector<SequenceCodeLines> asHits;
        for (const auto& [name, hits] : perFile) {
            SequenceCodeLines lines{byLines.at("cod/" + name), {}};
            SequenceCodeLines kept{byHits.at("cod/" + name), {}};
            for (const Fields& f : hits) {
                lines.lines.push_back(sequenceCodeLine(f.start, f.end, code));
                kept.hits.add(f.start, f.end);
            }
            asLines.push_back(std::move(lines));
            asHits.push_back(std::move(kept));
        }
        const SequenceCodeWriteBack expected = writeSequenceCodes(
            files, std::move(asLines), byLines.at("cod"), catalog, byLines.at("cod/p.tmc"), code);
        const SequenceCodeWriteBack written = writeSequenceCodes(
            files, std::move(asHits), byHits.at("cod"), catalog, byHits.at("cod/p.tmc"), code);
        EXPECT_EQ(written.countInWrittenFiles, expected.countInWrittenFiles) << what;
        EXPECT_EQ(written.masterCount, expected.masterCount) << what;
        // Counted from what was written, the entry is what a count over the files gives.
        EXPECT_EQ(written.masterCount, countCodeInCodeFiles(files, byHits.at("cod"), catalog, code))
            << what;
        EXPECT_EQ(written.filesWritten, expected.filesWritten) << what;
        EXPECT_EQ(byHits.entries("cod"), byLines.entries("cod")) << what;
        for (const auto& name : byLines.entries("cod")) {
            EXPECT_EQ(byHits.read("cod/" + name), byLines.read("cod/" + name)) << what << name;
        }
    }
};

TEST_F(HitsWriteBackTest, WritesWhatTheLinesWrite) {
    struct Case {
        const char* name;
        std::string before;
        std::vector<Fields> hits;
    };
    const Case cases[] = {
        {"new", "   10   20Anger\r\n", {{"   30", "   70"}, {"   10", "   60"}}},
        {"held", "   10   20SEQ\r\n", {{"   10", "   20"}, {"    5", "    9"}}},
        {"twice in one run", "", {{"   10", "   20"}, {"   10", "   20"}}},
        {"other case is another code", "   10   20seq\r\n", {{"   10", "   20"}}},
        {"held with blanks around", "   10   20 SEQ\r\n", {{"   10", "   20"}}},
        {"held out of order",
         "   50   60Joy\r\n   10   20SEQ\r\n",
         {{"   10", "   20"}, {"1", "2"}}},
        {"fields not numbers", "  x1 00200SEQ\r\n", {{"  x1 ", "00200"}, {"00100", "  y  "}}},
        {"letters the collation orders apart from their bytes",
         "   10   20Joy\r\n",
         {{"    B", "    1"}, {"    a", "    1"}}},
        {"short fields", "   5SEQ\r\n   10   20Joy\r\n", {{"   5", ""}, {"", ""}, {"   7", ""}}},
        {"byte-order mark",
         "\xEF\xBB\xBF    1    2K\xC3\xA4se\r\n   10   20SEQ\r\n",
         {{"   10", "   20"}, {"    3", "    4"}}},
        {"between held lines of the same fields",
         "   10   20anger\r\n   10   20Zorn\r\n   30   40Joy\r\n",
         {{"   10", "   20"}, {"   50", "   60"}, {"    5", "   99"}}},
        {"held in another case first", "    1    2Joy\r\n   10   20Seq\r\n", {{"   10", "   20"}}},
        {"held in UTF-16",
         std::string("\xFF\xFE", 2) + std::string("1\0\r\0\n\0", 6),
         {{"    1", "    2"}}},
    };
    for (const Case& c : cases) {
        write("p.tmc", "Anger|2\r\nSEQ|7\r\n");
        write("a.tco", c.before);
        expectTheSame({{"a.tco", c.hits}}, {"a.mp3"}, c.name);
    }
}

// The rebuild counts lines equal without regard to case once, the first of them: a held line
// of the code in another case that stands before a hit is counted in its place.
TEST_F(HitsWriteBackTest, CountsAHitOnlyWhereTheRebuildWould) {
    struct Case {
        const char* name;
        const char* code;
        std::string before;
    };
    const Case cases[] = {
        {"held before the hit", "seq", "   10   20SEQ\r\n   30   40Joy\r\n"},
        {"held after the hit", "SEQ", "   10   20seq\r\n   30   40Joy\r\n"},
        {"held only alike", "seq", "   10   21SEQ\r\n"},
    };
    for (const Case& c : cases) {
        write("p.tmc", "Joy|1\r\n");
        write("a.tco", c.before);
        expectTheSame({{"a.tco", {{"   10", "   20"}, {"   50", "   60"}}}}, {"a.mp3"}, c.name,
                      c.code);
    }
}

// Each file is counted from its own lines, whichever way its count is made, file after file.
TEST_F(HitsWriteBackTest, CountsEachFileOfARunFromItsOwnLines) {
    write("p.tmc", "Joy|1\r\n");
    // A held line of the code in another case is counted in a hit's place: the file is
    // counted from all of its lines.
    write("a.tco", "   10   20seq\r\n   30   40Joy\r\n");
    write("b.tco", "   10   20Seq\r\n   30   40SEQ\r\n   70   80Joy\r\n");
    write("c.tco", "   30   40Joy\r\n");
    write("d.tco", "\xEF\xBB\xBF   10   20SEQ\r\n   60   70Joy\r\n");
    const std::vector<Fields> hits{{"   10", "   20"}, {"   50", "   60"}};
    expectTheSame({{"a.tco", hits}, {"b.tco", hits}, {"c.tco", hits}, {"d.tco", hits}},
                  {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, "four files", "SEQ");
}

TEST_F(HitsWriteBackTest, WritesAFileNamedTwiceOnce) {
    write("p.tmc", "SEQ|1\r\n");
    write("a.tco", "   10   20Anger\r\n");
    write("b.tco", "   10   20Anger\r\n");
    expectTheSame({{"a.tco", {{"   40", "   50"}, {"   10", "   30"}}},
                   {"b.tco", {}},
                   {"A.TCO", {{"   10", "   30"}, {"    1", "   99"}}}},
                  {"a.mp3", "A.wav", "b.mp3"}, "named twice");
}

// Many hits in random order, many of them twice, against lines held in the file.
TEST_F(HitsWriteBackTest, WritesWhatTheLinesWriteForManyHits) {
    std::mt19937 random(5);
    const auto field = [&random] {
        const std::string digits = std::to_string(random() % 400);
        return std::string(5 - digits.size(), ' ') + digits;
    };
    Lines lines;
    for (int line = 0; line < 200; ++line) {
        lines.push_back(field() + field() + (line % 3 == 0 ? "SEQ" : "Joy"));
    }
    const auto joined = [&lines] {
        std::string text;
        for (const auto& line : lines) {
            text += line + "\r\n";
        }
        return text;
    };
    const std::string held = joined();
    std::vector<std::string> fields(3000);
    std::vector<Fields> hits;
    for (size_t hit = 0; hit < fields.size(); hit += 2) {
        fields[hit] = field();
        fields[hit + 1] = field();
        hits.push_back({fields[hit].c_str(), fields[hit + 1].c_str()});
    }
    write("p.tmc", "");
    write("a.tco", held);
    expectTheSame({{"a.tco", hits}}, {"a.mp3"}, "many");
    // The same into a file in its order, as a saved code file is: the hits go in between.
    std::sort(lines.begin(), lines.end());
    write("a.tco", joined());
    expectTheSame({{"a.tco", hits}}, {"a.mp3"}, "many into a sorted file");
}

}  // namespace
}  // namespace tirvo
