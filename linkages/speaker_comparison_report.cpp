/*
 * Turns a speaker comparison into report lines: a heading that restates the chosen hypothesis, an
 * opening line for each code file, and one line for each hit coding of each confirmation, showing
 * its start and end fields and a code. The heading lays the code fields and operator labels out in
 * rows. addConfirmations drives the search through forEachSpeakerConfirmation and writes each
 * confirmation as it comes, then the count line. ConfirmationLines looks up the hypothesis's tests
 * and line starts once per call, and every confirmation reuses them.
 */
#include "linkages/speaker_comparison_report.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/speaker_comparison_hypotheses.h"

namespace tirvo {

namespace {

int length(const std::string& text) {
    return static_cast<int>(text.size());
}

// text left-aligned in a column of width characters, cut when longer.
std::string pad(const std::string& text, int width) {
    // For example, pad("ab", 5) gives "ab" followed by three blanks; substr cuts a text longer
    // than width to its first width characters.
    return (text + Blanks(width - length(text))).substr(0, static_cast<size_t>(width));
}

// The longest of the texts, plus four.
int columnWidth(std::initializer_list<const std::string*> texts) {
    // For example, texts of 2, 5 and 3 characters give 9, which leaves four blanks after the
    // longest before the next column starts.
    int longest = 0;
    for (const auto* text : texts) {
        longest = std::max(longest, length(*text));
    }
    return longest + 4;
}

// The parts one after the other, appended: a literal joined to a temporary string is where
// GCC 12 sees a false overlap.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string line;
    for (const auto part : parts) {
        line += part;
    }
    return line;
}

// Cases share a layout where their hypotheses show the same fields. The left column holds the
// speaker-1 codes (Edit3 to Edit5) and the right column the speaker-2 codes (Edit6 to Edit8), with
// operator labels on the rows between codes. Hypothesis 0, or any number not listed, adds no line.
void addHypothesisLines(const SpeakerComparisonInput& input, std::vector<std::string>& lines) {
    const auto& e = input.edit;
    const auto& l = input.label;
    const std::string l2 = trim(l[2]);
    const std::string l3 = trim(l[3]);
    const std::string l4 = trim(l[4]);
    const std::string l5 = trim(l[5]);
    const std::string firstRow = joined({" ", e[3], "    ", e[6]});
    switch (input.hypothesis) {
        case 1:
            lines.push_back(firstRow);
            break;
        case 2:
        case 3: {
            // Lines Label5 and Edit7 up under Edit6. With Edit3 "abc", firstRow puts Edit6 at
            // column 8, and " " plus 7 blanks reaches the same column.
            const std::string indent = Blanks(length(e[3]) + 4);
            lines.push_back(firstRow);
            lines.push_back(joined({" ", indent, l5}));
            lines.push_back(joined({" ", indent, e[7]}));
            break;
        }
        case 4:
        case 7:
            lines.push_back(firstRow);
            lines.push_back(joined({" ", l2}));
            lines.push_back(joined({" ", e[4]}));
            break;
        case 5:
        case 6:
        case 8:
        case 9: {
            // One width is taken over all codes in both columns, so Label2 and Label5 line up with
            // the codes above and below them.
            const int w = columnWidth({&e[3], &e[6], &e[4], &e[7]});
            lines.push_back(joined({" ", pad(e[3], w), e[6]}));
            lines.push_back(joined({" ", pad(l2, w), l5}));
            lines.push_back(joined({" ", pad(e[4], w), e[7]}));
            break;
        }
        case 10:
            lines.push_back(firstRow);
            lines.push_back(joined({" ", l2}));
            lines.push_back(joined({" ", e[4]}));
            lines.push_back(joined({" ", l3}));
            lines.push_back(joined({" ", e[5]}));
            break;
        case 11:
        case 12:
            lines.push_back(firstRow);
            // Here Label5 starts at a fixed column, 35, when Label2 has at most 34 characters,
            // whatever the lengths of Edit3 and Edit4.
            lines.push_back(joined({" ", l[2], Blanks(34 - length(l[2])), l[5]}));
            lines.push_back(joined({" ", e[4], "    ", e[7]}));
            lines.push_back(joined({" ", l[3]}));
            lines.push_back(joined({" ", e[5]}));
            break;
        case 13: {
            const int w = columnWidth({&e[3], &e[6], &e[4], &e[7], &e[5], &e[8]});
            lines.push_back(joined({" ", pad(e[3], w), e[6]}));
            lines.push_back(joined({" ", pad(l2, w), l5}));
            lines.push_back(joined({" ", pad(e[4], w), e[7]}));
            lines.push_back(joined({" ", pad(l3, w), l4}));
            lines.push_back(joined({" ", pad(e[5], w), e[8]}));
            break;
        }
        default:
            break;
    }
}

enum class Connector { Arrow, ShortArrow, And };

// How each confirmation line after the first begins: its indent and its connector.
struct LineStart {
    int indent;
    Connector connector;
};
constexpr Connector kArrow = Connector::Arrow;
constexpr Connector kShortArrow = Connector::ShortArrow;
constexpr Connector kAnd = Connector::And;

// One row per hypothesis, with one entry for each hit after the first, so each row is one entry
// shorter than the hypothesis's test count. Hypothesis 1 has two tests and one entry; hypothesis
// 13 has four tests and three entries.
const std::array<std::vector<LineStart>, kSpeakerHypothesisCount> kLineStarts = {{
    {{11, kArrow}},
    {{11, kArrow}, {11, kAnd}},
    {{11, kArrow}},
    {{11, kAnd}, {11, kArrow}},
    {{11, kAnd}, {15, kShortArrow}, {15, kAnd}},
    {{11, kAnd}, {11, kArrow}},
    {{11, kArrow}},
    {{11, kArrow}, {15, kAnd}},
    {{11, kArrow}},
    {{11, kAnd}, {15, kArrow}},
    {{11, kAnd}, {15, kShortArrow}, {15, kAnd}},
    {{11, kAnd}, {11, kArrow}},
    {{11, kAnd}, {11, kShortArrow}, {16, kAnd}},
}};

// Arrow takes five characters and ShortArrow four. The And connector uses the same text as an And
// operator label.
std::string_view connectorText(Connector connector) {
    switch (connector) {
        case Connector::Arrow:
            return " ->  ";
        case Connector::ShortArrow:
            return " -> ";
        case Connector::And:
            break;
    }
    return MessageTexts[152];
}

}  // namespace

