#include "retrieval/retrieval_modes.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "core/strings.h"
#include "core/text_table.h"
#include "retrieval/point_index.h"

namespace tirvo {

namespace {

using namespace RetrievalMode;

// The report file is UTF-8, where the code page's single byte B6 is not valid: the pilcrow
// is written as its UTF-8 character.
const std::string kDelMarker = "\x7f--> ";
const std::string kPilcrowMarker = "\xc2\xb6--> ";
const std::string kSlashMarker = "/--> ";

std::string join(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (const auto part : parts) {
        size += part.size();
    }
    std::string text;
    text.reserve(size);
    for (const auto part : parts) {
        text += part;
    }
    return text;
}

// The lines one mode writes for one data file.
class FileRetrieval {
public:
    FileRetrieval(const RetrievalOptions& options, std::string_view entry,
                  const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                  const std::vector<CatalogCode>& codes, std::vector<std::string>& report,
                  std::vector<FrequencyCount>* counts)
        : options_(options),
          entry_(entry),
          file_(file),
          codes_(codes),
          report_(report),
          counts_(counts) {
        speakers_.reserve(speakers.size());
        for (const auto& speaker : speakers) {
            speakers_.push_back(trim(speaker));
        }
    }

    void run() {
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
    void add(std::string line) { report_.push_back(std::move(line)); }

    void heading() {
        const std::string title = retrievalTitle(options_.mode);
        add(join({" ", title, MessageTexts[259], ">>", entry_, "<<"}));
    }
    void underline() {
        const std::string title = retrievalTitle(options_.mode);
        const size_t width = title.size() + MessageTexts[259].size() + entry_.size() + 4;
        add(join({" ", std::string(width, '-')}));
    }
    void speakerHeading(const std::string& speaker) {
        add(" ");
        add(join({" ", MessageTexts[260], speaker}));
    }
    void findings() { add(join({" ", intToStr(hits_), MessageTexts[261]})); }

    const ParsedLine& line(int index) const { return file_[index]; }

    // The lines of a code by their fields as text: x the start field, y the end field.
    const PointIndex& fieldsOf(const std::string& code) {
        auto& index = fieldIndexes_[code];
        if (!index) {
            std::vector<PointIndex::Point> points;
            for (const int id : file_.linesOf(code)) {
                points.push_back({line(id).startRank, line(id).endRank, id});
            }
            index = std::make_unique<PointIndex>(std::move(points));
        }
        return *index;
    }

    // Every line by its values: x the start, y the end.
    const PointIndex& values() {
        if (!values_) {
            std::vector<PointIndex::Point> points;
            points.reserve(static_cast<size_t>(file_.size()));
            for (int id = 0; id < file_.size(); ++id) {
                points.push_back({line(id).start, line(id).end, id});
            }
            values_ = std::make_unique<PointIndex>(std::move(points));
        }
        return *values_;
    }

    // The lines of code c that lie in segment line a: fields compared as text, both ends
    // included.
    void lyingIn(int a, const CatalogCode& c, std::vector<int>& ids) {
        fieldsOf(c.trimmed).yAtMost(line(a).startRank, INT_MAX, line(a).endRank, ids);
    }

    // Mode 10.
    void particular() {
        heading();
        underline();
        if (options_.speakers) {
            std::vector<int> found;
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                const std::vector<int>& segments = file_.linesOf(speaker);
                for (const auto& c : codes_) {
                    add(kSlashMarker + c.listed);
                    for (const int a : segments) {
                        lyingIn(a, c, found);
                        for (const int b : found) {
                            ++hits_;
                            add(join(
                                {"  ", line(b).startField, "-", line(b).endField, ": ", c.listed}));
                        }
                    }
                }
                findings();
                hits_ = 0;
            }
            return;
        }
        for (const auto& c : codes_) {
            add(kSlashMarker + c.listed);
            for (const int b : file_.linesOf(c.trimmed)) {
                ++hits_;
                add(join({"  ", line(b).startField, " - ", line(b).endField, ": ", c.listed}));
            }
            add("  ");
        }
        findings();
        add("  ");
    }

