/*
 * Finds the confirmations of a three-row linkage in one code file. A ThreeRows is built per file
 * with indexes of the row 2 and row 3 codings. run resets the count and picks one method by the
 * pair of operators. Each method walks the row 1 lines, or the lines of rows joined by OR, and
 * searches windows that begin at the first coding's start and end the distance past a coding's
 * end. For every confirmation it counts, adds report lines and records the sequence from the first
 * coding to the last.
 */
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_text.h"
#include "core/strings.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_search.h"

namespace tirvo {

namespace {

// Indents for row lines (12) and for the lines listed under an AND-OR coding (10).
const std::string kIndent12(12, ' ');
const std::string kIndent10(10, ' ');

class ThreeRows {
public:
    // second_ and third_ are declared after c2_, c3_ and distance_, so those references are
    // already bound when the indexes are built. The codes are looked up exactly as entered.
    ThreeRows(const ConstructedLinkage& linkage, const ParsedCodeFile& file, LinkageOutput& output)
        : linkage_(linkage),
          file_(file),
          out_(output),
          c1_(linkage.codes[0]),
          c2_(linkage.codes[1]),
          c3_(linkage.codes[2]),
          o2_(linkage.operators[1]),
          o3_(linkage.operators[2]),
          distance_(linkage.searchDistance()),
          second_(file, file.linesOf(c2_)),
          third_(file, file.linesOf(c3_)) {}

    void run() {
        using namespace LinkageOperator;
        // The count is per file, so it is reset before any method adds to it.
        out_.confirmations = 0;
        if (o2_ == kAnd && o3_ == kOr) {
            andOr();
        } else if (o2_ == kOr && o3_ == kAnd) {
            orAnd();
        } else if (o2_ == kOr && o3_ == kOr) {
            orOr();
        } else if (o2_ == kAnd && o3_ == kNot) {
            andNot();
        } else if (o2_ == kNot && o3_ == kNot) {
            notNot();
        } else if (o2_ == kOr && o3_ == kNot) {
            orNot();
        } else {
            // AND AND and any operator pair not named above end up here.
            andAnd();
        }
    }

private:
    const ParsedLine& at(int line) const { return file_[line]; }
    void confirm() { out_.confirm(); }
    void report(std::initializer_list<std::string_view> parts) { out_.report.add(parts); }
    void sequence(const ParsedLine& first, const ParsedLine& last) {
        out_.sequence(first, last, linkage_.sequenceCode);
    }
    // start field + "-" + end field + separator + code
    void spanLine(const ParsedLine& line, std::string_view separator, const std::string& code) {
        report({line.startField(), "-", line.endField(), separator, code});
    }
    void rowLine(const std::string& op, const ParsedLine& line, const std::string& code) {
        report({kIndent12, op, "  ", line.startField(), "-", line.endField(), ": ", code});
    }

    // The lines of the first two codings are the same for every third: made once for them
    // and copied; a third's line is made once for the file.
    void andAnd() {
        std::vector<int> seconds;
        std::vector<int> thirds;
        std::string firstTwo;
        // One cached row-3 line per file line, indexed by line number. An empty string means the
        // line has not been made yet.
        std::vector<std::string> thirdLines(static_cast<size_t>(file_.size()));
        for (const int a : file_.linesOf(c1_)) {
            // The row 2 window runs from row 1's start to its end plus the distance.
            second_.startingIn(at(a).start, windowEnd(at(a), distance_), seconds);
            for (const int b : seconds) {
                // The row 3 window keeps row 1's start but ends the distance past row 2's end.
                // Example: a at 10..20 and distance 5 give seconds starting in 10..25. A b at
                // 22..30 then gives thirds starting in 10..35.
                third_.startingIn(at(a).start, windowEnd(at(b), distance_), thirds);
                if (thirds.empty()) {
                    // The shared first-two lines are built only for pairs that confirm at least
                    // once.
                    continue;
                }
                firstTwo.clear();
                appendLine(firstTwo, {at(a).startField(), "-", at(a).endField(), "; ", c1_});
                appendRowLine(firstTwo, o2_, at(b), c2_);
                for (const int c : thirds) {
                    std::string& third = thirdLines[static_cast<size_t>(c)];
                    if (third.empty()) {
                        // Operator row 3 here is o3_, read again from the linkage.
                        appendRowLine(third, linkage_.operators[2], at(c), c3_);
                    }
                    confirm();
                    out_.report.addLines(firstTwo);
                    out_.report.addLines(third);
                    sequence(at(a), at(c));
                }
            }
        }
    }

    static void appendRowLine(std::string& text, const std::string& op, const ParsedLine& line,
                              const std::string& code) {
        appendLine(text,
                   {kIndent12, op, "  ", line.startField(), "-", line.endField(), ": ", code});
    }

