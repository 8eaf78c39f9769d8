#pragma once

// Helpers shared by the reading and the writing half of the file layer.

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>

namespace tirvo::detail {

// what, followed by the text of errno.
std::string systemError(const char* what);

bool statPath(const std::string& path, struct stat& info);

// folder, a separator and name; name alone for no folder.
std::string inFolder(const std::string& folder, std::string_view name);

// Splits a path at its last separator; the folder of a bare name is empty.
std::pair<std::string, std::string> splitPath(const std::string& path);

}  // namespace tirvo::detail
