/*
 * Holds the fixed table of linkage structures the window offers, built once on first use and then
 * looked up by radio-button number. Each entry ties that number to its caption, its code fields in
 * fill order, the operator labels between them and the distance fields placed beside those labels.
 * The number also yields the names of the structure's radio button and panel, so the table and the
 * window's controls agree by name alone.
 */
#include "linkages/linkage_structures.h"

#include "core/text_table.h"

namespace tirvo {

// Number 11 gives "RadioButton11", so the structure captioned "10." answers to the control named
// for 11.
std::string LinkageStructure::radioButton() const {
    return "RadioButton" + std::to_string(number);
}

// Built from the same number as the radio button, e.g. structure 3 gives "pa3".
std::string LinkageStructure::panel() const {
    return "pa" + std::to_string(number);
}

namespace {

using Label = LinkageStructure::OperatorLabel;
using Distance = LinkageStructure::DistanceField;

// These are references into MessageTexts, not copies, and each label stores the address of one of
// them, so every AND label points at one shared string and every OR label at another.
const std::string& kAnd = MessageTexts[134];
const std::string& kOr = MessageTexts[156];

// The numbers run 1 to 9 and then 11 to 13, in selection order. besideLabel indexes the same
// entry's operatorLabels: in structure 3, dis32 sits beside pl32 at index 1, and in structure 5,
// dis5 sits beside pl53 at index 2. Structure 8 has no distance field, and only structures 1 to 3
// hide a label, each its last one.
std::vector<LinkageStructure> describe() {
    return {
        {1,
         "1. (Code 1 AND Code 2) in defined distance, positive cases only",
         {"pe11", "pe12"},
         {Label{"pl1", &kAnd, true}},
         {Distance{"dis1", 0}}},
        {2,
         "2. (Code 1 AND Code 2) in defined distance, positive and negative cases",
         {"pe21", "pe22"},
         {Label{"pl2", &kAnd, true}},
         {Distance{"dis2", 0}}},
        {3,
         "3. (Code 1 AND Code 2 AND Code 3), defined distances between 1/2 and  2/3",
         {"pe31", "pe32", "pe33"},
         {Label{"pl31", &kAnd, false}, Label{"pl32", &kAnd, true}},
         {Distance{"dis31", 0}, Distance{"dis32", 1}}},
        {4,
         "4. ((Code 1 OR Code 2) AND Code 3)  -> Code 3 in defined distance",
         {"pe41", "pe42", "pe43"},
         {Label{"pl41", &kOr, false}, Label{"pl42", &kAnd, false}},
         {Distance{"dis4", 1}}},
        {5,
         "5. ((C1 OR C2 OR C3) AND C4)  -> Code 4 in defined distance",
         {"pe51", "pe52", "pe53", "pe54"},
         {Label{"pl51", &kOr, false}, Label{"pl52", &kOr, false}, Label{"pl53", &kAnd, false}},
         {Distance{"dis5", 2}}},
        {6,
         "6. ((C1 AND C2) -> in defined distance <- AND C3 -> in any distance",
         {"pe61", "pe62", "pe63"},
         {Label{"pl61", &kAnd, false}, Label{"pl62", &kAnd, false}},
         {Distance{"dis6", 0}}},
        {7,
         "7. ((C1 AND C2) -> in def. Distanz <-  AND (C3 AND C4)  -> in any distance",
         {"pe71", "pe72", "pe73", "pe74"},
         {Label{"pl71", &kAnd, false}, Label{"pl72", &kAnd, false}, Label{"pl73", &kAnd, false}},
         {Distance{"dis7", 0}}},
        {8,
         "8. ((Code 1 AND (Code 2 AND Code 3) -> C2, C3 within segment of C1)",
         {"pe81", "pe82", "pe83"},
         {Label{"pl81", &kAnd, false}, Label{"pl82", &kAnd, false}},
         {}},
        {9,
         "9. ((C1 AND C2) -> C2 within C1 <-  AND C3 -> in defined distancefrom C1)",
         {"pe91", "pe92", "pe93"},
         {Label{"pl91", &kAnd, false}, Label{"pl92", &kAnd, false}},
         {Distance{"dis9", 1}}},
        {11,
         "10. ((Speaker-Code1 AND C2 [AND C3] [AND C4] ) -> 3, 4 in def. dist.from 2))",
         {"pe111", "pe112", "pe113", "pe114"},
         {Label{"pl111", &kAnd, false}, Label{"pl112", &kAnd, false}, Label{"pl113", &kAnd, false}},
         {Distance{"dis11", 1}}},
        {12,
         "11. ((Code 1 AND Code 2) OR (Code 3 AND Code 4)) -> def. dist.betw. 1/2 | 3/4",
         {"pe121", "pe122", "pe123", "pe124"},
         {Label{"pl121", &kAnd, false}, Label{"pl122", &kOr, false}, Label{"pl123", &kAnd, false}},
         {Distance{"dis121", 0}, Distance{"dis122", 2}}},
        {13,
         "12. ((Code 1 OR Code 2) AND (Code 3 OR Code 4)) -> def. dist. betw. 1|2 / 3|4",
         {"pe131", "pe132", "pe133", "pe134"},
         {Label{"pl131", &kOr, false}, Label{"pl132", &kAnd, false}, Label{"pl133", &kOr, false}},
         {Distance{"dis13", 1}}},
    };
}

}  // namespace

const std::vector<LinkageStructure>& linkageStructures() {
    // A function-local static is built on the first call, thread-safely as C++11 requires, and is
    // the same vector for every later call, so pointers into it stay valid for the program's life.
    static const std::vector<LinkageStructure> structures = describe();
    return structures;
}

const LinkageStructure* findLinkageStructure(int number) {
    // This is a linear scan over the twelve entries, and the pointer it returns points into the
    // static vector.
    for (const auto& structure : linkageStructures()) {
        if (structure.number == number) {
            return &structure;
        }
    }
    // Numbers such as 0 or 10 end here; OKBtnClick takes a null result to mean that no structure
    // was chosen.
    return nullptr;
}

}  // namespace tirvo
