/*
 * Builds the lines of the minimization report and the names of its companion files. reportHeading
 * gives the table, the criterion, an optional legend and the prime implicants. memberReport lists
 * the cases covered by each implicant of the M line and, when present, of the E line. For each
 * case, memberCases first requires a sense letter of the criterion at the criterion column, then
 * the covers test. uncoveredLine puts the criterion letter back into the configurations that no
 * implicant covers.
 */
#include "minimization/minimization_report.h"

#include "controls/edit.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "minimization/implicant_chart.h"
#include "minimization/implicant_scratch_file.h"
#include "minimization/truth_table.h"

namespace tirvo {

namespace {

const std::string kUnderscores(59, '_');
constexpr int kMembersPerLine = 15;

// The text less its last count characters, no character cut in half.
std::string withoutLastCharacters(std::string_view text, int count) {
    // Bytes not of the form 10xxxxxx begin a UTF-8 character. "data_TT.csv" has 11 characters, so
    // dropping 4 leaves "data_TT", and reportCopyName makes that "data_TT_Output_T.txt".
    int characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters <= count ? std::string()
                               : firstCharacters(std::string(text), characters - count);
}

std::string_view withoutMarker(std::string_view implicant) {
    // E lines carry "< " before the first secondary implicant, so "< cD" reaches the covers test
    // as "cD" while the report still prints the marker.
    if (startsWith(implicant, "<")) {
        implicant.remove_prefix(1);
        while (!implicant.empty() && implicant.front() == ' ') {
            implicant.remove_prefix(1);
        }
    }
    return implicant;
}

// Each implicant gets a heading and its case numbers, then a rule and one count line per
// implicant, in the same order.
void addSection(std::vector<std::string>& lines, const std::vector<std::string>& implicants,
                const std::vector<std::string>& cases, int CriterionCol, Criterion criterion) {
    std::vector<size_t> counts;
    for (size_t j = 0; j < implicants.size(); ++j) {
        lines.push_back(MessageTexts[112] + intToStr(static_cast<long long>(j) + 1) +
                        MessageTexts[113] + implicants[j] + MessageTexts[114]);
        const std::vector<int> members = memberCases(implicants[j], cases, CriterionCol, criterion);
        for (auto& line : memberLines(members)) {
            lines.push_back(std::move(line));
        }
        counts.push_back(members.size());
    }
    lines.push_back(kUnderscores);
    for (size_t j = 0; j < implicants.size(); ++j) {
        lines.push_back(MessageTexts[115] + implicants[j] + ": " +
                        intToStr(static_cast<long long>(counts[j])) + MessageTexts[116]);
    }
    lines.emplace_back();
    lines.push_back(MessageTexts[110]);
}

}  // namespace

std::string legendFileName(std::string_view tableName) {
    // "data_TT.csv" gives "data_TT.bed".
    return textBefore(tableName, '.') + ".bed";
}

std::string reportCopyName(std::string_view tableName, Criterion criterion) {
    return withoutLastCharacters(tableName, 4) +
           (criterion == Criterion::True ? "_Output_T.txt" : "_Output_F.txt");
}

std::vector<int> memberCases(std::string_view implicant, const std::vector<std::string>& cases,
                             int CriterionCol, Criterion criterion) {
    const std::string_view letters = withoutMarker(implicant);
    const std::string_view sense = SenseLetters(criterion);
    // at is the criterion's 0-based position. CriterionCol below 1 is tested first, so a wrapped
    // at is never used as an index.
    const auto at = static_cast<size_t>(CriterionCol - 1);
    std::vector<int> members;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string& configuration = cases[i];
        // Only cases whose character at the criterion column is one of the criterion's sense
        // letters can be members. A case too short to have that column is skipped.
        if (CriterionCol < 1 || at >= configuration.size() ||
            sense.find(configuration[at]) == std::string_view::npos) {
            continue;
        }
        if (covers(letters, configuration)) {
            // Members are 1-based case numbers in case order.
            members.push_back(static_cast<int>(i) + 1);
        }
    }
    return members;
}

std::vector<std::string> memberLines(const std::vector<int>& members) {
    std::vector<std::string> lines;
    std::string line;
    int onLine = 0;
    for (const int member : members) {
        const std::string number = intToStr(member);
        // Numbers fill fields four wide, so 7 becomes "   7". A number of five or more digits gets
        // a single leading blank instead, so 12345 becomes " 12345".
        line += number.size() > 4 ? " " + number : rightAligned(number, 4);
        if (++onLine == kMembersPerLine) {
            lines.push_back(std::move(line));
            line.clear();
            onLine = 0;
        }
    }
    // A last, shorter line holds the remainder, and no members give no lines.
    if (onLine > 0) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> reportHeading(std::string_view tableName, int CriterionCol,
                                       Criterion criterion,
                                       const std::optional<std::vector<std::string>>& legend,
                                       const std::vector<std::string>& primeImplicants) {
    std::vector<std::string> lines;
    lines.push_back(MessageTexts[106] + std::string(tableName));
    lines.push_back(MessageTexts[107] + intToStr(CriterionCol) +
                    (criterion == Criterion::True ? MessageTexts[122] : MessageTexts[108]));
    lines.emplace_back();
    if (legend) {
        lines.insert(lines.end(), legend->begin(), legend->end());
        lines.emplace_back();
    }
    lines.push_back(kUnderscores);
    lines.emplace_back();
    lines.push_back(MessageTexts[109]);
    for (const auto& implicant : primeImplicants) {
        lines.push_back(Blanks(5) + implicant);
    }
    return lines;
}

std::vector<std::string> memberReport(const std::vector<std::string>& cases, int CriterionCol,
                                      Criterion criterion, std::string_view primeLine,
                                      std::string_view essentialLine) {
    std::vector<std::string> lines;
    const std::vector<std::string> primes = splitImplicantLine(primeLine);
    lines.push_back(MessageTexts[111]);
    lines.emplace_back();
    lines.push_back(intToStr(static_cast<long long>(primes.size())) + " " + MessageTexts[109]);
    addSection(lines, primes, cases, CriterionCol, criterion);
    // A missing E line, or one holding only its prefix, ends the report after the M section.
    if (essentialLine.size() <= 4) {
        return lines;
    }
    addSection(lines, splitImplicantLine(essentialLine), cases, CriterionCol, criterion);
    lines.emplace_back();
    return lines;
}

std::string uncoveredLine(const std::vector<std::string>& uncovered, int CriterionCol,
                          Criterion criterion) {
    const auto at = static_cast<size_t>(CriterionCol - 1);
    // The letter is taken from the criterion's sense letters at the criterion's position, or from
    // the first one when that position is outside the condition letters.
    const char letter = SenseLetters(criterion)[at < ConditionLetters.size() ? at : 0];
    std::string line = OwnTexts::kUncoveredConfigurations;
    for (size_t i = 0; i < uncovered.size(); ++i) {
        std::string configuration = uncovered[i];
        // The letter is inserted at the criterion position, or at the end when the configuration
        // is shorter. With CriterionCol 3, "Abd" gets it between "Ab" and "d".
        configuration.insert(std::min(at, configuration.size()), 1, letter);
        line += (i == 0 ? "" : ", ") + configuration;
    }
    return line;
}

}  // namespace tirvo
