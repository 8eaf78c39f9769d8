#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tirvo {

// Checks of the names and texts that end up in the program's line-based files, where a
// line break, a separator or a path would change what the file says.

// A byte below the blank, or DEL.
bool hasControlCharacter(std::string_view text);

// The most bytes a file name can have (NAME_MAX of the file systems the program runs on).
inline constexpr size_t kFileNameMax = 255;
// The most bytes of a name typed for saving: room is left for the longest suffix the program
// gives a file named after such a name, "_Output_T.txt" (13 bytes).
inline constexpr size_t kLongestTypedName = kFileNameMax - 13;
// The most bytes of a data file's name: a meta-code run names its register entry after the
// data file's code file with 7 bytes more ("$$mco", the run's two digits, the name without
// ".tco", ".mco").
inline constexpr size_t kLongestCatalogEntry = kFileNameMax - 7;

// A name the user gives to a file of the program (project, catalog, definition): no
// control character, no path separator, not "." or "..", no leading ".", not empty or
// blanks only, and short enough for every file named after it. Empty when the name is fine,
// else the message that says why not.
std::string fileNameProblem(std::string_view name);

// The same for a name as it was typed, the blanks around it dropped (spaces only, as a control
// character anywhere is refused), before the program cuts it at its first ".": a leading "." is
// named as such, not taken for an empty name.
std::string typedNameProblem(std::string_view typed);

// A data file's name as a file catalog lists it: a plain name in the root folder.
bool isCatalogEntry(std::string_view entry);
// The files the program names after a data file (its code file, the code file's backup, the
// saved states and register entries of meta-code runs) fit the file system.
bool catalogEntryFits(std::string_view entry);

// A code as the coding window, the replacement and the memos store it: no control
// character, and neither "|" (the master file's count separator) nor ";" (the data table's
// separator). Empty when the code is fine, else the message that says why not.
std::string codeProblem(std::string_view code);

}  // namespace tirvo
