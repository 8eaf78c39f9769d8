#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// Which implicant covers which configuration: an implicant covers a configuration when
// every letter of the implicant occurs in it.
struct ImplicantChart {
    // Per implicant, the configurations it covers, ascending.
    std::vector<std::vector<int>> configurationsOf;
    // Per configuration, the implicants that cover it, ascending.
    std::vector<std::vector<int>> implicantsOf;
};

// The chart's lists and marks. TermCount and ImplicantCount are the sizes of wlist and
// dlist; the marks hold one entry per configuration or implicant, 1 or 0.
struct ChartState {
    std::vector<std::string> wlist;  // configurations, without the criterion
    std::vector<std::string> dlist;  // implicants, letters only
    ImplicantChart chart;
    std::vector<int> EssentialMark;
    std::vector<int> CoveredMark;
    std::vector<int> ImplicantFreq;
    int UncoveredCount = 0;
    std::string ImplicantLine = "E = ";
    int SecondaryPass = 0;
};

// Builds the chart of dlist against wlist.
void Pruefessi(ChartState& state);
// An implicant that alone covers some configuration is essential; the configurations it
// covers are covered.
void Pruefessic(ChartState& state);
// Appends the essential implicants to the E line, the last first; counts the configurations
// left uncovered. Returns the implicants appended, in the order written.
std::vector<std::string> Prosec(ChartState& state);
// Keeps the uncovered configurations and the implicants that are not essential.
void Secimp(ChartState& state);
// For every configuration, chooses the implicants covering it with the highest frequency,
// ties all; keeps the chosen ones (and those already marked) in dlist.
void Freqsec(ChartState& state);

bool covers(std::string_view implicant, std::string_view configuration);

// The chart of the M line's implicants against the criterion configurations, and the
// secondary pass when configurations are left uncovered.
struct ImplicantChoice {
    // "E = ", the essential implicants each followed by " + ", and after a secondary pass
    // "< " and the implicants written there.
    std::string ImplicantLine;
    std::vector<std::string> essential;  // the first step's, as the E line lists them
    bool secondaryPass = false;
    std::vector<std::string> chosen;     // the secondary choice, in the M line's order
    std::vector<std::string> secondary;  // the chosen ones written, as the E line lists them
    // The configurations (without the criterion) that no written implicant covers.
    std::vector<std::string> uncovered;
};
ImplicantChoice chooseImplicants(const std::vector<std::string>& configurations,
                                 const std::vector<std::string>& implicants);

}  // namespace tirvo
