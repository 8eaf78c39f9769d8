/*
 * Chooses implicants for a set of configurations (letter texts) with an implicant chart, where
 * each implicant covers configurations and each configuration is covered by implicants.
 * chooseImplicants builds the chart (Pruefessi), marks the essential implicants (Pruefessic) and
 * writes them (Prosec). If configurations remain uncovered, Secimp shrinks both lists, and Freqsec
 * keeps, for each configuration, its most-covering implicants. A final chart and essential test
 * then decide which of those are written after "< ". All steps share one ChartState. Secimp and
 * Freqsec reorder and shrink wlist and dlist, which leaves the chart stale, so Pruefessi must
 * rebuild it before the marks are computed again.
 */
#include "minimization/implicant_chart.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tirvo {

namespace {

// A text of condition letters as two sets of conditions: those it names and those it names
// with the capital. Clean when every character is a condition letter and no condition
// comes twice; only then is coverage a test of sets.
struct LetterSets {
    // Bit k stands for condition letter k, 'a'/'A' to 'l'/'L', giving twelve conditions. capitals
    // is always a subset of named.
    bool clean = true;
    uint32_t named = 0;
    uint32_t capitals = 0;
};

// 'C' sets bit 2 in both named and capitals, while 'c' sets it in named only. The first character
// that is no condition letter, or the second mention of a condition, ends the scan with clean
// false.
LetterSets letterSets(std::string_view text) {
    LetterSets sets;
    for (const char c : text) {
        uint32_t bit = 0;
        if (c >= 'A' && c <= 'L') {
            bit = 1u << (c - 'A');
            sets.capitals |= bit;
        } else if (c >= 'a' && c <= 'l') {
            bit = 1u << (c - 'a');
        } else {
            sets.clean = false;
            return sets;
        }
        if (sets.named & bit) {
            sets.clean = false;
            return sets;
        }
        sets.named |= bit;
    }
    return sets;
}

// Every condition of the implicant must be named by the configuration, with the same case. For
// "Ab" (named 0b11, capitals 0b01) against "Abc" (named 0b111, capitals 0b001), both masked tests
// hold. Against "abC" (capitals 0b100), the masked capitals are 0, not 0b01, so it is not covered.
bool coversSets(const LetterSets& implicant, const LetterSets& configuration) {
    return (configuration.named & implicant.named) == implicant.named &&
           (configuration.capitals & implicant.named) == implicant.capitals;
}

}  // namespace

// Counts the pairs of equal characters, case-sensitively. When no letter repeats, the count equals
// the implicant's length exactly when each of its letters occurs in the configuration; "Ab" in
// "Abc" gives 2 of 2. An empty implicant covers every configuration.
bool covers(std::string_view implicant, std::string_view configuration) {
    size_t same = 0;
    for (const char a : implicant) {
        for (const char b : configuration) {
            same += a == b ? 1 : 0;
        }
    }
    return same == implicant.size();
}

