/*
 * Works out, in the slowest plain way, what each numbered linkage structure should report for a
 * list of code-file lines. Each text is first cut by fixed columns into a RefLine.
 * referenceLinkage then picks the structure by number and scans every line against every other in
 * nested loops, counting hits and building report and sequence lines into one RefResult.
 * RefEntries carries the codes, the two distances and the sequence suffix. A first code that is a
 * speaker ("/$…") sets the distance to zero in most structures, and a profile code ("/" not
 * followed by "$") drops the window test altogether.
 */
#pragma once

// A slow, plain reading of the twelve structures, written line by line from their
// description and sharing no code with the engine: every scan runs over all lines of the
// file in file order, nested as the description nests them.

#include <array>
#include <string>
#include <vector>

namespace tirvo::testing {

// One line cut by columns: characters 0–4 give the start field, 5–9 the end field, and the rest
// the code.
struct RefLine {
    std::string startText;
    std::string endText;
    std::string code;     // from character 11 on, as it stands
    std::string trimmed;  // without blanks around it
    // Numeric readings of the two fields; a field that is not a whole number gives 0.
    long long start = 0;
    long long end = 0;
};

// Strips every byte at or below a space, so tabs and CR go too; an all-blank text gives an empty
// string.
inline std::string refTrim(const std::string& text) {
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

// Leading blanks skipped; anything but a whole number after them reads as 0.
inline long long refNumber(const std::string& field) {
    // Only spaces are skipped, and trailing blanks spoil the number: "   15" gives 15, "  -3"
    // gives -3, but "\t12", "1 5" and "12 " all give 0.
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        negative = field[i] == '-';
        ++i;
    }
    // A blank field or a lone sign ends here with 0.
    if (i == field.size()) {
        return 0;
    }
    long long value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') {
            return 0;
        }
        value = value * 10 + (field[i] - '0');
    }
    return negative ? -value : value;
}

// For example "   10   20Anger" gives startText "   10", endText "   20", code "Anger", start 10
// and end 20. Short texts give shorter or empty fields, which then read as 0.
inline RefLine refLine(const std::string& text) {
    RefLine line;
    line.startText = text.substr(0, std::min<size_t>(5, text.size()));
    line.endText = text.size() > 5 ? text.substr(5, std::min<size_t>(5, text.size() - 5)) : "";
    line.code = text.size() > 10 ? text.substr(10) : "";
    line.trimmed = refTrim(line.code);
    line.start = refNumber(line.startText);
    line.end = refNumber(line.endText);
    return line;
}

// report holds the output lines in order, and hits counts matched pairs or chains. endedEarly is
// set when a required condition code appears on no line.
struct RefResult {
    std::vector<std::string> report;
    int hits = 0;
    std::vector<std::string> sequence;
    bool endedEarly = false;
};

// c holds up to four codes, and seq is appended to every sequence line.
struct RefEntries {
    std::array<std::string, 4> c;
    std::array<long long, 2> d{};  // the distances as numbers
    std::string seq;
};

// An empty field is neither a speaker nor a profile.
inline bool refSpeaker(const std::string& field) {
    return field.size() >= 2 && field[0] == '/' && field[1] == '$';
}
inline bool refProfile(const std::string& field) {
    return !field.empty() && field[0] == '/' && !refSpeaker(field);
}

// start(outer) <= start(x) <= end(outer) + d
inline bool refStartsWithin(const RefLine& x, const RefLine& outer, long long d) {
    return outer.start <= x.start && x.start <= outer.end + d;
}
// Whole containment of x in outer, with no distance.
inline bool refLiesWithin(const RefLine& x, const RefLine& outer) {
    return outer.start <= x.start && x.end <= outer.end;
}

