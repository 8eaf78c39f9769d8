#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// Several files written as one: all of them, or, when one write fails, none changed. Each
// file that was there before is put back as it was, and each new one is removed again.
class FileBatch {
public:
    explicit FileBatch(const FileSystem& files);

    // write must write path and nothing else.
    void add(std::string path, std::function<void()> write);

    // The writes in the order added. A failure puts back what was written and is thrown
    // again as it was; only a file that is still not as it was is named in the error instead.
    void write();

private:
    struct Entry {
        std::string path;
        std::function<void()> write;
        bool existed = false;
        std::string before;
    };
    void putBack(size_t written, const std::string& failure);
    // The file holds what it held before the batch, or is still missing.
    bool asBefore(const Entry& entry) const;

    const FileSystem& files_;
    std::vector<Entry> entries_;
};

}  // namespace tirvo
