#include "core/report_aside.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "core/file_system_detail.h"
#include "core/folder_locks.h"
#include "core/held_files.h"
#include "core/names.h"
#include "core/text_hash.h"

namespace tirvo::detail {

namespace {

constexpr int kMostAsides = 8;
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

enum class Trial {
    Locked,  // for this run alone now
    Held,    // by another run, or nothing there to lock
    Untold,  // whether another run holds it cannot be told
};

// Opens the file at path and tries to lock it for this run alone: open for writing where it
// may be, as a lock owned by the process needs it, else for reading, which flock takes.
Trial tryLock(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_WRONLY | kOpenFlags);
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
    }
    if (fd < 0) {
        return errno == EACCES || errno == EPERM ? Trial::Untold : Trial::Held;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        return Trial::Locked;
    }
    return errno == EWOULDBLOCK || errno == EINTR ? Trial::Held : Trial::Untold;
}

// Removes the leftover at path unless a run holds it; also when that cannot be told, if
// untoldGoes. How the trial of its lock went; Held too for nothing there or no plain file.
Trial removeLeftover(const std::string& path, bool untoldGoes, const HeldFiles& held) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || held.has(info)) {
        return Trial::Held;
    }
    int fd = -1;
    const Trial trial = tryLock(path, fd);
    if ((trial == Trial::Untold && untoldGoes) || (trial == Trial::Locked && isNamedBy(fd, path))) {
        ::unlink(path.c_str());  // a leftover that cannot go harms nothing
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return trial;
}

enum class Claim { Claimed, Taken, NoLocks };

// Makes the hidden file at path anew for this run alone and locks it, after removing what a
// killed run left there: that is never written into, as by the time it is locked it may be
// another run's, out of that name and in place of its target. Taken when another run holds
// the file there or it is no plain file, and, unless lockTells, whenever a file is there:
// another machine's run may hold it, unseen by a lock had here, until the ten-minute rule
// takes it. Non-blocking, so that a FIFO of that name cannot hold the run up.
Claim claimAt(const std::string& path, bool lockTells, const HeldFiles& held, int& fd,
              struct stat& info) {
    // Another run may take the name between the removal and the making, or remove what this
    // run made before it is locked, but not often.
    constexpr int kMostTries = 4;
    for (int tries = 0; tries < kMostTries; ++tries) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | kOpenFlags,
                    S_IRUSR | S_IWUSR);
        if (fd < 0) {
            if (errno == EEXIST && lockTells &&
                removeLeftover(path, false, held) == Trial::Locked) {
                continue;
            }
            return Claim::Taken;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK || errno == EINTR;
            // Where no lock is to be had, what this run made for one goes again.
            if (!held && isNamedBy(fd, path)) {
                ::unlink(path.c_str());
            }
            ::close(fd);
            return held ? Claim::Taken : Claim::NoLocks;
        }
        if (isNamedBy(fd, path) && ::fstat(fd, &info) == 0) {
            return Claim::Claimed;
        }
        ::close(fd);
    }
    return Claim::Taken;
}

}  // namespace

std::string asideName(std::string_view name, int number) {
    std::string tail(kTemporaryPrefix);
    tail += std::to_string(number);
    tail += kTemporarySuffix;
    // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
    std::string aside(".");
    if (1 + name.size() + tail.size() <= kFileNameMax) {
        aside += name;
    } else {
        // A name too long to be marked so still gets a hidden file of its own.
        char hex[16];
        const auto end = std::to_chars(hex, hex + sizeof hex, hashText(name), 16).ptr;
        aside.append(hex, end);
    }
    aside += tail;
    return aside;
}

bool isAsideName(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) {
        return false;
    }
    name.remove_suffix(kTemporarySuffix.size());
    const size_t mark = name.rfind(kTemporaryPrefix);
    if (mark == std::string_view::npos || mark < 2) {
        return false;
    }
    const std::string_view digits = name.substr(mark + kTemporaryPrefix.size());
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number >= 1 && number <= kMostAsides && digits == std::to_string(number);
}

int claimAside(const std::string& folder, std::string_view name, std::string& path) {
    HeldFiles held;
    const bool lockTells = !locksMayStayOnThisMachine(folder);
    int claimed = -1;
    // The first that no other run holds; where the lock tells, the later ones are leftovers
    // of killed runs, which go before this one writes.
    for (int number = 1; number <= kMostAsides; ++number) {
        const std::string aside = inFolder(folder, asideName(name, number));
        if (claimed >= 0) {
            if (!lockTells) {
                break;
            }
            removeLeftover(aside, false, held);
            continue;
        }
        int fd = -1;
        struct stat info {};
        const Claim claim = claimAt(aside, lockTells, held, fd, info);
        if (claim == Claim::NoLocks) {
            return -1;
        }
        if (claim == Claim::Claimed) {
            held.add(fd, info, true);
            claimed = fd;
            path = aside;
        }
    }
    return claimed;
}

bool moveAside(int fd, const std::string& path, const std::string& to) {
    const bool named = isNamedBy(fd, path);
    if (!named || ::rename(path.c_str(), to.c_str()) != 0) {
        const int error = named ? errno : ENOENT;
        ::unlink(to.c_str());
        errno = error;
        return false;
    }
    if (isNamedBy(fd, to)) {
        return true;
    }
    // Another run's, made in the moment between: back to that name, unless yet another run
    // has taken it since, as a link takes no name that is there.
    if (::link(to.c_str(), path.c_str()) == 0) {
        ::unlink(to.c_str());
    }
    errno = ENOENT;
    return false;
}

void removeAside(int fd, const std::string& path) {
    // Only while it still has that name: a run that could not tell whether this one held it
    // may have removed it as stale, and another have made a new one since.
    if (isNamedBy(fd, path)) {
        ::unlink(path.c_str());
    }
}

void removeStaleAside(const std::string& path) {
    const HeldFiles held;
    removeLeftover(path, true, held);
}

}  // namespace tirvo::detail
