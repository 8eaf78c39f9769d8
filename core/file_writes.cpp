#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/file_system_detail.h"
#include "core/held_files.h"
#include "core/report_aside.h"

namespace tirvo {

using detail::claimAside;
using detail::forgetHeldFile;
using detail::HeldFiles;
using detail::inFolder;
using detail::isAsideName;
using detail::isNamedBy;
using detail::moveAside;
using detail::removeAside;
using detail::removeStaleAside;
using detail::splitPath;
using detail::systemError;
using detail::touchHeldFile;

namespace {

using detail::kTemporaryPrefix;
using detail::kTemporarySuffix;
constexpr size_t kTemporaryRandom = 6;
// A write takes far less; a temporary file this old was left by a program that was killed,
// while a younger one may belong to another instance writing now.
constexpr time_t kStaleTemporaryAge = 10 * 60;
constexpr int kMostLinksFollowed = 40;

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryRandom + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return false;
    }
    for (const char c : name.substr(kTemporaryPrefix.size(), kTemporaryRandom)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Also the hidden files of replacements, which go unless a run still holds them; never one
// this process holds. Their age is told by now, the folder's clock: the time of a file this
// write has just made there, so that a machine whose clock runs ahead of it takes no live
// run's file.
void removeStaleTemporaries(const std::string& folder, time_t now) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const bool aside = isAsideName(entry->d_name);
        if (!aside && !isTemporaryName(entry->d_name)) {
            continue;
        }
        const std::string path = inFolder(folder, entry->d_name);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            now - info.st_mtime <= kStaleTemporaryAge) {
            continue;
        }
        if (aside) {
            removeStaleAside(path);
            continue;
        }
        const HeldFiles held;
        if (!held.has(info)) {
            ::unlink(path.c_str());  // a leftover that cannot go harms nothing
        }
    }
    ::closedir(dir);
}

// The ten-minute rule by the time of made, a file this write has just made in folder.
void removeStaleTemporariesBeside(const std::string& folder, int made) {
    struct stat info {};
    if (::fstat(made, &info) == 0) {
        removeStaleTemporaries(folder, info.st_mtime);
    }
}

// Whether a file could not be made for want of room: no file entry or no block left, or the
// user's quota spent.
bool wantsRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// Where no file can be made for want of room, what killed runs left may be taking it: the
// ten-minute rule runs all the same, by this machine's clock, as the folder's cannot be read
// without a new file. True when it ran, for the write to be tried once more.
bool makeRoomFor(const std::string& folder, int error) {
    if (!wantsRoom(error)) {
        return false;
    }
    removeStaleTemporaries(folder, ::time(nullptr));
    return true;
}

// A new empty file of a random hidden name in folder, open with flags besides; -1 on failure.
int makeTemporary(const std::string& folder, int flags, std::string& path) {
    std::string pattern =
        inFolder(folder, std::string(kTemporaryPrefix) + std::string(kTemporaryRandom, 'X') +
                             std::string(kTemporarySuffix));
    const int fd =
        ::mkostemps(pattern.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC | flags);
    if (fd >= 0) {
        path = std::move(pattern);
    }
    return fd;
}

[[noreturn]] void throwWriteError(const std::string& path, int error, const char* what) {
    errno = error;
    throw FileError(path, systemError(what));
}

// A run that took this one's file for a killed run's left it nothing to put in place.
[[noreturn]] void throwRemovedByAnotherRun(const std::string& path) {
    throw FileError(path,
                    "Cannot write file (another run removed the file it was being written in)");
}

// Holds the file fd this write has just made, which is then no leftover to any write of the
// process; kept fresh if it is to grow by appends.
void hold(int fd, bool keptFresh) {
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        HeldFiles().add(fd, info, keptFresh);
    }
}

