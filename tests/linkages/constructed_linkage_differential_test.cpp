// The engine against a plain reading of every test, on generated code files.
#include <gtest/gtest.h>

#include <random>

#include "core/collation.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_patterns.h"
#include "tests/linkages/constructed_linkage_pattern_reference.h"
#include "tests/linkages/constructed_linkage_reference.h"

namespace tirvo::testing {
namespace {

// Row codes are drawn from these. The speaker code "/$s" in the first row switches on the
// zero-distance rule in plainReading, and " a" with its leading blank checks how codes with blanks
// are compared.
const std::vector<std::string> kCodes = {"a", "b", "c", "/$s", " a"};
const std::vector<std::string> kOperators = {" AND", " OR", " NOT"};

// Returns a five-character field for value, right-aligned in 17 of 20 draws: 42 gives "   42". The
// left-aligned "42   ", the blank field and "  x1 " all read as 0 in reference::number. Values
// stay below 110, so 5 minus the digit count never goes negative.
std::string field(std::mt19937& random, int value) {
    // Now and then a field that is no number, or a number not right-aligned.
    switch (random() % 20) {
        case 0:
            return "  x1 ";
        case 1:
            return "     ";
        case 2:
            return std::to_string(value).append(5 - std::to_string(value).size(), ' ');
        default: {
            const std::string digits = std::to_string(value);
            return std::string(5 - digits.size(), ' ') + digits;
        }
    }
}

// Builds 0 to 13 coding lines, each a start field, an end field and a code text, with every end 0
// to 29 past its start. The code texts carry blanks on either side, and the lines go through
// sortLines before either side reads them.
std::vector<std::string> codeFile(std::mt19937& random) {
    const std::vector<std::string> texts = {"a", "b", "c", "/$s", "a ", " b"};
    std::vector<std::string> lines;
    const int count = static_cast<int>(random() % 14);
    for (int i = 0; i < count; ++i) {
        const int start = static_cast<int>(random() % 80);
        const int end = start + static_cast<int>(random() % 30);
        lines.push_back(field(random, start) + field(random, end) + texts[random() % texts.size()]);
    }
    sortLines(lines);
    return lines;
}

// Feeds the same lines to the reference readers, chosen by row count: 2 and 3 rows have their own
// readers, and 4 and 5 go to manyRows.
reference::Findings plainReading(const std::vector<std::string>& lines,
                                 const ConstructedLinkage& linkage) {
    reference::Linkage plain{linkage.operators, linkage.codes, linkage.distance,
                             linkage.sequenceCode};
    // Within a speaker's segment there is no distance.
    if (plain.codes[0].rfind("/$", 0) == 0) {
        plain.distance = 0;
    }
    const auto file = reference::read(lines);
    switch (plain.codes.size()) {
        case 2:
            return reference::twoRows(file, plain);
        case 3:
            return reference::threeRows(file, plain);
        default:
            return reference::manyRows(file, plain);
    }
}

// The first row always carries " AND". Later rows take any operator, and the distance is 0, 5 or
// 30.
ConstructedLinkage anyLinkage(std::mt19937& random, int rows) {
    ConstructedLinkage linkage;
    linkage.operators.push_back(" AND");
    linkage.codes.push_back(kCodes[random() % kCodes.size()]);
    for (int row = 1; row < rows; ++row) {
        linkage.operators.push_back(kOperators[random() % kOperators.size()]);
        linkage.codes.push_back(kCodes[random() % kCodes.size()]);
    }
    const int distances[] = {0, 5, 30};
    linkage.distance = distances[random() % 3];
    linkage.sequenceCode = "SEQ";
    return linkage;
}

// Four and five rows in a pattern that a search defines; the others are refused.
ConstructedLinkage randomLinkage(std::mt19937& random, int rows) {
    ConstructedLinkage linkage = anyLinkage(random, rows);
    // Two and three rows keep every draw; four and five rows are drawn again until linkagePattern
    // accepts the operators.
    while (rows >= 4 && linkagePattern(linkage.operators) == nullptr) {
        linkage = anyLinkage(random, rows);
    }
    return linkage;
}

class ConstructedLinkageDifferential : public ::testing::TestWithParam<int> {};

TEST_P(ConstructedLinkageDifferential, FindsWhatAPlainReadingFinds) {
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 400; ++round) {
        const std::vector<std::string> lines = codeFile(random);
        // GetParam() % 4 spreads the 16 seeds over 2 to 5 rows: seed 3 gives 5 rows and seed 4
        // gives 2.
        const ConstructedLinkage linkage = randomLinkage(random, 2 + GetParam() % 4);
        const ParsedCodeFile file(lines);
        LinkageFindings found;
        findConfirmations(linkage, file, found);
        const reference::Findings expected = plainReading(lines, linkage);
        std::string what;
        for (size_t row = 0; row < linkage.codes.size(); ++row) {
            what += "[" + linkage.operators[row] + " '" + linkage.codes[row] + "']";
        }
        // The trace reads like "[ AND 'a'][ OR '/$s'] distance 5", so a failing round names the
        // linkage that differs.
        SCOPED_TRACE(what + " distance " + std::to_string(linkage.distance));
        // ASSERT ends the round loop at the first difference, so the trace shows the linkage that
        // failed.
        ASSERT_EQ(found.confirmations, expected.confirmations);
        ASSERT_EQ(found.report, expected.report);
        ASSERT_EQ(found.sequenceLines, expected.sequenceLines);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConstructedLinkageDifferential, ::testing::Range(1, 17));

}  // namespace
}  // namespace tirvo::testing
