// What some folders give, for the processes that the lock tests start with this library
// preloaded:
//   TIRVO_FLOCK    flock: "fcntl" a lock of the whole file by fcntl, owned by the process and
//                  let go by any close of the file, as Linux's NFS client makes it; "fail" fails
//                  it with ENOLCK, as where no locks are to be had; "always" grants every lock,
//                  as where locks are local to each machine and another machine's are not seen.
//                  Else the system's own.
//   TIRVO_FSTYPE   the type statfs and fstatfs give for every file system: "nfs", "smb",
//                  "cifs", "smb2", "fuse", "9p", "afs", "ceph" or "coda"; "unreadable" fails
//                  them with EIO.
//   TIRVO_CLOCK_AHEAD  seconds the process's clock runs ahead of the folder's (behind, when
//                  negative).
//   TIRVO_TOUCH    "own-clock": a touch to now stamps the file with the process's clock, as a
//                  client that sends its own time with it (sshfs) does, while making and
//                  writing a file stamp it with the folder's.
//   TIRVO_GONE     "fails": a touch, a change of owner or mode and a sync of an open file that
//                  has no name left fail with ENOENT, as sshfs fails them.
//   TIRVO_ENTRIES  a number: no new file can be made in a folder that holds that many entries
//                  or more (ENOSPC), as on a file system with no file entry left.
//   TIRVO_DISPLACE a file name: a rename from a file of that name finds another run's file
//                  there instead, made in the moment before, holding "another run's".
//   TIRVO_DISPLACE_AGAIN  set: once that rename is done, yet another run makes its file at the
//                  name, holding "yet another run's".
// The shim's own open and the others must be plain functions of their names.
#undef _FORTIFY_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool is(const char* setting, const char* value) {
    const char* given = std::getenv(setting);
    return given != nullptr && std::strcmp(given, value) == 0;
}

void showType(struct statfs* info) {
    struct Type {
        const char* name;
        unsigned long magic;
    };
    static constexpr Type kTypes[] = {
        {"nfs", NFS_SUPER_MAGIC},   {"smb", SMB_SUPER_MAGIC},   {"cifs", CIFS_SUPER_MAGIC},
        {"smb2", SMB2_SUPER_MAGIC}, {"fuse", FUSE_SUPER_MAGIC}, {"9p", V9FS_MAGIC},
        {"afs", AFS_FS_MAGIC},      {"ceph", CEPH_SUPER_MAGIC}, {"coda", CODA_SUPER_MAGIC},
    };
    for (const Type& type : kTypes) {
        if (is("TIRVO_FSTYPE", type.name)) {
            info->f_type = static_cast<__fsword_t>(type.magic);
        }
    }
}

// Fails a call on a file system whose type cannot be read.
bool typeUnreadable() {
    if (is("TIRVO_FSTYPE", "unreadable")) {
        errno = EIO;
        return true;
    }
    return false;
}

time_t ahead() {
    const char* seconds = std::getenv("TIRVO_CLOCK_AHEAD");
    return seconds != nullptr ? static_cast<time_t>(std::atol(seconds)) : 0;
}

timespec ownNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// The times a touch sets, with "now" read off the process's clock where the setting asks.
const timespec* touchTimes(const timespec* times, timespec (&own)[2]) {
    if (!is("TIRVO_TOUCH", "own-clock")) {
        return times;
    }
    for (int which = 0; which < 2; ++which) {
        own[which] =
            times == nullptr || times[which].tv_nsec == UTIME_NOW ? ownNow() : times[which];
    }
    return own;
}

// A call on the open file fd that fails as where it has no name left.
bool failsAsGone(int fd) {
    struct stat info {};
    if (is("TIRVO_GONE", "fails") && ::fstat(fd, &info) == 0 && info.st_nlink == 0) {
        errno = ENOENT;
        return true;
    }
    return false;
}

// Whether the folder of path has no room for a new file: it holds TIRVO_ENTRIES entries.
bool noEntryLeft(const char* path) {
    const char* most = std::getenv("TIRVO_ENTRIES");
    if (most == nullptr) {
        return false;
    }
    const char* slash = std::strrchr(path, '/');
    char folder[4096] = ".";
    if (slash != nullptr) {
        const size_t size = slash == path ? 1 : static_cast<size_t>(slash - path);
        if (size >= sizeof folder) {
            return false;
        }
        std::memcpy(folder, path, size);
        folder[size] = '\0';
    }
    DIR* dir = ::opendir(folder);
    if (dir == nullptr) {
        return false;
    }
    long entries = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            ++entries;
        }
    }
    ::closedir(dir);
    if (entries < std::atol(most)) {
        return false;
    }
    errno = ENOSPC;
    return true;
}

// Whether opening path with flags would make a file that the folder has no room for.
bool makesNoFile(const char* path, int flags) {
    struct stat info {};
    return (flags & O_CREAT) != 0 && ::lstat(path, &info) != 0 && errno == ENOENT &&
           noEntryLeft(path);
}

mode_t modeOf(int flags, va_list& rest) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(rest, unsigned)) : 0;
}

}  // namespace

