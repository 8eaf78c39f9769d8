/*
 * Recomputes the two-speaker report by hand, so the engine's output can be checked against it.
 * setLabels fills Label2 to Label5 from the hypothesis, and heading turns fields and labels into
 * the report head, so labels must be set first for operator rows to appear. fileBlock treats every
 * coding that carries speaker 1 as a segment and passes each to confirmation. confirmation finds
 * the following speaker-2 segment, then chains code and alternative tests in the hypothesis's
 * order. The hypothesis must lie in 0..13, since the tables and switches are indexed or keyed by
 * it.
 */
#pragma once

// A plain, slow reading of the comparison of two speakers, one step at a time: every
// test scans the code file from its first line, and the report lines are spelt out per
// hypothesis. It shares nothing with the engine but the string helpers.

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/strings.h"
#include "tests/support/plain_code_line.h"

namespace tirvo::speaker_reference {

using Lines = std::vector<std::string>;

struct Input {
    int hypothesis = 0;
    // Index 0 is unused, so field numbers read as the window names them.
    std::string e[9];  // Edit1 .. Edit8 at 1 .. 8
    // Indices 0 and 1 are unused, so each label number is its own index.
    std::string l[6];  // Label2 .. Label5 at 2 .. 5
};

// The operator labels the choice of hypothesis n sets, Label2 to Label5.
inline void setLabels(Input& in) {
    const char* const a = " AND ";
    const char* const o = " OR ";
    struct Row {
        const char *l2, *l3, *l4, *l5;
    };
    // One row per hypothesis from 0 to 13. Row 13 sets AND, OR, OR, AND for Label2 to Label5, the
    // same captions the window test expects for hypothesis 13.
    const Row rows[] = {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", a}, {"", "", "", o},
                        {a, "", "", ""},  {a, "", "", a},   {a, "", "", o},  {o, "", "", ""},
                        {o, "", "", a},   {o, "", "", o},   {a, o, "", ""},  {a, o, "", a},
                        {a, o, "", o},    {a, o, o, a}};
    const Row& row = rows[in.hypothesis];
    in.l[2] = row.l2;
    in.l[3] = row.l3;
    in.l[4] = row.l4;
    in.l[5] = row.l5;
}

// Whether the fields hypothesis n needs all hold a text; Edit5 counts for 10 to 13.
inline bool entriesComplete(const Input& in) {
    // The field numbers each hypothesis tests. Hypotheses 10 to 13 add Edit5, and only 13 needs
    // Edit8.
    const std::vector<std::vector<int>> required = {{},
                                                    {1, 2, 3, 6},
                                                    {1, 2, 3, 6, 7},
                                                    {1, 2, 3, 6, 7},
                                                    {1, 2, 3, 4, 6},
                                                    {1, 2, 3, 4, 6, 7},
                                                    {1, 2, 3, 4, 6, 7},
                                                    {1, 2, 3, 4, 6},
                                                    {1, 2, 3, 4, 6, 7},
                                                    {1, 2, 3, 4, 6, 7},
                                                    {1, 2, 3, 4, 5, 6},
                                                    {1, 2, 3, 4, 5, 6, 7},
                                                    {1, 2, 3, 4, 5, 6, 7},
                                                    {1, 2, 3, 4, 5, 6, 7, 8}};
    // A hypothesis outside 0..13 would index past this table.
    for (const int field : required[static_cast<size_t>(in.hypothesis)]) {
        if (in.e[field].empty()) {
            return false;
        }
    }
    return true;
}

using plain::codeTextOf;
using plain::endFieldOf;
using plain::endOf;
using plain::startFieldOf;
using plain::startOf;
using plain::valueOf;
inline bool has(const std::string& line, const std::string& code) {
    // The coding's code text is trimmed before comparing, so the coding " X " matches X. The code
    // argument is compared as given.
    return trim(codeTextOf(line)) == code;
}

// The first line of code (trimmed field text) at or after the segment's start that starts
// no later than its end; -1 when the test fails.
inline int codeTest(const Lines& file, int segment, const std::string& field) {
    // The field is trimmed too, so a typed " X " looks for X.
    const std::string code = trim(field);
    for (size_t i = 0; i < file.size(); ++i) {
        // Only the first coding in file order with this code, starting at or after the segment's
        // start, is judged. If it starts past the segment's end, the test fails even when a later
        // line would fit. For example, in segment 10-50, an X at 51 listed before an X at 20 gives
        // -1.
        if (has(file[i], code) && startOf(file[i]) >= startOf(file[segment])) {
            return startOf(file[i]) <= endOf(file[segment]) ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

inline int alternativeTest(const Lines& file, int segment, const std::string& a,
                           const std::string& b) {
    for (size_t i = 0; i < file.size(); ++i) {
        const std::string text = codeTextOf(file[i]);
        // Unlike codeTest, the coding's text is not trimmed here. A coding " Y" therefore matches
        // neither Y nor Z, while the typed fields are still trimmed.
        if ((text == trim(a) || text == trim(b)) && startOf(file[i]) >= startOf(file[segment])) {
            return startOf(file[i]) <= endOf(file[segment]) ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

inline std::string fields(const std::string& line) {
    // Prints the start and end fields with "-" between them and ": " after. For example,
    // coding(20, 25, "X") gives "   20-   25: ".
    return startFieldOf(line) + "-" + endFieldOf(line) + ": ";
}

// Pads with blanks up to the width, then cuts to it. So pad("Anger", 4) would give "Ange", but
// widths from widest are always at least 4 wider than the texts they come from.
inline std::string pad(const std::string& text, int width) {
    std::string padded = text;
    while (static_cast<int>(padded.size()) < width) {
        padded += ' ';
    }
    return padded.substr(0, static_cast<size_t>(width));
}

// The longest length plus 4 blanks of gap. For example, Joy, Hope, Anger and Calm give 5 + 4 = 9.
inline int widest(std::initializer_list<std::string> texts) {
    size_t w = 0;
    for (const auto& text : texts) {
        w = std::max(w, text.size());
    }
    return static_cast<int>(w) + 4;
}

inline Lines heading(const Input& in) {
    const auto& e = in.e;
    const auto& l = in.l;
    // The first three lines are the head title, a line holding one blank, and the speaker arrow
    // built from Edit1 and Edit2.
    Lines h = {" Preconstructed linkage structure:", " ", " " + e[1] + " -> " + e[2]};
    // Edit3, four blanks, then Edit6, so Edit6 starts at column 1 + length of Edit3 + 4.
    const std::string row1 = " " + e[3] + "    " + e[6];
    const int n = in.hypothesis;
    if (n == 1) {
        h.push_back(row1);
    } else if (n == 2 || n == 3) {
        h.push_back(row1);
        // The indent is Edit3's length plus 4, the same offset row1 gives Edit6. So Label5 and
        // Edit7 stand under Edit6.
        h.push_back(" " + Blanks(static_cast<int>(e[3].size()) + 4) + trim(l[5]));
        h.push_back(" " + Blanks(static_cast<int>(e[3].size()) + 4) + e[7]);
    } else if (n == 4 || n == 7) {
        h.push_back(row1);
        h.push_back(" " + trim(l[2]));
        h.push_back(" " + e[4]);
    } else if (n == 5 || n == 6 || n == 8 || n == 9) {
        // Two columns as wide as the widest code plus 4, with the trimmed labels set in them
        // between the code rows.
        const int w = widest({e[3], e[6], e[4], e[7]});
        h.push_back(" " + pad(e[3], w) + e[6]);
        h.push_back(" " + pad(trim(l[2]), w) + trim(l[5]));
        h.push_back(" " + pad(e[4], w) + e[7]);
    } else if (n == 10) {
        h.push_back(row1);
        h.push_back(" " + trim(l[2]));
        h.push_back(" " + e[4]);
        h.push_back(" " + trim(l[3]));
        h.push_back(" " + e[5]);
    } else if (n == 11 || n == 12) {
        h.push_back(row1);
        // Here the labels keep their blanks. With " AND " (5 characters), Label5 is placed after
        // 34 - 5 = 29 blanks.
        h.push_back(" " + l[2] + Blanks(34 - static_cast<int>(l[2].size())) + l[5]);
        h.push_back(" " + e[4] + "    " + e[7]);
        h.push_back(" " + l[3]);
        h.push_back(" " + e[5]);
    } else if (n == 13) {
        const int w = widest({e[3], e[6], e[4], e[7], e[5], e[8]});
        h.push_back(" " + pad(e[3], w) + e[6]);
        h.push_back(" " + pad(trim(l[2]), w) + trim(l[5]));
        h.push_back(" " + pad(e[4], w) + e[7]);
        h.push_back(" " + pad(trim(l[3]), w) + trim(l[4]));
        h.push_back(" " + pad(e[5], w) + e[8]);
    }
    // The head ends with an empty line, a rule of 70 '=' and a line holding one blank.
    h.push_back("");
    h.push_back(" " + std::string(70, '='));
    h.push_back(" ");
    return h;
}

// The confirmation lines of one speaker-1 segment, or nothing when it is none.
inline Lines confirmation(const Input& in, const Lines& f, int s1) {
    const auto& e = in.e;
    // Only the speaker code is trimmed here. Each field is trimmed inside the tests below.
    const std::string speaker2 = trim(e[2]);
    int s2 = -1;
    // The following segment is the first speaker-2 coding in file order starting at or after s1's
    // start. It has no end limit, and it may be s1 itself when both speakers are the same.
    for (size_t i = 0; i < f.size() && s2 < 0; ++i) {
        if (has(f[i], speaker2) && startOf(f[i]) >= startOf(f[s1])) {
            s2 = static_cast<int>(i);
        }
    }
    if (s2 < 0) {
        return {};
    }
    // Both arrows end up the same total width as they are used. The two-blank arrow goes after 11
    // blanks, and the one-blank arrow goes after 15, or after 11 in hypothesis 13.
    const std::string arrow = " ->  ";
    const std::string shortArrow = " -> ";
    const std::string andText = " AND ";
    const std::string b11 = Blanks(11);
    const std::string b15 = Blanks(15);
    const std::string b16 = Blanks(16);
    Lines out;
    // Each test in order; a failing one ends the search.
    const auto code = [&](int segment, int field, const std::string& start) {
        const int hit = codeTest(f, segment, e[field]);
        if (hit >= 0) {
            out.push_back(start + fields(f[hit]) + e[field]);
        }
        return hit >= 0;
    };
    // Prints the text the found coding carries, since either field may have matched.
    const auto either = [&](int segment, int a, int b, const std::string& start) {
        const int hit = alternativeTest(f, segment, e[a], e[b]);
        if (hit >= 0) {
            out.push_back(start + fields(f[hit]) + codeTextOf(f[hit]));
        }
        return hit >= 0;
    };
    bool ok = false;
    switch (in.hypothesis) {
        case 1:
            // && stops at the first failing test, so later tests neither run nor print.
            ok = code(s1, 3, " ") && code(s2, 6, b11 + arrow);
            break;
        case 2:
            ok = code(s1, 3, " ") && code(s2, 6, b11 + arrow) && code(s2, 7, b11 + andText);
            break;
        case 3:
            ok = code(s1, 3, " ") && either(s2, 6, 7, b11 + arrow);
            break;
        case 4:
            ok = code(s1, 3, " ") && code(s1, 4, b11 + andText) && code(s2, 6, b11 + arrow);
            break;
        case 5:
            ok = code(s1, 3, " ") && code(s1, 4, b11 + andText) && code(s2, 6, b15 + shortArrow) &&
                 code(s2, 7, b15 + andText);
            break;
        case 6:
            ok = code(s1, 3, " ") && code(s1, 4, b11 + andText) && either(s2, 6, 7, b11 + arrow);
            break;
        case 7:
            ok = either(s1, 3, 4, " ") && code(s2, 6, b11 + arrow);
            break;
        case 8:
            // In hypothesis 8, the AND line is indented by 15 while its arrow line is indented by
            // 11.
            ok = either(s1, 3, 4, " ") && code(s2, 6, b11 + arrow) && code(s2, 7, b15 + andText);
            break;
        case 9:
            ok = either(s1, 3, 4, " ") && either(s2, 6, 7, b11 + arrow);
            break;
        case 10:
            ok = code(s1, 3, " ") && either(s1, 4, 5, b11 + andText) && code(s2, 6, b15 + arrow);
            break;
        case 11:
            ok = code(s1, 3, " ") && either(s1, 4, 5, b11 + andText) &&
                 code(s2, 6, b15 + shortArrow) && code(s2, 7, b15 + andText);
            break;
        case 12:
            ok = code(s1, 3, " ") && either(s1, 4, 5, b11 + andText) &&
                 either(s2, 6, 7, b11 + arrow);
            break;
        case 13:
            ok = code(s1, 3, " ") && either(s1, 4, 5, b11 + andText) &&
                 code(s2, 6, b11 + shortArrow) && either(s2, 7, 8, b16 + andText);
            break;
        // Hypothesis 0 and any other number confirm nothing.
        default:
            break;
    }
    // Lines printed by the tests that passed before one failed are dropped, so a segment yields
    // either all its lines or none.
    return ok ? out : Lines{};
}

// The block of one data file: its file line, its confirmations and their count.
inline Lines fileBlock(const Input& in, const std::string& entry, const Lines& f) {
    // The file line is the same lead byte that the window tests search for, then the entry name
    // and 41 dashes.
    Lines out = {"\x7f--> File: " + entry + std::string(41, '-')};
    int count = 0;
    // With no hypothesis, no segment is examined, and the block still ends with a count of 0.
    if (in.hypothesis != 0) {
        const std::string speaker1 = trim(in.e[1]);
        // Each line carrying speaker 1, in file order, is a segment of its own. Each segment that
        // confirms adds 1 to the count, even when several segments share one following segment.
        for (size_t i = 0; i < f.size(); ++i) {
            if (!has(f[i], speaker1)) {
                continue;
            }
            const Lines lines = confirmation(in, f, static_cast<int>(i));
            if (!lines.empty()) {
                ++count;
                out.insert(out.end(), lines.begin(), lines.end());
            }
        }
    }
    // The count line is written even when it is 0, and it is the only line after the file line
    // when nothing was found.
    out.push_back(" " + std::to_string(count) + " Confirmation/s");
    return out;
}

}  // namespace tirvo::speaker_reference