    void andOr() {
        std::vector<int> seconds;
        std::vector<int> thirds;
        for (const int a : file_.linesOf(c1_)) {
            const ParsedLine& first = at(a);
            second_.startingIn(first.start, windowEnd(first, distance_), seconds);
            third_.startingIn(first.start, windowEnd(first, distance_), thirds);
            if (seconds.empty() && thirds.empty()) {
                continue;
            }
            // Every coding in either window counts, but only the last of each in file order is
            // shown. Example: two seconds and one third add 3 confirmations under one block of
            // three lines.
            out_.confirmations += static_cast<int>(seconds.size() + thirds.size());
            spanLine(first, ": ", c1_);
            if (!seconds.empty()) {
                const ParsedLine& second = at(seconds.back());
                report({kIndent10, second.startField(), "-", second.endField(), ": ", c2_});
            }
            if (!thirds.empty()) {
                const ParsedLine& third = at(thirds.back());
                report({kIndent10, third.startField(), "-", third.endField(), ": ", c3_});
            }
            // The line ends where the later of the two codings shown ends.
            const ParsedLine* last = nullptr;
            if (!seconds.empty()) {
                last = &at(seconds.back());
            }
            // On equal ends the third is taken. last cannot stay null, because the check above
            // guarantees one list is non-empty.
            if (!thirds.empty() && (last == nullptr || at(thirds.back()).end >= last->end)) {
                last = &at(thirds.back());
            }
            sequence(first, *last);
        }
    }

    void orAnd() {
        std::vector<int> thirds;
        // Each line with code 1 or code 2 is taken once, and its own window is searched for row 3.
        for (const int x : linesOfAny(file_, {c1_, c2_})) {
            third_.startingIn(at(x).start, windowEnd(at(x), distance_), thirds);
            for (const int c : thirds) {
                confirm();
                // The line's own code text is shown, since it may hold either row's code.
                report({" ", at(x).startField(), "-", at(x).endField(), ": ", at(x).codeText()});
                report(
                    {kIndent12, o3_, " ", at(c).startField(), " -", at(c).endField(), ": ", c3_});
                sequence(at(x), at(c));
            }
        }
    }

    void orOr() {
        // Every line with any of the three codes confirms alone. Its sequence starts and ends on
        // that line.
        for (const int x : linesOfAny(file_, {c1_, c2_, c3_})) {
            confirm();
            report({" ", linkage_.operators[0], " ", at(x).codeText()});
            sequence(at(x), at(x));
        }
    }

    void andNot() {
        std::vector<int> seconds;
        for (const int a : file_.linesOf(c1_)) {
            second_.startingIn(at(a).start, windowEnd(at(a), distance_), seconds);
            for (const int b : seconds) {
                // The pair confirms only when no row 3 coding starts between a's start and b's end
                // plus the distance.
                if (third_.anyStartingIn(at(a).start, windowEnd(at(b), distance_))) {
                    continue;
                }
                confirm();
                spanLine(at(a), "; ", c1_);
                rowLine(o2_, at(b), c2_);
                sequence(at(a), at(b));
            }
        }
    }

    void notNot() {
        std::vector<int> seconds;
        for (const int a : file_.linesOf(c1_)) {
            second_.startingIn(at(a).start, windowEnd(at(a), distance_), seconds);
            // Row 1 is rejected only by a full chain a, b, c. A coding with no second in its
            // window confirms.
            bool chained = false;
            for (const int b : seconds) {
                if (third_.anyStartingIn(at(a).start, windowEnd(at(b), distance_))) {
                    chained = true;
                    break;
                }
            }
            if (chained) {
                continue;
            }
            confirm();
            spanLine(at(a), ": ", c1_);
            sequence(at(a), at(a));
        }
    }

    // Rows 1 and 2 compared trimmed here, as the two-row test compares them.
    void orNot() {
        for (const int x : linesOfAny(file_, {trim(c1_), trim(c2_)})) {
            // The row 3 index was built from the untrimmed code, unlike rows 1 and 2 above.
            if (third_.anyStartingIn(at(x).start, windowEnd(at(x), distance_))) {
                continue;
            }
            confirm();
            report({" ", at(x).startField(), "-", at(x).endField(), ": ", at(x).codeText()});
            sequence(at(x), at(x));
        }
    }

    // These are references into the linkage, so a ThreeRows must not outlive it.
    const ConstructedLinkage& linkage_;
    const ParsedCodeFile& file_;
    LinkageOutput& out_;
    const std::string& c1_;
    const std::string& c2_;
    const std::string& c3_;
    const std::string& o2_;
    const std::string& o3_;
    long long distance_;
    CodingStarts second_;
    CodingStarts third_;
};

}  // namespace

void findThreeRowConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                               LinkageOutput& output) {
    ThreeRows(linkage, file, output).run();
}

}  // namespace tirvo
