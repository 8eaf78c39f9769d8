/*
 * Creates a unique folder with mkdtemp and resolves each relative name under it through at, which
 * the reading, writing and listing methods share. The destructor first adds owner permissions to
 * the folder and to each subfolder it can reach, and only then removes the tree. This way, folders
 * that a test made unreadable or unwritable can still be emptied.
 */
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tirvo::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the six trailing X in place, so pattern holds the new folder's name once it
    // succeeds.
    std::string pattern = (fs::temp_directory_path() / "tirvo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The top folder is opened up first, or the iteration below could not list it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        if (entry.is_directory(ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(path_, ignored);
}

std::string TempDir::at(const std::string& relative) const {
    // An empty name gives the folder itself, with no trailing slash.
    return relative.empty() ? path_ : path_ + "/" + relative;
}

void TempDir::write(const std::string& relative, const std::string& bytes) const {
    const fs::path file = at(relative);
    fs::create_directories(file.parent_path());
    // trunc replaces any earlier content. A failed open or write leaves out in a failed state,
    // which throws below.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string TempDir::read(const std::string& relative) const {
    std::ifstream in(at(relative), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + at(relative));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TempDir::exists(const std::string& relative) const {
    return fs::exists(at(relative));
}

void TempDir::makeFolder(const std::string& relative) const {
    fs::create_directories(at(relative));
}

std::vector<std::string> TempDir::entries(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(at(relative))) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting makes the result independent of the order in which the directory lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TempDir::hiddenEntries(const std::string& relative) const {
    std::vector<std::string> names = entries(relative);
    // The result stays sorted, since erase_if keeps the order of what remains.
    std::erase_if(names, [](const std::string& name) { return !name.starts_with('.'); });
    return names;
}

}  // namespace tirvo::testing
