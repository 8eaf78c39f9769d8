// The table analysis against a plain reading of its rules (reference_table_analysis.h) on
// generated projects: speakers with overlapping segments, profile codes that differ only in
// letter case, codes with a trailing blank, and position fields that are not right-aligned,
// so that comparing them as text differs from comparing them as numbers.
#include <gtest/gtest.h>

#include <random>

#include "tests/tables/reference_table_analysis.h"
#include "tests/tables/table_analysis_fixture.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

const Lines kSpeakers{"/$A", "/$B", "/$a"};
const Lines kProfiles{"/p1", "/p2", "/P1", "/p3"};
const Lines kCodes{"x", "y", "y ", "X", "z"};

std::string field(std::mt19937& random, int value) {
    std::string text = std::to_string(value);
    // Now and then left-aligned, as a hand-edited file may hold it.
    if (std::uniform_int_distribution<int>(0, 9)(random) == 0) {
        return text + std::string(5 - text.size(), ' ');
    }
    return std::string(5 - text.size(), ' ') + text;
}

std::string codeLine(std::mt19937& random, int start, int end, const std::string& code) {
    return field(random, start) + field(random, end) + code;
}

template <class T>
const T& pick(std::mt19937& random, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

class DifferentialAnalysis : public testing::TableAnalysisTest,
                             public ::testing::WithParamInterface<unsigned> {
protected:
    // A project of a few data files and a definition of one of the three shapes, or of none.
    Lines generate(std::mt19937& random) {
        std::uniform_int_distribution<int> position(0, 600);
        std::uniform_int_distribution<int> length(0, 150);
        std::uniform_int_distribution<int> few(0, 3);
        Lines catalog;
        const int fileCount = 2 + few(random);
        for (int f = 0; f < fileCount; ++f) {
            const std::string entry = "file" + std::to_string(f) + ".mp3";
            catalog.push_back(entry);
            std::string text;
            const int lines = 5 + std::uniform_int_distribution<int>(0, 40)(random);
            for (int i = 0; i < lines; ++i) {
                const int start = position(random);
                const int kind = few(random);
                const std::string& code = kind == 0   ? pick(random, kSpeakers)
                                          : kind == 1 ? pick(random, kProfiles)
                                                      : pick(random, kCodes);
                text +=
                    codeLine(random, start, start + length(random) + (kind == 0 ? 100 : 0), code) +
                    "\r\n";
            }
            dir.write("s/cod/file" + std::to_string(f) + ".tco", text);
        }
        files.writeLines(dir.at("s/cod/p.nam"), catalog);

        auto some = [&](const Lines& from, int most) {
            Lines codes = from;
            std::shuffle(codes.begin(), codes.end(), random);
            codes.resize(static_cast<size_t>(std::uniform_int_distribution<int>(
                1, std::min<int>(most, static_cast<int>(codes.size())))(random)));
            return codes;
        };
        Lines level1 = some(few(random) == 0 ? kSpeakers : kProfiles, 3);
        if (few(random) == 0) {
            level1.push_back(pick(random, kSpeakers));
        }
        const int shape = few(random);
        const Lines level2 = shape >= 1 ? some(kProfiles, 3) : Lines{};
        const Lines level3 = shape == 2 ? some(kProfiles, 2) : shape == 3 ? Lines{"/p2"} : Lines{};
        const Lines rows = some(kCodes, 4);
        Lines definition{std::to_string(level1.size()), std::to_string(level2.size()),
                         std::to_string(level3.size()), std::to_string(rows.size())};
        for (const Lines* part :
             std::initializer_list<const Lines*>{&level1, &level2, &level3, &rows}) {
            definition.insert(definition.end(), part->begin(), part->end());
        }
        // Level 3 without level 2: a shape that runs no cell loop.
        if (shape == 3) {
            definition[1] = "0";
            definition.erase(
                definition.begin() + 4 + static_cast<long>(level1.size()),
                definition.begin() + 4 + static_cast<long>(level1.size() + level2.size()));
        }
        files.writeLines(dir.at("s/cod/t.tta"), definition);
        return catalog;
    }
};

TEST_P(DifferentialAnalysis, ListsAndCountsAsThePlainReading) {
    std::mt19937 random(GetParam());
    const Lines catalog = generate(random);
    const Lines definition = files.readLines(dir.at("s/cod/t.tta"));
    const auto expected = testing::reference::analyse(dir.at("s/cod"), catalog, definition);

    analyse(Tf_taban::kCodingsMode, "t.tta");
    EXPECT_EQ(files.readLines(dir.at("s/res/work.}}}")), expected.codings);

    dialogs.answer(Answer::No);
    analyse(Tf_taban::kFrequencyMode, "t.tta");
    EXPECT_EQ(run.ReportLines, expected.frequency);
}

INSTANTIATE_TEST_SUITE_P(Projects, DifferentialAnalysis, ::testing::Range(1u, 61u));

}  // namespace
}  // namespace tirvo
