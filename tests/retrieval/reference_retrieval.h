/*
 * Builds, line by line, the report section that each retrieval mode writes for one data file,
 * using nested loops over the file's lines, so that the fast engine's output can be checked
 * against it. section picks the path by mode: 24, 30 and 40 go to sequences, unused and frequency,
 * 10 lists the lines carrying each code, and any other mode runs testOf on each carrying line,
 * with related deciding which other lines are listed under it. With the speaker option most paths
 * repeat their lists for each entry of speakerList. Headings and fixed words come from
 * MessageTexts, and countTableOfReport rebuilds a count table from a whole mode-40 report.
 */
#pragma once

// A plain, slow reading of the retrievals, line by line, each step spelt out, to hold the
// fast engine against. Every test of a pair of lines is done afresh.

#include <string>
#include <vector>

#include "core/collation.h"
#include "core/errors.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "tests/support/plain_code_line.h"

namespace tirvo::reference {

using Lines = std::vector<std::string>;

using plain::codeTextOf;
using plain::endFieldOf;
using plain::endOf;
using plain::startFieldOf;
using plain::startOf;
using plain::valueOf;
// Both sides are trimmed and then compared exactly, so a line with code text " Joy " carries
// "Joy", but it does not carry "joy".
inline bool carries(const std::string& line, const std::string& code) {
    return trim(codeTextOf(line)) == trim(code);
}
// Compares the fields as text, not as numbers; equal fields count as inside, and right-aligned
// fields of the same width order as their values do.
inline bool liesIn(const std::string& b, const std::string& a) {
    return !(startFieldOf(b) < startFieldOf(a)) && !(endFieldOf(b) > endFieldOf(a));
}

// A line counts as a speaker line when its text at position 11 begins with "/$". Duplicates are
// dropped by comparing the untrimmed code text, so "/$Ann" and "/$Ann " stay two entries; the list
// is then sorted.
inline Lines speakerList(const Lines& lines) {
    Lines list;
    for (const auto& line : lines) {
        if (copyText(line, 11, 2) != "/$") {
            continue;
        }
        const std::string code = codeTextOf(line);
        bool present = false;
        for (const auto& entry : list) {
            present = present || entry == code;
        }
        if (!present) {
            list.push_back(code);
        }
    }
    sortLines(list);
    return list;
}

// The defaults give mode 10 with no speakers and zero counts kept; distance is read only by the
// mode-24 path.
struct Options {
    int mode = 10;
    bool speakers = false;
    bool withMissing = true;
    int distance = 0;
};

// Mode 40, or any mode not listed, gets the title made of two texts joined.
inline std::string title(int mode) {
    switch (mode) {
        case 10:
            return MessageTexts[258];
        case 20:
            return MessageTexts[262];
        case 21:
            return MessageTexts[401];
        case 22:
            return MessageTexts[263];
        case 23:
            return MessageTexts[264];
        case 24:
            return MessageTexts[265];
        case 30:
            return MessageTexts[271];
        default:
            return MessageTexts[434] + MessageTexts[274];
    }
}

// The dash count comes from title + " in " + entry plus 4, not from MessageTexts[259]; a
// 10-character title and entry "a.txt" give 10+4+5+4 = 23 dashes.
inline void headingLines(int mode, const std::string& entry, Lines& out) {
    out.push_back(" " + title(mode) + MessageTexts[259] + ">>" + entry + "<<");
    std::string dashes;
    for (size_t i = 0; i < (title(mode) + " in " + entry).size() + 4; ++i) {
        dashes += "-";
    }
    out.push_back(" " + dashes);
}

// Decides whether line k is listed under carrying line b. Mode 20 wants k inside b by value, 21
// wants k enclosing b, 22 wants any overlap with touching ends counted (b 10-20, k 20-30
// qualifies), and every other mode wants the same start and end with a different trimmed code. In
// 20 and 21, b itself is excluded, and so are empty lines when speakers is set. In 22 with
// speakers, every line carrying c is excluded instead; without speakers, b and empty lines are.
inline bool related(int mode, bool speakers, const Lines& lines, size_t k, size_t b,
                    const std::string& c) {
    const std::string& lk = lines[k];
    const std::string& lb = lines[b];
    const int sb = startOf(lb);
    const int eb = endOf(lb);
    const int sk = startOf(lk);
    const int ek = endOf(lk);
    switch (mode) {
        case 20:
            if (k == b || (speakers && lk.empty())) {
                return false;
            }
            return sk >= sb && ek <= eb;
        case 21:
            if (k == b || (speakers && lk.empty())) {
                return false;
            }
            return sk <= sb && ek >= eb;
        case 22:
            if (speakers ? trim(codeTextOf(lk)) == trim(c) : (k == b || lk.empty())) {
                return false;
            }
            return sk <= eb && ek >= sb;
        default:
            if (trim(codeTextOf(lk)) == trim(codeTextOf(lb))) {
                return false;
            }
            return sk == sb && ek == eb;
    }
}

// hits grows once per carrying line that has at least one related line, not once per related line.
// A carrying line with no partners writes nothing at all.
inline void testOf(int mode, bool speakers, const Lines& lines, size_t b, const std::string& c,
                   int& hits, Lines& out) {
    std::string separator = ": ";
    std::string suffix;
    // Modes 20 and 21 end the header with " / " only with speakers; 22 without speakers uses ":  "
    // and " | ".
    if (mode == 20 || mode == 21) {
        suffix = speakers ? " / " : "";
    } else if (mode == 22) {
        separator = speakers ? ": " : ":  ";
        suffix = speakers ? " / " : " | ";
    } else {
        suffix = " | ";
    }
    int count = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!related(mode, speakers, lines, k, b, c)) {
            continue;
        }
        if (count == 0) {
            // b's header is written just before its first partner, so it appears once.
            out.push_back("  " + startFieldOf(lines[b]) + " - " + endFieldOf(lines[b]) + separator +
                          c + suffix);
        }
        ++count;
        out.push_back(Blanks(19) + startFieldOf(lines[k]) + "-" + endFieldOf(lines[k]) + ": " +
                      codeTextOf(lines[k]));
    }
    if (count > 0) {
        ++hits;
    }
}

