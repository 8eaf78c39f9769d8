/*
 * Wraps the real file system so that chosen writes and syncs fail. Every write is counted. A write
 * that matches the chosen count or path, or that exceeds the room a limited folder has left,
 * writes only its kept prefix and returns ENOSPC. A sync of the chosen path returns EIO. Each
 * setting stays until failNothing clears it.
 */
#include "tests/support/failing_file_system.h"

#include <cerrno>
#include <filesystem>
#include <limits>

namespace tirvo::testing {

void FailingFileSystem::failWrite(int nth, size_t keptBytes) {
    // nth counts on from the writes already made: with writes_ at 5, failWrite(2) fails the
    // seventh.
    failingWrite_ = writes_ + nth;
    keptBytes_ = keptBytes;
}

void FailingFileSystem::failWritesTo(const std::string& path, size_t keptBytes) {
    failingPath_ = path;
    keptBytes_ = keptBytes;
}

void FailingFileSystem::failSyncOf(const std::string& path) {
    failingSync_ = path;
}

void FailingFileSystem::holdAtMost(const std::string& folder, long long bytes) {
    smallFolder_ = folder;
    smallFolderBytes_ = bytes;
}

void FailingFileSystem::failNothing() {
    failingWrite_ = 0;
    failingPath_.clear();
    failingSync_.clear();
    smallFolder_.clear();
}

size_t FailingFileSystem::roomFor(const std::string& path) const {
    namespace fs = std::filesystem;
    if (smallFolder_.empty() || fs::path(path).parent_path() != fs::path(smallFolder_)) {
        return std::numeric_limits<size_t>::max();
    }
    long long used = 0;
    for (const auto& entry : fs::directory_iterator(smallFolder_)) {
        if (entry.is_regular_file()) {
            used += static_cast<long long>(entry.file_size());
        }
    }
    // Room is the limit minus the bytes of the folder's regular files, or 0 once it is full: a
    // limit of 100 with 70 used leaves 30.
    return used < smallFolderBytes_ ? static_cast<size_t>(smallFolderBytes_ - used) : 0;
}

int FailingFileSystem::putBytes(int fd, std::string_view bytes, const std::string& path) const {
    ++writes_;
    size_t kept = bytes.size();
    // A chosen write or path takes precedence over the folder limit.
    if (writes_ == failingWrite_ || (!failingPath_.empty() && path == failingPath_)) {
        kept = keptBytes_;
    } else if (const size_t room = roomFor(path); room < bytes.size()) {
        kept = room;
    } else {
        return FileSystem::putBytes(fd, bytes, path);
    }
    if (kept > 0) {
        // An error from the partial write is returned in place of ENOSPC.
        if (const int error = FileSystem::putBytes(fd, bytes.substr(0, kept), path)) {
            return error;
        }
    }
    return ENOSPC;
}

int FailingFileSystem::syncToDisk(int fd, const std::string& path) const {
    if (!failingSync_.empty() && path == failingSync_) {
        return EIO;
    }
    return FileSystem::syncToDisk(fd, path);
}

}  // namespace tirvo::testing
