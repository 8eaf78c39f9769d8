/*
 * Writes one data file's section of a retrieval report for the chosen mode. writeRetrievalSection
 * checks that the file was parsed with positions when the mode compares them, then builds a
 * FileRetrieval over a RetrievalRoom, and run sends the mode to its writer. The writers find
 * related lines through PointIndex. values() indexes every line by its start and end, and fieldsOf
 * indexes one code's lines by the ranks of their fields as text. Both are built on first use for
 * the file, in room kept from file to file. With speakers, the lines coded with a speaker's name
 * are segments, and only codings lying inside a segment count.
 */
#include "retrieval/retrieval_modes.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "core/strings.h"
#include "core/text_table.h"
#include "retrieval/point_index.h"

namespace tirvo {

namespace {

using namespace RetrievalMode;

// The report file is UTF-8, where the code page's single byte B6 is not valid: the pilcrow
// is written as its UTF-8 character.
constexpr std::string_view kDelMarker = "\x7f--> ";
constexpr std::string_view kPilcrowMarker = "\xc2\xb6--> ";
constexpr std::string_view kSlashMarker = "/--> ";
constexpr std::string_view kRule = "-------------------------------------";
constexpr std::string_view kBlanks = "                                                ";

// Returns at most the 48 blanks of kBlanks: substr stops at its end, so a larger count still gives
// 48.
std::string_view blanks(size_t count) {
    return kBlanks.substr(0, count);
}

}  // namespace

// Index and scratch room that lasts as long as the RetrievalRoom. related and found are separate
// vectors, so a loop over found can call code that refills related.
struct RetrievalRoom::Parts {
    PointIndex values;
    // By code number + 1, slot 0 for codes no line has; made for the file when made is set.
    std::vector<PointIndex> fields;
    std::vector<char> made;
    // Holds (start, end, line) for every line, sorted, for sameSegment in files whose lines are
    // not in position order. It is emptied for each file.
    std::vector<std::tuple<int, int, int>> segments;
    std::vector<int> related;
    std::vector<int> found;
};

RetrievalRoom::RetrievalRoom() : parts_(std::make_unique<Parts>()) {}
RetrievalRoom::~RetrievalRoom() = default;

namespace {

// The lines one mode writes for one data file.
class FileRetrieval {
public:
    FileRetrieval(const RetrievalOptions& options, std::string_view entry,
                  const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                  const std::vector<CatalogCode>& codes, ReportText& report,
                  std::vector<FrequencyCount>* counts, RetrievalRoom::Parts& room)
        : options_(options),
          entry_(entry),
          file_(file),
          codes_(codes),
          report_(report),
          counts_(counts),
          room_(room),
          related_(room.related),
          title_(retrievalTitle(options.mode)) {
        // made is reset for every file and sized codeCount + 1 for slot 0, so fieldsOf rebuilds
        // each index for this file. fields only grows, and its indexes keep their room.
        room_.made.assign(static_cast<size_t>(file.codeCount()) + 1, 0);
        if (room_.fields.size() < room_.made.size()) {
            room_.fields.resize(room_.made.size());
        }
        // The sorted segments belong to the previous file.
        room_.segments.clear();
        speakers_.reserve(speakers.size());
        for (const auto& speaker : speakers) {
            // Speaker names are trimmed, as the file's codes are, so that linesOf finds them.
            speakers_.push_back(trim(speaker));
        }
        codeIds_.reserve(codes.size());
        for (const auto& c : codes) {
            // Gets -1 for a catalog code that no line of this file has, which unused reads as not
            // used.
            codeIds_.push_back(file.codeIdOf(c.trimmed));
        }
    }

    void run() {
        // Modes 20 to 23 share structures. An unknown mode writes nothing.
        switch (options_.mode) {
            case kParticular:
                particular();
                break;
            case kSubordinate:
            case kSuperordinate:
            case kOverlapping:
            case kMultiple:
                structures();
                break;
            case kSequences:
                sequences();
                break;
            case kUnused:
                unused();
                break;
            case kFrequency:
                frequency();
                break;
            default:
                break;
        }
    }

private:
    void add(std::initializer_list<std::string_view> parts) { report_.add(parts); }
    void add(std::string_view line) { report_.add(line); }

    void heading() { add({" ", title_, MessageTexts[259], ">>", entry_, "<<"}); }
    void underline() {
        // As long as the heading after its leading blank: title, text, entry and the four
        // characters of >> and <<. A 10-character title, 5-character text and 8-character entry
        // give 27 dashes.
        const std::string dashes(title_.size() + MessageTexts[259].size() + entry_.size() + 4, '-');
        add({" ", dashes});
    }
    void speakerHeading(const std::string& speaker) {
        add(" ");
        add({" ", MessageTexts[260], speaker});
    }
    void findings() { add({" ", intToStr(hits_), MessageTexts[261]}); }

