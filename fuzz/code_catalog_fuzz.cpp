// A code catalog: its codes read and converted as the retrieval lists them, and written back
// as the catalog window writes one.
#include <cstddef>
#include <cstdint>

#include "core/encoding.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/code_catalog.h"

using namespace tirvo;

namespace {

// A first line that begins like a byte-order mark is read as one when written without it.
bool beginsLikeAMark(const std::vector<std::string>& lines) {
    return !lines.empty() &&
           (startsWith(lines.front(), "\xEF\xBB\xBF") || startsWith(lines.front(), "\xFF\xFE") ||
            startsWith(lines.front(), "\xFE\xFF"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::scratchFolder();
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "Emotions.cco");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        std::vector<std::string> codes = CodeCatalog::read(files, path);
        for (auto& code : codes) {
            code = ToUtf8(code);
            const std::string name = CodeCatalog::nameFrom(code);
            fuzz::check(name.find('.') == std::string::npos, "a catalog name holds no dot");
            if (CodeCatalog::isUsableName(name)) {
                fuzz::check(!hasPathSeparator(CodeCatalog::fileName(name)),
                            "a usable name stays in the code folder");
            }
        }
        const std::string copy = CodeCatalog::path(folder, "copy.cco");
        // Written as a new file: ext4 flushes a replaced one, milliseconds a run.
        files.remove(copy);
        CodeCatalog::write(files, copy, codes);
        if (!beginsLikeAMark(codes)) {
            fuzz::check(CodeCatalog::read(files, copy) == codes, "a written catalog reads back");
        }
    });
    return 0;
}
