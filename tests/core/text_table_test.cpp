/*
 * Checks the three text tables against a tab-separated listing in the test data folder. Entries in
 * kDescribed are checked instead by shape: no outer line breaks, line counts, prefixes, numbered
 * lists and words they must name. An entry neither listed nor described must be empty, so any new
 * text needs a listing row or a kDescribed entry.
 */
#include "core/text_table.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tirvo {
namespace {

// An unknown name gives an empty span, which the listing test reports as an unknown array.
std::span<const std::string> tableNamed(std::string_view name) {
    if (name == "MessageTexts") {
        return MessageTexts;
    }
    if (name == "CaptionTexts") {
        return CaptionTexts;
    }
    if (name == "HelpTexts") {
        return HelpTexts;
    }
    return {};
}

// The listing writes control characters as escapes; every other backslash is a plain one.
std::string unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            text += escaped[i];
            continue;
        }
        const char next = escaped[i + 1];
        if (next == 'r' || next == 'n' || next == 't' || next == '\\') {
            text += next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else if (escaped.substr(i + 1, 3) == "x7f") {
            text += '\x7f';
            i += 3;
        } else {
            text += '\\';
        }
    }
    return text;
}

struct ListedText {
    std::string array;
    std::size_t index = 0;
    std::string text;
};

// A missing file records a failure and returns no rows, which the first listing test then stops
// on. The header must match exactly. A row without exactly three fields, or with a bad index, is
// reported and skipped.
std::vector<ListedText> readListedTexts() {
    std::ifstream in(TIRVO_TEST_DATA_DIR "/text_table/text-table.tsv", std::ios::binary);
    EXPECT_TRUE(in) << "text table listing not found";
    std::vector<ListedText> listed;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header) {
            EXPECT_EQ(line, "array\tindex\ttext");
            header = false;
            continue;
        }
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos ||
            line.find('\t', second + 1) != std::string::npos) {
            ADD_FAILURE() << "not three fields: " << line;
            continue;
        }
        ListedText entry;
        entry.array = line.substr(0, first);
        // from_chars must consume the whole field, so "" or "12a" is rejected as a bad index.
        const std::string_view index(line.data() + first + 1, second - first - 1);
        const auto [end, error] =
            std::from_chars(index.data(), index.data() + index.size(), entry.index);
        if (error != std::errc() || end != index.data() + index.size()) {
            ADD_FAILURE() << "bad index: " << line;
            continue;
        }
        entry.text = unescape(std::string_view(line).substr(second + 1));
        listed.push_back(std::move(entry));
    }
    return listed;
}

struct EntryRef {
    const char* array;
    std::size_t index;
};

// Entries whose wording the table gives itself.
constexpr EntryRef kDescribed[] = {
    {"MessageTexts", 189}, {"MessageTexts", 206}, {"MessageTexts", 419}, {"MessageTexts", 429},
    {"CaptionTexts", 0},   {"CaptionTexts", 163}, {"HelpTexts", 1},      {"HelpTexts", 2},
    {"HelpTexts", 3},      {"HelpTexts", 4},      {"HelpTexts", 5},      {"HelpTexts", 10},
    {"HelpTexts", 14},     {"HelpTexts", 20},     {"HelpTexts", 24},     {"HelpTexts", 25},
    {"HelpTexts", 28},     {"HelpTexts", 29},     {"HelpTexts", 31},     {"HelpTexts", 32},
    {"HelpTexts", 33},     {"HelpTexts", 34},     {"HelpTexts", 35},     {"HelpTexts", 36},
    {"HelpTexts", 40},     {"HelpTexts", 42},     {"HelpTexts", 43},     {"HelpTexts", 50},
    {"HelpTexts", 53},
};

// Indexes the table without a bounds check, so each kDescribed index must lie inside its table.
const std::string& entry(const EntryRef& ref) {
    return tableNamed(ref.array)[ref.index];
}

