#include "core/line_buffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/ascii_words.h"
#include "core/errors.h"
#include "core/file_system_detail.h"

namespace tirvo {

namespace {

// The first CR or LF from at on, or end.
const char* nextBreak(const char* at, const char* end) {
    for (; end - at >= 8; at += 8) {
        const uint64_t word = ascii::load8(at);
        const uint64_t marks = ascii::bytesEqual(word, '\r') | ascii::bytesEqual(word, '\n');
        if (marks != 0) {
            return at + ascii::firstMarked(marks);
        }
    }
    while (at < end && *at != '\r' && *at != '\n') {
        ++at;
    }
    return at;
}

}  // namespace

void splitLineViews(std::string_view text, std::vector<std::string_view>& lines) {
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    while (start < end) {
        const char* lineEnd = nextBreak(start, end);
        lines.emplace_back(start, static_cast<size_t>(lineEnd - start));
        if (lineEnd == end) {
            break;
        }
        start = lineEnd + 1;
        if (*lineEnd == '\r' && start < end && *start == '\n') {
            ++start;
        }
    }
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
