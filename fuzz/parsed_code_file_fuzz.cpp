// A code file parsed once for the retrievals: its fields must agree with the plain field
// readers, and field ranks must order as the field texts do.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "projectfiles/code_file.h"
#include "retrieval/parsed_code_file.h"

using namespace tirvo;

namespace {

// Maps any int to -1, 0 or 1, so string compare results and rank differences of any size can be
// matched.
int sign(int value) {
    return (value > 0) - (value < 0);
}

int compareTexts(std::string_view a, std::string_view b) {
    return sign(a.compare(b));
}

// The whole-number reading the program uses elsewhere, a bad field read as 0.
int plainValue(std::string_view field) {
    // A field that toInt refuses counts as 0 here, and the check below requires ParsedLine's start
    // and end to read it that way too.
    try {
        return toInt(field);
    } catch (const ConversionError&) {
        return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "interview.tco");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const std::vector<std::string> lines = files.readLines(path);
        const size_t count = lines.size();
        const ParsedCodeFile file(lines);
        fuzz::check(file.size() == static_cast<int>(count), "one parsed line a line");
        for (int i = 0; i < file.size(); ++i) {
            const ParsedLine& line = file[i];
            const std::string& text = lines[static_cast<size_t>(i)];
            fuzz::check(line.text() == text, "the parsed line is the line");
            fuzz::check(line.startField() == startField(text), "the start field as read plainly");
            fuzz::check(line.endField() == endField(text), "the end field as read plainly");
            fuzz::check(line.codeText() == codeOf(text), "the code text as read plainly");
            // code() is codeText with its blanks trimmed, so " Fear " becomes "Fear", and linesOf
            // is looked up with that trimmed form.
            fuzz::check(line.code() == trim(line.codeText()), "the code is the code text trimmed");
            fuzz::check(line.start == plainValue(line.startField()) &&
                            line.end == plainValue(line.endField()),
                        "the values are the fields read as whole numbers");
            // Every line must appear in the list of its own trimmed code, and that list must be in
            // ascending line order.
            const auto& same = file.linesOf(line.code());
            fuzz::check(std::find(same.begin(), same.end(), i) != same.end(),
                        "a line is found under its code");
            fuzz::check(std::is_sorted(same.begin(), same.end()), "lines of a code in order");
            // Ranks must order exactly as the field texts compare byte by byte. For example, start
            // "00012" against end "00005" compares positive, so startRank must exceed endRank.
            fuzz::check(sign(line.startRank - line.endRank) ==
                            compareTexts(line.startField(), line.endField()),
                        "ranks order as the fields do");
            // Adjacent lines are compared too, including the earlier end field against this start
            // field, so ranks must agree across lines and not only within one line.
            if (i > 0) {
                const ParsedLine& before = file[i - 1];
                fuzz::check(sign(before.startRank - line.startRank) ==
                                    compareTexts(before.startField(), line.startField()) &&
                                sign(before.endRank - line.endRank) ==
                                    compareTexts(before.endField(), line.endField()) &&
                                sign(before.endRank - line.startRank) ==
                                    compareTexts(before.endField(), line.startField()),
                            "ranks order as the fields do across lines");
            }
        }
    });
    return 0;
}