inline std::string markerOf(int mode, bool speakers) {
    if (mode == 20 && speakers) {
        return "/--> ";
    }
    if (mode == 21 && speakers) {
        return "\xc2\xb6--> ";
    }
    return "\x7f--> ";
}

// Lists every line with a different trimmed code whose span comes within d of line t, using strict
// tests. With d = 0 and t at 10-20, a line at 20-30 fails because 20 < 20 is false; with d = 1 it
// passes.
inline void sequenceOf(const Lines& lines, size_t t, int d, Lines& out) {
    const int st = startOf(lines[t]);
    const int et = endOf(lines[t]);
    bool first = true;
    for (const auto& k : lines) {
        if (trim(codeTextOf(k)) == trim(codeTextOf(lines[t]))) {
            continue;
        }
        const int sk = startOf(k);
        const int ek = endOf(k);
        if (!(sk < et + d && ek > st - d)) {
            continue;
        }
        if (first) {
            first = false;
            out.push_back("  " + startFieldOf(lines[t]) + " - " + endFieldOf(lines[t]) + ": " +
                          codeTextOf(lines[t]));
        }
        // "<-" marks a start before t's start, "->" a start after t's end, and "~~" anything in
        // between.
        const std::string marker = sk < st ? "<-" : (sk > et ? "->" : "~~");
        out.push_back(Blanks(27) + marker + startFieldOf(k) + " - " + endFieldOf(k) + ": " +
                      codeTextOf(k));
    }
}

// Mode 24 always gets a heading, a line with the distance, and a blank line, whatever the speaker
// option.
inline Lines sequences(const Options& options, const std::string& entry, const Lines& lines,
                       const Lines& codes) {
    Lines out;
    out.push_back(" ");
    headingLines(24, entry, out);
    out.push_back(" " + MessageTexts[266] + std::to_string(options.distance) + MessageTexts[267]);
    out.push_back(" ");
    if (options.speakers) {
        for (const auto& speaker : speakerList(lines)) {
            const std::string s = trim(speaker);
            out.push_back("----- ");
            out.push_back(" " + MessageTexts[260] + s);
            // In the speaker path, the no-match text is written only when no line in the whole
            // file carries c, whoever the speaker is.
            for (const auto& c : codes) {
                out.push_back("\x7f--> " + c);
                bool any = false;
                for (size_t t = 0; t < lines.size(); ++t) {
                    if (!carries(lines[t], c)) {
                        continue;
                    }
                    any = true;
                    // t's sequence is written once for each line of this speaker whose fields
                    // strictly enclose t's as text; two such enclosing lines write it twice.
                    for (const auto& a : lines) {
                        if (trim(codeTextOf(a)) == s && startFieldOf(a) < startFieldOf(lines[t]) &&
                            endFieldOf(a) > endFieldOf(lines[t])) {
                            sequenceOf(lines, t, options.distance, out);
                        }
                    }
                }
                if (!any) {
                    out.push_back(MessageTexts[268]);
                }
            }
        }
        return out;
    }
    for (const auto& c : codes) {
        out.push_back("\x7f--> " + c);
        out.push_back(" ");
        bool any = false;
        for (size_t t = 0; t < lines.size(); ++t) {
            if (carries(lines[t], c)) {
                any = true;
                sequenceOf(lines, t, options.distance, out);
            }
        }
        if (!any) {
            out.push_back(" " + MessageTexts[268]);
        }
    }
    out.push_back(" ");
    return out;
}

