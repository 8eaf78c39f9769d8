#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "minimization/prime_implicants.h"

namespace tirvo {

// The legend beside a truth table: its name up to the first "." with ".bed".
std::string legendFileName(std::string_view tableName);
// The report's copy: the truth table's name less its last four characters, with
// "_Output_T.txt" or "_Output_F.txt".
std::string reportCopyName(std::string_view tableName, Criterion criterion);

// The cases, numbered from 1 in table order, whose criterion letter has the criterion's
// sense and whose configuration holds every letter of the implicant. The "< " of the
// first implicant of a secondary choice is no letter of it.
std::vector<int> memberCases(std::string_view implicant, const std::vector<std::string>& cases,
                             int CriterionCol, Criterion criterion);

// The numbers right-aligned in four characters and joined, 15 to a line. A number of more
// than four digits is written whole, after one blank, so that it stays apart from the one
// before it.
std::vector<std::string> memberLines(const std::vector<int>& members);

// Lines 1 to 8 of the report: file and criterion, the legend when there is one, the prime
// implicants.
std::vector<std::string> reportHeading(std::string_view tableName, int CriterionCol,
                                       Criterion criterion,
                                       const std::optional<std::vector<std::string>>& legend,
                                       const std::vector<std::string>& primeImplicants);

// Lines 9 on: the prime implicants' member cases, then those of the E line's implicants
// when it holds more than "E = ".
std::vector<std::string> memberReport(const std::vector<std::string>& cases, int CriterionCol,
                                      Criterion criterion, std::string_view primeLine,
                                      std::string_view essentialLine);

// The line that names the configurations no implicant of the E line covers, each with its
// criterion letter, as the grid shows them.
std::string uncoveredLine(const std::vector<std::string>& uncovered, int CriterionCol,
                          Criterion criterion);

}  // namespace tirvo