// Both chart vectors are rebuilt to the current list sizes, so entries from an earlier chart do
// not survive.
void Pruefessi(ChartState& state) {
    const size_t termCount = state.wlist.size();
    const size_t implicantCount = state.dlist.size();
    ImplicantChart& chart = state.chart;
    chart.configurationsOf.assign(implicantCount, {});
    chart.implicantsOf.assign(termCount, {});

    std::vector<LetterSets> configurations;
    configurations.reserve(termCount);
    // A single unclean text in either list sends every implicant through the
    // character-by-character covers test instead of the set tests.
    bool clean = true;
    for (const auto& configuration : state.wlist) {
        configurations.push_back(letterSets(configuration));
        clean = clean && configurations.back().clean;
    }
    std::vector<LetterSets> implicants;
    implicants.reserve(implicantCount);
    for (const auto& implicant : state.dlist) {
        implicants.push_back(letterSets(implicant));
        clean = clean && implicants.back().clean;
    }

    // Configurations of the same conditions, each once, can be found by their capitals:
    // an implicant then only visits the configurations of its own cube.
    std::vector<int> byCapitals;
    // The lookup table needs every configuration to name the same conditions as the first one,
    // each with a different capitals set.
    const uint32_t named = configurations.empty() ? 0 : configurations[0].named;
    if (clean) {
        // 4096 entries, one for every capitals set of twelve conditions, each holding a
        // configuration index or -1. A differing named set or a repeated capitals set clears the
        // table, which switches the lookup off.
        byCapitals.assign(size_t{1} << 12, -1);
        for (size_t i = 0; i < termCount && !byCapitals.empty(); ++i) {
            int& entry = byCapitals[configurations[i].capitals];
            if (configurations[i].named != named || entry >= 0) {
                byCapitals.clear();
            } else {
                entry = static_cast<int>(i);
            }
        }
    }

    for (size_t j = 0; j < implicantCount; ++j) {
        auto& covered = chart.configurationsOf[j];
        if (!clean) {
            for (size_t i = 0; i < termCount; ++i) {
                if (covers(state.dlist[j], state.wlist[i])) {
                    covered.push_back(static_cast<int>(i));
                }
            }
            continue;
        }
        const LetterSets& implicant = implicants[j];
        // free holds the conditions that the configurations name but the implicant leaves open.
        const uint32_t free = named & ~implicant.named;
        // The lookup is used only when it needs fewer steps than a scan. With 10 configurations of
        // 4 conditions and implicant "Ab", free has 2 bits, so 4 lookups replace 10 tests.
        if (!byCapitals.empty() && (size_t{1} << std::popcount(free)) < termCount) {
            // An implicant naming a condition that the configurations lack covers none of them.
            if ((implicant.named & ~named) != 0) {
                continue;
            }
            // Every subset of the free conditions, as capitals.
            uint32_t subset = 0;
            do {
                const int i = byCapitals[implicant.capitals | subset];
                if (i >= 0) {
                    covered.push_back(i);
                }
                // This steps through all subsets of free in ascending order and returns to 0 after
                // free itself. For free 0b101, the steps are 0, 1, 4, 5 and then 0, which ends the
                // loop.
                subset = (subset - free) & free;
            } while (subset != 0);
            // Lookups arrive in subset order, so sorting keeps configurationsOf ascending like the
            // scanning paths.
            std::sort(covered.begin(), covered.end());
            continue;
        }
        for (size_t i = 0; i < termCount; ++i) {
            if (coversSets(implicant, configurations[i])) {
                covered.push_back(static_cast<int>(i));
            }
        }
    }
    // Visiting implicants in ascending j makes each implicantsOf list ascending.
    for (size_t j = 0; j < implicantCount; ++j) {
        for (const int i : chart.configurationsOf[j]) {
            chart.implicantsOf[static_cast<size_t>(i)].push_back(static_cast<int>(j));
        }
    }
}

// A configuration with exactly one covering implicant makes that implicant essential, and all of
// its configurations count as covered. A configuration with no coverer marks nothing and stays
// uncovered.
void Pruefessic(ChartState& state) {
    state.CoveredMark.assign(state.wlist.size(), 0);
    state.EssentialMark.assign(state.dlist.size(), 0);
    for (const auto& coverers : state.chart.implicantsOf) {
        if (coverers.size() == 1) {
            const auto j = static_cast<size_t>(coverers[0]);
            state.EssentialMark[j] = 1;
            for (const int k : state.chart.configurationsOf[j]) {
                state.CoveredMark[static_cast<size_t>(k)] = 1;
            }
        }
    }
}

std::vector<std::string> Prosec(ChartState& state) {
    std::vector<std::string> written;
    // The loop runs from the last implicant down, so with dlist {"Ab", "cD"} both essential, the
    // line grows by "cD + Ab + ".
    for (size_t j = state.dlist.size(); j-- > 0;) {
        if (state.EssentialMark[j] != 0) {
            state.ImplicantLine += state.dlist[j] + " + ";
            written.push_back(state.dlist[j]);
        }
    }
    state.UncoveredCount =
        static_cast<int>(std::count(state.CoveredMark.begin(), state.CoveredMark.end(), 0));
    return written;
}

