#include "fuzz/fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/errors.h"

namespace tirvo::fuzz {

namespace {

std::string makeScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tirvo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a scratch folder: %s\n", std::strerror(errno));
        std::abort();
    }
    return pattern;
}

void removeScratchFolder() {
    const std::string& folder = scratchFolder();
    if (DIR* dir = ::opendir(folder.c_str())) {
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        ::closedir(dir);
        for (const auto& name : names) {
            ::unlink((folder + "/" + name).c_str());
        }
    }
    ::rmdir(folder.c_str());
}

}  // namespace

std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

const std::string& scratchFolder() {
    // Never destroyed: the clean-up at exit still needs it.
    static const std::string* folder = [] {
        auto* made = new std::string(makeScratchFolder());
        std::atexit(removeScratchFolder);
        return made;
    }();
    return *folder;
}

std::string writeInput(std::string_view bytes, const std::string& name) {
    const std::string path = scratchFolder() + "/" + name;
    // Written plainly, not through the layer under test, so that a reader never sees a file
    // its own writer got wrong. A new file each time: ext4 flushes a truncated one on close,
    // which would cost milliseconds a run.
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    check(fd >= 0, "cannot open the input file");
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        check(written > 0, "cannot write the input file");
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    check(::close(fd) == 0, "cannot close the input file");
    return path;
}

void readOrRefuse(const std::function<void()>& read) {
    try {
        read();
    } catch (const FileError&) {
    } catch (const ConversionError&) {
    }
}

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

}  // namespace tirvo::fuzz
