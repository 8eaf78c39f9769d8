// The input as a master code file ("code|count" lines read as the coding window lists them)
// and as a code file counted by the rebuild and by the creation of a project.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "core/encoding.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"

using namespace tirvo;

namespace {

// The count after the last "|" of a master line written by masterCodeLine.
long long countOf(const std::string& line) {
    const auto bar = line.rfind('|');
    fuzz::check(bar != std::string::npos, "a master line has a bar");
    // count starts at -1, so a parse that fails and leaves it unchanged still fails the count > 0
    // check.
    long long count = -1;
    const char* begin = line.data() + bar + 1;
    const char* end = line.data() + line.size();
    // from_chars must use everything after the last bar. For example, "Joy|3" gives 3, while
    // "Joy|" and "Joy|3x" fail the check.
    const auto [at, error] = std::from_chars(begin, end, count);
    fuzz::check(error == std::errc() && at == end && count > 0, "a master line ends in a count");
    return count;
}

void countLines(const std::vector<std::string>& lines) {
    MasterCodeCounter counter;
    fuzz::check(!counter.anyCodeFile(), "no code file before the first");
    counter.addCodeFile(lines);
    // The empty second file must add nothing to the totals checked below.
    counter.addCodeFile({});
    fuzz::check(counter.anyCodeFile(), "a code file was added");

    std::unordered_set<std::string> seen;
    long long counted = 0;
    for (const auto& line : lines) {
        // The expected total counts each line once by its case-folded text and leaves out lines
        // whose code converts to kNoCode. For example, two lines that differ only in letter case
        // count once.
        if (seen.insert(foldCase(line)).second && ToUtf8(codeOf(line)) != kNoCode) {
            ++counted;
        }
    }
    long long total = 0;
    for (const auto& line : counter.masterLines()) {
        total += countOf(line);
    }
    fuzz::check(total == counted, "every distinct coding counted once");

    // At project creation nothing is merged, so every line with a code counts, and two equal lines
    // count twice.
    std::vector<std::string> codes;
    for (const auto& line : lines) {
        codes.push_back(ToUtf8(codeOf(line)));
    }
    long long listed = 0;
    for (const auto& code : codes) {
        listed += code != kNoCode;
    }
    total = 0;
    for (const auto& line : countCodesInFirstOccurrenceOrder(codes)) {
        total += countOf(line);
    }
    fuzz::check(total == listed, "every coding counted at project creation");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "project.tmc");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const std::vector<std::string> lines = files.readLines(path);
        for (const auto& line : lines) {
            const std::string code = masterCodeOf(ToUtf8(line));
            // A code that holds a bar is skipped, since its master line would then hold more than
            // one bar.
            if (code.find('|') == std::string::npos) {
                fuzz::check(masterCodeOf(masterCodeLine(code, 1)) == code,
                            "a code without a bar reads back from its master line");
            }
        }
        countLines(lines);
    });
    return 0;
}