// The file a path names through any symbolic links: writing replaces that file, so that
// the link stays a link.
std::string linkTarget(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        std::string target(256, '\0');
        for (;;) {
            const ssize_t size = ::readlink(current.c_str(), target.data(), target.size());
            if (size < 0) {
                throwWriteError(path, errno, "Cannot write file");
            }
            if (static_cast<size_t>(size) < target.size()) {
                target.resize(static_cast<size_t>(size));
                break;
            }
            target.resize(target.size() * 2);
        }
        current = target.front() == '/' ? target : inFolder(splitPath(current).first, target);
    }
    throwWriteError(path, ELOOP, "Cannot write file");
}

// access() grants root everything; the mode bits still say the file is not to be written.
bool isReadOnly(const std::string& path, const struct stat& info) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS)) {
        return true;
    }
    const mode_t writeBits = info.st_uid == ::geteuid() ? S_IWUSR : 0222;
    return (info.st_mode & writeBits) == 0;
}

void refuseReadOnly(const std::string& path, const struct stat& info) {
    if (S_ISREG(info.st_mode) && isReadOnly(path, info)) {
        throw FileError(path, "Cannot write file (it is read-only)");
    }
}

mode_t newFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

bool beginsLikeAMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") ||
           text.starts_with("\xFE\xFF");
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Text that begins like a byte-order mark would be read as one. Behind a UTF-8 mark the
// reader takes off exactly that mark and gives the lines back as written.
std::string_view markFor(std::string_view text, TextEncoding encoding, bool atStart) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return atStart && beginsLikeAMark(text) ? "\xEF\xBB\xBF" : "";
        case TextEncoding::Utf8Bom:
            return "\xEF\xBB\xBF";
        case TextEncoding::Utf16LE:
            return "\xFF\xFE";
        case TextEncoding::Utf16BE:
            return "\xFE\xFF";
    }
    return "";
}

std::string encodeText(std::string_view text, TextEncoding encoding) {
    std::string bytes(markFor(text, encoding, true));
    switch (encoding) {
        case TextEncoding::Utf16LE:
            return bytes + utf8ToUtf16(text, true);
        case TextEncoding::Utf16BE:
            return bytes + utf8ToUtf16(text, false);
        default:
            bytes += text;
            return bytes;
    }
}

// Holds a temporary file while it is open; closes and deletes it unless it was renamed into
// place.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) { hold(fd_, false); }
    ~TemporaryFile() {
        const int error = errno;
        if (fd_ >= 0) {
            forgetHeldFile(fd_);
            ::close(fd_);
        }
        if (!kept_) {
            ::unlink(path_.c_str());
        }
        errno = error;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    int close() {
        forgetHeldFile(fd_);
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }
    void keep() { kept_ = true; }

private:
    int fd_;
    std::string path_;
    bool kept_ = false;
};

}  // namespace

int FileSystem::putBytes(int fd, std::string_view bytes, const std::string& /*path*/) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

int FileSystem::syncToDisk(int fd, const std::string& /*path*/) const {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

void FileSystem::writeBytes(const std::string& path, std::string_view bytes) const {
    replaceFile(path, [this, bytes](int fd, const std::string& target) {
        return putBytes(fd, bytes, target);
    });
}

void FileSystem::copyFile(const std::string& source, const std::string& target) const {
    const std::string from = resolve(source);
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        throw FileError(from, systemError("Cannot open file"));
    }
    int readError = 0;
    try {
        replaceFile(target, [&](int out, const std::string& to) {
            std::string buffer(size_t{1} << 20, '\0');
            for (;;) {
                const ssize_t got = ::read(in, buffer.data(), buffer.size());
                if (got < 0 && errno == EINTR) {
                    continue;
                }
                if (got < 0) {
                    readError = errno;
                    return readError;
                }
                if (got == 0) {
                    return 0;
                }
                const std::string_view part(buffer.data(), static_cast<size_t>(got));
                if (const int error = putBytes(out, part, to)) {
                    return error;
                }
            }
        });
    } catch (const FileError&) {
        ::close(in);
        if (readError != 0) {
            errno = readError;
            throw FileError(from, systemError("Cannot read file"));
        }
        throw;
    }
    ::close(in);
}

