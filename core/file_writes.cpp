#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/file_system_detail.h"

namespace tirvo {

using detail::splitPath;
using detail::statPath;
using detail::systemError;

namespace {

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(path, systemError("Cannot write file"));
        }
        bytes.remove_prefix(static_cast<size_t>(written));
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

std::string encodeLines(const std::vector<std::string>& lines, TextEncoding encoding) {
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
    switch (encoding) {
        case TextEncoding::Utf8:
            return text;
        case TextEncoding::Utf8Bom:
            return "\xEF\xBB\xBF" + text;
        case TextEncoding::Utf16LE:
            return "\xFF\xFE" + utf8ToUtf16(text, true);
        case TextEncoding::Utf16BE:
            return "\xFE\xFF" + utf8ToUtf16(text, false);
    }
    return text;
}

}  // namespace

void FileSystem::writeBytes(const std::string& path, std::string_view bytes) const {
    const std::string target = resolve(path);
    const auto [folder, name] = splitPath(target);
    std::string temporary =
        (folder.empty() ? std::string() : (folder == "/" ? folder : folder + "/")) + "." + name +
        ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        throw FileError(target, systemError("Cannot write file"));
    }
    const auto fail = [&](const char* what) {
        const int error = errno;
        ::unlink(temporary.c_str());
        errno = error;
        throw FileError(target, systemError(what));
    };
    try {
        writeAll(fd, bytes, target);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    struct stat old {};
    const mode_t mode = statPath(target, old) ? (old.st_mode & 07777) : newFileMode();
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        fail("Cannot write file");
    }
    if (::close(fd) != 0) {
        fail("Cannot write file");
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        fail("Cannot write file");
    }
}

void FileSystem::writeLines(const std::string& path, const std::vector<std::string>& lines,
                            TextEncoding encoding) const {
    writeBytes(path, encodeLines(lines, encoding));
}

void FileSystem::writeText(const std::string& path, const TextFile& file) const {
    writeLines(path, file.lines, file.encoding);
}

void FileSystem::appendLines(const std::string& path, const std::vector<std::string>& lines) const {
    const std::string target = resolve(path);
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, newFileMode());
    if (fd < 0) {
        throw FileError(target, systemError("Cannot write file"));
    }
    try {
        writeAll(fd, encodeLines(lines, TextEncoding::Utf8), target);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) {
        throw FileError(target, systemError("Cannot write file"));
    }
}

}  // namespace tirvo