    const ParsedLine& line(int index) const { return file_[index]; }

    // The lines of a code by their fields as text: x the start field, y the end field.
    const PointIndex& fieldsOf(std::string_view code) {
        // A code no line has gets slot 0 and an empty index, since linesOf gives it no lines.
        const auto slot = static_cast<size_t>(file_.codeIdOf(code) + 1);
        PointIndex& index = room_.fields[slot];
        if (room_.made[slot] == 0) {
            room_.made[slot] = 1;
            index.clear();
            for (const int at : file_.linesOf(code)) {
                // x is startRank and y is endRank. Start and end fields share one ranking as text,
                // so a start can be compared with an end.
                index.add({line(at).startRank, line(at).endRank, at});
            }
            index.build();
        }
        return index;
    }

    // Every line by its values: x the start, y the end.
    const PointIndex& values() {
        // valuesMade_ belongs to this FileRetrieval, so the index is rebuilt for each file while
        // room_.values keeps its room.
        if (!valuesMade_) {
            valuesMade_ = true;
            room_.values.clear();
            for (int id = 0; id < file_.size(); ++id) {
                room_.values.add({line(id).start, line(id).end, id});
            }
            room_.values.build();
        }
        return room_.values;
    }

    // The lines of code c that lie in segment line a: fields compared as text, both ends
    // included.
    void lyingIn(int a, const CatalogCode& c, std::vector<int>& ids) {
        // Finds codings b with startRank(b) >= startRank(a) and endRank(b) <= endRank(a), so b
        // begins no earlier than a and ends no later.
        fieldsOf(c.trimmed).yAtMost(line(a).startRank, INT_MAX, line(a).endRank, ids);
    }

    // Mode 10.
    void particular() {
        heading();
        underline();
        // For every speaker, catalog code and segment of the speaker, writes the codings inside
        // the segment. A coding inside two segments is written and counted twice.
        if (options_.speakers) {
            std::vector<int>& found = room_.found;
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                const auto segments = file_.linesOf(speaker);
                for (const auto& c : codes_) {
                    add({kSlashMarker, c.listed});
                    for (const int a : segments) {
                        lyingIn(a, c, found);
                        for (const int b : found) {
                            ++hits_;
                            add({"  ", line(b).startField(), "-", line(b).endField(), ": ",
                                 c.listed});
                        }
                    }
                }
                findings();
                // Counts are kept per speaker.
                hits_ = 0;
            }
            return;
        }
        // Without speakers, writes every line of each code in file order, and hits_ is the number
        // of lines written.
        for (const auto& c : codes_) {
            add({kSlashMarker, c.listed});
            for (const int b : file_.linesOf(c.trimmed)) {
                ++hits_;
                add({"  ", line(b).startField(), " - ", line(b).endField(), ": ", c.listed});
            }
            add("  ");
        }
        findings();
        add("  ");
    }

    // Modes 20 to 23.
    struct Layout {
        std::string_view marker;
        std::string_view separator;
        std::string_view suffix;
    };
    // kMultiple and any other mode take the default layout.
    Layout layout() const {
        const bool on = options_.speakers;
        switch (options_.mode) {
            case kSubordinate:
                return {on ? kSlashMarker : kDelMarker, ": ", on ? " / " : ""};
            case kSuperordinate:
                return {on ? kPilcrowMarker : kDelMarker, ": ", on ? " / " : ""};
            case kOverlapping:
                return {kDelMarker, on ? ": " : ":  ", on ? " / " : " | "};
            default:
                return {kDelMarker, ": ", " | "};
        }
    }

