#include "linkages/constructed_linkage_patterns.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/report_text.h"
#include "core/strings.h"
#include "linkages/constructed_linkage.h"
#include "linkages/constructed_linkage_search.h"

namespace tirvo {

namespace {

struct Group {
    int first = 0;  // rows, from 1
    int last = 0;
    bool fromPrevious = false;
};

std::vector<Group> groupsOf(const LinkagePattern& pattern) {
    std::vector<Group> groups;
    std::string_view text = pattern.groups;
    while (!text.empty()) {
        const size_t end = std::min(text.find(';'), text.size());
        const std::string_view part = text.substr(0, end);
        const size_t dash = part.find('-');
        Group group;
        group.first = part[0] - '0';
        group.last = dash == std::string_view::npos ? group.first : part[dash + 1] - '0';
        groups.push_back(group);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    for (size_t g = 1; g < groups.size(); ++g) {
        groups[g].fromPrevious = pattern.anchors[g - 1] == 'P';
    }
    return groups;
}

// One part of a report line of a pattern: literal text, or what a token of the pattern
// stands for.
struct LinePart {
    char kind = 'L';  // L literal, S E T C O M as the pattern's tokens, I the indent, ^ the mark
    int row = 0;
    size_t group = 0;  // the group that begins at row, for S, E, T and M
    std::string_view literal;
};

class PatternSearch {
public:
    PatternSearch(const LinkagePattern& pattern, const ConstructedLinkage& linkage,
                  const ParsedCodeFile& file, LinkageOutput& output)
        : pattern_(pattern),
          linkage_(linkage),
          file_(file),
          out_(output),
          groups_(groupsOf(pattern)),
          distance_(linkage.searchDistance()) {
        for (const Group& group : groups_) {
            // A row alone has its own list; an OR group takes every coding of any of its codes.
            if (group.first == group.last) {
                lines_.push_back(linesOfAny(file, {trim(code(group.first))}));
            } else {
                std::vector<std::string> codes;
                for (int row = group.first; row <= group.last; ++row) {
                    codes.push_back(code(row));
                }
                lines_.push_back(linesOfAny(file, codes));
            }
            starts_.push_back(std::make_unique<CodingStarts>(file, lines_.back()));
        }
        for (const char* row = pattern.notRows; *row != '\0'; ++row) {
            excluding_.push_back(
                std::make_unique<CodingStarts>(file, file.linesOf(trim(code(*row - '0')))));
        }
        chosen_.assign(groups_.size(), -1);
        found_.resize(groups_.size());
        readLines();
    }

    void run() {
        out_.confirmations = 0;
        for (const int line : lines_[0]) {
            choose(0, line);
            // The rows that only exclude look at the first coding's window alone: a first
            // coding they exclude has no confirmation to look for.
            if (!excluded() && findFromFirst()) {
                search(1);
            }
        }
    }

private:
    const std::string& code(int row) const { return linkage_.codes[static_cast<size_t>(row - 1)]; }
    const std::string& op(int row) const {
        return linkage_.operators[static_cast<size_t>(row - 1)];
    }
    const ParsedLine& first() const { return file_[chosen_[0]]; }

    void choose(size_t group, int line) {
        chosen_[group] = line;
        chosenStamp_[group] = ++clock_;
    }

    // The codings of every group whose window ends at the first coding's are the same for
    // all the codings chosen before it: found once for the first coding. False when a group
    // has none, so that nothing is confirmed.
    bool findFromFirst() {
        for (size_t group = 1; group < groups_.size(); ++group) {
            if (!groups_[group].fromPrevious) {
                starts_[group]->startingIn(first().start, windowEnd(first(), distance_),
                                           found_[group]);
                if (found_[group].empty()) {
                    return false;
                }
            }
        }
        return true;
    }

    void search(size_t group) {
        if (group == groups_.size()) {
            confirm();
            return;
        }
        auto& found = found_[group];
        if (groups_[group].fromPrevious) {
            starts_[group]->startingIn(first().start,
                                       windowEnd(file_[chosen_[group - 1]], distance_), found);
        }
        for (const int line : found) {
            choose(group, line);
            search(group + 1);
        }
    }

    // Whether every row that only excludes has a coding starting in the first coding's
    // window.
    bool excluded() const {
        if (excluding_.empty()) {
            return false;
        }
        const long long to = windowEnd(first(), distance_);
        for (const auto& rows : excluding_) {
            if (!rows->anyStartingIn(first().start, to)) {
                return false;
            }
        }
        return true;
    }

    void confirm() {
        out_.confirm();
        writeLines();
        const ParsedLine& last = file_[chosen_[indexOfGroup(pattern_.endRow)]];
        out_.sequence(first(), last, linkage_.sequenceCode);
    }

    size_t indexOfGroup(int row) const {
        for (size_t g = 0; g < groups_.size(); ++g) {
            if (groups_[g].first == row) {
                return g;
            }
        }
        return 0;
    }

    // The code among its group's codes that the chosen coding has.
    const std::string& matched(const LinePart& part) const {
        const Group& group = groups_[part.group];
        const ParsedLine& line = file_[chosen_[part.group]];
        for (int r = group.first; r <= group.last; ++r) {
            if (line.code() == code(r)) {
                return code(r);
            }
        }
        return code(group.first);
    }

    // The pattern's lines taken apart once, so that a confirmation only copies its parts.
    void readLines() {
        std::string_view text = pattern_.lines;
        lineParts_.emplace_back();
        size_t most = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '\n') {
                most = std::max(most, lineParts_.back().size());
                lineParts_.emplace_back();
                continue;
            }
            LinePart part;
            if (c != '{') {
                const size_t next = std::min(text.find_first_of("{\n", at), text.size());
                part.literal = text.substr(at, next - at);
                at = next - 1;
            } else {
                const size_t close = text.find('}', at);
                const std::string_view token = text.substr(at + 1, close - at - 1);
                at = close;
                if (token == "I12") {
                    part.literal = kIndent12;
                } else if (token == "I" || token == "^") {
                    part.kind = token[0];
                } else {
                    part.kind = token[0];
                    part.row = token[1] - '0';
                    part.group = indexOfGroup(part.row);
                }
            }
            lineParts_.back().push_back(part);
        }
        most = std::max(most, lineParts_.back().size());
        views_.resize(most);
        // A line made of the codings of the outer groups only stays the same for all the
        // confirmations below them: made once and copied.
        for (const auto& parts : lineParts_) {
            int depth = -1;
            for (const LinePart& part : parts) {
                if (std::string_view("SETM").find(part.kind) != std::string_view::npos) {
                    depth = std::max(depth, static_cast<int>(part.group));
                } else if (part.kind == 'I' && !lineDepth_.empty()) {
                    depth = std::max(depth, lineDepth_[0]);
                }
            }
            lineDepth_.push_back(depth);
        }
        made_.resize(lineParts_.size());
        madeStamp_.assign(lineParts_.size(), 0);
        chosenStamp_.assign(groups_.size(), 0);
        // A line that shows the innermost group's coding alone is the same each time that
        // coding is chosen with the same indent: made once a coding and copied.
        const int innermost = static_cast<int>(groups_.size()) - 1;
        // The first line sets the indent as it is made, so it is always made.
        for (size_t l = 1; l < lineParts_.size(); ++l) {
            const bool alone = std::all_of(
                lineParts_[l].begin(), lineParts_[l].end(), [innermost](const LinePart& part) {
                    return std::string_view("SETM").find(part.kind) == std::string_view::npos ||
                           static_cast<int>(part.group) == innermost;
                });
            if (lineDepth_[l] == innermost && alone) {
                byCoding_.resize(lineParts_.size());
                byCoding_[l].resize(file_.size());
            }
        }
    }

