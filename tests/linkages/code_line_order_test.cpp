// The order of code lines by their position fields, against the collation of whole lines.
#include "linkages/code_line_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/collation.h"

namespace tirvo {
namespace {

struct Pair {
    const char* a;
    const char* b;
};

TEST(CodeFileOrder, IsTheOrderOfTheCollation) {
    const Pair pairs[] = {
        {"   12   30Joy", "  100  110Anger"},  // right-aligned: the smaller number first
        {"   12   30joy", "   12   31Anger"},  // the end decides when the starts are equal
        {"   12   30Joy", "   12   30anger"},  // equal fields: the codes decide
        {"   12   30Joy", "   12   30joy"},    // equal without case: the bytes decide
        {"00012   30Joy", "  100   30Joy"},    // a zero is a digit after the blank
        {"   12   3Joy", "   12   30Joy"},     // a short end field
        {"   12", "   12   30Joy"},            // a line without an end field
        {"  x12   30Joy", "   12   30Joy"},    // a field that is no number
        {"   \xC3\xA9"
         "12   30",
         "   12   30"},  // a character outside ASCII
        {"", "   12   30Joy"},
    };
    for (const Pair& pair : pairs) {
        for (const auto& [a, b] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}}) {
            EXPECT_EQ(inCodeFileOrder(a, b), compareLines(a, b) <= 0) << a << " | " << b;
        }
    }
}

TEST(CodeFileOrder, AgreesWithTheCollationOnRandomLines) {
    std::mt19937 random(17);
    const std::string characters = " 0123456789 aZ";
    const auto line = [&] {
        std::string text;
        const size_t size = random() % 14;
        for (size_t i = 0; i < size; ++i) {
            text += characters[random() % characters.size()];
        }
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string a = line();
        const std::string b = line();
        ASSERT_EQ(inCodeFileOrder(a, b), compareLines(a, b) <= 0) << a << " | " << b;
    }
}

// Code lines sorted, then new ones added after them, sorted again: as sortLines sorts them,
// and so when the first part is out of order too.
TEST(CodeFileOrder, SortsAsSortLinesSorts) {
    std::mt19937 random(29);
    const std::vector<std::string> codes = {"Joy", "joy", "SEQ", " Anger", "", "K\xE4se"};
    const auto line = [&] {
        const auto field = [&] {
            switch (random() % 12) {
                case 0:
                    return std::string("  x1 ");
                case 1:
                    return std::string("00") + std::to_string(random() % 900 + 100);
                default: {
                    const std::string digits = std::to_string(random() % 200);
                    return std::string(5 - digits.size(), ' ') + digits;
                }
            }
        };
        return field() + field() + codes[random() % codes.size()];
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines(random() % 40);
        for (auto& text : lines) {
            text = line();
        }
        if (round % 5 != 0) {
            sortLines(lines);
        }
        const size_t held = lines.size();
        for (size_t added = random() % 30; added > 0; --added) {
            lines.push_back(line());
        }
        std::vector<std::string> expected = lines;
        sortLines(expected);
        sortCodeLines(lines, held);
        ASSERT_EQ(lines, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace tirvo
