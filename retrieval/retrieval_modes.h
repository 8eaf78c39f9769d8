#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_text.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

// The retrievals, by the TaskCode the menu stores for them.
namespace RetrievalMode {
constexpr int kParticular = 10;
constexpr int kSubordinate = 20;
constexpr int kSuperordinate = 21;
constexpr int kOverlapping = 22;
constexpr int kMultiple = 23;
constexpr int kSequences = 24;
constexpr int kUnused = 30;
constexpr int kFrequency = 40;
}  // namespace RetrievalMode

// A catalog code as the code list holds it (written into the report) and trimmed (compared).
struct CatalogCode {
    std::string listed;
    std::string trimmed;
};
std::vector<CatalogCode> catalogCodes(const std::vector<std::string>& listed);

struct RetrievalOptions {
    int mode = RetrievalMode::kParticular;
    bool speakers = false;    // "separately for speaker codes"
    bool withMissing = true;  // "with missing data": codes counted 0 written too
    int distance = 0;         // the critical distance, tenths of a second
};

// One count line of the frequency mode and the column of the count table it belongs to:
// the catalog code by its place in the list and, with the speaker option, the speaker by
// its trimmed code.
struct FrequencyCount {
    std::string speaker;
    int codeIndex = 0;
    std::string cell;  // the first eleven characters of the count line
};

// The title that every heading of the mode begins with.
std::string retrievalTitle(int mode);

// The indexes and lists a retrieval builds for a data file, kept from one data file to the
// next so that a run over many files reuses their room instead of allocating it anew.
class RetrievalRoom {
public:
    RetrievalRoom();
    ~RetrievalRoom();
    RetrievalRoom(const RetrievalRoom&) = delete;
    RetrievalRoom& operator=(const RetrievalRoom&) = delete;

    struct Parts;
    Parts& parts() { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

// Whether the mode compares positions, so that its code files are parsed with them.
bool usesPositions(const RetrievalOptions& options);

// Adds the lines of one data file to report: its heading (entry as the file catalog holds
// it) and what the mode finds in its code file, visiting speakers (the speaker list,
// untrimmed) and catalog codes in order. Mode 40 also hands its counts to counts.
void writeRetrievalSection(const RetrievalOptions& options, std::string_view entry,
                           const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                           const std::vector<CatalogCode>& codes, ReportText& report,
                           std::vector<FrequencyCount>* counts = nullptr,
                           RetrievalRoom* room = nullptr);
// The same, the lines apart.
void writeRetrievalSection(const RetrievalOptions& options, std::string_view entry,
                           const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                           const std::vector<CatalogCode>& codes, std::vector<std::string>& report,
                           std::vector<FrequencyCount>* counts = nullptr);

}  // namespace tirvo
