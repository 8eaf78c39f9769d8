#pragma once

#include <string>
#include <vector>

namespace tirvo {

// The twelve pre-constructed linkage structures as the window offers them. A structure is
// known by the number of its radio button (1 to 9, 11, 12, 13; the structures captioned
// "10." to "12." carry 11 to 13), which also names its panel and fields.
struct LinkageStructure {
    int number;
    const char* caption;
    // The code fields C1, C2, ... in their fill order.
    std::vector<std::string> codeFields;
    // The operator labels between neighbouring code fields, with the caption the choice
    // gives them; some stay hidden all the same.
    struct OperatorLabel {
        std::string name;
        const std::string* caption;
        bool hidden;
    };
    std::vector<OperatorLabel> operatorLabels;
    // Each distance field stands beside the operator label at that place.
    struct DistanceField {
        std::string name;
        int besideLabel;
    };
    std::vector<DistanceField> distanceFields;

    std::string radioButton() const;
    std::string panel() const;
};

// In the order of the selection panel.
const std::vector<LinkageStructure>& linkageStructures();
// Nothing for a number no structure carries (0, 10, ...).
const LinkageStructure* findLinkageStructure(int number);

}  // namespace tirvo