// The title line is first and stands alone because the run writes it apart from the rest. It is
// followed by a blank line, the two speaker codes, the hypothesis rows, an empty line, a rule of
// 70 equals signs and a line of one blank.
std::vector<std::string> speakerComparisonHeading(const SpeakerComparisonInput& input) {
    std::vector<std::string> lines = {joined({" ", MessageTexts[151]}), " ",
                                      joined({" ", input.edit[1], " -> ", input.edit[2]})};
    addHypothesisLines(input, lines);
    lines.emplace_back();
    lines.push_back(joined({" ", std::string(70, '=')}));
    lines.emplace_back(" ");
    return lines;
}

// The catalog entry stands between a leading message text and a run of 41 hyphens.
std::string speakerComparisonFileLine(std::string_view entry) {
    return MessageTexts[165] + std::string(entry) + std::string(41, '-');
}

namespace {

// How the lines of a hypothesis's confirmations are made, looked up once for all of them.
class ConfirmationLines {
public:
    // The hypothesis must be 1 to 13, because kLineStarts and speakerHypothesis are both indexed
    // by it. input and the table row are held by reference, so input must outlive this object.
    explicit ConfirmationLines(const SpeakerComparisonInput& input)
        : input_(input), starts_(kLineStarts[static_cast<size_t>(input.hypothesis - 1)]) {
        const SpeakerHypothesis& hypothesis = speakerHypothesis(input.hypothesis);
        // Speaker-1 tests come first, then speaker-2 tests, which is the order in which the search
        // appends hits, so tests_[i] is the test that gave hits[i].
        tests_ = hypothesis.speaker1Tests;
        tests_.insert(tests_.end(), hypothesis.speaker2Tests.begin(),
                      hypothesis.speaker2Tests.end());
    }

    void add(const ParsedCodeFile& file, const SpeakerConfirmation& confirmation,
             ReportText& report) const {
        static constexpr std::string_view kBlanks = "                ";
        for (size_t i = 0; i < tests_.size() && i < confirmation.hits.size(); ++i) {
            const ParsedLine& hit = file[confirmation.hits[i]];
            // A code test names the field's code as entered; an alternative test the code the
            // coding carries.
            const std::string_view code =
                tests_[i].alternative()
                    ? hit.codeText()
                    : std::string_view(input_.edit[static_cast<size_t>(tests_[i].field)]);
            if (i == 0) {
                report.add({" ", hit.startField(), "-", hit.endField(), ": ", code});
                continue;
            }
            // Hit i takes line start i - 1 because the first hit has no indent or connector.
            // kBlanks holds 16 blanks, enough for the largest indent in the table. For example,
            // the second hit of hypothesis 1 gets 11 blanks and the five-character arrow.
            const LineStart& start = starts_[i - 1];
            report.add({kBlanks.substr(0, static_cast<size_t>(start.indent)),
                        connectorText(start.connector), hit.startField(), "-", hit.endField(), ": ",
                        code});
        }
    }

private:
    const SpeakerComparisonInput& input_;
    const std::vector<LineStart>& starts_;
    std::vector<SpeakerCodeTest> tests_;
};

}  // namespace

void addConfirmationLines(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                          const SpeakerConfirmation& confirmation,
                          std::vector<std::string>& lines) {
    ReportText report;
    ConfirmationLines(input).add(file, confirmation, report);
    for (auto& line : report.lines()) {
        lines.push_back(std::move(line));
    }
}

int addConfirmations(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                     std::vector<std::string>& lines) {
    ReportText report;
    const int count = addConfirmations(input, file, report);
    for (auto& line : report.lines()) {
        lines.push_back(std::move(line));
    }
    return count;
}

int addConfirmations(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                     ReportText& report) {
    int count = 0;
    if (input.hypothesis != 0) {
        const ConfirmationLines confirmationLines(input);
        forEachSpeakerConfirmation(input, file, [&](const SpeakerConfirmation& confirmation) {
            confirmationLines.add(file, confirmation, report);
            ++count;
        });
    }
    // The count line is written even when no hypothesis is chosen; it then shows 0.
    report.add({" ", intToStr(count), MessageTexts[150]});
    return count;
}

// This is the same line that addConfirmations ends with, for callers that keep their own count.
std::string speakerComparisonCountLine(int count) {
    // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
    std::string line(" ");
    line += intToStr(count);
    line += MessageTexts[150];
    return line;
}

}  // namespace tirvo