// Uses the raw field texts, so the padding stays: "   10-   20: Anger".
inline std::string refPlace(const RefLine& l, const std::string& code) {
    return l.startText + "-" + l.endText + ": " + code;
}
inline std::string refOccurrence(const RefLine& l, const std::string& code) {
    return " " + refPlace(l, code);
}
inline std::string refPlain(const RefLine& l, const std::string& code) {
    return std::string(11, ' ') + " AND " + refPlace(l, code);
}
inline std::string refNested(const RefLine& l, const std::string& code) {
    return std::string(11, ' ') + "/.../" + " AND " + refPlace(l, code);
}

// Numbers with no case, 10 among them, return an empty result.
inline RefResult referenceLinkage(int structure, const RefEntries& e,
                                  const std::vector<std::string>& texts) {
    std::vector<RefLine> L;
    for (const auto& text : texts) {
        L.push_back(refLine(text));
    }
    RefResult r;
    // Joins the start field of a, the end field of b and e.seq. For example "   10", "   30" and
    // "SEQ" give "   10   30SEQ".
    auto seqLine = [&](const RefLine& a, const RefLine& b) {
        r.sequence.push_back(a.startText + b.endText + e.seq);
    };
    const auto& c = e.c;
    switch (structure) {
        case 1: {
            // With a profile first code, off skips the window test, so every c[1] line pairs with
            // every c[0] line.
            const long long d = refSpeaker(c[0]) ? 0 : e.d[0];
            const bool off = refProfile(c[0]);
            for (const auto& l1 : L) {
                // Only this case trims the codes before comparing; the other cases compare against
                // the codes as given.
                if (l1.trimmed != refTrim(c[0]))
                    continue;
                bool first = true;
                for (const auto& l2 : L) {
                    if (l2.trimmed != refTrim(c[1]))
                        continue;
                    if (!off && !refStartsWithin(l2, l1, d))
                        continue;
                    // The occurrence line is written just before the first partner, so a c[0] line
                    // without partners leaves nothing in the report.
                    if (first)
                        r.report.push_back(refOccurrence(l1, c[0]));
                    first = false;
                    ++r.hits;
                    r.report.push_back(std::string(11, ' ') + " AND " + "  " + refPlace(l2, c[1]));
                }
            }
            break;
        }
        case 2:
        case 6:
        case 7: {
            // Each missing condition stops the whole switch with endedEarly set. If c[2] is
            // missing, no condition line is written at all.
            if (structure == 7) {
                bool has3 = false, has4 = false;
                for (const auto& l : L)
                    has3 = has3 || l.trimmed == c[2];
                if (!has3) {
                    r.endedEarly = true;
                    break;
                }
                r.report.push_back(" 1. CONDITION: " + c[2]);
                for (const auto& l : L)
                    has4 = has4 || l.trimmed == c[3];
                if (!has4) {
                    r.endedEarly = true;
                    break;
                }
                r.report.push_back(" 2. CONDITION: " + c[3]);
            }
            if (structure == 6) {
                bool has = false;
                for (const auto& l : L)
                    has = has || l.trimmed == c[2];
                if (!has) {
                    r.endedEarly = true;
                    break;
                }
                r.report.push_back(" CONDITION " + c[2]);
            }
            const long long d = refSpeaker(c[0]) ? 0 : e.d[0];
            const bool off = refProfile(c[0]);
            for (const auto& l1 : L) {
                if (l1.trimmed != c[0])
                    continue;
                // Unlike case 1, the occurrence line is written for every c[0] line, even one that
                // gets no hits.
                r.report.push_back(refOccurrence(l1, c[0]));
                for (const auto& l2 : L) {
                    if (l2.trimmed != c[1])
                        continue;
                    if (!off && !refStartsWithin(l2, l1, d))
                        continue;
                    ++r.hits;
                    // Structure 2 counts and reports its hits but writes no sequence lines.
                    if (structure != 2)
                        seqLine(l1, l2);
                    r.report.push_back(refPlain(l2, c[1]));
                }
            }
            break;
        }
        case 3: {
            const long long d12 = refSpeaker(c[0]) ? 0 : e.d[0];
            const long long d23 = refSpeaker(c[1]) ? 0 : e.d[1];
            for (const auto& l1 : L) {
                if (l1.trimmed != c[0])
                    continue;
                r.report.push_back(refOccurrence(l1, c[0]));
                for (const auto& l2 : L) {
                    if (l2.trimmed != c[1])
                        continue;
                    // c[1] must start within l1 widened by d12. c[2] is measured from l1's start
                    // to l2's end plus d23: with l1 at 10–20, l2 at 15–25 and d23 at 5, l3 may
                    // start from 10 to 30.
                    if (!refProfile(c[0]) && !refStartsWithin(l2, l1, d12))
                        continue;
                    for (const auto& l3 : L) {
                        if (l3.trimmed != c[2])
                            continue;
                        if (!refProfile(c[1]) &&
                            !(l1.start <= l3.start && l3.start <= l2.end + d23))
                            continue;
                        ++r.hits;
                        // Only the third line of each chain is reported; l2 never appears in the
                        // report.
                        r.report.push_back(refNested(l3, c[2]));
                    }
                }
            }
            break;
        }
        case 4:
        case 5: {
            // Structure 4 accepts c[0] or c[1] as the first line, and structure 5 also accepts
            // c[2]. The partner is c[last], and the distance and off come from c[0] alone.
            const int last = structure == 4 ? 2 : 3;
            const long long d = refSpeaker(c[0]) ? 0 : e.d[0];
            const bool off = refProfile(c[0]);
            for (const auto& l1 : L) {
                bool any = false;
                for (int f = 0; f < last; ++f)
                    any = any || l1.code == c[f];
                if (!any)
                    continue;
                r.report.push_back(refOccurrence(l1, l1.code));
                for (const auto& lx : L) {
                    if (lx.trimmed != c[last])
                        continue;
                    if (!off && !refStartsWithin(lx, l1, d))
                        continue;
                    ++r.hits;
                    if (structure == 5)
                        seqLine(l1, lx);
                    r.report.push_back(refPlain(lx, c[last]));
                }
            }
            break;
        }
        case 8:
        case 9: {
            const long long d = refSpeaker(c[0]) ? 0 : e.d[0];
            const bool off = refProfile(c[0]);
            for (const auto& l1 : L) {
                if (l1.trimmed != c[0])
                    continue;
                r.report.push_back(refOccurrence(l1, c[0]));
                for (const auto& l2 : L) {
                    if (l2.trimmed != c[1])
                        continue;
                    // Here l2 must lie wholly inside l1. Structure 8 also needs l3 inside l1,
                    // while 9 needs l3 only to start within l1 widened by d. l2 and l3 are not
                    // tested against each other, so an l3 counts once for each l2 that passes.
                    if (!off && !refLiesWithin(l2, l1))
                        continue;
                    for (const auto& l3 : L) {
                        if (l3.trimmed != c[2])
                            continue;
                        const bool pass =
                            structure == 8 ? refLiesWithin(l3, l1) : refStartsWithin(l3, l1, d);
                        if (!off && !pass)
                            continue;
                        ++r.hits;
                        // The sequence spans l1 to l3, whatever l2 was.
                        seqLine(l1, l3);
                        r.report.push_back(refNested(l3, c[2]));
                    }
                }
            }
            break;
        }
        case 11: {
            // Neither speaker nor profile codes change the distance here. The chain length comes
            // from the last non-empty field: {A,B,X,""} gives 3, while a non-empty c[3] gives 4
            // even when c[2] is empty.
            const long long d = e.d[0];
            const int count = !c[3].empty() ? 4 : !c[2].empty() ? 3 : 2;
            bool occurrence = false;
            const size_t n = L.size();
            for (size_t i1 = 0; i1 < n; ++i1) {
                const RefLine& l1 = L[i1];
                if (l1.trimmed != c[0])
                    continue;
                // A header is written for every c[0] line, hits or not.
                r.report.push_back(" --> " + c[0] + ":" + l1.startText + "-" + l1.endText);
                auto hit = [&](const RefLine& l2, const RefLine& last, const std::string& code,
                               bool nested) {
                    // occurrence is shared by the whole run, so only one occurrence line is
                    // written, for the l1 of the first hit.
                    if (!occurrence)
                        r.report.push_back(refOccurrence(l1, c[0]));
                    occurrence = true;
                    ++r.hits;
                    // The sequence always runs from l1's start to l2's end, however long the
                    // chain.
                    seqLine(l1, l2);
                    r.report.push_back(nested ? refNested(last, code) : refPlain(last, code));
                };
                // Each inner loop starts at the outer line's own index. Later codes are therefore
                // sought only from that position on in file order, and the same line may fill two
                // places when codes coincide.
                for (size_t i2 = i1; i2 < n; ++i2) {
                    const RefLine& l2 = L[i2];
                    if (l2.trimmed != c[1] || !refLiesWithin(l2, l1))
                        continue;
                    if (count == 2) {
                        hit(l2, l2, c[1], false);
                        continue;
                    }
                    for (size_t i3 = i2; i3 < n; ++i3) {
                        const RefLine& l3 = L[i3];
                        if (l3.trimmed != c[2])
                            continue;
                        // With l1 at 0–100, l2 at 10–20 and d at 15, l3 must start from 10 to 35
                        // and end by 100.
                        if (!(l2.start <= l3.start && l3.end <= l1.end && l3.start <= l2.end + d))
                            continue;
                        if (count == 3) {
                            hit(l2, l3, c[2], true);
                            continue;
                        }
                        for (size_t i4 = i3; i4 < n; ++i4) {
                            const RefLine& l4 = L[i4];
                            if (l4.trimmed != c[3])
                                continue;
                            if (!(l3.start <= l4.start && l4.end <= l1.end &&
                                  l4.start <= l3.end + d))
                                continue;
                            hit(l2, l4, c[3], true);
                        }
                    }
                }
            }
            break;
        }
        case 12: {
            // Speaker and profile tests combine c[0] and c[2] and hold for both pairs, while each
            // pair takes its own distance d[pair].
            const bool speaker = refSpeaker(c[0]) || refSpeaker(c[2]);
            const bool off = refProfile(c[0]) || refProfile(c[2]);
            for (int pair = 0; pair < 2; ++pair) {
                const std::string& a = c[2 * pair];
                const std::string& b = c[2 * pair + 1];
                const long long d = speaker ? 0 : e.d[pair];
                for (const auto& l1 : L) {
                    if (l1.code != a)
                        continue;
                    bool first = true;
                    for (const auto& l2 : L) {
                        // The first code of each pair is matched untrimmed. The second is matched
                        // trimmed in pair 0 but untrimmed in pair 1.
                        if ((pair == 0 ? l2.trimmed : l2.code) != b)
                            continue;
                        if (!off && !refStartsWithin(l2, l1, d))
                            continue;
                        if (first)
                            r.report.push_back(refOccurrence(l1, a));
                        first = false;
                        ++r.hits;
                        seqLine(l1, l2);
                        r.report.push_back(refPlain(l2, b));
                    }
                }
            }
            break;
        }
        case 13: {
            // Either of c[0] and c[1] may start a pair, and either of c[2] and c[3] may follow it,
            // all matched untrimmed. The occurrence and partner lines each show the line's own
            // code.
            const long long d = refSpeaker(c[0]) || refSpeaker(c[1]) ? 0 : e.d[0];
            const bool off = refProfile(c[0]) || refProfile(c[1]);
            for (const auto& la : L) {
                if (la.code != c[0] && la.code != c[1])
                    continue;
                bool first = true;
                for (const auto& lb : L) {
                    if (lb.code != c[2] && lb.code != c[3])
                        continue;
                    if (!off && !refStartsWithin(lb, la, d))
                        continue;
                    if (first)
                        r.report.push_back(refOccurrence(la, la.code));
                    first = false;
                    ++r.hits;
                    seqLine(la, lb);
                    r.report.push_back(refPlain(lb, lb.code));
                }
            }
            break;
        }
        default:
            break;
    }
    return r;
}

}  // namespace tirvo::testing