    // Lines with the start and end of b, in file order. In a file whose lines follow their
    // positions, as the program writes code files, they lie around b; else they are looked
    // up among the lines ordered by their positions.
    void sameSegment(int b, std::vector<int>& ids) {
        ids.clear();
        // When lines are ordered by (start, end), each pair sits in one run: walk back to its
        // first line, then forward through the run.
        if (positionsInFileOrder()) {
            const auto same = [this, b](int k) {
                return line(k).start == line(b).start && line(k).end == line(b).end;
            };
            int first = b;
            while (first > 0 && same(first - 1)) {
                --first;
            }
            for (int k = first; k < file_.size() && same(k); ++k) {
                ids.push_back(k);
            }
            return;
        }
        auto& segments = room_.segments;
        // Built once per file; after that, each lookup is a binary search.
        if (segments.empty() && file_.size() > 0) {
            for (int id = 0; id < file_.size(); ++id) {
                segments.emplace_back(line(id).start, line(id).end, id);
            }
            std::sort(segments.begin(), segments.end());
        }
        // INT_MIN as the line sorts before every line with the same start and end, so lower_bound
        // lands on the first of them, and the lines come out in file order.
        const auto key = std::make_tuple(line(b).start, line(b).end, INT_MIN);
        for (auto at = std::lower_bound(segments.begin(), segments.end(), key);
             at != segments.end() && std::get<0>(*at) == line(b).start &&
             std::get<1>(*at) == line(b).end;
             ++at) {
            ids.push_back(std::get<2>(*at));
        }
    }

    bool positionsInFileOrder() {
        // Tested once per file, on first use. The file is ordered when no line's (start, end) is
        // below the line before it: (1, 5) followed by (1, 3) is not ordered.
        if (positionsOrdered_ < 0) {
            positionsOrdered_ = 1;
            for (int k = 1; k < file_.size(); ++k) {
                const ParsedLine& before = line(k - 1);
                const ParsedLine& here = line(k);
                if (here.start < before.start ||
                    (here.start == before.start && here.end < before.end)) {
                    positionsOrdered_ = 0;
                    break;
                }
            }
        }
        return positionsOrdered_ == 1;
    }

    // The lines related to b by the mode, before the lines the mode leaves out.
    void candidates(int b, std::vector<int>& ids) {
        const int sb = line(b).start;
        const int eb = line(b).end;
        switch (options_.mode) {
            case kSubordinate:
                // Subordinate: start >= sb and end <= eb, the lines inside b.
                values().yAtMost(sb, INT_MAX, eb, ids);
                break;
            case kSuperordinate:
                // Superordinate: start <= sb and end >= eb, the lines around b.
                values().yAtLeast(INT_MIN, sb, eb, ids);
                break;
            case kOverlapping:
                // Overlapping: start <= eb and end >= sb, the lines that share a position with b.
                values().yAtLeast(INT_MIN, eb, sb, ids);
                break;
            default:
                // Multiple codings: the lines of exactly b's segment.
                sameSegment(b, ids);
                break;
        }
    }

    // codeId is c's number in the file.
    bool leftOut(int k, int b, int codeId) const {
        const bool emptyLine = line(k).text().empty();
        switch (options_.mode) {
            case kSubordinate:
            case kSuperordinate:
                // b is among its own candidates and is dropped. With speakers, empty lines are
                // dropped too: their fields read as 0 to 0.
                return k == b || (options_.speakers && emptyLine);
            case kOverlapping:
                // With speakers, every line of c's code is dropped, b included. Without speakers,
                // b and empty lines are dropped.
                return options_.speakers ? line(k).codeId == codeId : k == b || emptyLine;
            default:
                // Lines of b's own code are dropped, b included, so only other codes on the same
                // segment are written.
                return line(k).codeId == line(b).codeId;
        }
    }

    void testCoding(int b, const CatalogCode& c, int codeId, const Layout& layout) {
        // related_ is refilled for each b. The speaker loop in structures walks found, a separate
        // vector, so it is not disturbed.
        candidates(b, related_);
        bool any = false;
        for (const int k : related_) {
            if (leftOut(k, b, codeId)) {
                continue;
            }
            if (!any) {
                // b's line is written only when at least one related line remains, so a coding
                // with nothing related leaves no trace.
                any = true;
                add({"  ", line(b).startField(), " - ", line(b).endField(), layout.separator,
                     c.listed, layout.suffix});
            }
            add({blanks(19), line(k).startField(), "-", line(k).endField(), ": ",
                 line(k).codeText()});
        }
        if (any) {
            // hits_ counts the codings that have related lines, not the related lines themselves.
            ++hits_;
        }
    }

    void structures() {
        const Layout marks = layout();
        if (options_.mode == kSubordinate) {
            add(" ");
        }
        heading();
        underline();
        if (options_.mode == kOverlapping || options_.mode == kMultiple) {
            add(" ");
        }
        if (options_.speakers) {
            std::vector<int>& found = room_.found;
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                const auto segments = file_.linesOf(speaker);
                for (size_t i = 0; i < codes_.size(); ++i) {
                    const CatalogCode& c = codes_[i];
                    add({marks.marker, c.listed});
                    for (const int a : segments) {
                        // As in particular: the codings inside the speaker's segments, each then
                        // tested as a coding is without speakers.
                        lyingIn(a, c, found);
                        for (const int b : found) {
                            testCoding(b, c, codeIds_[i], marks);
                        }
                    }
                }
                findings();
                hits_ = 0;
            }
            return;
        }
        for (size_t i = 0; i < codes_.size(); ++i) {
            const CatalogCode& c = codes_[i];
            add({marks.marker, c.listed});
            add(" ");
            for (const int b : file_.linesOf(c.trimmed)) {
                testCoding(b, c, codeIds_[i], marks);
            }
        }
        findings();
    }

