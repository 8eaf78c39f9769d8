// The tests of structures 7 to 12 (structures 10 to 12 carry the numbers 11 to 13).
#include <algorithm>
#include <climits>
#include <string>

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_blocks.h"

namespace tirvo {

void structure7(LinkageBlock& b) {
    // The distance is read before the conditions are looked for.
    const int distance = b.distance(0, b.code(0));
    const bool off = beginsProfileCode(b.code(0));
    // Both fields 2 and 3 must pass; field 3 is not asked about when field 2 fails.
    if (!conditionFound(b, 2, MessageTexts[161]) || !conditionFound(b, 3, MessageTexts[162])) {
        return;
    }
    firstWithSecondInDistance(b, distance, off, true);
}

namespace {

// Structures 8 and 9: C2 within C1, and C3 found for C1 alone, so once for all its C2.
void nestedInFirst(LinkageBlock& b, bool thirdWithin, int distance) {
    // Every C1 line gets an occurrence, and one with no C2 within it, or no C3 partner, ends
    // there.
    const LineGroup& first = b.codeLines(0);
    const LineGroup& second = b.codeLines(1);
    const LineGroup& third = b.codeLines(2);
    const bool off = beginsProfileCode(b.code(0));
    for (const int l1 : first.lines()) {
        b.occurrence(l1, b.code(0));
        const auto& inner = lyingWithin(b, second, l1, off, b.room.found[0]);
        if (inner.empty()) {
            continue;
        }
        // Structure 8 takes C3 lines lying within C1, and structure 9 takes C3 lines starting
        // within the distance. Both use found[1], a different buffer from the found[0] given for
        // inner.
        const auto& partners = thirdWithin
                                   ? lyingWithin(b, third, l1, off, b.room.found[1])
                                   : startingWithin(b, third, l1, distance, off, b.room.found[1]);
        if (partners.empty()) {
            continue;
        }
        // Every C2 repeats the same lines of C3: made once and copied for each.
        ReportText& lines = b.room.lines;
        lines.clear();
        LinkageBlock partnerLines{b.entries, b.file, lines, b.result, b.room, false};
        for (const int l3 : partners) {
            partnerLines.nestedHit(l3, b.code(2));
        }
        // Each C2 within C1 gets one hit per C3 partner plus a copy of the prebuilt C3 lines. For
        // example, 2 C2 lines and 3 C3 partners give 6 hits and the block written twice.
        for (size_t repeat = 0; repeat < inner.size(); ++repeat) {
            for (const int l3 : partners) {
                b.hit(l1, l3);
            }
            b.report.addLines(lines.text());
        }
    }
}

}  // namespace

void structure8(LinkageBlock& b) {
    // The distance of 0 goes unread, since thirdWithin sends every C3 line through lyingWithin.
    nestedInFirst(b, true, 0);
}

void structure9(LinkageBlock& b) {
    nestedInFirst(b, false, b.distance(0, b.code(0)));
}

namespace {

// Drops the lines before from, which a forward scan does not reach.
void fromOn(std::vector<int>& lines, int from) {
    // lines must be ascending, and a line equal to from is kept; e.g. 3, 7, 12 from 7 leaves 7,
    // 12.
    lines.erase(lines.begin(), std::lower_bound(lines.begin(), lines.end(), from));
}

}  // namespace

// The speaker code C1 frames a segment. C2 lines must start at or after it and end by its end.
// Each further code starts between the previous code's start and its end plus the distance, and
// also ends by the speaker's end.
void structure10(LinkageBlock& b) {
    const int distance = b.distance(0);
    // The count follows the last non-empty field, so a filled C4 means 4 even when C3 is empty; a
    // filled C3 with C4 empty gives 3.
    const int codeCount = !b.code(3).empty() ? 4 : !b.code(2).empty() ? 3 : 2;
    LineGroup& speaker = b.room.groups[0];
    LineGroup& second = b.room.groups[1];
    LineGroup& third = b.room.groups[2];
    LineGroup& fourth = b.room.groups[3];
    speaker.assign(b.file, CodeMatch::TrimmedLine, {b.code(0)});
    second.assign(b.file, CodeMatch::TrimmedLine, {b.code(1)});
    // Groups for unused codes are left as they were, and no loop below reaches them.
    if (codeCount >= 3) {
        third.assign(b.file, CodeMatch::TrimmedLine, {b.code(2)});
    }
    if (codeCount == 4) {
        fourth.assign(b.file, CodeMatch::TrimmedLine, {b.code(3)});
    }
    // The file's first hit shows its segment once more, as an occurrence.
    bool occurrenceWritten = false;
    // Only the first hit in the whole file writes an occurrence, of the speaker segment it belongs
    // to; every speaker line still gets its own " --> " heading.
    auto hit = [&](int l1, int l2) {
        if (!occurrenceWritten) {
            occurrenceWritten = true;
            b.occurrence(l1, b.code(0));
        }
        b.hit(l1, l2);
    };
    for (const int l1 : speaker.lines()) {
        const ParsedLine& s = b.line(l1);
        b.text({" --> ", b.code(0), ":", s.startField(), "-", s.endField()});
        std::vector<int>& l2s = b.room.found[0];
        // C2 lines may start from s.start with no upper limit but must end by s.end; fromOn then
        // drops the ones that come before the speaker line in the file.
        second.find(s.start, LLONG_MAX, s.end, l2s);
        fromOn(l2s, l1);
        for (const int l2 : l2s) {
            if (codeCount == 2) {
                hit(l1, l2);
                b.plainHit(l2, b.code(1));
                continue;
            }
            const ParsedLine& p2 = b.line(l2);
            std::vector<int>& l3s = b.room.found[1];
            // For example, with p2 at 100 to 120 and a distance of 5, C3 lines must start between
            // 100 and 125 and end by s.end.
            third.find(p2.start, static_cast<long long>(p2.end) + distance, s.end, l3s);
            fromOn(l3s, l2);
            for (const int l3 : l3s) {
                // With three codes, each C3 line gives a hit of the speaker and C2, followed by
                // the C3 line nested.
                if (codeCount == 3) {
                    hit(l1, l2);
                    b.nestedHit(l3, b.code(2));
                    continue;
                }
                const ParsedLine& p3 = b.line(l3);
                std::vector<int>& l4s = b.room.found[2];
                fourth.find(p3.start, static_cast<long long>(p3.end) + distance, s.end, l4s);
                fromOn(l4s, l3);
                for (const int l4 : l4s) {
                    hit(l1, l2);
                    b.nestedHit(l4, b.code(3));
                }
            }
        }
    }
}

namespace {

// One pair of structure 11: a line of the first code, shown at its first hit, and its
// partners of the second.
void pair(LinkageBlock& b, int firstField, int distance, bool off) {
    // Both pairs share groups[0], groups[1] and found[0], so the second call reassigns them. Only
    // C2 is matched with the line trimmed; C1, C3 and C4 are matched untrimmed.
    LineGroup& first = b.room.groups[0];
    LineGroup& second = b.room.groups[1];
    first.assign(b.file, CodeMatch::Untrimmed, {b.code(firstField)});
    second.assign(b.file, firstField == 0 ? CodeMatch::TrimmedLine : CodeMatch::Untrimmed,
                  {b.code(firstField + 1)});
    for (const int l1 : first.lines()) {
        const auto& partners = startingWithin(b, second, l1, distance, off, b.room.found[0]);
        if (partners.empty()) {
            continue;
        }
        b.occurrence(l1, b.code(firstField));
        for (const int l2 : partners) {
            b.hit(l1, l2);
            b.plainHit(l2, b.code(firstField + 1));
        }
    }
}

}  // namespace

void structure11(LinkageBlock& b) {
    // A speaker code in C1 or C3 sets both distances to 0 without reading the distance fields, and
    // off is likewise shared by both pairs.
    const bool speaker = beginsSpeakerCode(b.code(0)) || beginsSpeakerCode(b.code(2));
    const int distance12 = speaker ? 0 : b.distance(0);
    const int distance34 = speaker ? 0 : b.distance(1);
    const bool off = beginsProfileCode(b.code(0)) || beginsProfileCode(b.code(2));
    pair(b, 0, distance12, off);
    // The C3/C4 pair runs after the C1/C2 pair, so the report holds every hit of the first pair
    // before any of the second.
    pair(b, 2, distance34, off);
}

void structure12(LinkageBlock& b) {
    LineGroup& firsts = b.room.groups[0];
    LineGroup& seconds = b.room.groups[1];
    // firsts holds lines of C1 or C2 and seconds lines of C3 or C4, so the OR on each side needs
    // no separate pass.
    firsts.assign(b.file, CodeMatch::Untrimmed, {b.code(0), b.code(1)});
    seconds.assign(b.file, CodeMatch::Untrimmed, {b.code(2), b.code(3)});
    const bool speaker = beginsSpeakerCode(b.code(0)) || beginsSpeakerCode(b.code(1));
    // Only C1 and C2 are tested for speaker and profile codes.
    const int distance = speaker ? 0 : b.distance(0);
    const bool off = beginsProfileCode(b.code(0)) || beginsProfileCode(b.code(1));
    for (const int la : firsts.lines()) {
        const auto& partners = startingWithin(b, seconds, la, distance, off, b.room.found[0]);
        if (partners.empty()) {
            continue;
        }
        // The code shown is the line's own, whichever of C1 or C2 it matched.
        b.occurrence(la, b.line(la).codeText());
        for (const int lb : partners) {
            b.hit(la, lb);
            b.plainHit(lb, b.line(lb).codeText());
        }
    }
}

}  // namespace tirvo
