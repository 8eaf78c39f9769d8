#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "linkages/linkage_line_groups.h"
#include "linkages/pre_constructed_engine.h"

namespace tirvo {

struct LinkageRoom::Parts {
    LineGroup groups[4];
    std::vector<int> found[3];
    // Lines made once to be copied many times, and where each ends in the text.
    ReportText lines;
    std::vector<size_t> lineEnds;
    // The hits' fields of the file being tested, grown into the room of the last file's.
    SequenceHits hits;
    // Each coding's hit line as last made for the file being tested (file is the number of
    // that file in the run) with the code it shows: a coding is the partner of many.
    struct HitLine {
        std::string text;
        std::string_view code;
        unsigned file = 0;
    };
    std::vector<HitLine> hitLines;
    unsigned file = 0;
};

// What every structure's test works with for one code file.
struct LinkageBlock {
    const LinkageEntries& entries;
    const ParsedCodeFile& file;
    ReportText& report;
    FileAnalysis& result;
    LinkageRoom::Parts& room;
    bool keepSequenceLines;

    const std::string& code(int field) const { return entries.codes[static_cast<size_t>(field)]; }
    const ParsedLine& line(int index) const { return file[index]; }
    // The room's group of a field, filled with the lines of the field's code.
    LineGroup& codeLines(int field);

    // The distance of a field, 0 when speakerField holds a speaker code (the field is then
    // not read).
    int distance(int field, std::string_view speakerField) const;
    int distance(int field) const;

    // " " + start text + "-" + end text + ": " + code
    void occurrence(int line, std::string_view code);
    // Blanks(11) + " AND " + start text + "-" + end text + ": " + code
    void plainHit(int line, std::string_view code);
    // Blanks(11) + "/.../" + " AND " + ...
    void nestedHit(int line, std::string_view code);
    // A line of these parts.
    void text(std::initializer_list<std::string_view> parts) { report.add(parts); }
    // Counts a hit and makes its sequence-code line.
    void hit(int first, int last);
    // Counts a hit of a structure that writes no sequence codes.
    void hitWithoutSequence() { ++result.hits; }
};

// The lines of a group that start within the line, extended by distance; all of them when
// the test is off.
const std::vector<int>& startingWithin(const LinkageBlock& block, const LineGroup& group, int line,
                                       long long distance, bool testOff, std::vector<int>& found);
// The lines of a group that lie within the line; all of them when the test is off.
const std::vector<int>& lyingWithin(const LinkageBlock& block, const LineGroup& group, int line,
                                    bool testOff, std::vector<int>& found);

// Finds the lines of a condition's code (into the group of its field) and names it in the
// report; with none the file's test ends early, and false says so.
bool conditionFound(LinkageBlock& block, int field, const std::string& caption);
// C1 and the C2 starting within it, extended by distance: each C1 line with its partners.
void firstWithSecondInDistance(LinkageBlock& block, int distance, bool testOff, bool sequence);

void structure1(LinkageBlock& block);
void structure2(LinkageBlock& block);
void structure3(LinkageBlock& block);
void structure4(LinkageBlock& block);
void structure5(LinkageBlock& block);
void structure6(LinkageBlock& block);
void structure7(LinkageBlock& block);
void structure8(LinkageBlock& block);
void structure9(LinkageBlock& block);
void structure10(LinkageBlock& block);
void structure11(LinkageBlock& block);
void structure12(LinkageBlock& block);

}  // namespace tirvo
