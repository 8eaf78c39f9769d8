/*
 * Writes a project's code files into dir/cod, one file "interview n.tco" per recording. Each holds
 * linesPerFile codings with a random start from 0 to 90000, an end 50 later and a code from 0 to
 * codes-1. It returns the matching recording names in order, and the fixed seed 11 makes equal
 * arguments write equal files.
 */
#include "bench/generated_project.h"

#include <random>

#include "core/file_system.h"
#include "core/strings.h"

namespace tirvo::bench {

std::vector<std::string> writeGeneratedCodeFiles(
    const testing::TempDir& dir, int files, int linesPerFile, int codes,
    const std::function<void(const std::vector<std::string>& catalog)>& afterFile) {
    dir.makeFolder("cod");
    const FileSystem fileSystem;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> code(0, codes - 1);
    std::uniform_int_distribution<int> position(0, 90000);
    std::vector<std::string> catalog;
    for (int f = 0; f < files; ++f) {
        catalog.push_back("interview " + std::to_string(f) + ".mp3");
        std::vector<std::string> lines;
        lines.reserve(static_cast<size_t>(linesPerFile));
        for (int i = 0; i < linesPerFile; ++i) {
            const int start = position(random);
            lines.push_back(rightAligned(std::to_string(start), 5) +
                            rightAligned(std::to_string(start + 50), 5) + "Code " +
                            std::to_string(code(random)));
        }
        fileSystem.writeLines(dir.at("cod/interview " + std::to_string(f) + ".tco"), lines);
        // afterFile sees the catalog with one more name after each file is written, so a caller
        // can act between files.
        if (afterFile) {
            afterFile(catalog);
        }
    }
    return catalog;
}

}  // namespace tirvo::bench
