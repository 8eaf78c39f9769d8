#pragma once

#include <string>
#include <string_view>

namespace tirvo {

// Checks of the names and texts that end up in the program's line-based files, where a
// line break, a separator or a path would change what the file says.

// A byte below the blank, or DEL.
bool hasControlCharacter(std::string_view text);

// A name the user gives to a file of the program (project, catalog, definition): no
// control character, no path separator, not "." or "..", no leading ".", not empty or
// blanks only. Empty when the name is fine, else the message that says why not.
std::string fileNameProblem(std::string_view name);

// A data file's name as a file catalog lists it: a plain name in the root folder.
bool isCatalogEntry(std::string_view entry);

// A code as the coding window, the replacement and the memos store it: no control
// character, and neither "|" (the master file's count separator) nor ";" (the data table's
// separator). Empty when the code is fine, else the message that says why not.
std::string codeProblem(std::string_view code);

}  // namespace tirvo
