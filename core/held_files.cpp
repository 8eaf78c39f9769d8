#include "core/held_files.h"

#include <pthread.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <condition_variable>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace tirvo::detail {

namespace {

using namespace std::chrono_literals;

struct HeldFile {
    dev_t device;
    ino_t inode;
    int fd;
    pid_t process;  // whose file it is: a forked child's list holds its parent's too
    bool keptFresh;
    timespec made;   // the file's time as it was made, by the folder's clock
    timespec since;  // this machine's boot clock then, which a sleep does not stop
};

struct Held {
    std::mutex mutex;
    std::vector<HeldFile> files;
    std::chrono::milliseconds interval = 30s;
    std::condition_variable_any wait;  // woken only by the keeper's stop
    std::jthread keeper;
    // Keeper threads starting or ending, and what tells when none is.
    int unsettled = 0;
    std::condition_variable settled;
    Held* parent = nullptr;  // the parent's list as the fork left it, still reachable
};

// Never destroyed, so that a keeper still running as the process exits finds it whole.
Held* current = nullptr;

// A fork waits for a keeper thread that is starting or ending, which may be allocating then:
// a sanitizer's allocator, unlike the C library's, is not kept whole across a fork. Once it
// waits or touches files, a keeper allocates nothing.
void beforeFork() {
    std::unique_lock<std::mutex> lock(current->mutex);
    current->settled.wait(lock, [] { return current->unsettled == 0; });
    lock.release();
}

void afterForkInParent() {
    current->mutex.unlock();
}

// The child has no keeper thread; its copy of the list keeps it off the parent's files.
void afterForkInChild() {
    Held* child = new Held;
    child->files = current->files;
    child->interval = current->interval;
    child->parent = current;
    current = child;
}

Held& held() {
    static std::once_flag made;
    std::call_once(made, [] {
        current = new Held;
        ::pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
    });
    return *current;
}

bool keepsFresh(const HeldFile& file, pid_t self) {
    return file.keptFresh && file.process == self;
}

timespec bootClock() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return now;
}

constexpr long kNanoseconds = 1'000'000'000;

// The folder's clock now, as far as the file tells it: its time as made and the time since.
timespec folderNow(const HeldFile& file) {
    const timespec boot = bootClock();
    timespec now{file.made.tv_sec + (boot.tv_sec - file.since.tv_sec),
                 file.made.tv_nsec + (boot.tv_nsec - file.since.tv_nsec)};
    if (now.tv_nsec < 0) {
        now.tv_nsec += kNanoseconds;
        --now.tv_sec;
    } else if (now.tv_nsec >= kNanoseconds) {
        now.tv_nsec -= kNanoseconds;
        ++now.tv_sec;
    }
    return now;
}

int touch(const HeldFile& file) {
    const timespec now = folderNow(file);
    const timespec times[2] = {now, now};
    return ::futimens(file.fd, times) == 0 ? 0 : errno;
}

// Sets the time of each file kept fresh to now, every interval until stopped. Under the lock,
// so that no file is closed while it is touched.
void keep(Held& list, const std::stop_token& stop) {
    const pid_t self = ::getpid();
    std::unique_lock<std::mutex> lock(list.mutex);
    --list.unsettled;
    list.settled.notify_all();
    while (!list.wait.wait_for(lock, stop, list.interval, [] { return false; }) &&
           !stop.stop_requested()) {
        for (const HeldFile& file : list.files) {
            if (keepsFresh(file, self)) {
                touch(file);  // one that fails is touched again next time
            }
        }
    }
}

}  // namespace

HeldFiles::HeldFiles() : lock_(held().mutex) {}

bool HeldFiles::has(const struct stat& info) const {
    return std::ranges::any_of(held().files, [&info](const HeldFile& file) {
        return file.device == info.st_dev && file.inode == info.st_ino;
    });
}

void HeldFiles::add(int fd, const struct stat& info, bool keptFresh) {
    Held& list = held();
    list.files.push_back(
        {info.st_dev, info.st_ino, fd, ::getpid(), keptFresh, info.st_mtim, bootClock()});
    if (keptFresh && !list.keeper.joinable()) {
        try {
            ++list.unsettled;
            list.keeper = std::jthread([&list](const std::stop_token& stop) { keep(list, stop); });
        } catch (const std::system_error&) {
            --list.unsettled;
            // No thread to be had now: the appends still touch the file, and the next one held
            // tries again.
        }
    }
}

void forgetHeldFile(int fd) {
    Held& list = held();
    std::unique_lock<std::mutex> lock(list.mutex);
    const pid_t self = ::getpid();
    std::erase_if(list.files, [fd, self](const HeldFile& file) {
        return file.fd == fd && file.process == self;
    });
    if (!list.keeper.joinable() || std::ranges::any_of(list.files, [self](const HeldFile& file) {
            return keepsFresh(file, self);
        })) {
        return;
    }
    std::jthread ending = std::move(list.keeper);
    ++list.unsettled;
    // Stopped and joined with the list unlocked, for the keeper to see the stop.
    lock.unlock();
    ending.request_stop();
    ending.join();
    lock.lock();
    --list.unsettled;
    list.settled.notify_all();
}

int touchHeldFile(int fd) {
    Held& list = held();
    const std::lock_guard<std::mutex> guard(list.mutex);
    const pid_t self = ::getpid();
    const auto file = std::ranges::find_if(list.files, [fd, self](const HeldFile& held) {
        return held.fd == fd && held.process == self;
    });
    if (file != list.files.end()) {
        return touch(*file);
    }
    return ::futimens(fd, nullptr) == 0 ? 0 : errno;
}

void setFreshKeepingInterval(std::chrono::milliseconds interval) {
    Held& list = held();
    const std::lock_guard<std::mutex> guard(list.mutex);
    list.interval = interval;
}

}  // namespace tirvo::detail
