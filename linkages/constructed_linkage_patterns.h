#pragma once

#include <string>
#include <vector>

namespace tirvo {

// One operator pattern of a linkage of four or five rows, as a search reads it. Rows are
// counted from 1; a group is a row alone or rows joined by OR.
//
// lines: the report lines of one confirmation, separated by "\n", built from literal text
// and the parts {Sk}, {Ek}, {Tk} (start field, end field and code text of the coding of the
// group that begins at row k), {Mk} (the code that coding has among its group's codes), {Ck}
// and {Ok} (row k's code and operator), {I12} (twelve blanks) and {I} (blanks one more than
// the first line is long, or than its part before {^} where that stands).
struct LinkagePattern {
    int size;               // 4, 5, and 6 for five rows whose fifth operator is " NOT"
    const char* operators;  // rows 2 to n: A, O, N
    const char* groups;     // "1;2-3;4": the groups in loop order
    const char* anchors;    // for each group after the first: F its window ends at the first
                            // group's coding, P at the previous group's
    const char* notRows;    // rows that only exclude: "5" or "45"
    const char* lines;
    int endRow;  // the group whose end field closes the sequence-code line
};

// The pattern of a linkage by its operators (row 1's included); null for one no search
// defines.
const LinkagePattern* linkagePattern(const std::vector<std::string>& operators);

// The operators of rows 2 to n as A, O and N, as the patterns name them.
std::string operatorLetters(const std::vector<std::string>& operators);

}  // namespace tirvo
