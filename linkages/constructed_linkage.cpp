/*
 * Holds the grid's operator texts, a linkage's size and search distance, and the choice of search
 * by row count: two rows, three rows, or the pattern search for any other count. The findings form
 * runs the search into a ReportText and the findings' sequence lines. It then moves the count and
 * report lines into the findings.
 */
#include "linkages/constructed_linkage.h"

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/sequence_codes.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace LinkageOperator {
// These are references to MessageTexts entries, so operator comparisons use whatever text those
// entries hold.
const std::string& kAnd = MessageTexts[134];
const std::string& kOr = MessageTexts[420];
const std::string& kNot = MessageTexts[135];
}  // namespace LinkageOperator

int ConstructedLinkage::linkageSize() const {
    const int rows = rowCount();
    // operators[4] is row 5's operator. Only five rows ending in NOT give 6, for example AND, AND,
    // AND, OR, NOT.
    if (rows == 5 && operators[4] == LinkageOperator::kNot) {
        return 6;
    }
    return rows;
}

long long ConstructedLinkage::searchDistance() const {
    // A speaker code in row 1 makes the distance 0, whatever was entered.
    return !codes.empty() && isSpeakerCode(codes.front()) ? 0 : distance;
}

void LinkageOutput::sequence(const ParsedLine& first, const ParsedLine& last,
                             const std::string& sequenceCode) {
    if (sequenceLines != nullptr) {
        sequenceLines->push_back(
            sequenceCodeLine(first.startField(), last.endField(), sequenceCode));
    }
    if (sequenceHits != nullptr) {
        sequenceHits->add(first.startField(), last.endField());
    }
}

void findConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                       LinkageFindings& findings) {
    ReportText report;
    LinkageOutput output{report, &findings.sequenceLines};
    findConfirmations(linkage, file, output);
    // The count is assigned, while report lines are appended after whatever findings.report
    // already holds.
    findings.confirmations = output.confirmations;
    for (auto& line : report.lines()) {
        findings.report.push_back(std::move(line));
    }
}

void findConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                       LinkageOutput& output) {
    // The count is reset here, so each call counts one file.
    output.confirmations = 0;
    switch (linkage.rowCount()) {
        case 2:
            findTwoRowConfirmations(linkage, file, output);
            break;
        case 3:
            findThreeRowConfirmations(linkage, file, output);
            break;
        // Four and five rows, and any other count, go to the pattern search.
        default:
            findPatternConfirmations(linkage, file, output);
            break;
    }
}

}  // namespace tirvo
