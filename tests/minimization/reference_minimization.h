/*
 * Reduces a set of configuration strings to two sum lines: a prime line built by merging terms and
 * an essential line built from a coverage chart. run keeps only the configurations whose criterion
 * letter is a sense letter, removes that column, then merges terms of neighbouring levels pass by
 * pass, collecting each term that merged with nothing. The distinct collected terms become the
 * implicants. chart, essential, write and frequencies then work on the shared members
 * configurations_, implicants_, cell_, covered_, essential_ and line_, so run sets both lists
 * before calling them in that order.
 */
#pragma once

// The minimization read plainly, step by step: every pair of terms of
// neighbouring levels compared character by character, every copy of a merged term stored,
// coverage as a count of equal characters. Slow; shares no code with the engine.

#include <algorithm>
#include <string>
#include <vector>

namespace tirvo::testing {

// Result of one run: the "M = " line and the "E = " line, both left empty when stopped is set.
struct ReferenceRun {
    bool stopped = false;  // "Further reduction impossible" on an empty term
    std::string primeLine;
    std::string essentialLine;
};

class ReferenceMinimization {
public:
    // Sense letters are the twelve capitals when trueSense holds, else the twelve small letters;
    // only these raise a term's level.
    explicit ReferenceMinimization(bool trueSense)
        : sense_(trueSense ? "ABCDEFGHIJKL" : "abcdefghijkl") {}