void FileSystem::replaceFile(
    const std::string& path,
    const std::function<int(int fd, const std::string& target)>& fill) const {
    const std::string target = linkTarget(resolve(path));
    const std::string folder = splitPath(target).first;
    struct stat old {};
    const bool existed = ::lstat(target.c_str(), &old) == 0;
    if (existed) {
        if (S_ISDIR(old.st_mode)) {
            throwWriteError(target, EISDIR, "Cannot write file");
        }
        refuseReadOnly(target, old);
        // Writing in place would keep the other names but lose the whole old file on a
        // failed write; replacing would cut the other names off. Neither is asked for.
        if (S_ISREG(old.st_mode) && old.st_nlink > 1) {
            throw FileError(target,
                            "Cannot write file (it has other names, hard links, that replacing "
                            "it would cut off; make it a file of its own and try again)");
        }
    }
    std::string temporaryPath;
    int fd = makeTemporary(folder, 0, temporaryPath);
    if (fd < 0 && makeRoomFor(folder, errno)) {
        fd = makeTemporary(folder, 0, temporaryPath);
    }
    if (fd < 0) {
        throwWriteError(target, errno, "Cannot write file");
    }
    TemporaryFile temporary(fd, temporaryPath);
    removeStaleTemporariesBeside(folder, temporary.fd());
    if (const int error = fill(temporary.fd(), target)) {
        throwWriteError(target, error, "Cannot write file");
    }
    // The owner first: a change of owner may clear mode bits.
    if (existed && ::fchown(temporary.fd(), old.st_uid, old.st_gid) != 0 && errno != EPERM) {
        throwWriteError(target, errno, "Cannot write file");
    }
    if (::fchmod(temporary.fd(), existed ? (old.st_mode & 0777) : newFileMode()) != 0) {
        throwWriteError(target, errno, "Cannot write file");
    }
    // On the disk before the rename, or a crash could leave the new name on an empty file.
    if (const int error = syncToDisk(temporary.fd(), target)) {
        throwWriteError(target, error, "Cannot write file");
    }
    if (temporary.close() != 0) {
        throwWriteError(target, errno, "Cannot write file");
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        throwWriteError(target, errno, "Cannot write file");
    }
    temporary.keep();

    // The rename itself is only lasting once the folder is on the disk too.
    const int folderFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        throwWriteError(target, errno, "The file was replaced, but its folder cannot be synced");
    }
    const int error = syncToDisk(folderFd, folder.empty() ? "." : folder);
    ::close(folderFd);
    // Some file systems cannot sync a folder at all; they keep the rename without it.
    if (error != 0 && error != EINVAL) {
        throwWriteError(target, error, "The file was replaced, but its folder cannot be synced");
    }
}

void FileSystem::writeLines(const std::string& path, const std::vector<std::string>& lines,
                            TextEncoding encoding) const {
    writeLineText(path, joinLines(lines), encoding);
}

void FileSystem::writeLineText(const std::string& path, std::string_view text,
                               TextEncoding encoding) const {
    writeBytes(path, encodeText(text, encoding));
}

void FileSystem::writeText(const std::string& path, const TextFile& file) const {
    writeLines(path, file.lines, file.encoding);
}

void FileSystem::writeLineText(const std::string& path, std::string_view text) const {
    const std::string_view mark = markFor(text, TextEncoding::Utf8, true);
    if (mark.empty()) {
        writeBytes(path, text);
    } else {
        writeBytes(path, std::string(mark) + std::string(text));
    }
}

void FileSystem::appendLines(const std::string& path, const std::vector<std::string>& lines) const {
    appendLineText(path, joinLines(lines));
}