    // Modes 20 to 23.
    struct Layout {
        std::string marker;
        std::string separator;
        std::string suffix;
    };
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

    // Lines with the start and end of b, in file order.
    void sameSegment(int b, std::vector<int>& ids) {
        if (segments_.empty() && file_.size() > 0) {
            segments_.reserve(static_cast<size_t>(file_.size()));
            for (int id = 0; id < file_.size(); ++id) {
                segments_.emplace_back(line(id).start, line(id).end, id);
            }
            std::sort(segments_.begin(), segments_.end());
        }
        const auto key = std::make_tuple(line(b).start, line(b).end, INT_MIN);
        ids.clear();
        for (auto at = std::lower_bound(segments_.begin(), segments_.end(), key);
             at != segments_.end() && std::get<0>(*at) == line(b).start &&
             std::get<1>(*at) == line(b).end;
             ++at) {
            ids.push_back(std::get<2>(*at));
        }
    }

    // The lines related to b by the mode, before the lines the mode leaves out.
    void candidates(int b, std::vector<int>& ids) {
        const int sb = line(b).start;
        const int eb = line(b).end;
        switch (options_.mode) {
            case kSubordinate:
                values().yAtMost(sb, INT_MAX, eb, ids);
                break;
            case kSuperordinate:
                values().yAtLeast(INT_MIN, sb, eb, ids);
                break;
            case kOverlapping:
                values().yAtLeast(INT_MIN, eb, sb, ids);
                break;
            default:
                sameSegment(b, ids);
                break;
        }
    }

    bool leftOut(int k, int b, const CatalogCode& c) const {
        const bool emptyLine = line(k).text.empty();
        switch (options_.mode) {
            case kSubordinate:
            case kSuperordinate:
                return k == b || (options_.speakers && emptyLine);
            case kOverlapping:
                return options_.speakers ? line(k).code == c.trimmed : k == b || emptyLine;
            default:
                return line(k).code == line(b).code;
        }
    }