// The heading's dash line is dropped and replaced by column titles and 37 dashes.
inline Lines unused(const Options& options, const std::string& entry, const Lines& lines,
                    const Lines& codes) {
    Lines out;
    headingLines(30, entry, out);
    out.pop_back();
    out.push_back(" " + MessageTexts[273] + Blanks(19) + MessageTexts[272]);
    out.push_back(" " + std::string(37, '-'));
    // used looks at the whole file, so with speakers every speaker gets the same list of codes.
    const auto used = [&lines](const std::string& c) {
        for (const auto& line : lines) {
            if (carries(line, c)) {
                return true;
            }
        }
        return false;
    };
    if (options.speakers) {
        for (const auto& speaker : speakerList(lines)) {
            out.push_back(" ");
            out.push_back(" " + MessageTexts[260] + trim(speaker));
            for (const auto& c : codes) {
                // With speakers, used codes get one blank and unused codes get 28 blanks. Without
                // speakers, used codes get "+ " and the right-trimmed code, and unused codes get
                // 42 blanks.
                out.push_back(used(c) ? " " + c : " " + Blanks(27) + c);
            }
        }
        out.push_back("  ");
        return out;
    }
    for (const auto& c : codes) {
        out.push_back(used(c) ? "+ " + trimRight(c) : Blanks(42) + c);
    }
    out.push_back(" ");
    return out;
}

// Right-aligns the count in 10 characters, so 42 becomes eight blanks and "42"; the colon then
// falls at position 12, which countTableOfReport looks for.
inline std::string countLine(long long count, const std::string& c) {
    const std::string number = Blanks(10) + std::to_string(count);
    return " " + number.substr(number.size() - 10) + ": " + trim(c);
}

inline Lines frequency(const Options& options, const std::string& entry, const Lines& lines,
                       const Lines& codes) {
    Lines out;
    headingLines(40, entry, out);
    // Codes starting with "/$" are skipped. Each pair of a speaker line and a carrying line inside
    // it counts once, so a line inside two lines of the same speaker counts twice.
    if (options.speakers) {
        for (const auto& speaker : speakerList(lines)) {
            const std::string s = trim(speaker);
            out.push_back(" ");
            out.push_back(" " + MessageTexts[260] + s);
            for (const auto& c : codes) {
                if (startsWith(trim(c), "/$")) {
                    continue;
                }
                long long count = 0;
                for (const auto& a : lines) {
                    if (trim(codeTextOf(a)) != s) {
                        continue;
                    }
                    for (const auto& b : lines) {
                        if (carries(b, c) && liesIn(b, a)) {
                            ++count;
                        }
                    }
                }
                // When withMissing is off, codes with a zero count are left out.
                if (count > 0 || options.withMissing) {
                    out.push_back(countLine(count, c));
                }
            }
        }
        return out;
    }
    for (const auto& c : codes) {
        long long count = 0;
        for (const auto& b : lines) {
            if (carries(b, c)) {
                ++count;
            }
        }
        if (count > 0 || options.withMissing) {
            out.push_back(countLine(count, c));
        }
    }
    return out;
}

// The count table read off the whole report, the slow way: the width from the first
// data file's section, a column for the k-th count line of every file, the row label the
// heading's text after ">>" up to ".txt".
inline Lines countTableOfReport(const Lines& report) {
    // Row 0 is the header, and each line containing "|||===" starts one more row.
    int rows = 1;
    for (const auto& line : report) {
        if (containsText(line, "|||===")) {
            ++rows;
        }
    }
    int n = 0;
    size_t first = 0;
    // The first count line is found by a ':' at position 12. The count lines from there up to the
    // next "|||===" line set n, the number of count columns.
    while (first < report.size() && copyText(report[first], 12, 1) != ":") {
        ++first;
    }
    for (size_t i = first; i < report.size() && !containsText(report[i], "|||==="); ++i) {
        ++n;
    }
    // Each row has a label cell plus n count cells.
    std::vector<Lines> cells(static_cast<size_t>(rows), Lines(static_cast<size_t>(n) + 1));
    int r = 0;
    int column = 0;
    for (const auto& line : report) {
        if (containsText(line, "|||===")) {
            ++r;
            column = 0;
            const std::string after =
                copyText(line, findText(">>", line) + 2, static_cast<int>(line.size()));
            // The label is the text after ">>" up to ".txt".
            cells[static_cast<size_t>(r)][0] = copyText(after, 1, findText(".txt", after) - 1);
        } else if (copyText(line, 12, 1) == ":") {
            ++column;
            // Column names come from the first count line seen in each column; later files fill
            // their cells only by position.
            if (cells[0][static_cast<size_t>(column)].empty()) {
                cells[0][static_cast<size_t>(column)] =
                    trim(copyText(line, 14, static_cast<int>(line.size())));
            }
            // Characters 1 to 11 hold the blank and the 10-wide count.
            cells[static_cast<size_t>(r)][static_cast<size_t>(column)] = copyText(line, 1, 11);
        }
    }
    Lines table;
    for (const auto& row : cells) {
        std::string text;
        for (const auto& cell : row) {
            text += cell + ";";
        }
        // Every row has at least its label cell, so there is always a trailing ';' to remove.
        text.pop_back();
        table.push_back(text);
    }
    return table;
}

