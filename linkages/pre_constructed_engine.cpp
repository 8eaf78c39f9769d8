/*
 * Builds the report's title block, checks a structure's entries and runs one structure's test over
 * a parsed code file. analyse resets the shared LinkageRoom::Parts for each file, wraps the
 * entries, file, report, result and room in a LinkageBlock, and hands it to the structure's
 * function. Those functions use the block's helpers to gather each code's lines, narrow them by
 * position with startingWithin or lyingWithin, write occurrence and hit lines, and count hits. The
 * room is kept from file to file, so its groups, scratch buffers and cached hit lines are reused.
 */
#include "linkages/pre_constructed_engine.h"

#include <climits>

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/linkage_blocks.h"
#include "linkages/linkage_structures.h"

namespace tirvo {

// Example: "/$a" is a speaker code, "/a" a profile code, and "a" or "$a" neither.
bool beginsSpeakerCode(std::string_view text) {
    return startsWith(text, "/$");
}

bool beginsProfileCode(std::string_view text) {
    return startsWith(text, "/") && !beginsSpeakerCode(text);
}

namespace {

// References into MessageTexts, shared by the header lines and the hit lines; kOr names the same
// text the window's operator labels show in teal.
const std::string& kAnd = MessageTexts[152];
const std::string& kOr = MessageTexts[156];
const std::string& kDistance = MessageTexts[153];

}  // namespace

// Continuation lines start with 61 blanks to sit under the first line's codes. Example: structure
// 4 with codes A, B, C and distance 30 gives " A"+kOr+"B", then the blanks+kAnd+"C", then "
// "+MessageTexts[157]+"30". Structures 1 and 2 give the same lines.
std::vector<std::string> structureHeaderLines(int structure, const LinkageEntries& entries) {
    const auto& c = entries.codes;
    const auto& d = entries.distances;
    const std::string indent = Blanks(61);
    switch (structure) {
        case 1:
            return {" " + c[0] + kAnd + c[1], " " + kDistance + d[0]};
        case 2:
            return {" " + c[0] + kAnd + c[1], " " + kDistance + d[0]};
        case 3:
            return {" " + c[0] + kAnd + c[1], " " + MessageTexts[154] + d[0], indent + kAnd + c[2],
                    " " + MessageTexts[155] + d[1]};
        case 4:
            return {" " + c[0] + kOr + c[1], indent + kAnd + c[2], " " + MessageTexts[157] + d[0]};
        case 5:
            return {" " + c[0] + kOr + c[1], indent + kOr + c[2], indent + kAnd + c[3],
                    " " + MessageTexts[158] + d[0]};
        case 6:
            return {" " + c[0] + MessageTexts[159] + c[1], indent + MessageTexts[160] + c[2],
                    " " + MessageTexts[154] + d[0]};
        case 7:
            return {" " + c[0] + kAnd + c[1], indent + MessageTexts[161] + c[2],
                    indent + MessageTexts[162] + c[3], " " + MessageTexts[154] + d[0]};
        case 8:
            return {" " + c[0] + kAnd + c[1], indent + kAnd + c[2]};
        case 9:
            return {" " + c[0] + kAnd + c[1], indent + kAnd + c[2], " " + MessageTexts[163] + d[0]};
        // The third and fourth codes are optional here, so each gets its line only when filled.
        case 11: {
            std::vector<std::string> lines{" " + c[0] + kAnd + c[1]};
            if (!c[2].empty()) {
                lines.push_back(indent + MessageTexts[134] + " " + c[2]);
            }
            if (!c[3].empty()) {
                lines.push_back(indent + MessageTexts[134] + " " + c[3]);
            }
            lines.push_back(indent + kDistance + d[0]);
            lines.push_back(indent + MessageTexts[148]);
            return lines;
        }
        case 12:
            return {" (" + c[0] + kAnd + c[1] + ")" + kOr, " (" + c[2] + kAnd + c[3] + ")",
                    indent + kDistance + d[0] + " / " + kDistance + d[1]};
        case 13:
            return {" (" + c[0] + kOr + c[1] + ")" + kAnd, " (" + c[2] + kOr + c[3] + ")",
                    indent + kDistance + d[0]};
        default:
            return {};
    }
}

std::vector<std::string> linkageTitleBlock(int structure, const LinkageEntries& entries) {
    std::vector<std::string> lines{" " + MessageTexts[151]};
    for (auto& line : structureHeaderLines(structure, entries)) {
        lines.push_back(std::move(line));
    }
    lines.emplace_back();
    lines.push_back(" " + std::string(70, '='));
    lines.emplace_back(" ");
    return lines;
}

// Example: structure 11 with C1 "/$a", C2 "b", C3 empty and C4 "c" fails; so does any distance
// holding "-" anywhere, such as "-5" or "3-4". A distance that is not a number passes here and is
// left to distance(), which converts it with toInt.
bool entriesPass(int structure, const LinkageEntries& entries) {
    const LinkageStructure* described = findLinkageStructure(structure);
    if (described == nullptr) {
        return false;
    }
    // Structure 10 needs only its first two codes.
    const size_t required = structure == 11 ? 2 : described->codeFields.size();
    for (size_t field = 0; field < required; ++field) {
        if (entries.codes[field].empty()) {
            return false;
        }
    }
    for (size_t field = 0; field < described->distanceFields.size(); ++field) {
        const std::string& distance = entries.distances[field];
        if (distance.empty() || containsText(distance, "-")) {
            return false;
        }
    }
    if (structure == 11) {
        // A fourth code without a third would look for lines without a code.
        if (!beginsSpeakerCode(entries.codes[0]) ||
            (entries.codes[2].empty() && !entries.codes[3].empty())) {
            return false;
        }
    }
    return true;
}

std::string linkageFileHeaderLine(std::string_view entry) {
    return MessageTexts[165] + std::string(entry) + std::string(41, '-');
}

std::string confirmationLine(int hits) {
    // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
    std::string line(" ");
    line += intToStr(hits);
    line += MessageTexts[150];
    return line;
}

// The destructor is defined here, where Parts is complete, as std::unique_ptr needs to delete it.
LinkageRoom::LinkageRoom() : parts_(std::make_unique<Parts>()) {}
LinkageRoom::~LinkageRoom() = default;

// Reassigns the room's group for this field from the file with CodeMatch::TrimmedLine against the
// field's code. The group is reused, so a reference from an earlier call for the same field sees
// the new lines.
LineGroup& LinkageBlock::codeLines(int field) {
    LineGroup& group = room.groups[field];
    group.assign(file, CodeMatch::TrimmedLine, {code(field)});
    return group;
}

// A speaker field makes the distance 0 whatever was typed, so no distance text is converted for
// it.
int LinkageBlock::distance(int field, std::string_view speakerField) const {
    if (beginsSpeakerCode(speakerField)) {
        return 0;
    }
    return distance(field);
}

int LinkageBlock::distance(int field) const {
    return toInt(entries.distances[static_cast<size_t>(field)]);
}

namespace {

const std::string kBlanks11 = Blanks(11);

}  // namespace

void LinkageBlock::occurrence(int index, std::string_view codeText) {
    const ParsedLine& at = line(index);
    report.add({" ", at.startField(), "-", at.endField(), ": ", codeText});
}

// The formatted hit line is cached per line index and rebuilt only when the file number, or the
// code view's pointer or length, differs. Equal text from another string is rebuilt, and analyse's
// new file number keeps a line cached for an earlier file from matching.
void LinkageBlock::plainHit(int index, std::string_view codeText) {
    // The same code text is the same view: the file's own or an entry, both left as they are
    // while the file is tested.
    LinkageRoom::Parts::HitLine& made = room.hitLines[static_cast<size_t>(index)];
    if (made.file != room.file || made.code.data() != codeText.data() ||
        made.code.size() != codeText.size()) {
        const ParsedLine& at = line(index);
        made.text.clear();
        appendLine(made.text,
                   {kBlanks11, kAnd, at.startField(), "-", at.endField(), ": ", codeText});
        made.code = codeText;
        made.file = room.file;
    }
    report.addLines(made.text);
}

void LinkageBlock::nestedHit(int index, std::string_view codeText) {
    const ParsedLine& at = line(index);
    report.add({kBlanks11, "/.../", kAnd, at.startField(), "-", at.endField(), ": ", codeText});
}

// Every hit is counted; its start and end fields are recorded only when the run keeps sequence
// lines.
void LinkageBlock::hit(int first, int last) {
    ++result.hits;
    if (keepSequenceLines) {
        room.hits.add(line(first).startField(), line(last).endField());
    }
}

// With testOff the group's own lines come back unfiltered; otherwise find fills the caller's
// buffer, which is then returned. outer.end is widened to long long before the distance is added,
// so the sum is taken in long long.
const std::vector<int>& startingWithin(const LinkageBlock& block, const LineGroup& group, int line,
                                       long long distance, bool testOff, std::vector<int>& found) {
    if (testOff) {
        return group.lines();
    }
    const ParsedLine& outer = block.line(line);
    group.find(outer.start, static_cast<long long>(outer.end) + distance, LLONG_MAX, found);
    return found;
}

// Like startingWithin with no distance: the bounds are the outer line's own start and end, with
// LLONG_MAX leaving the middle bound open.
const std::vector<int>& lyingWithin(const LinkageBlock& block, const LineGroup& group, int line,
                                    bool testOff, std::vector<int>& found) {
    if (testOff) {
        return group.lines();
    }
    const ParsedLine& outer = block.line(line);
    group.find(outer.start, LLONG_MAX, outer.end, found);
    return found;
}

// A code with no line in the file ends the structure's test early and marks the result; otherwise
// its caption line is written and the test goes on.
bool conditionFound(LinkageBlock& block, int field, const std::string& caption) {
    if (block.codeLines(field).empty()) {
        block.result.endedEarly = true;
        return false;
    }
    block.text({" ", caption, block.code(field)});
    return true;
}

// Each C1 line is reported, then every C2 line that find places from its start to its end plus
// distance. For example, a C1 line spanning 10 to 20 with distance 30 passes 10 and 50. sequence
// decides whether the hit's fields are recorded.
void firstWithSecondInDistance(LinkageBlock& block, int distance, bool testOff, bool sequence) {
    const LineGroup& first = block.codeLines(0);
    const LineGroup& second = block.codeLines(1);
    for (const int l1 : first.lines()) {
        block.occurrence(l1, block.code(0));
        for (const int l2 :
             startingWithin(block, second, l1, distance, testOff, block.room.found[0])) {
            if (sequence) {
                block.hit(l1, l2);
            } else {
                block.hitWithoutSequence();
            }
            block.plainHit(l2, block.code(1));
        }
    }
}

namespace {

// The test of one file; the hits' fields grow in the room, in the order found.
FileAnalysis analyse(int structure, const LinkageEntries& entries, const ParsedCodeFile& file,
                     ReportText& report, LinkageRoom& room, bool keepSequenceLines) {
    // Per-file reset: the hits are cleared, the file number advances, and hitLines grows to the
    // file's line count but never shrinks, since plainHit indexes it by line.
    LinkageRoom::Parts& parts = room.parts();
    parts.hits.clear();
    // A new number for the file, so that no hit line made for the last one is taken.
    ++parts.file;
    if (parts.hitLines.size() < static_cast<size_t>(file.size())) {
        parts.hitLines.resize(static_cast<size_t>(file.size()));
    }
    FileAnalysis result;
    LinkageBlock block{entries, file, report, result, parts, keepSequenceLines};
    // The window's numbers skip 10, so 11 to 13 run structure10 to structure12; any other number
    // runs nothing and returns zero hits.
    switch (structure) {
        case 1:
            structure1(block);
            break;
        case 2:
            structure2(block);
            break;
        case 3:
            structure3(block);
            break;
        case 4:
            structure4(block);
            break;
        case 5:
            structure5(block);
            break;
        case 6:
            structure6(block);
            break;
        case 7:
            structure7(block);
            break;
        case 8:
            structure8(block);
            break;
        case 9:
            structure9(block);
            break;
        case 11:
            structure10(block);
            break;
        case 12:
            structure11(block);
            break;
        case 13:
            structure12(block);
            break;
        default:
            break;
    }
    return result;
}

}  // namespace

// Always keeps sequence lines: each recorded hit becomes a line of its fields and the sequence
// code, and the report lines are moved out of the local ReportText in order.
FileAnalysis analyseLinkageFile(int structure, const LinkageEntries& entries,
                                const ParsedCodeFile& file, std::vector<std::string>& report,
                                LinkageRoom& room) {
    ReportText text;
    FileAnalysis result = analyse(structure, entries, file, text, room, true);
    const SequenceHits& found = room.parts().hits;
    result.sequenceHits.append(found);
    for (size_t hit = 0; hit < found.size(); ++hit) {
        result.sequenceLines.push_back(found.line(hit, entries.sequenceCode));
    }
    for (auto& line : text.lines()) {
        report.push_back(std::move(line));
    }
    return result;
}

FileAnalysis analyseLinkageFile(int structure, const LinkageEntries& entries,
                                const ParsedCodeFile& file, ReportText& report, LinkageRoom& room,
                                bool keepSequenceLines) {
    FileAnalysis result = analyse(structure, entries, file, report, room, keepSequenceLines);
    if (keepSequenceLines) {
        // Into a buffer of their size: the room keeps its own for the next file.
        result.sequenceHits = room.parts().hits.takeEachOnce();
    }
    return result;
}

}  // namespace tirvo
