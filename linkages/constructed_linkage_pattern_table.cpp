/*
 * Maps a linkage's operators to its search pattern. Every operator after row 1 becomes a letter: O
 * for OR, N for NOT, A for AND and ? for anything else. The table entry whose size and letters
 * both match is returned. In each entry, a string like "1-2;3;4" splits rows into groups, where a
 * dash joins an OR group. The table has sizes 4, 5 and 6 only.
 */
#include <array>

#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_patterns.h"

namespace tirvo {

namespace {

// Four rows.
#define ROWS_2_TO_4                                                             \
    "{S1}-{E1}: {C1}\n{I12}{O2}  {S2}-{E2}: {C2}\n{I12}{O3}  {S3}-{E3}: {C3}\n" \
    "{I12}{O4}  {S4}-{E4}: {C4}"

// clang-format off
constexpr std::array kPatterns = {
    LinkagePattern{4, "AAA", "1;2;3;4", "FFF", "", ROWS_2_TO_4, 4},
    LinkagePattern{4, "OAA", "1-2;3;4", "FF", "",
                   " {S1}-{E1}: {T1} / {O3} {C3}{O4} {C4}", 4},
    LinkagePattern{4, "AOA", "1;2-3;4", "FP", "",
                   "{S1}-{E1}: {C1}\n{I}/ {C3}\n{I}/ {C4}", 4},
    LinkagePattern{4, "AAO", "1;2;3-4", "FP", "",
                   "{S1}-{E1}: {C1}\n{I}{O2} {S2}-{E2}: {C2}\n{I}{O3} {S3}-{E3}: {M3}", 3},
    LinkagePattern{4, "OOA", "1-3;4", "F", "",
                   "{S1}-{E1}: {T1} / / {O4} {C4}", 4},
    LinkagePattern{4, "AOO", "1;2-4", "F", "",
                   "{S1}-{E1}: {C1} {O2} {T2}", 2},

    LinkagePattern{5, "AAAA", "1;2;3;4;5", "FFFF", "",
                   ROWS_2_TO_4 "\n{I12}{O5}  {S5}-{E5}: {C5}", 5},
    LinkagePattern{5, "OAAA", "1-2;3;4;5", "FFF", "",
                   " {S1}-{E1}: {T1}\n{I}{O3} {C3} {O4} {C4} {O5} {C5}", 5},
    LinkagePattern{5, "AOAA", "1;2-3;4;5", "PPP", "",
                   "{S1}-{E1}: {C1}\n{I} {O2} {M2} {O4} {C4} {O5} {C5}", 5},
    LinkagePattern{5, "AAOA", "1;2;3-4;5", "PPP", "",
                   "{S1}-{E1}: {C1}\n{I}{O2} {C2}{O3} {M3} {O5} {C5}", 5},
    LinkagePattern{5, "AAAO", "1;2;3;4-5", "PPP", "",
                   "{S1}-{E1}: {C1}\n{I}{O2} {C2} {O3} {C3} {O4} {M4}", 4},
    LinkagePattern{5, "OOAA", "1-3;4;5", "FF", "",
                   "{S1}-{E1}: {M1}\n{I}{O4} {C4} {O5} {C5}", 5},
    LinkagePattern{5, "AOOA", "1;2-4;5", "PP", "",
                   "{S1}-{E1}: {C1}\n{I}{O2} {M2} {O5} {C5}", 5},
    LinkagePattern{5, "AAOO", "1;2;3-5", "PP", "",
                   "{S1}-{E1}: {C1}\n{I}{O2} {C2} {O3} {M3}", 3},
    LinkagePattern{5, "OAOA", "1-2;3-4;5", "PP", "",
                   "{S1}-{E1}: {M1}\n{I}{O1} {M3} {O5} {C5}", 5},
    LinkagePattern{5, "AOAO", "1;2-3;4-5", "PP", "",
                   "{S1}-{E1}: {C1}\n{I}{O2} {M2} {O4} {M4}", 4},
    LinkagePattern{5, "OOOA", "1-4;5", "F", "",
                   "{S1}-{E1}: {M1}\n{I}{O5} {C5}", 5},
    LinkagePattern{5, "AOOO", "1;2-5", "F", "",
                   "{S1}-{E1}: {C1}\n{I}{O2}{S2}-{E2}: {M2}", 2},

    LinkagePattern{6, "AAAN", "1;2;3;4", "FFF", "5",
                   "{S1}-{E1}: {C1}\n{I}{O2} {C2} / {O3} {C3}\n{I}{O4} {C4} / {O5} {C5}", 4},
    LinkagePattern{6, "OAAN", "1-2;3;4", "FF", "5",
                   " {S1}-{E1}: {T1}\n{I}{O3} {C3} / {O4} {C4}\n{I}{O5} {C5}", 4},
    LinkagePattern{6, "AOAN", "1;2-3;4", "FF", "5",
                   "{S1}-{E1}: {C1}\n{I}{O2} {T2} / {O4} {C4}\n{I}{O5} {C5}", 4},
    LinkagePattern{6, "AAON", "1;2;3-4", "FF", "5",
                   "{S1}-{E1}: {C1}\n{I}{O2} {C2} / {O3} {M3}\n{I}{O5} {C5}", 3},
    LinkagePattern{6, "OOAN", "1-3;4", "F", "5",
                   "{S1}-{E1}: {M1}\n{I}{O4} {C4} / {O5} {C5}", 4},
    LinkagePattern{6, "AOON", "1;2-4", "F", "5",
                   "{S1}-{E1}: {C1}\n{I}{O2} {M2} / {O5} {C5}", 2},
    LinkagePattern{6, "OAON", "1-2;3-4", "F", "5",
                   "{S1}-{E1}: {M1}\n{I}{O3} {M3} / {O5} {C5}", 3},
    LinkagePattern{6, "OOON", "1-4", "", "5",
                   "{S1}-{E1}: {M1} {O5} {C5}", 1},
    LinkagePattern{6, "AANN", "1;2;3", "FF", "45",
                   "{S1}-{E1}: {C1}\n{I}{O2} {C2} {O3} {C3}\n{I}{O4} {C4} {O5} {C5}", 1},
    LinkagePattern{6, "OANN", "1-2;3", "F", "45",
                   "{S1}-{E1}: {M1}{^} {O3} {C3}\n{I}{O4} {C4} {O5} {C5}", 3},
    LinkagePattern{6, "OONN", "1-3", "", "45",
                   "{S1}-{E1}: {M1}\n{I}{O4} {C4} {O5} {C5}", 1},
};
// clang-format on

#undef ROWS_2_TO_4

}  // namespace

// Returns one letter per row after the first.
std::string operatorLetters(const std::vector<std::string>& operators) {
    std::string letters;
    // Row 0 is skipped because row 1's operator takes no letter. So n rows give n-1 letters; for
    // example AND, OR, AND, AND gives "OAA".
    for (size_t row = 1; row < operators.size(); ++row) {
        const std::string& op = operators[row];
        letters += op == LinkageOperator::kOr ? 'O' : op == LinkageOperator::kNot ? 'N' : 'A';
        if (op != LinkageOperator::kAnd && op != LinkageOperator::kOr &&
            op != LinkageOperator::kNot) {
            // An unknown operator first gets 'A' from the ternary and is then overwritten with
            // '?', which no table entry holds.
            letters.back() = '?';
        }
    }
    return letters;
}

const LinkagePattern* linkagePattern(const std::vector<std::string>& operators) {
    const int rows = static_cast<int>(operators.size());
    // This matches linkageSize. AND, AND, AND, OR, NOT gives letters "AAON" and size 6, so it
    // finds the size-6 "AAON" entry.
    const int size = rows == 5 && operators[4] == LinkageOperator::kNot ? 6 : rows;
    const std::string letters = operatorLetters(operators);
    // Entries are searched in order, and the first with matching size and letters wins.
    for (const LinkagePattern& pattern : kPatterns) {
        if (pattern.size == size && letters == pattern.operators) {
            return &pattern;
        }
    }
    // Null for two or three rows, for any '?', and for letters the table lacks, such as a four-row
    // "AAN". findPatternConfirmations then finds nothing.
    return nullptr;
}

}  // namespace tirvo
