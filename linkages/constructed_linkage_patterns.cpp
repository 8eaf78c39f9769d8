#include "linkages/constructed_linkage.h"

namespace tirvo {

void findPatternConfirmations(const ConstructedLinkage&, const ParsedCodeFile&,
                              LinkageFindings& findings) {
    findings.confirmations = 0;
}

}  // namespace tirvo
