#pragma once

#include <string>

namespace tirvo {

// Messages of the checks the program adds to keep data safe; they have no place in the
// text table, so that every index there keeps its meaning.
namespace OwnTexts {

inline const std::string kNameWithSeparator =
    "A project name cannot hold \"/\" or \"\\\".\rPlease enter another name.";

// The two data files are joined in between.
inline const std::string kSharedCodeFile1 = "The data files\r";
inline const std::string kSharedCodeFile2 =
    "\rwould share one code file.\rPlease choose only one of them.";

inline const std::string kPositionTooLarge =
    "A position above 99999 (2 h 46 min 39.9 s) cannot be stored.\rNothing was saved.";

inline const std::string kMemoPositionTooLarge =
    "A position above 99999 (2 h 46 min 39.9 s) belongs to no memo.\rNothing was deleted.";

inline const std::string kPositionOutOfRange =
    " Error, please correct:\r Positions run from 0 to 99999 (2 h 46 min 39.9 s).";

inline const std::string kRebuildWithoutProject =
    "No project is open, so the master code file cannot be rebuilt.\r"
    "Please open or create a project first. Nothing was written.";

inline const std::string kCountNeedsCatalog =
    "Please choose a code catalog that holds codes first:\r"
    "the frequency count counts its codes and names its result files after it.";

}  // namespace OwnTexts

}  // namespace tirvo
