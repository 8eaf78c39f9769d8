#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/file_system.h"

namespace tirvo {

// A text file read whole, with the lines and the encoding FileSystem::readText gives, each
// line a view into one buffer instead of a string of its own. The memory is kept for the
// next file: reading many files in a row allocates nothing once it fits the largest.
class LineBuffer {
public:
    // Reads the file, found as the file layer finds it; a FileError when it cannot. The
    // lines of the file read before are gone.
    void read(const FileSystem& files, const std::string& path);

    const std::vector<std::string_view>& lines() const { return lines_; }
    TextEncoding encoding() const { return encoding_; }

private:
    std::string bytes_;    // as read
    std::string decoded_;  // a UTF-16 file in UTF-8
    std::vector<std::string_view> lines_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};

// Appends the lines of text as views into it, split as the file layer splits them.
void splitLineViews(std::string_view text, std::vector<std::string_view>& lines);

}  // namespace tirvo
