// The tests of structures 1 to 6.
#include <climits>
#include <string>

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_blocks.h"

namespace tirvo {

namespace {

const std::string kBlanks11 = Blanks(11);

}  // namespace

void structure1(LinkageBlock& b) {
    LineGroup& first = b.room.groups[0];
    LineGroup& second = b.room.groups[1];
    first.assign(b.file, CodeMatch::TrimmedBoth, {b.code(0)});
    second.assign(b.file, CodeMatch::TrimmedBoth, {b.code(1)});
    const int distance = b.distance(0, b.code(0));
    const bool off = beginsProfileCode(b.code(0));
    for (const int l1 : first.lines()) {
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
    firstWithSecondInDistance(b, b.distance(0, b.code(0)), beginsProfileCode(b.code(0)), false);
}

void structure3(LinkageBlock& b) {
    const LineGroup& first = b.codeLines(0);
    const LineGroup& second = b.codeLines(1);
    const LineGroup& third = b.codeLines(2);
    const int distance12 = b.distance(0, b.code(0));
    const int distance23 = b.distance(1, b.code(1));
    const bool off12 = beginsProfileCode(b.code(0));
    const bool off23 = beginsProfileCode(b.code(1));
    for (const int l1 : first.lines()) {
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
            for (const int l3 : *partners) {
                b.hitWithoutSequence();
                b.nestedHit(l3, b.code(2));
            }
        }
    }
}

namespace {

// Structures 4 and 5: a line of any of the first codes, shown with its own code, and its
// partners of the last code.
void anyOfThenLast(LinkageBlock& b, const LineGroup& any, int last, bool sequence) {
    LineGroup& partners = b.room.groups[1];
    partners.assign(b.file, CodeMatch::TrimmedLine, {b.code(last)});
    const int distance = b.distance(0, b.code(0));
    const bool off = beginsProfileCode(b.code(0));
    for (const int l1 : any.lines()) {
        b.occurrence(l1, b.line(l1).codeText());
        for (const int partner : startingWithin(b, partners, l1, distance, off, b.room.found[0])) {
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
    if (!conditionFound(b, 2, MessageTexts[167])) {
        return;
    }
    firstWithSecondInDistance(b, b.distance(0, b.code(0)), beginsProfileCode(b.code(0)), true);
}

}  // namespace tirvo
