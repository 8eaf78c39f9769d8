/*
 * Reads a file into a kept buffer, drops a UTF-8 byte order mark or turns UTF-16 after its mark
 * into UTF-8, and splits the text into views of that buffer.
 */
#include "core/line_buffer.h"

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
    // Cleared first: the read overwrites the bytes the old views point into, and a read that fails
    // leaves no lines.
    lines_.clear();
    files.readBytesInto(path, bytes_);
    std::string_view text(bytes_);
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