    void testCoding(int b, const CatalogCode& c, const Layout& layout) {
        candidates(b, related_);
        bool any = false;
        for (const int k : related_) {
            if (leftOut(k, b, c)) {
                continue;
            }
            if (!any) {
                any = true;
                add(join({"  ", line(b).startField, " - ", line(b).endField, layout.separator,
                          c.listed, layout.suffix}));
            }
            add(join(
                {Blanks(19), line(k).startField, "-", line(k).endField, ": ", line(k).codeText}));
        }
        if (any) {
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
            std::vector<int> found;
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                const std::vector<int>& segments = file_.linesOf(speaker);
                for (const auto& c : codes_) {
                    add(marks.marker + c.listed);
                    for (const int a : segments) {
                        lyingIn(a, c, found);
                        for (const int b : found) {
                            testCoding(b, c, marks);
                        }
                    }
                }
                findings();
                hits_ = 0;
            }
            return;
        }
        for (const auto& c : codes_) {
            add(marks.marker + c.listed);
            add(" ");
            for (const int b : file_.linesOf(c.trimmed)) {
                testCoding(b, c, marks);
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
        values().yAtLeast(INT_MIN, et + d - 1, st - d + 1, related_);
        bool any = false;
        for (const int k : related_) {
            if (line(k).code == line(t).code) {
                continue;
            }
            if (!any) {
                any = true;
                add(join(
                    {"  ", line(t).startField, " - ", line(t).endField, ": ", line(t).codeText}));
            }
            const int sk = line(k).start;
            const char* marker = sk < st ? "<-" : sk > et ? "->" : "~~";
            add(join({Blanks(27), marker, line(k).startField, " - ", line(k).endField, ": ",
                      line(k).codeText}));
        }
    }

    void sequences() {
        add(" ");
        heading();
        underline();
        add(join({" ", MessageTexts[266], intToStr(options_.distance), MessageTexts[267]}));
        add(" ");
        if (options_.speakers) {
            std::vector<int> around;
            for (const auto& speaker : speakers_) {
                add("----- ");
                add(join({" ", MessageTexts[260], speaker}));
                const PointIndex& segments = fieldsOf(speaker);
                for (const auto& c : codes_) {
                    add(kDelMarker + c.listed);
                    const std::vector<int>& codings = file_.linesOf(c.trimmed);
                    if (codings.empty()) {
                        add(MessageTexts[268]);
                        continue;
                    }
                    for (const int t : codings) {
                        // t is examined once for every segment that holds it with
                        // room on both sides, fields compared as text.
                        segments.yAtLeast(INT_MIN, line(t).startRank - 1, line(t).endRank + 1,
                                          around);
                        for (size_t n = around.size(); n > 0; --n) {
                            sequenceOf(t);
                        }
                    }
                }
            }
            return;
        }
        for (const auto& c : codes_) {
            add(kDelMarker + c.listed);
            add(" ");
            const std::vector<int>& codings = file_.linesOf(c.trimmed);
            if (codings.empty()) {
                add(" " + MessageTexts[268]);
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
        add(join({" ", MessageTexts[273], Blanks(19), MessageTexts[272]}));
        add(" " + std::string(37, '-'));
        const auto used = [this](const CatalogCode& c) {
            return !file_.linesOf(c.trimmed).empty();
        };
        if (options_.speakers) {
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                for (const auto& c : codes_) {
                    add(used(c) ? " " + c.listed : join({" ", Blanks(27), c.listed}));
                }
            }
            add("  ");
            return;
        }
        for (const auto& c : codes_) {
            add(used(c) ? "+ " + trimRight(c.listed) : Blanks(42) + c.listed);
        }
        add(" ");
    }

    // Mode 40.
    void countLine(long long count, size_t codeIndex, const std::string& speaker) {
        if (count == 0 && !options_.withMissing) {
            return;
        }
        const CatalogCode& c = codes_[codeIndex];
        std::string line = join({" ", rightAligned(intToStr(count), 10), ": ", c.trimmed});
        if (counts_ != nullptr) {
            counts_->push_back({speaker, static_cast<int>(codeIndex), line.substr(0, 11)});
        }
        add(std::move(line));
    }

    void frequency() {
        heading();
        underline();
        if (options_.speakers) {
            for (const auto& speaker : speakers_) {
                speakerHeading(speaker);
                const std::vector<int>& segments = file_.linesOf(speaker);
                for (size_t i = 0; i < codes_.size(); ++i) {
                    if (startsWith(codes_[i].trimmed, "/$")) {
                        continue;
                    }
                    const PointIndex& codings = fieldsOf(codes_[i].trimmed);
                    long long count = 0;
                    for (const int a : segments) {
                        count += codings.countYAtMost(line(a).startRank, INT_MAX, line(a).endRank);
                    }
                    countLine(count, i, speaker);
                }
            }
            return;
        }
        for (size_t i = 0; i < codes_.size(); ++i) {
            countLine(static_cast<long long>(file_.linesOf(codes_[i].trimmed).size()), i, {});
        }
    }

    const RetrievalOptions& options_;
    std::string_view entry_;
    const ParsedCodeFile& file_;
    std::vector<std::string> speakers_;
    const std::vector<CatalogCode>& codes_;
    std::vector<std::string>& report_;
    std::vector<FrequencyCount>* counts_;
    int hits_ = 0;
    std::unordered_map<std::string, std::unique_ptr<PointIndex>> fieldIndexes_;
    std::unique_ptr<PointIndex> values_;
    std::vector<std::tuple<int, int, int>> segments_;
    std::vector<int> related_;
};

}  // namespace

std::vector<CatalogCode> catalogCodes(const std::vector<std::string>& listed) {
    std::vector<CatalogCode> codes;
    codes.reserve(listed.size());
    for (const auto& code : listed) {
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
            return MessageTexts[434] + MessageTexts[274];
        default:
            return {};
    }
}

void writeRetrievalSection(const RetrievalOptions& options, std::string_view entry,
                           const ParsedCodeFile& file, const std::vector<std::string>& speakers,
                           const std::vector<CatalogCode>& codes, std::vector<std::string>& report,
                           std::vector<FrequencyCount>* counts) {
    FileRetrieval(options, entry, file, speakers, codes, report, counts).run();
}

}  // namespace tirvo
