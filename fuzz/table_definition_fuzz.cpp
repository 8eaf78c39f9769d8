// A table definition: read as the table window loads one, and written back as it saves one.
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "fuzz/fuzz_support.h"
#include "tables/table_definition.h"

using namespace tirvo;

// Each input is written to a file and parsed as a definition. A refused parse must leave the
// definition empty. An accepted one must fit every level within its places, and its written copy
// must parse back equal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::scratchFolder();
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "t.tta");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const ParsedTableDefinition parsed = parseTableDefinition(files.readLines(path));
        if (!parsed.problem.empty()) {
            fuzz::check(parsed.definition == TableDefinition{}, "a refused file loads nothing");
            return;
        }
        // Each level index is used both for its codes and for kPlaces, so the level's code count
        // is compared with that same level's places.
        for (size_t level = 0; level < parsed.definition.columns.size(); ++level) {
            fuzz::check(parsed.definition.columns[level].size() <=
                            static_cast<size_t>(TableDefinition::kPlaces[level]),
                        "no level holds more codes than it has places");
        }
        const std::string copy = tableDefinitionPath(folder, "copy.tta");
        // The copy is removed first, so each run writes a new file instead of replacing the last
        // run's copy.
        files.remove(copy);
        writeTableDefinition(files, copy, parsed.definition);
        // Only the definitions are compared on the round trip; the copy's problem text is not
        // checked.
        fuzz::check(parseTableDefinition(files.readLines(copy)).definition == parsed.definition,
                    "a written definition loads back");
    });
    return 0;
}
