// A file catalog: its entries read, and each one looked for as the code file a retrieval
// opens. A refusal of an entry that would lead out of the code folder is correct.
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"

using namespace tirvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string codDir = fuzz::scratchFolder();
    fuzz::writeInput(fuzz::asText(data, size), "project.nam");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const std::vector<std::string> entries =
            FileCatalog::read(files, FileCatalog::path(codDir, "PROJECT.NAM"));
        for (const auto& entry : entries) {
            const std::string name = codeFileName(asciiLower(entry));
            fuzz::check(endsWith(name, "tco"), "a code file name ends tco");
            // Only entries that stay in the folder: the others would look around the disk.
            if (!hasPathSeparator(entry) && entry != "." && entry != "..") {
                (void)files.fileExists(codeFilePath(codDir, entry));
            }
        }
    });
    return 0;
}
