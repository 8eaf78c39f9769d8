#include "linkages/constructed_linkage.h"

#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace LinkageOperator {
const std::string& kAnd = MessageTexts[134];
const std::string& kOr = MessageTexts[420];
const std::string& kNot = MessageTexts[135];
}  // namespace LinkageOperator

int ConstructedLinkage::linkageSize() const {
    const int rows = rowCount();
    if (rows == 5 && operators[4] == LinkageOperator::kNot) {
        return 6;
    }
    return rows;
}

long long ConstructedLinkage::searchDistance() const {
    return !codes.empty() && isSpeakerCode(codes.front()) ? 0 : distance;
}

void findConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                       LinkageFindings& findings) {
    switch (linkage.rowCount()) {
        case 2:
            findTwoRowConfirmations(linkage, file, findings);
            break;
        case 3:
            findThreeRowConfirmations(linkage, file, findings);
            break;
        default:
            findPatternConfirmations(linkage, file, findings);
            break;
    }
}

}  // namespace tirvo
