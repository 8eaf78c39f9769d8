/*
 * Gives the benchmarks a floor to set a run against: plain POSIX reads and writes of the files a
 * run touches, timed with a steady clock and the process's rusage. It also reads /proc for peak
 * memory and uses statvfs for free disk. floorSeconds strings the helpers together: it reads every
 * input, writes a file of the report's size, optionally writes synced files, and then deletes what
 * it wrote. The file helpers throw runtime_error when opening or writing fails.
 */
#include "bench/floor_measure.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tirvo::bench {

void readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw std::runtime_error("cannot read " + path);
    }
    // One static 128 KiB buffer is shared by every call and what is read is dropped. The loop ends
    // when read returns zero or less.
    static char buffer[128 * 1024];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
}

void writeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot write " + path);
    }
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the loop drops what was written and retries
        // with the rest. A return of 0 or -1 ends it with an exception.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    ::close(fd);
}

void writeSized(const std::string& path, long long size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot write " + path);
    }
    // One shared 1 MiB block of 'x' feeds every piece; a size of 2.5 MiB writes 1 MiB, 1 MiB, then
    // 0.5 MiB. Unlike writeFile, a short write here counts as failure.
    static const std::string buffer(1024 * 1024, 'x');
    while (size > 0) {
        const auto part = static_cast<size_t>(std::min<long long>(size, 1024 * 1024));
        if (::write(fd, buffer.data(), part) != static_cast<ssize_t>(part)) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        size -= static_cast<long long>(part);
    }
    ::close(fd);
}

void writeSyncedFiles(const std::string& folder, int count, long long bytesEach) {
    const std::string bytes(static_cast<size_t>(bytesEach), 'x');
    for (int n = 0; n < count; ++n) {
        const std::string target = folder + "/written-" + std::to_string(n);
        const std::string temporary = target + ".tmp";
        writeFile(temporary, bytes);
        // The file is reopened only to fsync it, so its data is on disk before rename shows it
        // under the target name. The later fsync of the folder then makes the rename itself
        // durable.
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporary.c_str(), target.c_str()) != 0) {
            throw std::runtime_error("cannot write " + target);
        }
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0 || ::fsync(folderFd) != 0) {
            throw std::runtime_error("cannot sync " + folder);
        }
        ::close(folderFd);
    }
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// A path that stat cannot find adds nothing, so a missing file counts as zero bytes.
long long fileBytes(const std::vector<std::string>& paths) {
    long long total = 0;
    for (const auto& path : paths) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            total += static_cast<long long>(info.st_size);
        }
    }
    return total;
}

double floorSeconds(const std::vector<std::string>& files, const std::string& out,
                    long long reportBytes, double& processor, int written, long long writtenBytes) {
    // The synced files go into the folder that holds out.
    const std::string folder = std::filesystem::path(out).parent_path().string();
    const double processorBegin = processorSeconds();
    const auto begin = std::chrono::steady_clock::now();
    for (const auto& file : files) {
        readWhole(file);
    }
    writeSized(out, reportBytes);
    if (written > 0) {
        // Integer division splits writtenBytes evenly; for example, 1000 bytes over 3 files writes
        // 333 bytes each.
        writeSyncedFiles(folder, written, writtenBytes / written);
    }
    const double taken =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // The processor time is added to the caller's total rather than returned, so several floors
    // can add up into one value.
    processor += processorSeconds() - processorBegin;
    ::unlink(out.c_str());
    for (int n = 0; n < written; ++n) {
        ::unlink((folder + "/written-" + std::to_string(n)).c_str());
    }
    return taken;
}

namespace {

double inSeconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

double processorSeconds() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime);
}

double userSeconds() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return inSeconds(usage.ru_utime);
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The first line that begins with field wins. strtol skips the spaces after the name and
        // stops at the unit, so "VmHWM:   2048 kB" gives 2048.
        if (line.starts_with(field)) {
            return std::strtol(line.c_str() + std::char_traits<char>::length(field), nullptr, 10);
        }
    }
    return -1;
}

void resetHighWaterMark() {
    ::malloc_trim(0);
    // malloc_trim first gives freed heap back to the system. Writing 5 to clear_refs then resets
    // the kernel's peak resident size to the now smaller current size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

bool roomFor(const std::string& folder, double gigabytes) {
    // Free space is the number of blocks free to unprivileged users times the fragment size. If
    // statvfs fails, the answer is false.
    struct statvfs info {};
    return ::statvfs(folder.c_str(), &info) == 0 &&
           static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize) >
               gigabytes * 1e9;
}

}  // namespace tirvo::bench
