#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_text.h"
#include "linkages/sequence_hits.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

// The analysis with the pre-constructed linkage structures, apart from its window: the
// title block, the checks of the entries, and each structure's test over one code file.

// What the window's fields of the chosen structure hold.
struct LinkageEntries {
    // C1 to C4 in fill order, unchanged; a structure with fewer fields leaves the rest empty.
    std::array<std::string, 4> codes;
    // The structure's distance fields in their order, as typed.
    std::array<std::string, 2> distances;
    // Trimmed; empty when no sequence code is written, the lines being made all the same.
    std::string sequenceCode;
};

// What the test of one code file found.
struct FileAnalysis {
    int hits = 0;
    // The fields of every hit of structures 5 to 12: in the order found from the analysis
    // that gives its report as lines, each once and in order from the other.
    SequenceHits sequenceHits;
    // Their sequence-code lines, made by the analysis that gives its report as lines.
    std::vector<std::string> sequenceLines;
    // A condition code of structure 6 or 7 does not occur: the file gets no progress step,
    // no write-back and no confirmation line.
    bool endedEarly = false;
};

// A speaker code begins with "/$"; a profile code with "/" and no "$" after it.
bool beginsSpeakerCode(std::string_view text);
bool beginsProfileCode(std::string_view text);

// The title block of the report: its heading, the structure's header lines (none for a
// number no structure carries), an empty line, a rule and a line of one blank.
std::vector<std::string> linkageTitleBlock(int structure, const LinkageEntries& entries);
std::vector<std::string> structureHeaderLines(int structure, const LinkageEntries& entries);
// The code fields that must hold text and the distance fields that must hold text without
// "-". Structure 10 also needs a speaker code in C1 and refuses C4 without C3.
bool entriesPass(int structure, const LinkageEntries& entries);

std::string linkageFileHeaderLine(std::string_view entry);
std::string confirmationLine(int hits);

// The indexes a test builds for a code file, kept from one file to the next so that a run
// over many files reuses their room.
class LinkageRoom {
public:
    LinkageRoom();
    ~LinkageRoom();
    LinkageRoom(const LinkageRoom&) = delete;
    LinkageRoom& operator=(const LinkageRoom&) = delete;

    struct Parts;
    Parts& parts() { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

// Runs the structure's test over one code file (after its file header line): adds its
// report lines to report, counts its hits and keeps their fields and sequence-code lines. A
// distance that is not a whole number, where the test needs it, is a ConversionError. A number no
// structure carries finds nothing.
FileAnalysis analyseLinkageFile(int structure, const LinkageEntries& entries,
                                const ParsedCodeFile& file, std::vector<std::string>& report,
                                LinkageRoom& room);
// The same with the report lines added to report as text and only the hits' fields kept;
// without keepSequenceLines the hits are counted but keep nothing, which a run that writes
// none back would only throw away.
FileAnalysis analyseLinkageFile(int structure, const LinkageEntries& entries,
                                const ParsedCodeFile& file, ReportText& report, LinkageRoom& room,
                                bool keepSequenceLines);

}  // namespace tirvo
