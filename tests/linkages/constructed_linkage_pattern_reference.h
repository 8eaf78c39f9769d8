/*
 * Derives the expected findings for four and five rows without the engine. patternKey turns the
 * operators into a key such as "4 AOA", and forms() gives that key's report template and the row
 * that ends the sequence line. manyRows groups the rows and walks every combination of one coding
 * per group through the whole file. It drops the combinations that the NOT rows exclude and
 * expands the template for each one left. The codings, the trimming and the window test come from
 * constructed_linkage_reference.h.
 */
#pragma once

// A plain reading of the searches of four and five rows: groups and anchors derived from
// the operators as the rules say, every group scanned through the whole file, and the
// report lines of each pattern typed again from their description ($S1 and so on).

#include <map>
#include <string>
#include <vector>

#include "tests/linkages/constructed_linkage_reference.h"

namespace tirvo::testing::reference {

struct Form {
    std::string lines;  // separated by '\n'; '#' ends the part that $I measures
    // Row whose group's chosen coding supplies the end field of the sequence line.
    int endRow;
};

inline const std::map<std::string, Form>& forms() {
    static const std::map<std::string, Form> table = {
        {"4 AAA",
         {"$S1-$E1: $C1\n$I12$O2  $S2-$E2: $C2\n$I12$O3  $S3-$E3: $C3\n$I12$O4  $S4-$E4: $C4", 4}},
        {"4 OAA", {" $S1-$E1: $T1 / $O3 $C3$O4 $C4", 4}},
        {"4 AOA", {"$S1-$E1: $C1\n$I/ $C3\n$I/ $C4", 4}},
        {"4 AAO", {"$S1-$E1: $C1\n$I$O2 $S2-$E2: $C2\n$I$O3 $S3-$E3: $M3", 3}},
        {"4 OOA", {"$S1-$E1: $T1 / / $O4 $C4", 4}},
        {"4 AOO", {"$S1-$E1: $C1 $O2 $T2", 2}},
        {"5 AAAA",
         {"$S1-$E1: $C1\n$I12$O2  $S2-$E2: $C2\n$I12$O3  $S3-$E3: $C3\n$I12$O4  $S4-$E4: "
          "$C4\n$I12$O5  $S5-$E5: $C5",
          5}},
        {"5 OAAA", {" $S1-$E1: $T1\n$I$O3 $C3 $O4 $C4 $O5 $C5", 5}},
        {"5 AOAA", {"$S1-$E1: $C1\n$I $O2 $M2 $O4 $C4 $O5 $C5", 5}},
        {"5 AAOA", {"$S1-$E1: $C1\n$I$O2 $C2$O3 $M3 $O5 $C5", 5}},
        {"5 AAAO", {"$S1-$E1: $C1\n$I$O2 $C2 $O3 $C3 $O4 $M4", 4}},
        {"5 OOAA", {"$S1-$E1: $M1\n$I$O4 $C4 $O5 $C5", 5}},
        {"5 AOOA", {"$S1-$E1: $C1\n$I$O2 $M2 $O5 $C5", 5}},
        {"5 AAOO", {"$S1-$E1: $C1\n$I$O2 $C2 $O3 $M3", 3}},
        {"5 OAOA", {"$S1-$E1: $M1\n$I$O1 $M3 $O5 $C5", 5}},
        {"5 AOAO", {"$S1-$E1: $C1\n$I$O2 $M2 $O4 $M4", 4}},
        {"5 OOOA", {"$S1-$E1: $M1\n$I$O5 $C5", 5}},
        {"5 AOOO", {"$S1-$E1: $C1\n$I$O2$S2-$E2: $M2", 2}},
        {"6 AAAN", {"$S1-$E1: $C1\n$I$O2 $C2 / $O3 $C3\n$I$O4 $C4 / $O5 $C5", 4}},
        {"6 OAAN", {" $S1-$E1: $T1\n$I$O3 $C3 / $O4 $C4\n$I$O5 $C5", 4}},
        {"6 AOAN", {"$S1-$E1: $C1\n$I$O2 $T2 / $O4 $C4\n$I$O5 $C5", 4}},
        {"6 AAON", {"$S1-$E1: $C1\n$I$O2 $C2 / $O3 $M3\n$I$O5 $C5", 3}},
        {"6 OOAN", {"$S1-$E1: $M1\n$I$O4 $C4 / $O5 $C5", 4}},
        {"6 AOON", {"$S1-$E1: $C1\n$I$O2 $M2 / $O5 $C5", 2}},
        {"6 OAON", {"$S1-$E1: $M1\n$I$O3 $M3 / $O5 $C5", 3}},
        {"6 OOON", {"$S1-$E1: $M1 $O5 $C5", 1}},
        {"6 AANN", {"$S1-$E1: $C1\n$I$O2 $C2 $O3 $C3\n$I$O4 $C4 $O5 $C5", 1}},
        {"6 OANN", {"$S1-$E1: $M1# $O3 $C3\n$I$O4 $C4 $O5 $C5", 3}},
        {"6 OONN", {"$S1-$E1: $M1\n$I$O4 $C4 $O5 $C5", 1}},
    };
    return table;
}

// The digit is the row count, or 6 for five rows whose last is NOT; the letters come from rows 2
// on. {AND, AND, OR, AND} gives "4 AOA", and {AND, AND, AND, OR, NOT} gives "6 AAON".
inline std::string patternKey(const Linkage& l) {
    const bool lastNot = l.ops.size() == 5 && l.ops[4] == " NOT";
    std::string key = std::to_string(lastNot ? 6 : l.ops.size()) + " ";
    for (size_t r = 1; r < l.ops.size(); ++r) {
        key += l.ops[r] == " OR" ? 'O' : l.ops[r] == " NOT" ? 'N' : 'A';
    }
    return key;
}

inline Findings manyRows(const std::vector<Coding>& file, const Linkage& l) {
    Findings out;
    const std::string key = patternKey(l);
    const auto form = forms().find(key);
    // A key with no form yields findings with no confirmations and no lines.
    if (form == forms().end()) {
        return out;
    }
    const bool lastNot = key[0] == '6';
    const int n = static_cast<int>(l.ops.size());
    // Groups: an OR row joins the row above; NOT rows stand apart.
    std::vector<std::vector<int>> groups;
    std::vector<int> nots;
    // With a trailing NOT, every NOT row goes to nots. "6 AAON" gives groups {0}, {1}, {2, 3} and
    // nots {4}.
    for (int r = 0; r < n; ++r) {
        if (l.ops[r] == " NOT" && lastNot) {
            nots.push_back(r);
        } else if (r > 0 && l.ops[r] == " OR") {
            groups.back().push_back(r);
        } else {
            groups.push_back({r});
        }
    }
    bool orLater = false;
    for (size_t g = 1; g < groups.size(); ++g) {
        orLater = orLater || groups[g].size() > 1;
    }
    // When a group after the first has an OR and no NOT trails, each group's window ends at the
    // previous group's coding plus the distance, not at the first coding's.
    const bool fromPrevious = !lastNot && orLater;
    // A group of one row compares the trimmed code; a group of several rows compares each code as
    // it stands.
    auto inGroup = [&](const Coding& c, const std::vector<int>& group) {
        if (group.size() == 1) {
            return has(c, trimmed(l.codes[group[0]]));
        }
        for (const int r : group) {
            if (has(c, l.codes[r])) {
                return true;
            }
        }
        return false;
    };
    std::vector<const Coding*> chosen(groups.size(), nullptr);
    const long long d = l.distance;
    // Runs once per full combination. The combination is excluded only when every NOT code has
    // some coding starting in the first coding's window; otherwise it counts and its lines are
    // typed.
    auto emit = [&] {
        const Coding& a = *chosen[0];
        if (!nots.empty()) {
            bool all = true;
            for (const int r : nots) {
                bool any = false;
                for (const auto& c : file) {
                    any = any || (has(c, trimmed(l.codes[r])) && startsIn(c, a, a, d));
                }
                all = all && any;
            }
            if (all) {
                return;
            }
        }
        ++out.confirmations;
        // Rows in the templates count from 1; a row that opens no group maps to group 0.
        auto groupAt = [&](int row) -> size_t {
            for (size_t g = 0; g < groups.size(); ++g) {
                if (groups[g][0] == row - 1) {
                    return g;
                }
            }
            return 0;
        };
        auto matched = [&](int row) {
            const size_t g = groupAt(row);
            for (const int r : groups[g]) {
                if (trimmed(chosen[g]->codeText) == l.codes[r]) {
                    return l.codes[r];
                }
            }
            return l.codes[groups[g][0]];
        };
        std::vector<std::string> lines{""};
        std::string indent;
        size_t measured = std::string::npos;
        const std::string& t = form->second.lines;
        for (size_t i = 0; i < t.size(); ++i) {
            std::string& line = lines.back();
            if (t[i] == '\n') {
                if (lines.size() == 1) {
                    // The indent is the first line's width, or its width at '#' when '#' came
                    // first, plus one: after "  100-  120: a" it is 15 blanks.
                    indent = std::string(std::min(measured, line.size()) + 1, ' ');
                }
                lines.push_back("");
            } else if (t[i] == '#') {
                measured = line.size();
            } else if (t[i] == '$' && t.compare(i + 1, 3, "I12") == 0) {
                // $I12 is tested before the bare $I, which would otherwise take it.
                line += std::string(12, ' ');
                i += 3;
            } else if (t[i] == '$' && t[i + 1] == 'I') {
                line += indent;
                i += 1;
            } else if (t[i] == '$') {
                const char what = t[i + 1];
                const int row = t[i + 2] - '0';
                // Skips the letter and the row digit; the loop's ++i then passes the digit.
                i += 2;
                if (what == 'C') {
                    line += l.codes[row - 1];
                } else if (what == 'O') {
                    line += l.ops[row - 1];
                } else if (what == 'M') {
                    line += matched(row);
                } else {
                    const Coding& c = *chosen[groupAt(row)];
                    line += what == 'S' ? c.startField : what == 'E' ? c.endField : c.codeText;
                }
            } else {
                line += t[i];
            }
        }
        out.report.insert(out.report.end(), lines.begin(), lines.end());
        // "  100" from the first coding, "  190" from the end row's coding and "S" give "  100
        // 190S".
        out.sequenceLines.push_back(a.startField + chosen[groupAt(form->second.endRow)]->endField +
                                    l.sequenceCode);
    };
    // A generic lambda that passes itself in order to recurse one level per group. It tries, in
    // file order, every coding of the group that starts in its window, and one coding may serve
    // two groups.
    auto loop = [&](auto& self, size_t g) -> void {
        if (g == groups.size()) {
            emit();
            return;
        }
        for (const auto& c : file) {
            if (!inGroup(c, groups[g])) {
                continue;
            }
            if (g > 0 && !startsIn(c, *chosen[0], fromPrevious ? *chosen[g - 1] : *chosen[0], d)) {
                continue;
            }
            chosen[g] = &c;
            self(self, g + 1);
        }
    };
    loop(loop, 0);
    return out;
}

}  // namespace tirvo::testing::reference
