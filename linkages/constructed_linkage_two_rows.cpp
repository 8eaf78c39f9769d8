/*
 * Finds the confirmations of a two-row linkage in one code file, choosing the test by row 2's
 * operator. OR confirms every line that holds either code. NOT keeps the row 1 codings whose
 * window no row 2 coding covers. Any other operator pairs each row 1 coding with each row 2 coding
 * that starts in its window. Only that last case records sequence lines.
 */
#include "core/strings.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_search.h"

namespace tirvo {

// Two rows: row 2's operator chooses the test. Both codes are compared trimmed.
void findTwoRowConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                             LinkageOutput& out) {
    const std::string& op2 = linkage.operators[1];
    const std::string c1 = trim(linkage.codes[0]);
    const std::string c2 = trim(linkage.codes[1]);
    const long long distance = linkage.searchDistance();
    out.confirmations = 0;

    if (op2 == LinkageOperator::kOr) {
        for (const int x : linesOfAny(file, {c1, c2})) {
            out.confirm();
            out.report.add(
                {file[x].startField(), "-", file[x].endField(), ": ", file[x].codeText()});
        }
        return;
    }
    const CodingStarts second(file, file.linesOf(c2));
    if (op2 == LinkageOperator::kNot) {
        for (const int a : file.linesOf(c1)) {
            // NOT asks for covering, not for a start in the window. Example: a at 10..20 with
            // distance 5 is excluded only by a row 2 coding that starts at or before 10 and ends
            // at or after 25.
            if (!second.anyCovering(file[a].start, windowEnd(file[a], distance))) {
                out.confirm();
                out.report.add(
                    {file[a].startField(), "-", file[a].endField(), ": ", linkage.codes[0]});
            }
        }
        return;
    }
    std::vector<int> inWindow;
    for (const int a : file.linesOf(c1)) {
        const ParsedLine& first = file[a];
        // The window runs from row 1's start to its end plus the distance.
        second.startingIn(first.start, windowEnd(first, distance), inWindow);
        for (const int b : inWindow) {
            const ParsedLine& next = file[b];
            out.confirm();
            out.report.add({" ", first.startField(), "-", first.endField(), ": ", first.codeText(),
                            op2, " ", next.startField(), " - ", next.endField(), ": ",
                            linkage.codes[1]});
            out.sequence(first, next, linkage.sequenceCode);
        }
    }
}

}  // namespace tirvo
