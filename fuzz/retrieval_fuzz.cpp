// One retrieval over a fuzzed code file with a small fixed catalog, as the retrieval window
// runs it for one data file: the first byte picks the mode and its options, the second the
// critical distance, the rest is the code file. Small files are held against the plain
// reading the tests use.
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "fuzz/fuzz_support.h"
#include "retrieval/count_table.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/retrieval_modes.h"
#include "tests/retrieval/reference_retrieval.h"

using namespace tirvo;

namespace {

constexpr int kModes[] = {RetrievalMode::kParticular,    RetrievalMode::kSubordinate,
                          RetrievalMode::kSuperordinate, RetrievalMode::kOverlapping,
                          RetrievalMode::kMultiple,      RetrievalMode::kSequences,
                          RetrievalMode::kUnused,        RetrievalMode::kFrequency};

// As a catalog file may hold them: blanks around a code, a speaker and a profile code, a
// code no file uses, an empty line.
const std::vector<std::string> kCatalog = {"Joy",     "Anger",  " Fear ", "/$Ann",
                                           "/female", "Unused", ""};

// The plain reading tries every pair (and triple) of lines afresh.
constexpr size_t kLargestCompared = 32;

constexpr const char* kEntry = "Interview 1.mp3";

const std::vector<CatalogCode>& codes() {
    static const auto* made = new std::vector<CatalogCode>(catalogCodes(kCatalog));
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    RetrievalOptions options;
    options.mode = kModes[data[0] % 8];
    options.speakers = (data[0] & 0x08) != 0;
    options.withMissing = (data[0] & 0x10) != 0;
    options.distance = data[1];
    const std::string path = fuzz::writeInput(fuzz::asText(data + 2, size - 2), "interview 1.tco");

    const FileSystem files;
    fuzz::readOrRefuse([&] {
        std::vector<std::string> lines = files.readLines(path);
        const std::vector<std::string> kept = lines;
        // The speaker list as the window gathers it: each "/$" code text once, sorted.
        const std::vector<std::string> speakers = reference::speakerList(kept);
        const ParsedCodeFile file(std::move(lines));
        std::vector<std::string> report;
        std::vector<FrequencyCount> counts;
        writeRetrievalSection(options, kEntry, file, speakers, codes(), report, &counts);
        if (options.mode == RetrievalMode::kFrequency) {
            CountTable table(codes());
            table.addRow(kEntry, counts);
            (void)table.lines();
        }
        if (kept.size() <= kLargestCompared) {
            const reference::Options plain{options.mode, options.speakers, options.withMissing,
                                           options.distance};
            fuzz::check(report == reference::section(plain, kEntry, kept, kCatalog),
                        "the engine reports what the plain reading does");
        }
    });
    return 0;
}
