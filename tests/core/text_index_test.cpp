/*
 * Checks that TextIndex numbers each distinct text from 0 in the order first seen, treating case
 * as distinct and counting the empty text, and that text(n) gives it back.
 */
#include "core/text_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace tirvo {
namespace {

TEST(TextIndex, NumbersTextsInTheOrderTheyFirstOccur) {
    TextIndex index;
    EXPECT_EQ(index.add("Joy"), 0u);
    EXPECT_EQ(index.add("Anger"), 1u);
    EXPECT_EQ(index.add("Joy"), 0u);
    EXPECT_EQ(index.add("joy"), 2u);
    EXPECT_EQ(index.add(""), 3u);
    EXPECT_EQ(index.add(""), 3u);
    EXPECT_EQ(index.size(), 4u);
    EXPECT_EQ(index.text(1), "Anger");
}

TEST(TextIndex, AgreesWithAMapOnManyTexts) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> code(0, 3000);
    TextIndex index;
    std::map<std::string, size_t> numbers;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = "Code " + std::to_string(code(random));
        // try_emplace assigns numbers.size() only to a new key, which is the numbering expected
        // from add. 20000 draws from 3001 codes make repeats common.
        const auto [at, added] = numbers.try_emplace(text, numbers.size());
        ASSERT_EQ(index.add(text), at->second);
    }
    ASSERT_EQ(index.size(), numbers.size());
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(index.text(number), text);
    }
}

}  // namespace
}  // namespace tirvo
