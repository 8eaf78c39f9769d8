#pragma once

#include <string>

namespace tirvo::detail {

// Whether a lock had on a file in folder may be this machine's alone: on a network file
// system mounted without locks that reach the server (NFS nolock or local_lock, sshfs and
// other FUSE file systems, SMB with nobrl), a lock is granted here while a run on another
// machine holds the file, so that having it tells nothing of the runs elsewhere. Told by the
// file system's type; also true when that cannot be told.
bool locksMayStayOnThisMachine(const std::string& folder);

}  // namespace tirvo::detail
