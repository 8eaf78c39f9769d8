#pragma once

#include <string>
#include <vector>

#include "core/report_text.h"
#include "linkages/sequence_hits.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

// The operators as the construction grid holds them, each with its leading blank.
namespace LinkageOperator {
extern const std::string& kAnd;
extern const std::string& kOr;
extern const std::string& kNot;
}  // namespace LinkageOperator

// A constructed linkage as a run takes it from the grid: two to five rows, each an operator
// and a code, row 1's operator " AND".
struct ConstructedLinkage {
    std::vector<std::string> operators;
    std::vector<std::string> codes;
    // As entered; the report's header shows it.
    int distance = 0;
    std::string sequenceCode;

    int rowCount() const { return static_cast<int>(codes.size()); }
    // The rows, and 6 for five rows whose fifth operator is " NOT".
    int linkageSize() const;
    // The distance the searches use: none within a speaker's segment (row 1 a speaker code).
    long long searchDistance() const;
};

// What the search finds in one code file: its confirmations, their report lines and the
// sequence-code lines they make.
struct LinkageFindings {
    int confirmations = 0;
    std::vector<std::string> report;
    std::vector<std::string> sequenceLines;
};

// Searches one code file, its lines in sorted order, with the test that fits the number of
// rows, appending to findings.
void findConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                       LinkageFindings& findings);

// Where a search puts what it finds as it finds it: the report lines into report, and the
// sequence-code lines into sequenceLines unless that is null (a run that writes none back),
// or only their fields into sequenceHits, which a run keeps till its write-back.
struct LinkageOutput {
    ReportText& report;
    std::vector<std::string>* sequenceLines = nullptr;
    int confirmations = 0;
    SequenceHits* sequenceHits = nullptr;

    void confirm() { ++confirmations; }
    // The start field of first + the end field of last + the sequence code.
    void sequence(const ParsedLine& first, const ParsedLine& last, const std::string& sequenceCode);
};

// The same search into output.
void findConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                       LinkageOutput& output);

// The searches by number of rows; findConfirmations chooses among them.
void findTwoRowConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                             LinkageOutput& output);
void findThreeRowConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                               LinkageOutput& output);
void findPatternConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                              LinkageOutput& output);

}  // namespace tirvo
