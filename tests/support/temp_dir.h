#pragma once

#include <string>
#include <vector>

namespace tirvo::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + relative
    std::string at(const std::string& relative) const;

    // Writes bytes as they stand, making folders on the way.
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void makeFolder(const std::string& relative) const;
    // Every entry of a folder, hidden ones included, sorted by bytes.
    std::vector<std::string> entries(const std::string& relative = "") const;
    // Only those whose names begin with ".", which no listing of the program shows.
    std::vector<std::string> hiddenEntries(const std::string& relative = "") const;

private:
    std::string path_;
};

}  // namespace tirvo::testing
