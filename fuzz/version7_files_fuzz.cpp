// A version-7 file, taken as a code file, a master code file, a memo file and a project
// file: a conversion keeps one line for each line read, and what it writes is no longer in
// the layout it read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/version7_files.h"

using namespace tirvo;

namespace {

using Conversion = Version7Conversion (*)(const std::vector<std::string>&);

void checkConversion(const std::vector<std::string>& lines, Conversion convert,
                     bool convertedIsFinal) {
    const Version7Conversion result = convert(lines);
    switch (result.outcome) {
        case Version7Conversion::Outcome::NotVersion7:
            fuzz::check(result.lines.empty(), "nothing converted from a file left alone");
            break;
        case Version7Conversion::Outcome::Refused:
            fuzz::check(result.lines.empty(), "nothing converted from a refused file");
            fuzz::check(
                result.refusedLine >= 1 && result.refusedLine <= static_cast<int>(lines.size()),
                "the refused line is a line of the file");
            break;
        case Version7Conversion::Outcome::SeparatorInCode:
            fuzz::check(result.lines.empty(), "nothing converted from a file of refused codes");
            fuzz::check(!result.refusedCodes.empty(), "the refused codes are named");
            for (const auto& code : result.refusedCodes) {
                fuzz::check(code.find_first_of("|;") != std::string::npos,
                            "a refused code holds a separator");
            }
            break;
        case Version7Conversion::Outcome::Converted:
            fuzz::check(result.lines.size() == lines.size(), "one line written for each line read");
            if (convertedIsFinal) {
                fuzz::check(
                    convert(result.lines).outcome == Version7Conversion::Outcome::NotVersion7,
                    "a converted file is not converted again");
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "study.tco");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const std::vector<std::string> lines = files.readLines(path);
        // A code line of five-digit positions and a numeric code reads as a version-7 line
        // again, so that only the line count is checked for code files.
        checkConversion(lines, convertVersion7CodeFile, false);
        for (const auto& line : convertVersion7CodeFile(lines).lines) {
            fuzz::check(line.size() >= 10, "both position fields written");
        }
        checkConversion(lines, convertVersion7MasterCodeFile, true);
        checkConversion(lines, convertVersion7MemoFile, true);
        (void)readVersion7ProjectFile(files, path);
    });
    return 0;
}