extern "C" int flock(int fd, int operation) noexcept {
    if (is("TIRVO_FLOCK", "fail")) {
        errno = ENOLCK;
        return -1;
    }
    if (is("TIRVO_FLOCK", "always")) {
        return 0;
    }
    if (is("TIRVO_FLOCK", "fcntl")) {
        struct flock lock {};
        lock.l_type = (operation & LOCK_UN) != 0   ? F_UNLCK
                      : (operation & LOCK_EX) != 0 ? F_WRLCK
                                                   : F_RDLCK;
        lock.l_whence = SEEK_SET;  // from 0 for a length of 0: the whole file
        if (::fcntl(fd, (operation & LOCK_NB) != 0 ? F_SETLK : F_SETLKW, &lock) == 0) {
            return 0;
        }
        // fcntl may say EACCES for a lock held elsewhere, which flock says as EWOULDBLOCK.
        if (errno == EACCES) {
            errno = EWOULDBLOCK;
        }
        return -1;
    }
    static const auto system = next<int (*)(int, int)>("flock");
    return system(fd, operation);
}

extern "C" int statfs(const char* path, struct statfs* info) noexcept {
    static const auto system = next<int (*)(const char*, struct statfs*)>("statfs");
    if (typeUnreadable()) {
        return -1;
    }
    const int result = system(path, info);
    if (result == 0) {
        showType(info);
    }
    return result;
}

extern "C" int fstatfs(int fd, struct statfs* info) noexcept {
    static const auto system = next<int (*)(int, struct statfs*)>("fstatfs");
    if (typeUnreadable()) {
        return -1;
    }
    const int result = system(fd, info);
    if (result == 0) {
        showType(info);
    }
    return result;
}

extern "C" time_t time(time_t* result) noexcept {
    static const auto system = next<time_t (*)(time_t*)>("time");
    const time_t now = system(nullptr) + ahead();
    if (result != nullptr) {
        *result = now;
    }
    return now;
}

extern "C" int clock_gettime(clockid_t clock, struct timespec* now) noexcept {
    static const auto system = next<int (*)(clockid_t, struct timespec*)>("clock_gettime");
    const int result = system(clock, now);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
        now->tv_sec += ahead();
    }
    return result;
}

extern "C" int gettimeofday(struct timeval* now, void* zone) noexcept {
    static const auto system = next<int (*)(struct timeval*, void*)>("gettimeofday");
    const int result = system(now, zone);
    if (result == 0) {
        now->tv_sec += ahead();
    }
    return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto system = next<int (*)(const char*, const char*)>("rename");
    const char* displaced = std::getenv("TIRVO_DISPLACE");
    const char* slash = std::strrchr(from, '/');
    if (displaced != nullptr && std::strcmp(slash != nullptr ? slash + 1 : from, displaced) == 0) {
        ::unlink(from);
        const int fd = ::open(from, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            static constexpr char kText[] = "another run's\r\n";
            (void)!::write(fd, kText, sizeof kText - 1);
            ::close(fd);
        }
        const int result = system(from, to);
        if (result == 0 && std::getenv("TIRVO_DISPLACE_AGAIN") != nullptr) {
            const int again = ::open(from, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (again >= 0) {
                static constexpr char kAgain[] = "yet another run's\r\n";
                (void)!::write(again, kAgain, sizeof kAgain - 1);
                ::close(again);
            }
        }
        return result;
    }
    return system(from, to);
}

extern "C" int futimens(int fd, const struct timespec times[2]) noexcept {
    static const auto system = next<int (*)(int, const struct timespec*)>("futimens");
    if (failsAsGone(fd)) {
        return -1;
    }
    timespec own[2];
    return system(fd, touchTimes(times, own));
}

extern "C" int utimensat(int at, const char* path, const struct timespec times[2],
                         int flags) noexcept {
    static const auto system =
        next<int (*)(int, const char*, const struct timespec*, int)>("utimensat");
    timespec own[2];
    return system(at, path, touchTimes(times, own), flags);
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    static const auto system = next<int (*)(int, mode_t)>("fchmod");
    return failsAsGone(fd) ? -1 : system(fd, mode);
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept {
    static const auto system = next<int (*)(int, uid_t, gid_t)>("fchown");
    return failsAsGone(fd) ? -1 : system(fd, owner, group);
}

extern "C" int fsync(int fd) {
    static const auto system = next<int (*)(int)>("fsync");
    return failsAsGone(fd) ? -1 : system(fd);
}

extern "C" int open(const char* path, int flags, ...) {
    static const auto system = next<int (*)(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    return makesNoFile(path, flags) ? -1 : system(path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    static const auto system = next<int (*)(const char*, int, ...)>("open64");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    return makesNoFile(path, flags) ? -1 : system(path, flags, mode);
}

extern "C" int openat(int at, const char* path, int flags, ...) {
    static const auto system = next<int (*)(int, const char*, int, ...)>("openat");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = modeOf(flags, rest);
    va_end(rest);
    const bool here = at == AT_FDCWD || path[0] == '/';
    return here && makesNoFile(path, flags) ? -1 : system(at, path, flags, mode);
}

extern "C" int mkostemps(char* pattern, int suffix, int flags) {
    static const auto system = next<int (*)(char*, int, int)>("mkostemps");
    return noEntryLeft(pattern) ? -1 : system(pattern, suffix, flags);
}

extern "C" int mkostemps64(char* pattern, int suffix, int flags) {
    static const auto system = next<int (*)(char*, int, int)>("mkostemps64");
    return noEntryLeft(pattern) ? -1 : system(pattern, suffix, flags);
}