    // configurations: the table's distinct configurations; the criterion column from 1.
    ReferenceRun run(const std::vector<std::string>& configurations, int criterionCol) {
        ReferenceRun result;
        std::vector<std::string> wlist;
        for (const auto& configuration : configurations) {
            // criterionCol is 1-based, so with criterion 3 the letter at index 2 is read; for
            // "aBC" with capitals as sense the C keeps the row, which is then stored as "aB".
            const char letter = configuration[static_cast<size_t>(criterionCol - 1)];
            if (isSense(letter)) {
                std::string reduced = configuration;
                reduced.erase(static_cast<size_t>(criterionCol - 1), 1);
                wlist.push_back(reduced);
            }
        }
        // Kept apart as the rows of the coverage chart, since wlist is replaced by each merge
        // pass.
        const std::vector<std::string> criterionConfigurations = wlist;
        std::vector<std::string> dlist;
        for (;;) {
            std::vector<int> letterCount;
            for (const auto& term : wlist) {
                letterCount.push_back(level(term));
            }
            // Starting at -1 sends an empty wlist into the stop branch below, where allEmpty stays
            // true and the run ends as stopped.
            int maxLevel = -1;
            for (const int count : letterCount) {
                maxLevel = std::max(maxLevel, count);
            }
            if (maxLevel <= 0) {
                // No sense letter left: the last pass, unless it holds only the empty term.
                bool allEmpty = true;
                for (const auto& term : wlist) {
                    // A term of stars alone, or with no characters, counts as empty; one term
                    // still holding a non-sense letter makes every term of the pass go to dlist.
                    allEmpty = allEmpty && term.find_first_not_of('*') == std::string::npos;
                }
                if (allEmpty) {
                    result.stopped = true;
                    return result;
                }
                for (const auto& term : wlist) {
                    dlist.push_back(withoutStars(term));
                }
                break;
            }
            int minLevel = 100;
            for (const int count : letterCount) {
                minLevel = std::min(minLevel, count);
            }
            // groups[l] holds the indices of the terms with l sense letters; levels below minLevel
            // stay empty.
            std::vector<std::vector<size_t>> groups(static_cast<size_t>(maxLevel) + 1);
            for (size_t k = 0; k < wlist.size(); ++k) {
                groups[static_cast<size_t>(letterCount[k])].push_back(k);
            }
            std::vector<bool> merged(wlist.size(), false);
            std::vector<std::string> next;
            // Only levels l and l + 1 are paired, so each term is compared only with terms holding
            // one more sense letter; l stops below maxLevel so l + 1 stays in range.
            for (int l = minLevel; l < maxLevel; ++l) {
                for (const size_t a : groups[static_cast<size_t>(l)]) {
                    for (const size_t b : groups[static_cast<size_t>(l) + 1]) {
                        const std::string& t1 = wlist[a];
                        const std::string& t2 = wlist[b];
                        int differences = 0;
                        size_t at = 0;
                        bool compared = true;
                        // Star positions must match exactly, so "*B" never pairs with "a*". With
                        // capitals as sense, "aB" (level 1) and "AB" (level 2) differ only at
                        // index 0, so differences is 1 and at is 0.
                        for (size_t p = 0; p < t1.size(); ++p) {
                            if ((t1[p] == '*') != (t2[p] == '*')) {
                                compared = false;
                                break;
                            }
                            if (t1[p] != t2[p]) {
                                ++differences;
                                at = p;
                            }
                        }
                        // Each merge is pushed even when another pair already made the same term,
                        // so next can hold copies. The merged term is t1 with its one differing
                        // position starred, "aB" and "AB" giving "*B".
                        if (compared && differences == 1) {
                            std::string term = t1;
                            term[at] = '*';
                            next.push_back(term);
                            merged[a] = true;
                            merged[b] = true;
                        }
                    }
                }
            }
            // Terms that merged with no neighbour are collected with stars stripped, so "*B" is
            // listed as "B".
            for (int l = minLevel; l <= maxLevel; ++l) {
                for (const size_t k : groups[static_cast<size_t>(l)]) {
                    if (!merged[k]) {
                        dlist.push_back(withoutStars(wlist[k]));
                    }
                }
            }
            // A pass with no merge ends the loop; dlist then holds every term left unmerged in any
            // pass.
            if (next.empty()) {
                break;
            }
            wlist = next;
        }

        result.primeLine = "M = ";
        std::vector<std::string> implicants;
        // Keeps only the first copy of each term: find over dlist[0, k) reaches the prefix end
        // only when dlist[k] is new there. Each prime is followed by " + ", so the line ends with
        // that separator.
        for (size_t k = 0; k < dlist.size(); ++k) {
            if (std::find(dlist.begin(), dlist.begin() + static_cast<long>(k), dlist[k]) ==
                dlist.begin() + static_cast<long>(k)) {
                result.primeLine += dlist[k] + " + ";
                implicants.push_back(dlist[k]);
            }
        }

        // Chart rows are the criterion configurations and columns the distinct primes.
        configurations_ = criterionConfigurations;
        implicants_ = implicants;
        line_ = "E = ";
        chart();
        essential();
        const int uncovered = write();
        // When the essentials leave rows uncovered, the line gets "< ", and the chart is rebuilt
        // from those rows and the non-essential implicants alone.
        if (uncovered > 0) {
            line_ += "< ";
            std::vector<std::string> keptConfigurations;
            for (size_t i = 0; i < configurations_.size(); ++i) {
                if (!covered_[i]) {
                    keptConfigurations.push_back(configurations_[i]);
                }
            }
            std::vector<std::string> keptImplicants;
            for (size_t j = 0; j < implicants_.size(); ++j) {
                if (!essential_[j]) {
                    keptImplicants.push_back(implicants_[j]);
                }
            }
            configurations_ = keptConfigurations;
            implicants_ = keptImplicants;
            chart();
            essential();
            // frequencies adds its picks to the marks of the preceding essential call and narrows
            // implicants_ to the marked ones, so chart and essential run again over that set
            // before write appends it.
            frequencies();
            chart();
            essential();
            write();
        }
        result.essentialLine = line_;
        return result;
    }

private:
    bool isSense(char c) const { return sense_.find(c) != std::string::npos; }
    int level(const std::string& term) const {
        int count = 0;
        for (const char c : term) {
            count += isSense(c) ? 1 : 0;
        }
        return count;
    }
    // Drops every star, so "*B*c" reads "Bc".
    static std::string withoutStars(const std::string& term) {
        std::string text;
        for (const char c : term) {
            if (c != '*') {
                text += c;
            }
        }
        return text;
    }

