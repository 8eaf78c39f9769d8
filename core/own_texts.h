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

}  // namespace OwnTexts

}  // namespace tirvo