// Entries are moved out, so the old lists must not be read afterwards. The chart still describes
// the old lists until Pruefessi runs again.
void Secimp(ChartState& state) {
    std::vector<std::string> wlist;
    for (size_t i = 0; i < state.wlist.size(); ++i) {
        if (state.CoveredMark[i] == 0) {
            wlist.push_back(std::move(state.wlist[i]));
        }
    }
    std::vector<std::string> dlist;
    for (size_t j = 0; j < state.dlist.size(); ++j) {
        if (state.EssentialMark[j] == 0) {
            dlist.push_back(std::move(state.dlist[j]));
        }
    }
    state.wlist = std::move(wlist);
    state.dlist = std::move(dlist);
    state.CoveredMark.assign(state.wlist.size(), 0);
    state.EssentialMark.assign(state.dlist.size(), 0);
    state.ImplicantFreq.assign(state.dlist.size(), 0);
}

// The frequency is the number of configurations an implicant covers in the current chart, so the
// chart must match dlist.
void Freqsec(ChartState& state) {
    const ImplicantChart& chart = state.chart;
    state.ImplicantFreq.assign(state.dlist.size(), 0);
    for (size_t j = 0; j < state.dlist.size(); ++j) {
        state.ImplicantFreq[j] = static_cast<int>(chart.configurationsOf[j].size());
    }
    // Marks of the essential test before stay set.
    state.EssentialMark.resize(state.dlist.size(), 0);
    // Each configuration marks all of its coverers that tie at the highest frequency. Coverers
    // with frequencies 3, 5 and 5 mark both of the 5s, and a configuration without coverers marks
    // none.
    for (const auto& candidates : chart.implicantsOf) {
        int highest = -1;
        for (const int j : candidates) {
            highest = std::max(highest, state.ImplicantFreq[static_cast<size_t>(j)]);
        }
        for (const int j : candidates) {
            if (state.ImplicantFreq[static_cast<size_t>(j)] == highest) {
                state.EssentialMark[static_cast<size_t>(j)] = 1;
            }
        }
    }
    std::vector<std::string> dlist;
    std::vector<int> freq;
    for (size_t j = 0; j < state.dlist.size(); ++j) {
        if (state.EssentialMark[j] == 1) {
            dlist.push_back(std::move(state.dlist[j]));
            freq.push_back(state.ImplicantFreq[j]);
        }
    }
    // Only the marked implicants stay, in their earlier order. Their marks are all set to 1 and
    // the chart is stale again.
    state.dlist = std::move(dlist);
    state.ImplicantFreq = std::move(freq);
    state.EssentialMark.assign(state.dlist.size(), 1);
}

ImplicantChoice chooseImplicants(const std::vector<std::string>& configurations,
                                 const std::vector<std::string>& implicants) {
    ImplicantChoice choice;
    ChartState state;
    state.wlist = configurations;
    state.dlist = implicants;
    Pruefessi(state);
    Pruefessic(state);
    // The first pass writes only the essential implicants. Each later step below works on what
    // Secimp leaves.
    choice.essential = Prosec(state);
    if (state.UncoveredCount > 0) {
        state.ImplicantLine += "< ";
        state.SecondaryPass = 1;
        choice.secondaryPass = true;
        Secimp(state);
        Pruefessi(state);
        Pruefessic(state);
        Freqsec(state);
        // chosen is taken before the last chart, so it also lists chosen implicants that the final
        // essential test does not write.
        choice.chosen = state.dlist;
        Pruefessi(state);
        Pruefessic(state);
        // These are written after "< ". uncovered is what the last essential test leaves without a
        // mark.
        choice.secondary = Prosec(state);
        for (size_t i = 0; i < state.wlist.size(); ++i) {
            if (state.CoveredMark[i] == 0) {
                choice.uncovered.push_back(state.wlist[i]);
            }
        }
    }
    choice.ImplicantLine = std::move(state.ImplicantLine);
    return choice;
}

}  // namespace tirvo