std::string describe(const EntryRef& ref) {
    return std::string(ref.array) + "[" + std::to_string(ref.index) + "]";
}

// Splits on the whole separator and always returns at least one line. "" gives {""}, and "a\r"
// split on "\r" gives {"a", ""}.
std::vector<std::string> splitLines(const std::string& text, std::string_view separator) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Each ASSERT stops the test at the first unknown array or out-of-range index.
TEST(TextTableListing, EveryListedEntryMatchesByteForByte) {
    const std::vector<ListedText> listed = readListedTexts();
    ASSERT_FALSE(listed.empty());
    for (const ListedText& item : listed) {
        SCOPED_TRACE(item.array + "[" + std::to_string(item.index) + "]");
        const std::span<const std::string> table = tableNamed(item.array);
        ASSERT_FALSE(table.empty()) << "unknown array";
        ASSERT_LT(item.index, table.size());
        EXPECT_EQ(table[item.index], item.text);
    }
}

// Listed and described positions together form the known set. Every other position in the three
// tables must be the empty string.
TEST(TextTableListing, EntriesNeitherListedNorDescribedAreEmpty) {
    std::set<std::pair<std::string, std::size_t>> known;
    for (const ListedText& item : readListedTexts()) {
        known.emplace(item.array, item.index);
    }
    for (const EntryRef& ref : kDescribed) {
        known.emplace(ref.array, ref.index);
    }
    for (const char* array : {"MessageTexts", "CaptionTexts", "HelpTexts"}) {
        const std::span<const std::string> table = tableNamed(array);
        for (std::size_t index = 0; index < table.size(); ++index) {
            if (!known.contains({array, index})) {
                EXPECT_EQ(table[index], "") << array << "[" << index << "]";
            }
        }
    }
}

TEST(TextTableDescribed, HoldTextAndNoOuterLineBreaks) {
    for (const EntryRef& ref : kDescribed) {
        SCOPED_TRACE(describe(ref));
        const std::string& text = entry(ref);
        ASSERT_FALSE(text.empty());
        // The program puts its own line breaks between an entry and what follows it.
        for (const char edge : {text.front(), text.back()}) {
            EXPECT_NE(edge, '\r');
            EXPECT_NE(edge, '\n');
        }
    }
}

// Each entry is split on its stated separator and must give between minLines and maxLines lines.
// For example, CaptionTexts[163] must split on "\r\n" into exactly seven lines.
TEST(TextTableDescribed, HaveTheirLineShape) {
    struct Shape {
        EntryRef ref;
        std::string_view separator;
        std::size_t minLines;
        std::size_t maxLines;
    };
    const Shape shapes[] = {
        {{"MessageTexts", 189}, "\r", 3, 3}, {{"MessageTexts", 206}, "\r", 4, 4},
        {{"MessageTexts", 419}, "\r", 3, 3}, {{"CaptionTexts", 163}, "\r\n", 7, 7},
        {{"HelpTexts", 28}, "\r", 2, 100},   {{"HelpTexts", 31}, "\r", 2, 100},
        {{"HelpTexts", 10}, "\r", 1, 1},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(describe(shape.ref));
        const std::string& text = entry(shape.ref);
        const std::vector<std::string> lines = splitLines(text, shape.separator);
        EXPECT_GE(lines.size(), shape.minLines);
        EXPECT_LE(lines.size(), shape.maxLines);
        for (const std::string& line : lines) {
            // No stray CR or LF besides the stated separator.
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }
    }
}

TEST(TextTableDescribed, BeginWithTheirPrefix) {
    const std::pair<EntryRef, std::string_view> prefixes[] = {
        {{"HelpTexts", 24}, "Linkage structures:  "},
        {{"HelpTexts", 32}, " Preconstructed linkages:  "},
    };
    for (const auto& [ref, prefix] : prefixes) {
        SCOPED_TRACE(describe(ref));
        EXPECT_TRUE(entry(ref).starts_with(prefix)) << entry(ref);
    }
}

