#pragma once

// The files this process's writes are being made in, whatever their names. No write of the
// process removes one of them as a leftover, as where locks are owned by the process or
// fail, it could not tell them from a killed run's by their locks. A keeper thread sets the
// time of each file of a replacement to now every half minute, however long its run goes
// without an append, so that the ten-minute rule of any run only ever takes a dead run's file.
// The time it sets is the folder's clock, not this machine's: the file's own time as it was
// made, and the time gone by since, as a client that sends its own clock with a touch (sshfs)
// would otherwise make a live file look old to a machine whose clock runs ahead of it.

#include <sys/stat.h>

#include <chrono>
#include <mutex>

namespace tirvo::detail {

// The list, locked for as long as this lives, so that a claim of a file or the removal of a
// leftover is one step beside the other threads' claims and removals.
class HeldFiles {
public:
    HeldFiles();
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;

    // Whether this process, or the one it was forked from, holds the file info is of.
    bool has(const struct stat& info) const;
    // Holds the open file fd, whose file info is of, until forgetHeldFile(fd); kept fresh by
    // the keeper if keptFresh.
    void add(int fd, const struct stat& info, bool keptFresh);

private:
    std::unique_lock<std::mutex> lock_;
};

// Lets go of fd, before it is closed; the keeper stops with the last file it keeps fresh.
void forgetHeldFile(int fd);

// Sets the time of the held file fd to now by its folder's clock, as the keeper does; a file
// the process does not hold to now by this machine's. 0, or the error of the touch.
int touchHeldFile(int fd);

// How often the keeper touches the files: every half minute, unless a test asks for sooner.
void setFreshKeepingInterval(std::chrono::milliseconds interval);

}  // namespace tirvo::detail
