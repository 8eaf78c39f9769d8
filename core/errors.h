#pragma once

#include <stdexcept>
#include <string>

namespace tirvo {

// Failures below the program. The handler guard turns them into the standard error box;
// the program's own messages never travel as exceptions.

class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, const std::string& what);
    const std::string& path() const { return path_; }

protected:
    struct Worded {};
    FileError(const std::string& path, const std::string& message, Worded);

private:
    std::string path_;
};

// A file that was read whole but says something the program must not act on.
class FileFormatError : public FileError {
public:
    FileFormatError(const std::string& path, const std::string& message);
};

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class ProcessError : public std::runtime_error {
public:
    ProcessError(const std::string& program, const std::string& what);
    const std::string& program() const { return program_; }

private:
    std::string program_;
};

}  // namespace tirvo