    // An implicant covers a configuration when the count of equal character pairs equals its
    // length. For implicant "aB" against "aBc", the pairs a=a and B=B give 2, the implicant's
    // size, so the cell is set. An empty implicant covers every row.
    void chart() {
        cell_.assign(configurations_.size(), std::vector<bool>(implicants_.size(), false));
        for (size_t j = 0; j < implicants_.size(); ++j) {
            for (size_t i = 0; i < configurations_.size(); ++i) {
                size_t same = 0;
                for (const char a : implicants_[j]) {
                    for (const char b : configurations_[i]) {
                        same += a == b ? 1 : 0;
                    }
                }
                cell_[i][j] = same == implicants_[j].size();
            }
        }
    }
    // A row covered by exactly one implicant makes that implicant essential and marks every row it
    // covers as covered; a row no implicant covers leaves count at 0 and stays uncovered.
    void essential() {
        covered_.assign(configurations_.size(), false);
        essential_.assign(implicants_.size(), false);
        for (size_t i = 0; i < configurations_.size(); ++i) {
            int count = 0;
            size_t only = 0;
            for (size_t j = 0; j < implicants_.size(); ++j) {
                if (cell_[i][j]) {
                    ++count;
                    only = j;
                }
            }
            if (count == 1) {
                essential_[only] = true;
                for (size_t k = 0; k < configurations_.size(); ++k) {
                    if (cell_[k][only]) {
                        covered_[k] = true;
                    }
                }
            }
        }
    }
    // Appends the essential implicants from last to first, each followed by " + ", to the line
    // kept across calls. Returns how many rows no essential covers.
    int write() {
        for (size_t j = implicants_.size(); j-- > 0;) {
            if (essential_[j]) {
                line_ += implicants_[j] + " + ";
            }
        }
        return static_cast<int>(std::count(covered_.begin(), covered_.end(), false));
    }
    // frequency[j] counts the rows implicant j covers. For each row with a covering implicant,
    // every covering implicant of the highest frequency is marked, so ties all stay: a row covered
    // by X and Y, each covering 3 rows, marks both.
    void frequencies() {
        std::vector<int> frequency(implicants_.size(), 0);
        for (size_t j = 0; j < implicants_.size(); ++j) {
            for (size_t i = 0; i < configurations_.size(); ++i) {
                frequency[j] += cell_[i][j] ? 1 : 0;
            }
        }
        for (size_t j = 0; j < implicants_.size(); ++j) {
            for (size_t i = 0; i < configurations_.size(); ++i) {
                if (!cell_[i][j]) {
                    continue;
                }
                int highest = -1;
                for (size_t k = 0; k < implicants_.size(); ++k) {
                    if (cell_[i][k]) {
                        highest = std::max(highest, frequency[k]);
                    }
                }
                for (size_t k = 0; k < implicants_.size(); ++k) {
                    if (cell_[i][k] && frequency[k] == highest) {
                        essential_[k] = true;
                    }
                }
            }
        }
        std::vector<std::string> chosen;
        for (size_t j = 0; j < implicants_.size(); ++j) {
            if (essential_[j]) {
                chosen.push_back(implicants_[j]);
            }
        }
        implicants_ = chosen;
    }

    std::string sense_;
    std::vector<std::string> configurations_;
    std::vector<std::string> implicants_;
    // cell_[i][j] is set when configuration i is covered by implicant j; chart rebuilds it
    // whenever either list changes.
    std::vector<std::vector<bool>> cell_;
    std::vector<bool> covered_;
    std::vector<bool> essential_;
    // Starts as "E = " in run and grows with each write.
    std::string line_;
};

}  // namespace tirvo::testing
