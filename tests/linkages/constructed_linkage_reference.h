/*
 * Derives the expected findings of two- and three-row linkages by nested scans over the whole
 * file, and holds the helpers that the four- and five-row reader shares. read splits each line
 * into fixed columns, and number turns a field into a value. has, trimmed and startsIn are the
 * code and window tests every reader applies. twoRows and threeRows branch on the operators, and
 * each fills one Findings with the confirmation count, the report lines and the sequence lines in
 * the file's order.
 */
#pragma once

// A plain reading of the constructed-linkage tests, written from their description and
// sharing no code with the engine: every line taken apart again where it is looked at, every
// group scanned through the whole file, nothing indexed.

#include <string>
#include <vector>

namespace tirvo::testing::reference {

// Keeps the fields as read, for the report text, and their values, for the window tests.
struct Coding {
    std::string startField, endField, codeText;
    long long start = 0, end = 0;
};

// Strips every byte up to and including the blank from both ends, so tabs and line ends go too; an
// all-blank text gives an empty string.
inline std::string trimmed(const std::string& text) {
    size_t from = 0;
    size_t to = text.size();
    while (from < to && static_cast<unsigned char>(text[from]) <= ' ') {
        ++from;
    }
    while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ') {
        --to;
    }
    return text.substr(from, to - from);
}

// Leading blanks, then digits to the end of the field; anything else is 0.
inline long long number(const std::string& field) {
    // "   42" reads as 42, while "42   ", "  x1 " and "     " all read as 0.
    size_t at = 0;
    while (at < field.size() && field[at] == ' ') {
        ++at;
    }
    if (at == field.size()) {
        return 0;
    }
    long long value = 0;
    for (; at < field.size(); ++at) {
        if (field[at] < '0' || field[at] > '9') {
            return 0;
        }
        value = value * 10 + (field[at] - '0');
    }
    return value;
}

inline std::vector<Coding> read(const std::vector<std::string>& lines) {
    std::vector<Coding> codings;
    for (const auto& line : lines) {
        Coding coding;
        // Columns 0-4 hold the start, 5-9 the end and the rest the code: "  100  120a" gives "
        // 100", "  120" and "a". Short lines give short or empty fields.
        coding.startField = line.substr(0, std::min<size_t>(5, line.size()));
        coding.endField = line.size() > 5 ? line.substr(5, 5) : "";
        coding.codeText = line.size() > 10 ? line.substr(10) : "";
        coding.start = number(coding.startField);
        coding.end = number(coding.endField);
        codings.push_back(coding);
    }
    return codings;
}

struct Findings {
    int confirmations = 0;
    std::vector<std::string> report;
    std::vector<std::string> sequenceLines;
};

struct Linkage {
    std::vector<std::string> ops;
    std::vector<std::string> codes;
    long long distance = 0;
    std::string sequenceCode;
};

// Only the coding's text is trimmed. code is compared as passed, so callers trim it where they
// need to.
inline bool has(const Coding& coding, const std::string& code) {
    return trimmed(coding.codeText) == code;
}

// b starts between the start of a and the end of anchor plus the distance.
inline bool startsIn(const Coding& b, const Coding& a, const Coding& anchor, long long distance) {
    // Both bounds count: for a at 100-120 and distance 30, b may start anywhere from 100 to 150.
    return b.start >= a.start && b.start <= anchor.end + distance;
}

inline std::string fields(const Coding& c, const std::string& separator = ": ") {
    // A coding at 100-120 gives "  100-  120: ".
    return c.startField + "-" + c.endField + separator;
}

// OR confirms each coding of either code and writes no sequence lines. NOT confirms each coding of
// the first code that no coding of the second covers. AND confirms every pair in which the second
// coding starts in the first one's window.
inline Findings twoRows(const std::vector<Coding>& file, const Linkage& l) {
    Findings out;
    const std::string c1 = trimmed(l.codes[0]);
    const std::string c2 = trimmed(l.codes[1]);
    const long long d = l.distance;
    if (l.ops[1] == " OR") {
        for (const auto& x : file) {
            if (has(x, c1) || has(x, c2)) {
                ++out.confirmations;
                out.report.push_back(fields(x) + x.codeText);
            }
        }
    } else if (l.ops[1] == " NOT") {
        for (const auto& a : file) {
            if (!has(a, c1)) {
                continue;
            }
            bool covered = false;
            for (const auto& b : file) {
                // Covering means starting no later than a and ending at least d past a's end: with
                // d 0, a at 100-120 is covered by 90-130 but not by 105-130.
                covered = covered || (has(b, c2) && b.start <= a.start && b.end >= a.end + d);
            }
            if (!covered) {
                ++out.confirmations;
                out.report.push_back(fields(a) + l.codes[0]);
            }
        }
    } else {
        for (const auto& a : file) {
            if (!has(a, c1)) {
                continue;
            }
            for (const auto& b : file) {
                if (has(b, c2) && startsIn(b, a, a, d)) {
                    ++out.confirmations;
                    // A line reads like "   100-  120: a AND   110 -   130: b", with the first
                    // coding's own text and the second row's code as entered.
                    out.report.push_back(" " + fields(a) + a.codeText + l.ops[1] + " " +
                                         b.startField + " - " + b.endField + ": " + l.codes[1]);
                    out.sequenceLines.push_back(a.startField + b.endField + l.sequenceCode);
                }
            }
        }
    }
    return out;
}

