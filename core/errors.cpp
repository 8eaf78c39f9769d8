/*
 * Builds the exception messages. FileError appends the quoted path to its cause, as Cannot open
 * file: "a.txt". The Worded tag lets FileFormatError pass a finished message, with the path in
 * parentheses after a CR.
 */
#include "core/errors.h"

namespace tirvo {

FileError::FileError(const std::string& path, const std::string& what)
    : std::runtime_error(what + ": \"" + path + "\""), path_(path) {}

FileError::FileError(const std::string& path, const std::string& message, Worded)
    : std::runtime_error(message), path_(path) {}

FileFormatError::FileFormatError(const std::string& path, const std::string& message)
    : FileError(path, message + "\r(" + path + ")", Worded{}) {}

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("\"" + text + "\" is not a valid integer value"), text_(text) {}

ProcessError::ProcessError(const std::string& program, const std::string& what)
    : std::runtime_error("Cannot start \"" + program + "\": " + what), program_(program) {}

}  // namespace tirvo
