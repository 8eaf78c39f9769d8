// flock as some folders give it, for the processes that the lock tests start with this library
// preloaded, chosen by TIRVO_FLOCK: "fcntl" makes it a lock of the whole file by fcntl, owned
// by the process and let go by any close of the file, as Linux's NFS client does; "fail" fails
// it with ENOLCK, as where no locks are to be had. Else it is the system's own.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" int flock(int fd, int operation) noexcept {
    const char* kind = std::getenv("TIRVO_FLOCK");
    if (kind != nullptr && std::strcmp(kind, "fail") == 0) {
        errno = ENOLCK;
        return -1;
    }
    if (kind != nullptr && std::strcmp(kind, "fcntl") == 0) {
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
    using Flock = int (*)(int, int);
    static const auto system = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return system(fd, operation);
}