void FileSystem::appendLineText(const std::string& path, std::string_view text) const {
    const std::string target = linkTarget(resolve(path));
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        refuseReadOnly(target, old);
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, newFileMode());
    if (fd < 0) {
        throwWriteError(target, errno, "Cannot write file");
    }
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        const int error = errno;
        ::close(fd);
        throwWriteError(target, error, "Cannot write file");
    }
    const std::string_view mark = markFor(text, TextEncoding::Utf8, before.st_size == 0);
    const int error = mark.empty() ? putBytes(fd, text, target)
                                   : putBytes(fd, std::string(mark) + std::string(text), target);
    if (error != 0) {
        // Cut off what part of it got written: the file ends after the last whole line.
        (void)!::ftruncate(fd, before.st_size);
        ::close(fd);
        throwWriteError(target, error, "Cannot write file");
    }
    if (::close(fd) != 0) {
        throwWriteError(target, errno, "Cannot write file");
    }
}

FileSystem::Appender::Appender(const FileSystem& files, const std::string& path)
    : files_(files), target_(linkTarget(files.resolve(path))) {
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) {
        refuseReadOnly(target_, old);
    }
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, newFileMode());
    if (fd_ < 0) {
        throwWriteError(target_, errno, "Cannot write file");
    }
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        throwWriteError(target_, error, "Cannot write file");
    }
    size_ = static_cast<long long>(opened.st_size);
}

void FileSystem::appendWholeLines(int fd, long long& size, const std::string& target,
                                  std::string_view text) const {
    const std::string_view mark = markFor(text, TextEncoding::Utf8, size == 0);
    const int error = mark.empty() ? putBytes(fd, text, target)
                                   : putBytes(fd, std::string(mark) + std::string(text), target);
    if (error != 0) {
        // Cut off what part of it got written: the file ends after the last whole line.
        (void)!::ftruncate(fd, static_cast<off_t>(size));
        throwWriteError(target, error, "Cannot write file");
    }
    size += static_cast<long long>(mark.size() + text.size());
}

FileSystem::Appender::~Appender() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void FileSystem::Appender::append(std::string_view text) {
    if (fd_ < 0) {
        throwWriteError(target_, EBADF, "Cannot write file");
    }
    if (text.empty()) {
        return;
    }
    files_.appendWholeLines(fd_, size_, target_, text);
}

void FileSystem::Appender::close() {
    if (fd_ < 0) {
        return;
    }
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0) {
        throwWriteError(target_, errno, "Cannot write file");
    }
}

FileSystem::Replacement::Replacement(const FileSystem& files, const std::string& path, bool synced)
    : files_(files), target_(linkTarget(files.resolve(path))), synced_(synced) {
    const std::string folder = splitPath(target_).first;
    struct stat old {};
    existed_ = ::lstat(target_.c_str(), &old) == 0;
    if (existed_) {
        if (S_ISDIR(old.st_mode)) {
            throwWriteError(target_, EISDIR, "Cannot write file");
        }
        refuseReadOnly(target_, old);
        if (S_ISREG(old.st_mode) && old.st_nlink > 1) {
            throw FileError(target_,
                            "Cannot write file (it has other names, hard links, that replacing "
                            "it would cut off; make it a file of its own and try again)");
        }
        owner_ = old.st_uid;
        group_ = old.st_gid;
        mode_ = old.st_mode & 0777;
    }
    for (bool tried = false;; tried = true) {
        fd_ = claimAside(folder, splitPath(target_).second, temporary_);
        aside_ = fd_ >= 0;
        if (!aside_) {
            // Every one held by another run, or none to be had: a random name, as other writes
            // use. Appending, so that a write cut off again goes on at the end of the whole
            // lines.
            fd_ = makeTemporary(folder, O_APPEND, temporary_);
        }
        if (fd_ >= 0 || tried || !makeRoomFor(folder, errno)) {
            break;
        }
    }
    if (fd_ < 0) {
        throwWriteError(target_, errno, "Cannot write file");
    }
    if (!aside_) {
        hold(fd_, true);
    }
    removeStaleTemporariesBeside(folder, fd_);
}

