// What some folders give, for the processes that the lock tests start with this library
// preloaded:
//   TIRVO_FLOCK    flock: "fcntl" a lock of the whole file by fcntl, owned by the process and
//                  let go by any close of the file, as Linux's NFS client makes it; "fail" fails
//                  it with ENOLCK, as where no locks are to be had; "always" grants every lock,
//                  as where locks are local to each machine and another machine's are not seen.
//                  Else the system's own.
//   TIRVO_FSTYPE   the type statfs and fstatfs give for every file system: "nfs", "smb",
//                  "cifs", "smb2", "fuse", "9p", "afs", "ceph" or "coda".
//   TIRVO_CLOCK_AHEAD  seconds the process's clock runs ahead of the folder's.
//   TIRVO_DISPLACE a file name: a rename from a file of that name finds another run's file
//                  there instead, made in the moment before, holding "another run's".
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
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

time_t ahead() {
    const char* seconds = std::getenv("TIRVO_CLOCK_AHEAD");
    return seconds != nullptr ? static_cast<time_t>(std::atol(seconds)) : 0;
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
    const int result = system(path, info);
    if (result == 0) {
        showType(info);
    }
    return result;
}

extern "C" int fstatfs(int fd, struct statfs* info) noexcept {
    static const auto system = next<int (*)(int, struct statfs*)>("fstatfs");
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
    }
    return system(from, to);
}
