// A truth table read as the minimization reads it, then minimized for every criterion column
// and both senses: a table that is read makes configurations of its conditions' letters, and
// every criterion configuration is covered by a prime implicant.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "fuzz/fuzz_support.h"
#include "minimization/implicant_chart.h"
#include "minimization/prime_implicants.h"
#include "minimization/truth_table.h"

using namespace tirvo;

// The input is read as a truth table and checked for shape. Each condition column is then taken as
// the criterion, in both senses, and the prime implicants found for it are checked to cover its
// configurations.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "study_TT.csv");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const TruthTable table = ReadWTA(files, path);
        // A table that reads at all must have between 1 and 12 conditions; a count of 0 or 13
        // fails the check.
        fuzz::check(table.CondCount >= 1 && table.CondCount <= 12, "1 to 12 conditions");
        fuzz::check(static_cast<int>(table.rows.size()) == table.CaseCount, "a row per case");
        fuzz::check(static_cast<int>(table.labels.size()) == table.CondCount, "a label a column");
        for (const auto& row : table.rows) {
            fuzz::check(static_cast<int>(row.size()) == table.CondCount, "a letter a condition");
            for (size_t k = 0; k < row.size(); ++k) {
                // Column k may hold only the k-th entry of ConditionLetters or of SmallLetters.
                // For example, the third column holds ConditionLetters[2] or SmallLetters[2], so a
                // letter names its condition by position.
                fuzz::check(row[k] == ConditionLetters[k] || row[k] == SmallLetters[k],
                            "each condition's own letter");
            }
        }
        for (const auto& configuration : table.configurations) {
            // Counting each configuration across the whole list takes quadratic time, and the
            // check passes only when every count is exactly 1.
            fuzz::check(std::count(table.configurations.begin(), table.configurations.end(),
                                   configuration) == 1,
                        "distinct configurations");
        }
        // col runs from 1 to CondCount inclusive, so each condition column is the criterion once
        // for True and once for False.
        for (int col = 1; col <= table.CondCount; ++col) {
            for (const Criterion criterion : {Criterion::True, Criterion::False}) {
                const auto configurations =
                    criterionConfigurations(table.configurations, col, criterion);
                // A column with no configurations for this sense has nothing to cover and is
                // skipped.
                if (configurations.empty()) {
                    continue;
                }
                const auto search = findPrimeImplicants(configurations, criterion);
                // When the search reports that reduction is impossible, its implicants are left
                // unchecked.
                if (search.reductionImpossible) {
                    continue;
                }
                for (const auto& configuration : configurations) {
                    // Coverage is checked one configuration at a time: at least one implicant must
                    // cover each of them.
                    fuzz::check(std::any_of(search.implicants.begin(), search.implicants.end(),
                                            [&](const std::string& implicant) {
                                                return covers(implicant, configuration);
                                            }),
                                "a prime implicant covers every criterion configuration");
                }
                // The chart may leave configurations uncovered. The check only requires those to
                // come from the criterion set, not that none remain.
                const auto choice = chooseImplicants(configurations, search.implicants);
                for (const auto& configuration : choice.uncovered) {
                    fuzz::check(std::find(configurations.begin(), configurations.end(),
                                          configuration) != configurations.end(),
                                "uncovered configurations are criterion configurations");
                }
            }
        }
    });
    return 0;
}
