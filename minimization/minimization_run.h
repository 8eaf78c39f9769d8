#pragma once

#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/file_system.h"
#include "minimization/implicant_chart.h"
#include "minimization/prime_implicants.h"
#include "minimization/truth_table.h"

namespace tirvo {

// Why a run ended before its report.
enum class MinimizationStop {
    None,
    NoCriterionChosen,         // no condition column chosen as the criterion
    NoCriterionConfiguration,  // no configuration has the criterion's sense
    ReductionImpossible,       // every configuration has it: one empty term
};

// What the window shows for a stop, and whether the window then closes.
struct StopMessage {
    int index = -1;  // into MessageTexts
    MessageKind kind = MessageKind::Information;
    bool closesWindow = false;
};
StopMessage stopMessage(MinimizationStop stop, Criterion criterion);

struct MinimizationResult {
    MinimizationStop stop = MinimizationStop::None;
    Criterion criterion = Criterion::True;
    // As read back from the scratch file.
    int CriterionCol = 0;
    // The reduced criterion configurations in table order: the chart's configurations.
    std::vector<std::string> criterionConfigurations;
    PrimeImplicantSearch primes;
    // The chart on the implicants that the scratch file holds.
    ImplicantChoice choice;
};

// The run of a minimization window on the table it has read: the prime implicants, the
// scratch file's first two lines, then the chart and the essential and secondary implicants
// of the implicants read back from it. A stop writes nothing.
MinimizationResult runMinimization(const FileSystem& files, const std::string& CodDir,
                                   const TruthTable& table, int CriterionCol, Criterion criterion);

}  // namespace tirvo
