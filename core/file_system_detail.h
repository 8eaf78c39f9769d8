#pragma once

// Helpers shared by the reading and the writing half of the file layer.

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>

namespace tirvo::detail {

// What the hidden names of the temporary files of writes, and of the files replacements grow
// in, are marked with: short and fixed, so that they fit beside a file of any name the folder
// can hold.
inline constexpr std::string_view kTemporaryPrefix = ".tirvo-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// what, followed by the text of errno.
std::string systemError(const char* what);

bool statPath(const std::string& path, struct stat& info);

// Whether the open file fd is still the plain file that path names: a run puts its file out
// of its name, or removes it, while it holds its lock, so a file locked after that is no
// longer the one named so.
bool isNamedBy(int fd, const std::string& path);

// folder, a separator and name; name alone for no folder.
std::string inFolder(const std::string& folder, std::string_view name);

// Splits a path at its last separator; the folder of a bare name is empty.
std::pair<std::string, std::string> splitPath(const std::string& path);

}  // namespace tirvo::detail
