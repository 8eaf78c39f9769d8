// A code file as the coding window and the time line read it: lines from the file, then the
// position fields and the code of each line.
#include <cstddef>
#include <cstdint>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/code_file.h"

using namespace tirvo;

namespace {

// Each field is read in its own readOrRefuse, so a ConversionError from a bad start field still
// lets the end field be read and the loop go on.
void readPosition(const std::string& field) {
    fuzz::readOrRefuse([&] { (void)toInt(trim(field)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "interview.tco");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        for (const auto& line : files.readLines(path)) {
            const std::string start = startField(line);
            const std::string end = endField(line);
            const std::string code = codeOf(line);
            // A line shorter than kPositionWidth gives a start field of its whole length, so the
            // expected size is the smaller of the two.
            fuzz::check(start.size() == std::min<size_t>(line.size(), kPositionWidth),
                        "the start field is the first five characters");
            // Lines shorter than two fields are left out of this check, since the end field and
            // code cannot then cover the rest of the line.
            fuzz::check(start + end + code == line || line.size() < 2 * kPositionWidth,
                        "the three fields make up the line");
            fuzz::check(positionField(start).size() == kPositionWidth,
                        "a position field is five characters wide");
            fuzz::check(fitsPositionField(start) && fitsPositionField(end),
                        "a field read from a line fits a field");
            // Only fields already padded as positionField writes them are expected to give back
            // the same line through makeCodeLine.
            if (line.size() >= 2 * kPositionWidth && positionField(start) == start &&
                positionField(end) == end) {
                fuzz::check(makeCodeLine(start, end, code) == line,
                            "a line with right-aligned fields is made again as it was");
            }
            fuzz::check(!(isSpeakerCode(code) && isProfileCode(code)),
                        "a speaker code is no profile code");
            // codeFileName gets the whole raw line, so any text at all must still give a name
            // ending in tco.
            const std::string name = codeFileName(line);
            fuzz::check(endsWith(name, "tco") && name.size() >= 3, "a code file name ends tco");
            readPosition(start);
            readPosition(end);
        }
    });
    return 0;
}
