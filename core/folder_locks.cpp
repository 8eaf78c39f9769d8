#include "core/folder_locks.h"

#include <sys/statfs.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tirvo::detail {

namespace {

// The types of the network file systems, as statfs gives them.
constexpr std::array<std::uint32_t, 13> kNetworkTypes = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x65735546,  // FUSE: sshfs and the other file systems of programs, network ones among them
    0x01021997,  // 9P
    0x5346414F,  // AFS
    0x6B414653,  // kAFS
    0x00C36400,  // Ceph
    0x73757245,  // Coda
    0x564C,      // NCP
    0x0BD00BD0,  // Lustre
    0x47504653,  // GPFS
};

}  // namespace

bool locksMayStayOnThisMachine(const std::string& folder) {
    struct statfs info {};
    if (::statfs(folder.empty() ? "." : folder.c_str(), &info) != 0) {
        return true;
    }
    return std::ranges::find(kNetworkTypes, static_cast<std::uint32_t>(info.f_type)) !=
           kNetworkTypes.end();
}

}  // namespace tirvo::detail
