#include "core/strings.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_search.h"

namespace tirvo {

// Two rows: row 2's operator chooses the test. Both codes are compared trimmed.
void findTwoRowConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                             LinkageFindings& findings) {
    const std::string& op2 = linkage.operators[1];
    const std::string c1 = trim(linkage.codes[0]);
    const std::string c2 = trim(linkage.codes[1]);
    const long long distance = linkage.searchDistance();
    auto& report = findings.report;
    findings.confirmations = 0;

    if (op2 == LinkageOperator::kOr) {
        for (const int x : linesOfAny(file, {c1, c2})) {
            ++findings.confirmations;
            report.push_back(span(file[x]) + std::string(file[x].codeText()));
        }
        return;
    }
    const CodingStarts second(file, file.linesOf(c2));
    if (op2 == LinkageOperator::kNot) {
        for (const int a : file.linesOf(c1)) {
            if (!second.anyCovering(file[a].start, windowEnd(file[a], distance))) {
                ++findings.confirmations;
                report.push_back(span(file[a]) + linkage.codes[0]);
            }
        }
        return;
    }
    std::vector<int> inWindow;
    for (const int a : file.linesOf(c1)) {
        const ParsedLine& first = file[a];
        second.startingIn(first.start, windowEnd(first, distance), inWindow);
        for (const int b : inWindow) {
            const ParsedLine& next = file[b];
            ++findings.confirmations;
            std::string line(" ");
            line += span(first);
            line += first.codeText();
            line += op2;
            line += " ";
            line += next.startField();
            line += " - ";
            line += next.endField();
            line += ": ";
            line += linkage.codes[1];
            report.push_back(std::move(line));
            findings.sequenceLines.push_back(std::string(first.startField()) +
                                             std::string(next.endField()) + linkage.sequenceCode);
        }
    }
}

}  // namespace tirvo