    std::string_view view(const LinePart& part) const {
        switch (part.kind) {
            case 'S':
                return file_[chosen_[part.group]].startField();
            case 'E':
                return file_[chosen_[part.group]].endField();
            case 'T':
                return file_[chosen_[part.group]].codeText();
            case 'C':
                return code(part.row);
            case 'O':
                return op(part.row);
            case 'M':
                return matched(part);
            case 'I':
                return std::string_view(blanks_).substr(0, indent_);
            default:
                return part.literal;
        }
    }

    void writeLines() {
        indent_ = 0;
        const int innermost = static_cast<int>(groups_.size()) - 1;
        for (size_t l = 0; l < lineParts_.size(); ++l) {
            const int depth = lineDepth_[l];
            const bool kept = depth < innermost;
            const std::uint64_t stamp = depth < 0 ? 1 : chosenStamp_[static_cast<size_t>(depth)];
            if (kept && madeStamp_[l] == stamp) {
                out_.report.addLines(made_[l]);
                if (l == 0) {
                    indent_ = madeIndent_;
                }
                continue;
            }
            MadeForCoding* forCoding = nullptr;
            if (!kept && l < byCoding_.size() && !byCoding_[l].empty()) {
                forCoding = &byCoding_[l][static_cast<size_t>(chosen_[static_cast<size_t>(depth)])];
                if (forCoding->indent == indent_) {
                    out_.report.addLines(forCoding->text);
                    continue;
                }
            }
            size_t count = 0;
            size_t length = 0;
            size_t measured = std::string::npos;
            for (const LinePart& part : lineParts_[l]) {
                if (part.kind == '^') {
                    measured = length;
                    continue;
                }
                views_[count] = view(part);
                length += views_[count].size();
                ++count;
            }
            const std::span<const std::string_view> parts(views_.data(), count);
            if (forCoding != nullptr) {
                forCoding->text.clear();
                appendLine(forCoding->text, parts);
                forCoding->indent = indent_;
                out_.report.addLines(forCoding->text);
            } else if (kept) {
                made_[l].clear();
                appendLine(made_[l], parts);
                madeStamp_[l] = stamp;
                out_.report.addLines(made_[l]);
            } else {
                out_.report.addParts(parts);
            }
            if (l == 0) {
                // Blanks one more than the first line is long, or than its part before {^}.
                indent_ = std::min(measured, length) + 1;
                madeIndent_ = indent_;
                if (blanks_.size() < indent_) {
                    blanks_.assign(indent_, ' ');
                }
            }
        }
    }

