#include "core/text_file_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "core/encoding.h"
#include "core/errors.h"
#include "core/file_system_detail.h"

namespace tirvo {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where a piece of bytes read up to the limit ends: after its last line break, else before
// its last character, which may go on in the bytes still to be read.
size_t pieceEnd(const std::string& bytes) {
    const size_t lineFeed = bytes.rfind('\n');
    if (lineFeed != std::string::npos) {
        return lineFeed + 1;
    }
    const size_t carriageReturn = bytes.rfind('\r');
    if (carriageReturn != std::string::npos) {
        return carriageReturn + 1;
    }
    size_t end = bytes.size() - 1;
    while (end > 0 && isContinuationByte(bytes[end])) {
        --end;
    }
    return end > 0 ? end : bytes.size();
}

}  // namespace

TextFileReader::TextFileReader(const FileSystem& files, const std::string& path)
    : path_(files.resolve(path)) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        throw FileError(path_, detail::systemError("Cannot open file"));
    }
}

TextFileReader::~TextFileReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool TextFileReader::readMore(size_t count) {
    const size_t had = carry_.size();
    carry_.resize(had + count);
    ssize_t got = 0;
    do {
        got = ::read(fd_, carry_.data() + had, count);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        carry_.resize(had);
        throw FileError(path_, detail::systemError("Cannot read file"));
    }
    carry_.resize(had + static_cast<size_t>(got));
    return got > 0;
}

std::string TextFileReader::next(size_t maxBytes) {
    const size_t limit = maxBytes > 0 ? maxBytes : 1;
    while (!atEnd_ && carry_.size() < limit) {
        atEnd_ = !readMore(limit - carry_.size());
    }
    if (!started_) {
        started_ = true;
        if (carry_.starts_with(kUtf8Bom)) {
            carry_.erase(0, kUtf8Bom.size());
        } else if (carry_.starts_with("\xFF\xFE") || carry_.starts_with("\xFE\xFF")) {
            // Two bytes a character: no program writes a report so, and the file is read whole.
            while (!atEnd_) {
                atEnd_ = !readMore(size_t{1} << 20);
            }
            std::string whole = ToUtf8(carry_);
            carry_.clear();
            return whole;
        }
    }
    const size_t end = atEnd_ ? carry_.size() : pieceEnd(carry_);
    std::string piece = carry_.substr(0, end);
    carry_.erase(0, end);
    return isWellFormedUtf8(piece) ? piece : windows1252ToUtf8(piece);
}

}  // namespace tirvo
