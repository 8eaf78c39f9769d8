#pragma once

#include <cstddef>
#include <string>

#include "core/file_system.h"

namespace tirvo::testing {

// The real disk, except that chosen writes fail as on a full disk (ENOSPC) and chosen
// syncs as on a failing one (EIO): failures that bind root too, unlike permissions.
class FailingFileSystem : public FileSystem {
public:
    // The nth write from now on (1: the next one) fails after keptBytes of it are written.
    void failWrite(int nth, size_t keptBytes = 0);
    // Every write to this file fails after keptBytes of it are written.
    void failWritesTo(const std::string& path, size_t keptBytes = 0);
    // The sync of this file or folder fails.
    void failSyncOf(const std::string& path);
    // The files of folder, hidden ones included, hold at most bytes: a write to a file there
    // that would go beyond writes what fits and fails, as on a disk with only that room.
    void holdAtMost(const std::string& folder, long long bytes);
    void failNothing();

    // Writes so far, failed ones included; one for each file written or appended to.
    int writes() const { return writes_; }

protected:
    int putBytes(int fd, std::string_view bytes, const std::string& path) const override;
    int syncToDisk(int fd, const std::string& path) const override;

private:
    // How many more bytes a write to path may put, as holdAtMost leaves room.
    size_t roomFor(const std::string& path) const;

    mutable int writes_ = 0;
    int failingWrite_ = 0;
    std::string failingPath_;
    size_t keptBytes_ = 0;
    std::string failingSync_;
    std::string smallFolder_;
    long long smallFolderBytes_ = 0;
};

}  // namespace tirvo::testing