    static constexpr std::string_view kIndent12 = "            ";

    const LinkagePattern& pattern_;
    const ConstructedLinkage& linkage_;
    const ParsedCodeFile& file_;
    LinkageOutput& out_;
    std::vector<Group> groups_;
    long long distance_;
    std::vector<std::vector<int>> lines_;
    std::vector<std::unique_ptr<CodingStarts>> starts_;
    std::vector<std::unique_ptr<CodingStarts>> excluding_;
    std::vector<int> chosen_;
    // The codings found for each group's window, one list a level so that the loops nest.
    std::vector<std::vector<int>> found_;
    std::vector<std::vector<LinePart>> lineParts_;
    std::vector<std::string_view> views_;
    std::string blanks_;
    size_t indent_ = 0;
    // Each line's deepest group whose coding it shows (-1 for none), the line as last
    // made, with CR LF, and the stamp of that group's choice it was made for.
    std::vector<int> lineDepth_;
    std::vector<std::string> made_;
    std::vector<std::uint64_t> madeStamp_;
    size_t madeIndent_ = 0;
    // Every choice of a group's coding gets a new stamp; a group chosen anew chooses all
    // below it anew before the next confirmation.
    std::vector<std::uint64_t> chosenStamp_;
    std::uint64_t clock_ = 1;
    // For the lines that show the innermost coding alone, each coding's line as last made
    // and the indent it was made with; none made yet where the indent is npos.
    struct MadeForCoding {
        std::string text;
        size_t indent = std::string::npos;
    };
    std::vector<std::vector<MadeForCoding>> byCoding_;
};

}  // namespace

void findPatternConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                              LinkageOutput& findings) {
    findings.confirmations = 0;
    const LinkagePattern* pattern = linkagePattern(linkage.operators);
    // The window refuses such a linkage before it runs.
    if (pattern == nullptr) {
        return;
    }
    PatternSearch(*pattern, linkage, file, findings).run();
}

}  // namespace tirvo
