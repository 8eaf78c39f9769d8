#include "tests/support/failing_file_system.h"

#include <cerrno>

namespace tirvo::testing {

void FailingFileSystem::failWrite(int nth, size_t keptBytes) {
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

void FailingFileSystem::failNothing() {
    failingWrite_ = 0;
    failingPath_.clear();
    failingSync_.clear();
}

int FailingFileSystem::putBytes(int fd, std::string_view bytes, const std::string& path) const {
    ++writes_;
    if (writes_ != failingWrite_ && (failingPath_.empty() || path != failingPath_)) {
        return FileSystem::putBytes(fd, bytes, path);
    }
    if (keptBytes_ > 0) {
        if (const int error = FileSystem::putBytes(fd, bytes.substr(0, keptBytes_), path)) {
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