FileSystem::Replacement::~Replacement() {
    // Removed while still locked, so that no other run has taken it over.
    if (!committed_ && !temporary_.empty()) {
        if (aside_) {
            removeAside(fd_, temporary_);
        } else {
            ::unlink(temporary_.c_str());
        }
    }
    if (fd_ >= 0) {
        forgetHeldFile(fd_);
        ::close(fd_);
    }
}

void FileSystem::Replacement::append(std::string_view text) {
    if (fd_ < 0) {
        throwWriteError(target_, EBADF, "Cannot write file");
    }
    if (text.empty()) {
        return;
    }
    files_.appendWholeLines(fd_, size_, target_, text);
}

void FileSystem::Replacement::commit() {
    if (fd_ < 0) {
        throwWriteError(target_, EBADF, "Cannot write file");
    }
    // A step that fails for want of the file itself, as a network folder's client fails one
    // on a file removed under it, failed because another run took the file for a killed one's.
    const auto fail = [this](int error) {
        if ((error == ENOENT || error == ESTALE) && !isNamedBy(fd_, temporary_)) {
            throwRemovedByAnotherRun(target_);
        }
        throwWriteError(target_, error, "Cannot write file");
    };
    // New as of now, however long since the last append: on its way to the target's name it
    // is no leftover that the ten-minute rule of any write beside it would remove.
    if (const int error = touchHeldFile(fd_)) {
        fail(error);
    }
    // As replaceFile puts its temporary file in place: the old file's owner and mode, the
    // bytes on the disk before the rename, then the folder.
    if (existed_ && ::fchown(fd_, owner_, group_) != 0 && errno != EPERM) {
        fail(errno);
    }
    if (::fchmod(fd_, existed_ ? static_cast<mode_t>(mode_) : newFileMode()) != 0) {
        fail(errno);
    }
    if (const int error = synced_ ? files_.syncToDisk(fd_, target_) : 0) {
        fail(error);
    }
    const std::string folder = splitPath(target_).first;
    if (aside_) {
        // Out of its hidden name while still locked, so that no other run takes it over once
        // the close lets the lock go, as a network folder's lock goes with any close of the
        // file; and closed before it takes the target's name, as such a folder sends the
        // bytes on at the close.
        std::string out;
        const int placeholder = makeTemporary(folder, 0, out);
        if (placeholder < 0) {
            throwWriteError(target_, errno, "Cannot write file");
        }
        ::close(placeholder);
        if (!moveAside(fd_, temporary_, out)) {
            if (errno == ENOENT || errno == ESTALE) {
                throwRemovedByAnotherRun(target_);
            }
            throwWriteError(target_, errno, "Cannot write file");
        }
        aside_ = false;
        temporary_ = std::move(out);
    } else if (!isNamedBy(fd_, temporary_)) {
        throwRemovedByAnotherRun(target_);
    }
    forgetHeldFile(fd_);
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    // From here on the file is known by its name alone, which is gone when another run took it.
    const auto failByName = [this](int error) {
        struct stat info {};
        if ((error == ENOENT || error == ESTALE) && ::lstat(temporary_.c_str(), &info) != 0) {
            throwRemovedByAnotherRun(target_);
        }
        throwWriteError(target_, error, "Cannot write file");
    };
    if (closed != 0) {
        failByName(closeError);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        failByName(errno);
    }
    committed_ = true;
    if (!synced_) {
        return;
    }
    const int folderFd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        throwWriteError(target_, errno, "The file was replaced, but its folder cannot be synced");
    }
    const int error = files_.syncToDisk(folderFd, folder.empty() ? "." : folder);
    ::close(folderFd);
    if (error != 0 && error != EINVAL) {
        throwWriteError(target_, error, "The file was replaced, but its folder cannot be synced");
    }
}

}  // namespace tirvo
