#include "linkages/constructed_linkage_patterns.h"

#include <memory>
#include <string_view>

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

class PatternSearch {
public:
    PatternSearch(const LinkagePattern& pattern, const ConstructedLinkage& linkage,
                  const ParsedCodeFile& file, LinkageFindings& findings)
        : pattern_(pattern),
          linkage_(linkage),
          file_(file),
          out_(findings),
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
    }

    void run() {
        out_.confirmations = 0;
        for (const int line : lines_[0]) {
            chosen_[0] = line;
            search(1);
        }
    }

private:
    const std::string& code(int row) const { return linkage_.codes[static_cast<size_t>(row - 1)]; }
    const std::string& op(int row) const {
        return linkage_.operators[static_cast<size_t>(row - 1)];
    }
    const ParsedLine& first() const { return file_[chosen_[0]]; }

    void search(size_t group) {
        if (group == groups_.size()) {
            confirm();
            return;
        }
        const int anchor = groups_[group].fromPrevious ? chosen_[group - 1] : chosen_[0];
        auto& found = found_[group];
        starts_[group]->startingIn(first().start, windowEnd(file_[anchor], distance_), found);
        for (const int line : found) {
            chosen_[group] = line;
            search(group + 1);
        }
    }

    void confirm() {
        if (!excluding_.empty()) {
            const long long to = windowEnd(first(), distance_);
            bool all = true;
            for (const auto& rows : excluding_) {
                all = all && rows->anyStartingIn(first().start, to);
            }
            if (all) {
                return;
            }
        }
        ++out_.confirmations;
        writeLines();
        const ParsedLine& last = file_[chosen_[indexOfGroup(pattern_.endRow)]];
        out_.sequenceLines.push_back(std::string(first().startField()) +
                                     std::string(last.endField()) + linkage_.sequenceCode);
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
    const std::string& matched(int row) const {
        const Group& group = groups_[indexOfGroup(row)];
        const ParsedLine& line = file_[chosen_[indexOfGroup(row)]];
        for (int r = group.first; r <= group.last; ++r) {
            if (line.code() == code(r)) {
                return code(r);
            }
        }
        return code(group.first);
    }

    void append(std::string& line, char kind, int row) const {
        const ParsedLine* coding = nullptr;
        if (kind == 'S' || kind == 'E' || kind == 'T') {
            coding = &file_[chosen_[indexOfGroup(row)]];
        }
        switch (kind) {
            case 'S':
                line += coding->startField();
                break;
            case 'E':
                line += coding->endField();
                break;
            case 'T':
                line += coding->codeText();
                break;
            case 'C':
                line += code(row);
                break;
            case 'O':
                line += op(row);
                break;
            case 'M':
                line += matched(row);
                break;
            default:
                break;
        }
    }

    void writeLines() {
        std::string_view text = pattern_.lines;
        std::string line;
        size_t measured = std::string::npos;
        std::string indent;
        bool firstLine = true;
        const auto finish = [&] {
            if (firstLine) {
                indent = Blanks(static_cast<int>(std::min(measured, line.size())) + 1);
                firstLine = false;
            }
            out_.report.push_back(std::move(line));
            line.clear();
        };
        for (size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '\n') {
                finish();
                continue;
            }
            if (c != '{') {
                line += c;
                continue;
            }
            const size_t close = text.find('}', at);
            const std::string_view token = text.substr(at + 1, close - at - 1);
            at = close;
            if (token == "I12") {
                line += std::string(12, ' ');
            } else if (token == "I") {
                line += indent;
            } else if (token == "^") {
                measured = line.size();
            } else {
                append(line, token[0], token[1] - '0');
            }
        }
        finish();
    }

    const LinkagePattern& pattern_;
    const ConstructedLinkage& linkage_;
    const ParsedCodeFile& file_;
    LinkageFindings& out_;
    std::vector<Group> groups_;
    long long distance_;
    std::vector<std::vector<int>> lines_;
    std::vector<std::unique_ptr<CodingStarts>> starts_;
    std::vector<std::unique_ptr<CodingStarts>> excluding_;
    std::vector<int> chosen_;
    // The codings found for each group's window, one list a level so that the loops nest.
    std::vector<std::vector<int>> found_;
};

}  // namespace

void findPatternConfirmations(const ConstructedLinkage& linkage, const ParsedCodeFile& file,
                              LinkageFindings& findings) {
    findings.confirmations = 0;
    const LinkagePattern* pattern = linkagePattern(linkage.operators);
    // The window refuses such a linkage before it runs.
    if (pattern == nullptr) {
        return;
    }
    PatternSearch(*pattern, linkage, file, findings).run();
}

}  // namespace tirvo
