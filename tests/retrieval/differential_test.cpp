// The fast engine against the plain reading of each mode, on random small code files.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "retrieval/count_table.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/retrieval_modes.h"
#include "retrieval/retrieval_window.h"
#include "tests/retrieval/reference_retrieval.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

// Few codes and positions, so that codings nest, overlap and repeat; now and then a field
// that is no right-aligned number, a short line or an empty one.
class RandomProject {
public:
    // The seed fixes every file and catalog, so a failing round can be run again.
    explicit RandomProject(unsigned seed) : random_(seed) {}

    // Between 0 and 25 lines, so empty files occur too.
    Lines codeFile() {
        Lines lines;
        const int count = pick(0, 25);
        for (int i = 0; i < count; ++i) {
            lines.push_back(line());
        }
        return lines;
    }
    // Between 0 and 5 codes drawn with repetition, so a catalog may list a code twice.
    Lines catalog() {
        Lines codes;
        const int count = pick(0, 5);
        for (int i = 0; i < count; ++i) {
            codes.push_back(code());
        }
        return codes;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string field(int value) {
        // One draw in 31 each gives an empty field, a blank one, a left-aligned number or a
        // five-character text that is no number; the rest are right-aligned in five.
        switch (pick(0, 30)) {
            case 0:
                return "";
            case 1:
                return "     ";
            case 2:
                // Left-aligned in five; values here are at most 28, so the padding count stays
                // positive.
                return std::to_string(value) + std::string(5 - std::to_string(value).size(), ' ');
            case 3:
                return "  x" + std::to_string(value % 10) + " ";
            default:
                return rightAligned(std::to_string(value), 5);
        }
    }
    std::string code() {
        // Variants that differ only by surrounding blanks or case, codes beginning with "/$", and
        // one with an inner blank.
        static const char* const kCodes[] = {"A",   "B",    " A",   "A ",  "a",   "/$S",
                                             "/$s", "/$S ", " /$S", "/$T", "C D", "/P"};
        return kCodes[pick(0, 11)];
    }
    std::string line() {
        // One draw in 41 each gives an empty line, a lone field, or two fields without a code.
        switch (pick(0, 40)) {
            case 0:
                return "";
            case 1:
                return field(pick(0, 20));
            case 2:
                return field(pick(0, 20)) + field(pick(0, 20));
            default:
                break;
        }
        const int start = pick(0, 20);
        // One time in seven the end is drawn apart from the start and may lie before it; otherwise
        // it lies 0 to 8 after.
        const int end = pick(0, 6) == 0 ? pick(0, 20) : start + pick(0, 8);
        return field(start) + field(end) + code();
    }

    std::mt19937 random_;
};

class DifferentialTest : public ::testing::Test {
protected:
    // Runs the engine on the same input the reference gets and returns the lines it writes,
    // filling counts when given.
    Lines engine(const reference::Options& given, const std::string& entry, const Lines& lines,
                 const std::vector<CatalogCode>& codes,
                 std::vector<FrequencyCount>* counts = nullptr) {
        // Loads these lines into the window's speaker list first, so Items() belongs to this file
        // and not to the previous round.
        window.VirtFiles(lines);
        RetrievalOptions options;
        options.mode = given.mode;
        options.speakers = given.speakers;
        options.withMissing = given.withMissing;
        options.distance = given.distance;
        const ParsedCodeFile file{Lines(lines)};
        Lines report;
        writeRetrievalSection(options, entry, file, window.vifi.Items(), codes, report, counts);
        return report;
    }

    // Random options too: "with missing data" and a critical distance from 0 to 5. Then the
    // same again on files whose lines are sorted, as the program writes code files.
    void compareOn(int mode, bool speakers) {
        compareOn(mode, speakers, false);
        compareOn(mode, speakers, true);
    }
    void compareOn(int mode, bool speakers, bool sorted) {
        // The seed depends only on mode and speakers (mode 22 with speakers seeds 45), so the
        // sorted pass sees the same files and options as the unsorted one, only sorted.
        RandomProject project(static_cast<unsigned>(mode * 2 + (speakers ? 1 : 0)));
        std::mt19937 random(static_cast<unsigned>(mode));
        for (int round = 0; round < 400; ++round) {
            Lines lines = project.codeFile();
            if (sorted) {
                std::sort(lines.begin(), lines.end());
            }
            const Lines codes = project.catalog();
            const reference::Options options{mode, speakers, random() % 2 == 0,
                                             static_cast<int>(random() % 6)};
            const Lines expected = reference::section(options, "data 1.mp3", lines, codes);
            ASSERT_EQ(engine(options, "data 1.mp3", lines, catalogCodes(codes)), expected)
                << "mode " << mode << (speakers ? " with speakers" : "")
                << (sorted ? ", sorted" : "") << ", round " << round;
        }
    }