    // Mode 24: the codings of other codes that begin before t ends and end after t begins,
    // each widened by the critical distance.
    void sequenceOf(int t) {
        const int st = line(t).start;
        const int et = line(t).end;
        const int d = options_.distance;
        // Keeps lines with start <= et + d - 1 and end >= st - d + 1. For t at 100 to 120 and d =
        // 3, these are the lines starting by 122 and ending from 98.
        values().yAtLeast(INT_MIN, et + d - 1, st - d + 1, related_);
        bool any = false;
        for (const int k : related_) {
            // t's own code is skipped, t included, so t is never its own sequence.
            if (line(k).codeId == line(t).codeId) {
                continue;
            }
            if (!any) {
                any = true;
                add({"  ", line(t).startField(), " - ", line(t).endField(), ": ",
                     line(t).codeText()});
            }
            const int sk = line(k).start;
            // <- means k begins before t, -> that it begins after t ends, and ~~ that it begins
            // within t.
            const std::string_view marker = sk < st ? "<-" : sk > et ? "->" : "~~";
            add({blanks(27), marker, line(k).startField(), " - ", line(k).endField(), ": ",
                 line(k).codeText()});
        }
    }

    void sequences() {
        add(" ");
        heading();
        underline();
        add({" ", MessageTexts[266], intToStr(options_.distance), MessageTexts[267]});
        add(" ");
        if (options_.speakers) {
            std::vector<int>& around = room_.found;
            for (const auto& speaker : speakers_) {
                add("----- ");
                add({" ", MessageTexts[260], speaker});
                // The speaker's lines, indexed by field ranks.
                const PointIndex& segments = fieldsOf(speaker);
                for (const auto& c : codes_) {
                    add({kDelMarker, c.listed});
                    const auto codings = file_.linesOf(c.trimmed);
                    if (codings.empty()) {
                        add(MessageTexts[268]);
                        continue;
                    }
                    for (const int t : codings) {
                        // t is examined once for every segment that holds it with
                        // room on both sides, fields compared as text.
                        segments.yAtLeast(INT_MIN, line(t).startRank - 1, line(t).endRank + 1,
                                          around);
                        // around is room_.found and not related_, because sequenceOf refills
                        // related_. n only counts, so t is written once per holding segment. For t
                        // with fields ranked 10 and 20, a segment must rank at most 9 and at least
                        // 21.
                        for (size_t n = around.size(); n > 0; --n) {
                            sequenceOf(t);
                        }
                    }
                }
            }
            return;
        }
        for (const auto& c : codes_) {
            add({kDelMarker, c.listed});
            add(" ");
            const auto codings = file_.linesOf(c.trimmed);
            if (codings.empty()) {
                add({" ", MessageTexts[268]});
                continue;
            }
            for (const int t : codings) {
                sequenceOf(t);
            }
        }
        add(" ");
    }