inline Findings threeRows(const std::vector<Coding>& file, const Linkage& l) {
    Findings out;
    // Outside the OR-NOT branch these codes are not trimmed, so has compares them as entered.
    const std::string &c1 = l.codes[0], &c2 = l.codes[1], &c3 = l.codes[2];
    const std::string &o2 = l.ops[1], &o3 = l.ops[2];
    const long long d = l.distance;
    const std::string i12(12, ' ');
    const std::string i10(10, ' ');
    auto seq = [&](const Coding& a, const Coding& b) {
        out.sequenceLines.push_back(a.startField + b.endField + l.sequenceCode);
    };
    // AND-OR: every b and every c in a's window counts, but a is reported once, with only the last
    // b and the last c found. Its sequence line ends at whichever of those ends later, and at c on
    // a tie.
    if (o2 == " AND" && o3 == " OR") {
        for (const auto& a : file) {
            if (!has(a, c1)) {
                continue;
            }
            const Coding* lastB = nullptr;
            const Coding* lastC = nullptr;
            for (const auto& b : file) {
                if (has(b, c2) && startsIn(b, a, a, d)) {
                    ++out.confirmations;
                    lastB = &b;
                }
            }
            for (const auto& c : file) {
                if (has(c, c3) && startsIn(c, a, a, d)) {
                    ++out.confirmations;
                    lastC = &c;
                }
            }
            if (lastB == nullptr && lastC == nullptr) {
                continue;
            }
            out.report.push_back(fields(a) + c1);
            if (lastB != nullptr) {
                out.report.push_back(i10 + fields(*lastB) + c2);
            }
            if (lastC != nullptr) {
                out.report.push_back(i10 + fields(*lastC) + c3);
            }
            const Coding* last = lastB;
            if (lastC != nullptr && (last == nullptr || lastC->end >= last->end)) {
                last = lastC;
            }
            seq(a, *last);
        }
    } else if (o2 == " OR" && o3 == " AND") {
        // OR-AND: each coding of either first code pairs with each coding of the third code that
        // starts in its window.
        for (const auto& x : file) {
            if (!has(x, c1) && !has(x, c2)) {
                continue;
            }
            for (const auto& c : file) {
                if (has(c, c3) && startsIn(c, x, x, d)) {
                    ++out.confirmations;
                    out.report.push_back(" " + fields(x) + x.codeText);
                    out.report.push_back(i12 + o3 + " " + c.startField + " -" + c.endField + ": " +
                                         c3);
                    seq(x, c);
                }
            }
        }
    } else if (o2 == " OR" && o3 == " OR") {
        // OR-OR: each coding of any of the three codes is one confirmation, reported with the
        // first row's operator.
        for (const auto& x : file) {
            if (has(x, c1) || has(x, c2) || has(x, c3)) {
                ++out.confirmations;
                out.report.push_back(" " + l.ops[0] + " " + x.codeText);
                seq(x, x);
            }
        }
    } else if (o2 == " AND" && o3 == " NOT") {
        // AND-NOT: a pair is excluded when a coding of the third code starts between a's start and
        // b's end plus d.
        for (const auto& a : file) {
            for (const auto& b : file) {
                if (!has(a, c1) || !has(b, c2) || !startsIn(b, a, a, d)) {
                    continue;
                }
                bool excluded = false;
                for (const auto& c : file) {
                    excluded = excluded || (has(c, c3) && startsIn(c, a, b, d));
                }
                if (!excluded) {
                    ++out.confirmations;
                    out.report.push_back(fields(a, "; ") + c1);
                    out.report.push_back(i12 + o2 + "  " + fields(b) + c2);
                    seq(a, b);
                }
            }
        }
    } else if (o2 == " NOT" && o3 == " NOT") {
        // NOT-NOT: a is excluded only when some b starts in a's window and some c starts between
        // a's start and that b's end plus d.
        for (const auto& a : file) {
            if (!has(a, c1)) {
                continue;
            }
            bool excluded = false;
            for (const auto& b : file) {
                for (const auto& c : file) {
                    excluded = excluded || (has(b, c2) && startsIn(b, a, a, d) && has(c, c3) &&
                                            startsIn(c, a, b, d));
                }
            }
            if (!excluded) {
                ++out.confirmations;
                out.report.push_back(fields(a) + c1);
                seq(a, a);
            }
        }
    } else if (o2 == " OR" && o3 == " NOT") {
        // OR-NOT: a coding of either first code is excluded by any coding of the third code in its
        // window.
        for (const auto& x : file) {
            if (!has(x, trimmed(c1)) && !has(x, trimmed(c2))) {
                continue;
            }
            bool excluded = false;
            for (const auto& c : file) {
                excluded = excluded || (has(c, c3) && startsIn(c, x, x, d));
            }
            if (!excluded) {
                ++out.confirmations;
                out.report.push_back(" " + fields(x) + x.codeText);
                seq(x, x);
            }
        }
    } else {
        // Every other pair, AND-AND and NOT-AND among them, is read as three ANDs: each triple
        // counts, and c's window ends at b's end plus d.
        for (const auto& a : file) {
            for (const auto& b : file) {
                for (const auto& c : file) {
                    if (has(a, c1) && has(b, c2) && startsIn(b, a, a, d) && has(c, c3) &&
                        startsIn(c, a, b, d)) {
                        ++out.confirmations;
                        out.report.push_back(fields(a, "; ") + c1);
                        out.report.push_back(i12 + o2 + "  " + fields(b) + c2);
                        out.report.push_back(i12 + o3 + "  " + fields(c) + c3);
                        seq(a, c);
                    }
                }
            }
        }
    }
    return out;
}

}  // namespace tirvo::testing::reference
