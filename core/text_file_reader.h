#pragma once

#include <string>

#include "core/file_system.h"

namespace tirvo {

// Reads a text file a few lines at a time, as UTF-8, for a view that shows a file of many
// megabytes without first reading it whole. The encoding is the reader's (a byte-order
// mark, else UTF-8 where it is well-formed, else Windows-1252), decided for each piece.
class TextFileReader {
public:
    // Opens the file, found as the file layer finds it; a FileError when it cannot.
    TextFileReader(const FileSystem& files, const std::string& path);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // The next lines with their line breaks, about maxBytes of them; a line longer than that
    // is cut between two characters. Empty once the whole file has been read.
    std::string next(size_t maxBytes);

private:
    // Appends up to count bytes of the file to carry_; false at the end of the file.
    bool readMore(size_t count);

    std::string path_;
    int fd_ = -1;
    std::string carry_;  // read, not yet handed out
    bool atEnd_ = false;
    bool started_ = false;
};

}  // namespace tirvo
