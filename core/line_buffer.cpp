#include "core/line_buffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors.h"
#include "core/file_system_detail.h"
#include "core/line_breaks.h"

namespace tirvo {

void splitLineViews(std::string_view text, std::vector<std::string_view>& lines) {
    const char* const data = text.data();
    forEachLine(
        data, text.size(),
        [ data, &lines ](size_t begin, size_t end)
            __attribute__((always_inline)) { lines.emplace_back(data + begin, end - begin); });
}

void LineBuffer::read(const FileSystem& files, const std::string& path) {
    lines_.clear();
    filled_ = 0;
    const std::string source = files.resolve(path);
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileError(source, detail::systemError("Cannot open file"));
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        // One byte more, so that the end shows in the read after the whole file.
        const auto expected = static_cast<size_t>(info.st_size) + 1;
        if (bytes_.size() < expected) {
            bytes_.resize(expected);
        }
    }
    for (;;) {
        if (filled_ == bytes_.size()) {
            bytes_.resize(bytes_.size() * 2 + 65536);
        }
        const ssize_t got = ::read(fd, bytes_.data() + filled_, bytes_.size() - filled_);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            errno = error;
            filled_ = 0;
            throw FileError(source, detail::systemError("Cannot read file"));
        }
        if (got == 0) {
            break;
        }
        filled_ += static_cast<size_t>(got);
    }
    ::close(fd);

    std::string_view text(bytes_.data(), filled_);
    encoding_ = TextEncoding::Utf8;
    if (text.starts_with("\xEF\xBB\xBF")) {
        encoding_ = TextEncoding::Utf8Bom;
        text.remove_prefix(3);
    } else if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        const bool littleEndian = text[0] == '\xFF';
        encoding_ = littleEndian ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        decoded_ = utf16ToUtf8(text.substr(2), littleEndian);
        text = decoded_;
    }
    splitLineViews(text, lines_);
}

}  // namespace tirvo