    RunState run;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    // Built from the members above it; members are constructed in declaration order, so it must
    // stay after them.
    Tf_retc window{run, dialogs, host, files, starter};
};

TEST_F(DifferentialTest, ParticularCodes) {
    compareOn(10, false);
    compareOn(10, true);
}

TEST_F(DifferentialTest, SubordinateCodes) {
    compareOn(20, false);
    compareOn(20, true);
}

TEST_F(DifferentialTest, SuperordinateCodes) {
    compareOn(21, false);
    compareOn(21, true);
}

TEST_F(DifferentialTest, OverlappingCodes) {
    compareOn(22, false);
    compareOn(22, true);
}

TEST_F(DifferentialTest, MultipleCodes) {
    compareOn(23, false);
    compareOn(23, true);
}

TEST_F(DifferentialTest, CodeSequences) {
    compareOn(24, false);
    compareOn(24, true);
}

TEST_F(DifferentialTest, UnusedCodes) {
    compareOn(30, false);
    compareOn(30, true);
}

TEST_F(DifferentialTest, CodeFrequencies) {
    compareOn(40, false);
    compareOn(40, true);
}

// The count table read plainly: a column for each speaker (by its trimmed code) and catalog
// code, in the order they first appear.
Lines keyedCountTable(const reference::Options& options, const std::vector<Lines>& files,
                      const Lines& entries, const Lines& codes) {
    // Column keys are (trimmed speaker, catalog index) in the order first met across all files;
    // each row holds its cells as (column, text) pairs.
    std::vector<std::pair<std::string, size_t>> keys;
    std::vector<std::vector<std::pair<size_t, std::string>>> rows;
    for (const auto& lines : files) {
        std::vector<std::pair<size_t, std::string>> row;
        const auto put = [&](const std::string& speaker, size_t code, long long count) {
            // Without missing data a zero count gets no cell, nor a column if it is never nonzero.
            if (count == 0 && !options.withMissing) {
                return;
            }
            const auto key = std::make_pair(speaker, code);
            size_t column = 0;
            while (column < keys.size() && keys[column] != key) {
                ++column;
            }
            if (column == keys.size()) {
                keys.push_back(key);
            }
            // The cell keeps the first 11 characters of the reference count line for this count
            // and code.
            row.emplace_back(column, reference::countLine(count, codes[code]).substr(0, 11));
        };
        if (options.speakers) {
            // Each speaker pairs with each code not starting with "/$" after trimming; the count
            // is the number of line pairs where a's code is the speaker and b carries the code and
            // lies in a.
            for (const auto& speaker : reference::speakerList(lines)) {
                const std::string s = trim(speaker);
                for (size_t i = 0; i < codes.size(); ++i) {
                    if (startsWith(trim(codes[i]), "/$")) {
                        continue;
                    }
                    long long count = 0;
                    for (const auto& a : lines) {
                        for (const auto& b : lines) {
                            count += trim(reference::codeTextOf(a)) == s &&
                                     reference::carries(b, codes[i]) && reference::liesIn(b, a);
                        }
                    }
                    put(s, i, count);
                }
            }
        } else {
            // Keyed by catalog index, so a code listed twice gets two columns though both headers
            // read the same.
            for (size_t i = 0; i < codes.size(); ++i) {
                long long count = 0;
                for (const auto& b : lines) {
                    count += reference::carries(b, codes[i]);
                }
                put("", i, count);
            }
        }
        rows.push_back(row);
    }
    Lines table;
    std::string header;
    for (const auto& key : keys) {
        // Each column adds ";" and its trimmed code, so the header begins with an empty cell.
        header += ";" + trim(codes[key.second]);
    }
    table.push_back(header);
    for (size_t r = 0; r < rows.size(); ++r) {
        Lines cells(keys.size());
        for (const auto& [column, cell] : rows[r]) {
            cells[column] = cell;
        }
        // The row starts with the entry cut at its last dot: "file 0.txt" gives "file 0".
        std::string line = entries[r].substr(0, entries[r].rfind('.'));
        for (const auto& cell : cells) {
            line += ";" + cell;
        }
        table.push_back(line);
    }
    return table;
}

TEST_F(DifferentialTest, CountTables) {
    RandomProject project(99);
    std::mt19937 random(7);
    int readOff = 0;
    // Each round builds a count table from 0 to 3 random files through CountTable::addRow, with
    // the counts the engine fills, and compares it with the plain reading.
    for (int round = 0; round < 300; ++round) {
        const reference::Options options{40, random() % 2 == 0, random() % 2 == 0, 0};
        const Lines codes = project.catalog();
        const std::vector<CatalogCode> catalog = catalogCodes(codes);
        std::vector<Lines> files;
        Lines entries;
        Lines report;
        CountTable table(catalog);
        const int count = static_cast<int>(random() % 4);
        for (int f = 0; f < count; ++f) {
            files.push_back(project.codeFile());
            // Even rounds use only text entries, so the report comparison below runs often enough;
            // the test asks for more than 40 such rounds.
            const bool text = round % 2 == 0 || random() % 2 == 0;
            entries.push_back("file " + std::to_string(f) + (text ? ".txt" : ".mp3"));
            std::vector<FrequencyCount> counts;
            const Lines section = engine(options, entries.back(), files.back(), catalog, &counts);
            report.insert(report.end(), section.begin(), section.end());
            table.addRow(entries.back(), counts);
        }
        ASSERT_EQ(table.lines(), keyedCountTable(options, files, entries, codes))
            << "round " << round;
        bool allText = true;
        for (const auto& entry : entries) {
            allText = allText && endsWith(entry, ".txt");
        }
        // Where a table read off the report is right, the keyed one is the same.
        if (options.withMissing && !options.speakers && allText) {
            ++readOff;
            ASSERT_EQ(table.lines(), reference::countTableOfReport(report)) << "round " << round;
        }
    }
    EXPECT_GT(readOff, 40);
}

// The speaker list of a run, taken from a file parsed whole, is the one its lines give.
TEST_F(DifferentialTest, SpeakerListsOfParsedFiles) {
    RandomProject project(99);
    for (int round = 0; round < 400; ++round) {
        const Lines lines = project.codeFile();
        window.VirtFiles(lines);
        const Lines expected = window.vifi.Items();
        std::string text;
        for (const auto& line : lines) {
            // Line ends alternate between "\n" and "\r\n" and the parse flag between true and
            // false; the speaker list must not depend on either.
            text += line + (round % 3 == 0 ? "\n" : "\r\n");
        }
        ParsedCodeFile file;
        file.parse(text, round % 2 == 0);
        window.VirtFiles(file);
        ASSERT_EQ(window.vifi.Items(), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace tirvo
