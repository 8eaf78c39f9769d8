// A memo file: each line taken apart at its markers, and its key and text split at "|c|".
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/code_file.h"
#include "projectfiles/memo_file.h"

using namespace tirvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "project.tme");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        for (const auto& line : files.readLines(path)) {
            const MemoLine memo = parseMemoLine(line);
            // memoKeyOf and memoTextOf split the raw line on their own, apart from parseMemoLine,
            // so the checks below compare the two readers.
            const std::string key = memoKeyOf(line);
            const std::string text = memoTextOf(line);
            fuzz::check(key + text == line, "key and text make up the line");
            // Without the marker, memoTextOf and parseMemoLine must both find no text, which
            // leaves the whole line as the key.
            if (!containsText(line, "|c|")) {
                fuzz::check(memo.text.empty() && text.empty(), "no memo text without |c|");
                continue;
            }
            const std::string fields =
                memo.dataFile + "|a|" + memo.position + "|b|" + memo.code + "|c|";
            if (fields != key) {
                // "|c|" inside the data file name: the two readers part at different markers.
                continue;
            }
            // Each memo line is joined with a trailing '@'. For example, lines "a" and "b" give
            // "a@b@", and the text must begin with that and hold no further '@' after it.
            std::string joined;
            for (const auto& memoLine : memo.text) {
                joined += memoLine;
                joined += '@';
            }
            fuzz::check(
                startsWith(text, joined) && text.find('@', joined.size()) == std::string::npos,
                "the memo lines are the text up to its last @");
            // Only a position already padded as positionField writes it is expected to build the
            // same key again.
            if (positionField(memo.position) == memo.position) {
                fuzz::check(memoKey(memo.dataFile, memo.position, memo.code) == key,
                            "a stored key is made again from its fields");
            }
            (void)makeMemoLine(memo.dataFile, memo.position, memo.code, memo.text);
        }
    });
    return 0;
}