// The lines one data file adds to the report.
inline Lines section(const Options& options, const std::string& entry, const Lines& lines,
                     const Lines& codes) {
    switch (options.mode) {
        case 24:
            return sequences(options, entry, lines, codes);
        case 30:
            return unused(options, entry, lines, codes);
        case 40:
            return frequency(options, entry, lines, codes);
        default:
            break;
    }
    Lines out;
    const int mode = options.mode;
    int hits = 0;
    const Lines speakers = speakerList(lines);
    // Without speakers, hits adds up over all codes and one total is written at the end; with
    // speakers it is written and reset for each speaker, and fields are joined by "-" instead of "
    // - ".
    if (mode == 10) {
        headingLines(mode, entry, out);
        if (options.speakers) {
            for (const auto& speaker : speakers) {
                const std::string s = trim(speaker);
                out.push_back(" ");
                out.push_back(" " + MessageTexts[260] + s);
                for (const auto& c : codes) {
                    out.push_back("/--> " + c);
                    for (const auto& a : lines) {
                        if (trim(codeTextOf(a)) != s) {
                            continue;
                        }
                        for (const auto& b : lines) {
                            if (carries(b, c) && liesIn(b, a)) {
                                ++hits;
                                out.push_back("  " + startFieldOf(b) + "-" + endFieldOf(b) + ": " +
                                              c);
                            }
                        }
                    }
                }
                out.push_back(" " + std::to_string(hits) + MessageTexts[261]);
                hits = 0;
            }
            return out;
        }
        for (const auto& c : codes) {
            out.push_back("/--> " + c);
            for (const auto& b : lines) {
                if (carries(b, c)) {
                    ++hits;
                    out.push_back("  " + startFieldOf(b) + " - " + endFieldOf(b) + ": " + c);
                }
            }
            out.push_back("  ");
        }
        out.push_back(" " + std::to_string(hits) + MessageTexts[261]);
        out.push_back("  ");
        return out;
    }

    // Mode 20 has a blank line before its heading, and modes 22 and 23 have one after it.
    if (mode == 20) {
        out.push_back(" ");
    }
    headingLines(mode, entry, out);
    if (mode == 22 || mode == 23) {
        out.push_back(" ");
    }
    const std::string marker = markerOf(mode, options.speakers);
    if (options.speakers) {
        for (const auto& speaker : speakers) {
            const std::string s = trim(speaker);
            out.push_back(" ");
            out.push_back(" " + MessageTexts[260] + s);
            for (const auto& c : codes) {
                out.push_back(marker + c);
                for (const auto& a : lines) {
                    if (trim(codeTextOf(a)) != s) {
                        continue;
                    }
                    // testOf runs once per carrying line per enclosing line of this speaker, so
                    // hits can count the same carrying line more than once.
                    for (size_t b = 0; b < lines.size(); ++b) {
                        if (carries(lines[b], c) && liesIn(lines[b], a)) {
                            testOf(mode, true, lines, b, c, hits, out);
                        }
                    }
                }
            }
            out.push_back(" " + std::to_string(hits) + MessageTexts[261]);
            hits = 0;
        }
        return out;
    }
    // Without speakers, hits adds up over every code, so the single total covers the whole file.
    for (const auto& c : codes) {
        out.push_back(marker + c);
        out.push_back(" ");
        for (size_t b = 0; b < lines.size(); ++b) {
            if (carries(lines[b], c)) {
                testOf(mode, false, lines, b, c, hits, out);
            }
        }
    }
    out.push_back(" " + std::to_string(hits) + MessageTexts[261]);
    return out;
}

}  // namespace tirvo::reference
