/*
 * Small path and error helpers: error text carrying errno, stat checks, and joining or splitting
 * slash-separated paths.
 */
#include "core/file_system_detail.h"

#include <cerrno>
#include <cstring>

namespace tirvo::detail {

std::string systemError(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

bool statPath(const std::string& path, struct stat& info) {
    // An empty path fails without calling stat.
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool isNamedBy(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    // The open file is checked through fstat, while lstat does not follow a link at path, so a
    // symbolic link at path never matches; device and inode must both agree.
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string inFolder(const std::string& folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    // The root folder already ends in its separator, so "/" and "x" give "/x", not "//x".
    return (folder == "/" ? folder : folder + "/") + std::string(name);
}

std::pair<std::string, std::string> splitPath(const std::string& path) {
    const auto at = path.find_last_of('/');
    if (at == std::string::npos) {
        return {"", path};
    }
    // A separator at index 0 keeps "/" as the folder: "/a" splits into "/" and "a", while "b/a"
    // gives "b" and "a".
    return {path.substr(0, at == 0 ? 1 : at), path.substr(at + 1)};
}

}  // namespace tirvo::detail
