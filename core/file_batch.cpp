#include "core/file_batch.h"

#include <exception>

#include "core/errors.h"

namespace tirvo {

FileBatch::FileBatch(const FileSystem& files) : files_(files) {}

void FileBatch::add(std::string path, std::function<void()> write) {
    entries_.push_back({std::move(path), std::move(write), false, {}});
}

void FileBatch::write() {
    // Every old content is read before anything is written, so that a file that cannot be
    // read stops the batch while nothing has changed yet.
    for (auto& entry : entries_) {
        entry.existed = files_.fileExists(entry.path);
        entry.before = entry.existed ? files_.readBytes(entry.path) : std::string();
    }
    size_t written = 0;
    try {
        for (; written < entries_.size(); ++written) {
            entries_[written].write();
        }
    } catch (const std::exception& failure) {
        // The failed one too: a write may fail after its file was replaced.
        putBack(written + 1, failure.what());
        throw;
    }
}

bool FileBatch::asBefore(const Entry& entry) const {
    try {
        if (!entry.existed) {
            return !files_.fileExists(entry.path);
        }
        return files_.fileExists(entry.path) && files_.readBytes(entry.path) == entry.before;
    } catch (const FileError&) {
        return false;
    }
}

void FileBatch::putBack(size_t written, const std::string& failure) {
    // New files go first: on a full disk that frees the room the old contents need.
    std::string notPutBack;
    for (size_t pass = 0; pass < 2; ++pass) {
        for (size_t i = written; i-- > 0;) {
            const Entry& entry = entries_[i];
            // A write refused before it changed anything leaves nothing to put back, and a
            // put-back that fails only after the file is whole again has still put it back.
            if (entry.existed != (pass == 1) || asBefore(entry)) {
                continue;
            }
            try {
                if (entry.existed) {
                    files_.writeBytes(entry.path, entry.before);
                } else {
                    files_.remove(entry.path);
                }
            } catch (const FileError&) {
            }
            if (notPutBack.empty() && !asBefore(entry)) {
                notPutBack = entry.path;
            }
        }
    }
    if (!notPutBack.empty()) {
        throw FileError(notPutBack, failure + "; then this file could not be put back as it was");
    }
}

}  // namespace tirvo
