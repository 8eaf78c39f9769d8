/*
 * Turns a chosen criterion column into prime implicants and an implicant chart, and stops at the
 * first step that leaves nothing to minimize. Each kind of stop is mapped to the message the
 * window shows. The chart is built from the prime line read back from the scratch file, not from
 * the search's own list, so the chart covers what the file holds.
 */
#include "minimization/minimization_run.h"

#include "minimization/implicant_scratch_file.h"

namespace tirvo {

StopMessage stopMessage(MinimizationStop stop, Criterion criterion) {
    switch (stop) {
        case MinimizationStop::NoCriterionChosen:
            return {119, MessageKind::Information, false};
        case MinimizationStop::NoCriterionConfiguration:
            // The text names the other sense: the criterion has it everywhere.
            return {criterion == Criterion::True ? 123 : 120, MessageKind::Error, true};
        case MinimizationStop::ReductionImpossible:
            return {118, MessageKind::Warning, true};
        case MinimizationStop::None:
            break;
    }
    // None falls through to this default, index -1; the window asks for a message only after a
    // stop other than None.
    return {};
}

MinimizationResult runMinimization(const FileSystem& files, const std::string& CodDir,
                                   const TruthTable& table, int CriterionCol, Criterion criterion) {
    MinimizationResult result;
    result.criterion = criterion;
    result.CriterionCol = CriterionCol;
    // The column is counted from 1; 0, the window's value before any header press, counts as no
    // choice.
    if (CriterionCol < 1 || CriterionCol > table.CondCount) {
        result.stop = MinimizationStop::NoCriterionChosen;
        return result;
    }
    result.criterionConfigurations =
        criterionConfigurations(table.configurations, CriterionCol, criterion);
    if (result.criterionConfigurations.empty()) {
        result.stop = MinimizationStop::NoCriterionConfiguration;
        return result;
    }
    result.primes = findPrimeImplicants(result.criterionConfigurations, criterion);
    if (result.primes.reductionImpossible) {
        result.stop = MinimizationStop::ReductionImpossible;
        return result;
    }
    writeScratchFile(files, CodDir, CriterionCol, result.primes.ImplicantLine);
    const ImplicantScratch scratch = readScratchFile(files, CodDir);
    result.CriterionCol = scratch.CriterionCol;
    result.choice =
        chooseImplicants(result.criterionConfigurations, splitImplicantLine(scratch.primeLine));
    return result;
}

}  // namespace tirvo
