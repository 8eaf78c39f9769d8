// The tests of structures 1 to 6.
#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_blocks.h"

namespace tirvo {

namespace {

// Eleven blanks indent the partner lines structure 1 writes; they are made once here rather than
// at every hit.
const std::string kBlanks11 = Blanks(11);

}  // namespace

// A C1 line is written as an occurrence only when it has at least one C2 partner starting within
// the distance. Each partner then adds a hit without a sequence and a line giving its start, end
// and C2. Both codes are compared trimmed on both sides.
void structure1(LinkageBlock& b) {
    LineGroup& first = b.room.groups[0];
    LineGroup& second = b.room.groups[1];
    first.assign(b.file, CodeMatch::TrimmedBoth, {b.code(0)});
    second.assign(b.file, CodeMatch::TrimmedBoth, {b.code(1)});
    const int distance = b.distance(0, b.code(0));
    // off is true when C1 begins with a profile code; it is handed to startingWithin together with
    // the distance.
    const bool off = beginsProfileCode(b.code(0));
    for (const int l1 : first.lines()) {
        // The room's found[0] serves as the result buffer and is reused for every C1 line.
        const auto& partners = startingWithin(b, second, l1, distance, off, b.room.found[0]);
        if (partners.empty()) {
            continue;
        }
        b.occurrence(l1, b.code(0));
        for (const int l2 : partners) {
            b.hitWithoutSequence();
            const ParsedLine& line = b.line(l2);
            b.text({kBlanks11, MessageTexts[152], "  ", line.startField(), "-", line.endField(),
                    ": ", b.code(1)});
        }
    }
}

void structure2(LinkageBlock& b) {
    // Structure 2 is the shared C1/C2 test with its last argument false; structure 6 runs the same
    // test with true.
    firstWithSecondInDistance(b, b.distance(0, b.code(0)), beginsProfileCode(b.code(0)), false);
}

namespace {

// The hit lines of a group's lines, made once for a file: the hits of one line of the
// enclosing scan are most often lines that follow one another in the group, whose lines are
// then one copy.
class GroupLines {
public:
    // Renders every line of the group once through a separate LinkageBlock that writes into
    // room.lines, and records in ends_ the text length after each line, so ends_[i] is where line
    // i's text stops. It holds room.lines and room.lineEnds by reference, so nothing else may use
    // them while this object is alive.
    GroupLines(LinkageBlock& b, const LineGroup& group, int field)
        : group_(group), lines_(b.room.lines), ends_(b.room.lineEnds) {
        lines_.clear();
        ends_.clear();
        // This block writes into lines_ instead of b.report, so nothing reaches the report until
        // add copies it there.
        LinkageBlock made{b.entries, b.file, lines_, b.result, b.room, false};
        for (const int line : group.lines()) {
            made.nestedHit(line, b.code(field));
            ends_.push_back(lines_.text().size());
        }
    }

    // The lines of some of the group's lines, in file order, into report.
    void add(const std::vector<int>& lines, ReportText& report) const {
        if (lines.empty()) {
            return;
        }
        const std::vector<int>& all = group_.lines();
        const size_t first = indexOf(lines.front());
        const size_t last = first + lines.size() - 1;
        if (last < all.size() && all[last] == lines.back()) {
            report.addLines(text(first, last));
            return;
        }
        // Otherwise each line is found by binary search and copied alone, still in the given
        // order.
        for (const int line : lines) {
            const size_t at = indexOf(line);
            report.addLines(text(at, at));
        }
    }

private:
    size_t indexOf(int line) const {
        const std::vector<int>& all = group_.lines();
        // lower_bound relies on the group's lines being ascending, and the line is expected to be
        // one of them.
        return static_cast<size_t>(std::lower_bound(all.begin(), all.end(), line) - all.begin());
    }
    std::string_view text(size_t first, size_t last) const {
        const size_t begin = first == 0 ? 0 : ends_[first - 1];
        return lines_.text().substr(begin, ends_[last] - begin);
    }

    const LineGroup& group_;
    ReportText& lines_;
    std::vector<size_t>& ends_;
};

}  // namespace

// For each C1 line and each C2 partner within distance12, the C3 partners are the lines starting
// from C1's start up to C2's end plus distance23, with no limit on their end. When off23 is true,
// every C3 line counts.
void structure3(LinkageBlock& b) {
    const LineGroup& first = b.codeLines(0);
    const LineGroup& second = b.codeLines(1);
    const LineGroup& third = b.codeLines(2);
    const int distance12 = b.distance(0, b.code(0));
    const int distance23 = b.distance(1, b.code(1));
    const bool off12 = beginsProfileCode(b.code(0));
    const bool off23 = beginsProfileCode(b.code(1));
    const GroupLines thirdLines(b, third, 2);
    for (const int l1 : first.lines()) {
        // Unlike structure 1, every C1 line is written as an occurrence, whether it has partners
        // or not.
        b.occurrence(l1, b.code(0));
        const long long start1 = b.line(l1).start;
        for (const int l2 : startingWithin(b, second, l1, distance12, off12, b.room.found[0])) {
            // From C1's start to C2's end and the second distance.
            const std::vector<int>* partners = &third.lines();
            if (!off23) {
                third.find(start1, static_cast<long long>(b.line(l2).end) + distance23, LLONG_MAX,
                           b.room.found[1]);
                partners = &b.room.found[1];
            }
            // Hits are added by count, because the C3 lines arrive as prebuilt text from
            // thirdLines rather than through hit calls.
            b.result.hits += static_cast<int>(partners->size());
            thirdLines.add(*partners, b.report);
        }
    }
}

namespace {

// Structures 4 and 5: a line of any of the first codes, shown with its own code, and its
// partners of the last code.
void anyOfThenLast(LinkageBlock& b, const LineGroup& any, int last, bool sequence) {
    // The last code is matched with only the line trimmed, while the caller matched the first
    // codes in groups[0] untrimmed.
    LineGroup& partners = b.room.groups[1];
    partners.assign(b.file, CodeMatch::TrimmedLine, {b.code(last)});
    const int distance = b.distance(0, b.code(0));
    const bool off = beginsProfileCode(b.code(0));
    for (const int l1 : any.lines()) {
        // The occurrence shows the line's own code text, since that line may hold any of the first
        // codes.
        b.occurrence(l1, b.line(l1).codeText());
        for (const int partner : startingWithin(b, partners, l1, distance, off, b.room.found[0])) {
            // Only structure 5 passes true and records each hit with both lines; structure 4
            // counts it without a sequence.
            if (sequence) {
                b.hit(l1, partner);
            } else {
                b.hitWithoutSequence();
            }
            b.plainHit(partner, b.code(last));
        }
    }
}

}  // namespace

void structure4(LinkageBlock& b) {
    LineGroup& any = b.room.groups[0];
    any.assign(b.file, CodeMatch::Untrimmed, {b.code(0), b.code(1)});
    anyOfThenLast(b, any, 2, false);
}

void structure5(LinkageBlock& b) {
    LineGroup& any = b.room.groups[0];
    any.assign(b.file, CodeMatch::Untrimmed, {b.code(0), b.code(1), b.code(2)});
    anyOfThenLast(b, any, 3, true);
}

void structure6(LinkageBlock& b) {
    // The shared test runs only when conditionFound accepts field 2; otherwise this file gets
    // nothing more from structure 6.
    if (!conditionFound(b, 2, MessageTexts[167])) {
        return;
    }
    firstWithSecondInDistance(b, b.distance(0, b.code(0)), beginsProfileCode(b.code(0)), true);
}

}  // namespace tirvo