// A numbered line is one that starts with a digit 1 to 9, so "10. " counts too. They must run "1.
// ", "2. " and so on without a gap: 13 in HelpTexts[24] and 12 in HelpTexts[32].
TEST(TextTableDescribed, StateEveryHypothesisAndStructureInOrder) {
    const std::pair<EntryRef, std::size_t> lists[] = {
        {{"HelpTexts", 24}, 13},
        {{"HelpTexts", 32}, 12},
    };
    for (const auto& [ref, count] : lists) {
        SCOPED_TRACE(describe(ref));
        std::vector<std::string> numbered;
        for (const std::string& line : splitLines(entry(ref), "\r")) {
            if (!line.empty() && line.front() >= '1' && line.front() <= '9') {
                numbered.push_back(line);
            }
        }
        ASSERT_EQ(numbered.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_TRUE(numbered[i].starts_with(std::to_string(i + 1) + ". ")) << numbered[i];
        }
    }
    // Each numbered line of HelpTexts[24] must mention both "speaker 1" and "speaker 2".
    for (const std::string& line : splitLines(HelpTexts[24], "\r")) {
        if (!line.empty() && line.front() >= '1' && line.front() <= '9') {
            EXPECT_NE(line.find("speaker 1"), std::string::npos) << line;
            EXPECT_NE(line.find("speaker 2"), std::string::npos) << line;
        }
    }
}

// These are plain substring searches, and the quote marks are part of the text searched for.
TEST(TextTableDescribed, NameWhatTheUserIsPointedTo) {
    const std::pair<EntryRef, std::string_view> names[] = {
        {{"MessageTexts", 189}, "\"Working on Codes\""},
        {{"MessageTexts", 189}, "\"Reconstruct master code file\""},
        {{"MessageTexts", 206}, "\"Working on Codes\""},
        {{"MessageTexts", 419}, "NOT"},
        {{"CaptionTexts", 163}, "meta-codes"},
        {{"HelpTexts", 1}, "/usr/bin/R"},
        {{"HelpTexts", 2}, "\"X\""},
        {{"HelpTexts", 3}, "\"M\""},
        {{"HelpTexts", 3}, "\"from\""},
        {{"HelpTexts", 3}, "\"to\""},
        {{"HelpTexts", 20}, "\"*.prj\""},
        {{"HelpTexts", 20}, "\"OK\""},
        {{"HelpTexts", 24}, "S1"},
        {{"HelpTexts", 24}, "S2"},
        {{"HelpTexts", 29}, "50"},
        {{"HelpTexts", 29}, "70"},
        {{"HelpTexts", 31}, "\"YES\""},
        {{"HelpTexts", 31}, "\"OR\""},
        {{"HelpTexts", 31}, "\"NOT\""},
        {{"HelpTexts", 33}, "\"0\""},
    };
    for (const auto& [ref, name] : names) {
        SCOPED_TRACE(describe(ref));
        EXPECT_NE(entry(ref).find(name), std::string::npos) << name;
    }
}

TEST(TextTableDescribed, MetaCodeHelpIsShared) {
    EXPECT_EQ(HelpTexts[35], HelpTexts[36]);
}

TEST(TextTableFixedEntries, CaptionZeroIsTheProgramTitle) {
    EXPECT_EQ(CaptionTexts[0], "TIRVO8");
}

TEST(TextTableFixedEntries, FileMarkersBeginWithDel) {
    // Entries 149 and 165 must be non-empty and begin with the DEL byte 0x7F.
    for (const std::size_t index : {149u, 165u}) {
        SCOPED_TRACE(index);
        ASSERT_FALSE(MessageTexts[index].empty());
        EXPECT_EQ(MessageTexts[index].front(), '\x7f');
    }
}

}  // namespace
}  // namespace tirvo