    // Mode 30.
    void unused() {
        heading();
        add({" ", MessageTexts[273], blanks(19), MessageTexts[272]});
        add({" ", kRule});
        // Used means some line of the file has the code, whatever the speaker.
        const auto used = [this](size_t i) { return codeIds_[i] >= 0; };
        if (options_.speakers) {
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                for (size_t i = 0; i < codes_.size(); ++i) {
                    if (used(i)) {
                        // Used codes go in the first column; unused ones are moved right by
                        // blanks.
                        add({" ", codes_[i].listed});
                    } else {
                        add({" ", blanks(27), codes_[i].listed});
                    }
                }
            }
            add("  ");
            return;
        }
        for (size_t i = 0; i < codes_.size(); ++i) {
            if (used(i)) {
                add({"+ ", trimRight(codes_[i].listed)});
            } else {
                add({blanks(42), codes_[i].listed});
            }
        }
        add(" ");
    }

    // Mode 40.
    void countLine(long long count, size_t codeIndex, const std::string& speaker) {
        // Zero counts are left out unless withMissing is set.
        if (count == 0 && !options_.withMissing) {
            return;
        }
        const CatalogCode& c = codes_[codeIndex];
        const std::string number = rightAligned(intToStr(count), 10);
        if (counts_ != nullptr) {
            // The caller's copy holds the speaker (empty without speakers), the code's place in
            // the catalog, and the number with the report line's leading blank.
            counts_->push_back({speaker, static_cast<int>(codeIndex), " " + number});
        }
        add({" ", number, ": ", c.trimmed});
    }

    void frequency() {
        heading();
        underline();
        if (options_.speakers) {
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                const auto segments = file_.linesOf(speaker);
                for (size_t i = 0; i < codes_.size(); ++i) {
                    // Codes beginning with /$ are not counted per speaker.
                    if (startsWith(codes_[i].trimmed, "/$")) {
                        continue;
                    }
                    const PointIndex& codings = fieldsOf(codes_[i].trimmed);
                    long long count = 0;
                    for (const int a : segments) {
                        // Codings inside each segment are summed, so one inside two segments
                        // counts twice.
                        count += codings.countYAtMost(line(a).startRank, INT_MAX, line(a).endRank);
                    }
                    countLine(count, i, speaker);
                }
            }
            return;
        }
        for (size_t i = 0; i < codes_.size(); ++i) {
            // Without speakers the count is the number of lines with the code, which needs no
            // positions, matching usesPositions.
            countLine(static_cast<long long>(file_.linesOf(codes_[i].trimmed).size()), i, {});
        }
    }

    const RetrievalOptions& options_;
    std::string_view entry_;
    const ParsedCodeFile& file_;
    std::vector<std::string> speakers_;
    const std::vector<CatalogCode>& codes_;
    ReportText& report_;
    std::vector<FrequencyCount>* counts_;
    RetrievalRoom::Parts& room_;
    std::vector<int>& related_;
    const std::string title_;
    // The catalog codes' numbers in the file, -1 for a code no line has.
    std::vector<int> codeIds_;
    int hits_ = 0;
    bool valuesMade_ = false;
    int positionsOrdered_ = -1;  // whether the lines follow their positions: unknown yet
};

}  // namespace

std::vector<CatalogCode> catalogCodes(const std::vector<std::string>& listed) {
    std::vector<CatalogCode> codes;
    codes.reserve(listed.size());
    for (const auto& code : listed) {
        // Keeps each catalog entry as listed, for the report, and trimmed, for lookups in the
        // file.
        codes.push_back({code, trim(code)});
    }
    return codes;
}

std::string retrievalTitle(int mode) {
    switch (mode) {
        case kParticular:
            return MessageTexts[258];
        case kSubordinate:
            return MessageTexts[262];
        case kSuperordinate:
            return MessageTexts[401];
        case kOverlapping:
            return MessageTexts[263];
        case kMultiple:
            return MessageTexts[264];
        case kSequences:
            return MessageTexts[265];
        case kUnused:
            return MessageTexts[271];
        case kFrequency:
            // Frequency joins two message texts. An unknown mode gets an empty title.
            return MessageTexts[434] + MessageTexts[274];
        default:
            return {};
    }
}

bool usesPositions(const RetrievalOptions& options) {
    switch (options.mode) {
        case kParticular:
        case kFrequency:
            // Particular and frequency compare positions only per speaker; unused never does.
            return options.speakers;
        case kUnused:
            return false;
        default:
            return true;
    }
}

void writeRetrievalSection(const RetrievalOptions& options, std::string_view entry,
                           const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                           const std::vector<CatalogCode>& codes, ReportText& report,
                           std::vector<FrequencyCount>* counts, RetrievalRoom* room) {
    // In a file parsed without positions, start, end and the ranks are all 0, so every line would
    // read as 0 to 0.
    if (usesPositions(options) && !file.hasPositions()) {
        throw std::logic_error("a retrieval that compares positions got a file parsed without");
    }
    if (room == nullptr) {
        // With no room given, a local one is used and freed after this file, so nothing is reused.
        RetrievalRoom own;
        FileRetrieval(options, entry, file, speakers, codes, report, counts, own.parts()).run();
        return;
    }
    FileRetrieval(options, entry, file, speakers, codes, report, counts, room->parts()).run();
}

void writeRetrievalSection(const RetrievalOptions& options, std::string_view entry,
                           const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                           const std::vector<CatalogCode>& codes, std::vector<std::string>& report,
                           std::vector<FrequencyCount>* counts) {
    ReportText text;
    writeRetrievalSection(options, entry, file, speakers, codes, text, counts);
    // The lines are appended after what report held, moved rather than copied.
    std::vector<std::string> lines = text.lines();
    report.insert(report.end(), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
}

}  // namespace tirvo
