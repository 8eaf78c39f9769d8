/*
 * Carries out FileSystem's disk access over POSIX calls. Every public path first goes through
 * resolve, which keeps an existing path as it is and otherwise matches folded names against
 * directory entries, recursing up the folders only as far as the path does not exist. Listing
 * filters entries by mask before any stat call and sorts them in the program's collation. Reading
 * fills one buffer sized from fstat or grown as it goes. The text readers strip a byte-order mark
 * and decode UTF-16 before lines are split at CR, LF or CR LF.
 */
#include "core/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/collation.h"
#include "core/errors.h"
#include "core/file_system_detail.h"
#include "core/strings.h"

namespace tirvo {

using detail::splitPath;
using detail::statPath;
using detail::systemError;

namespace {

// An empty folder means the current directory.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    // A folder that cannot be opened lists nothing and raises no error.
    if (dir == nullptr) {
        return names;
    }
    // Names come in readdir's order, without "." and "..".
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

// Case-sensitive glob with backtracking: starP and starN record the last "*" and where it began,
// and each mismatch lets that star take one more character. For "ab.txt" and "*.txt" the star
// takes "a", then "ab", and ".txt" then matches to the end.
bool globMatch(std::string_view name, std::string_view pattern) {
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

// One "/" is always added, so an empty folder gives "/name"; callers pass "." or skip join for a
// bare name.
std::string FileSystem::join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

std::string FileSystem::resolve(const std::string& path) const {
    struct stat info {};
    // lstat does not follow links, so a link whose target is missing still counts as existing and
    // wins as an exact name.
    if (path.empty() || ::lstat(path.c_str(), &info) == 0) {
        return path;
    }
    auto [folder, name] = splitPath(path);
    // With no last name to match, the path stays as it is.
    if (name.empty()) {
        return path;
    }
    // The root and a bare name need no folder resolved.
    if (!folder.empty() && folder != "/") {
        folder = resolve(folder);
    }
    const std::string wanted = foldCase(name);
    std::vector<std::string> found;
    for (auto& entry : entriesOf(folder)) {
        if (foldCase(entry) == wanted) {
            found.push_back(std::move(entry));
        }
    }
    if (found.size() > 1) {
        // Which one the user means cannot be known; taking any would mix two files up.
        std::sort(found.begin(), found.end());
        std::string names;
        for (const auto& entry : found) {
            names += (names.empty() ? "" : ", ") + entry;
        }
        throw FileError(path, "Several files differ from this name only in letter case (" + names +
                                  "); please rename all but one of them");
    }
    // With no match the name is kept as given, so a new file gets exactly the name asked for.
    const std::string& last = found.empty() ? name : found.front();
    if (folder.empty()) {
        return last;
    }
    // "/data" resolved and entry "Notes.txt" give "/data/Notes.txt"; at the root this gives "/x",
    // where join would give "//x".
    return folder == "/" ? "/" + last : join(folder, last);
}

bool FileSystem::fileExists(const std::string& path) const {
    struct stat info {};
    return statPath(resolve(path), info) && S_ISREG(info.st_mode);
}

bool FileSystem::folderExists(const std::string& path) const {
    struct stat info {};
    return statPath(resolve(path), info) && S_ISDIR(info.st_mode);
}

void FileSystem::remove(const std::string& path) const {
    const std::string target = resolve(path);
    // A file already missing is not an error.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) {
        throw FileError(target, systemError("Cannot delete file"));
    }
}

void FileSystem::makeFolder(const std::string& path) const {
    const std::string target = resolve(path);
    // EEXIST, which mkdir gives for any existing entry of that name, is not an error.
    if (::mkdir(target.c_str(), 0777) != 0 && errno != EEXIST) {
        throw FileError(target, systemError("Cannot create folder"));
    }
}

std::string FileSystem::currentDirectory() const {
    std::string buffer(4096, '\0');
    // getcwd fails with ERANGE when the buffer is too short; the buffer doubles until it fits.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            throw FileError(".", systemError("Cannot read the current directory"));
        }
        buffer.resize(buffer.size() * 2);
    }
    // Cuts the buffer at the terminator getcwd wrote.
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool matchesMask(std::string_view name, std::string_view mask) {
    const std::string foldedName = foldCase(name);
    size_t start = 0;
    // "<=" lets an empty mask or a trailing ";" yield one empty pattern, which matches nothing.
    while (start <= mask.size()) {
        size_t end = mask.find(';', start);
        if (end == std::string_view::npos) {
            end = mask.size();
        }
        // For "*.txt; *.ini" the patterns are "*.txt" and "*.ini" after trimming.
        const std::string pattern = trim(mask.substr(start, end - start));
        // "*.*" also takes names without a dot; both sides are folded, since globMatch compares
        // bytes.
        if (pattern == "*.*" || pattern == "*" ||
            (!pattern.empty() && globMatch(foldedName, foldCase(pattern)))) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::vector<std::string> FileSystem::list(const std::string& folder, std::string_view mask) const {
    const std::string where = resolve(folder);
    std::vector<std::string> names;
    for (auto& name : entriesOf(where)) {
        // The name first: a folder of many files of other kinds costs no look at each.
        struct stat info {};
        // Names starting with "." are skipped as hidden.
        if (name.front() == '.' || !matchesMask(name, mask) ||
            !statPath(join(where.empty() ? "." : where, name), info) || !S_ISREG(info.st_mode)) {
            continue;
        }
        names.push_back(std::move(name));
    }
    sortLines(names);
    return names;
}

std::string FileSystem::readBytes(const std::string& path) const {
    std::string bytes;
    readBytesInto(path, bytes);
    return bytes;
}

void FileSystem::readBytesInto(const std::string& path, std::string& bytes) const {
    const std::string source = resolve(path);
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileError(source, systemError("Cannot open file"));
    }
    struct stat info {};
    // Only a regular file's size is trusted; otherwise -1 reads to the end of the stream.
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    readOpened(fd, source, sized ? static_cast<long long>(info.st_size) : -1, bytes);
}

void FileSystem::readOpened(int fd, const std::string& path, long long size,
                            std::string& bytes) const {
    // Straight into the buffer, which keeps what it held beyond the file's size unfilled
    // until it is read over.
    bytes.resize(size >= 0 ? static_cast<size_t>(size) : 65536);
    size_t filled = 0;
    // A known size stops the read there even if the file has grown since fstat; an early end of
    // file stops it sooner.
    while (size < 0 || filled < static_cast<size_t>(size)) {
        if (filled == bytes.size()) {
            // Growth: 65536, then 196608, then 458752 bytes.
            bytes.resize(bytes.size() * 2 + 65536);
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            // A read interrupted by a signal is tried again.
            if (errno == EINTR) {
                continue;
            }
            // errno is kept across close, so the error reported is the one read gave.
            const int error = errno;
            ::close(fd);
            errno = error;
            throw FileError(path, systemError("Cannot read file"));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    // Drops the room the read did not fill.
    bytes.resize(filled);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\nb\n\nc" gives "a", "b", "" and "c"; "a\n" gives only "a"; an empty text gives no
    // lines.
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, at - start));
            // CR LF counts as one break, not two.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
            start = at + 1;
        }
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

namespace {

// Takes a byte-order mark off and decodes UTF-16; encoding tells which was found.
std::string decoded(std::string bytes, TextEncoding& encoding) {
    // The view is taken before bytes is moved from or erased, and is only read while bytes is
    // unchanged.
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8Bom;
        bytes.erase(0, 3);
        return bytes;
    }
    if (view.starts_with("\xFF\xFE")) {
        encoding = TextEncoding::Utf16LE;
        return utf16ToUtf8(view.substr(2), true);
    }
    if (view.starts_with("\xFE\xFF")) {
        encoding = TextEncoding::Utf16BE;
        return utf16ToUtf8(view.substr(2), false);
    }
    // Without a mark the bytes are returned undecoded, even when they are not UTF-8.
    encoding = TextEncoding::Utf8;
    return bytes;
}

}  // namespace

TextFile FileSystem::readText(const std::string& path) const {
    TextFile file;
    file.lines = splitLines(decoded(readBytes(path), file.encoding));
    return file;
}

std::vector<std::string> FileSystem::readLines(const std::string& path) const {
    return readText(path).lines;
}

std::string FileSystem::readWholeText(const std::string& path) const {
    TextEncoding encoding = TextEncoding::Utf8;
    // The encoding found is not needed here.
    return decoded(readBytes(path), encoding);
}

bool FileSystem::readWholeTextIfFile(const std::string& path, std::string& text) const {
    // Not blocking, so that a pipe of that name is looked at and left, not waited on.
    const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Another letter case, or no file at all.
        if (!fileExists(path)) {
            return false;
        }
        // readWholeText resolves the name, so a file differing only in case is still read.
        text = readWholeText(path);
        return true;
    }
    struct stat info {};
    // A folder, pipe or device under that exact name is not a file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // readOpened closes fd.
    readOpened(fd, path, static_cast<long long>(info.st_size), text);
    // Only a text with a mark goes through decoded; others stay as read, without a copy.
    if (text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") ||
        text.starts_with("\xFE\xFF")) {
        TextEncoding encoding = TextEncoding::Utf8;
        text = decoded(std::move(text), encoding);
    }
    return true;
}

}  // namespace tirvo
