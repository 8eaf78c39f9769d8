#pragma once

// The hidden file that a replacement of a file grows in, named for that file,
// ".<name>.tirvo-<n>.tmp", which no random name can take: the next replacement of the file
// finds what a killed one left. Numbered, so that runs writing the same file at once each
// have one of their own. A run holds its file by a lock from the moment it has it until the
// file is out of that name. Where the lock is a network folder's, owned by the process and
// let go by any close of the file, it keeps no other replacement of the process out, and
// opening the file to try it would let it go: so the process also lists the files it holds
// (core/held_files.h), and leaves them alone. Where the lock may be this machine's alone, a
// file found at such a name is another run's until the ten-minute rule takes it.

#include <string>
#include <string_view>

namespace tirvo::detail {

// The name of the number-th such file of name.
std::string asideName(std::string_view name, int number);
// Whether name is such a hidden file's, of any file.
bool isAsideName(std::string_view name);

// Makes the first hidden file of name in folder that no run holds anew, in place of what a
// killed run left there, locks it for this run alone and removes the leftovers after it;
// the process holds it until forgetHeldFile. Its descriptor, with its path in path; -1 when
// every one is held, or when none can be locked here, with nothing left of what it made for
// that.
int claimAside(const std::string& folder, std::string_view name, std::string& path);

// Moves the claimed file fd from its hidden name path to to, an empty file of this run's,
// while still locked. False with errno set, and to removed, when it fails, or when a run that
// could not tell whether it was held removed it as stale: what another run made under that
// name since stays there.
bool moveAside(int fd, const std::string& path, const std::string& to);

// Removes the claimed file fd from its hidden name path, unless it is no longer there.
void removeAside(int fd, const std::string& path);

// The ten-minute rule for the hidden file at path, found older than that: it goes unless a
// run holds it. One whose lock cannot be tried, being another user's or on a folder without
// locks, goes on its age alone, as other temporary files do.
void removeStaleAside(const std::string& path);

}  // namespace tirvo::detail
