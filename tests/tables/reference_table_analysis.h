/*
 * Reproduces the table analysis output from its definition lines: a header naming the levels and
 * rows, then, for each column and row, the files that hold every code of the column and the
 * codings each contributes. analyse builds the columns as the cross product of the levels. For
 * each cell it rereads each catalog entry's .tco file through readLines and compares codes from
 * the eleventh character on. copy reads the 1-based fields, and lower gives the case-free speaker
 * order. codings gets the listings and frequency one count line per cell.
 */
#pragma once

// The table analysis read plainly from its rules, for the differential test: every cell
// reads every code file again and looks at every line, with nothing of the program's own
// code. Slow on purpose; it shares no code with the engine.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tirvo::testing::reference {

using Lines = std::vector<std::string>;

// A CR, an LF or a CR LF pair ends a line. A last line without a break is kept unless it is empty,
// so "a\r\nb" and "a\r\nb\n" both give {"a", "b"}.
inline Lines readLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Lines lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += text[i];
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// A substring of a 1-based start, clamped at both ends.
inline std::string copy(const std::string& text, size_t index, size_t count) {
    // An index past the end gives an empty text, and substr clamps count at the end. Example:
    // copy("  120  180anger", 11, 1000) is "anger".
    if (index > text.size()) {
        return "";
    }
    return text.substr(index - 1, count);
}

// Only ASCII letters are lowered.
inline std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

struct Result {
    Lines codings;    // the codings report
    Lines frequency;  // the header and the count lines
};

inline Result analyse(const std::string& codDir, const Lines& catalog, const Lines& definition) {
    // The definition starts with the counts of the three levels and of the rows, then lists level
    // 1, level 2, level 3 and the rows in that order. The slices below assume that many lines
    // follow.
    const int c1 = std::stoi(definition[0]);
    const int c2 = std::stoi(definition[1]);
    const int c3 = std::stoi(definition[2]);
    const int r = std::stoi(definition[3]);
    Lines level1(definition.begin() + 4, definition.begin() + 4 + c1);
    Lines level2(definition.begin() + 4 + c1, definition.begin() + 4 + c1 + c2);
    Lines level3(definition.begin() + 4 + c1 + c2, definition.begin() + 4 + c1 + c2 + c3);
    Lines rows(definition.begin() + 4 + c1 + c2 + c3, definition.begin() + 4 + c1 + c2 + c3 + r);

    // The counts are written as they stand in the definition, not as the parsed numbers.
    Lines header{" TABLE ANALYSIS", " " + definition[0] + " with " + definition[1] + " with " +
                                        definition[2] + " columns:"};
    const Lines* levels[] = {&level1, &level2, &level3};
    for (int level = 0; level < 3; ++level) {
        for (size_t i = 0; i < levels[level]->size(); ++i) {
            // The first code of a level carries the label "    level: N ", and each later code an
            // indent of 14 blanks.
            header.push_back(
                (i == 0 ? "    level: " + std::to_string(level + 1) + " " : std::string(14, ' ')) +
                (*levels[level])[i]);
        }
    }
    header.push_back(" " + std::to_string(r) + " rows:");
    for (const auto& row : rows) {
        header.push_back(" " + row);
    }
    header.push_back(" ");

    std::vector<Lines> columns;
    // Only three shapes give columns: levels 1, 2 and 3, levels 1 and 2, or level 1 alone. Any
    // other combination, such as level 3 without level 2, leaves columns empty, and both results
    // are then just the header.
    if (c1 > 0 && c2 > 0 && c3 > 0) {
        for (const auto& a : level1) {
            for (const auto& b : level2) {
                for (const auto& c : level3) {
                    columns.push_back({a, b, c});
                }
            }
        }
    } else if (c1 > 0 && c2 > 0 && c3 == 0) {
        for (const auto& a : level1) {
            for (const auto& b : level2) {
                columns.push_back({a, b});
            }
        }
    } else if (c1 > 0 && c2 == 0 && c3 == 0) {
        for (const auto& a : level1) {
            columns.push_back({a});
        }
    }

    // Both reports start with the same header.
    Result result{header, header};
    for (const auto& column : columns) {
        // Example: the column {"/$A", "/p1"} is named "Column /$A with /p1".
        std::string name = "Column " + column[0];
        for (size_t i = 1; i < column.size(); ++i) {
            name += " with " + column[i];
        }
        result.codings.push_back(" " + name + " " + std::string(68, '='));
        // A column is a speaker column when its first code begins with "/$". Only then are its
        // codings limited to that speaker's segments.
        const bool speaker = column[0].rfind("/$", 0) == 0;
        for (const auto& row : rows) {
            result.codings.push_back("\x7f--> " + row + std::string(34, '-'));
            long long count = 0;
            for (const auto& entry : catalog) {
                const Lines lines =
                    readLines(codDir + "/" + entry.substr(0, entry.size() - 3) + "tco");
                bool belongs = true;
                // A file belongs to the column only when each of the column's codes is some line's
                // whole code text, compared exactly, case and blanks included.
                for (const auto& code : column) {
                    bool found = false;
                    for (const auto& line : lines) {
                        found = found || copy(line, 11, 1000) == code;
                    }
                    belongs = belongs && found;
                }
                if (!belongs) {
                    continue;
                }
                result.codings.push_back(" " + std::string("    File: ") + entry +
                                         (speaker ? " Segment " + column[0] : ""));
                Lines speakerLines;
                for (const auto& line : lines) {
                    if (copy(line, 11, 2) == "/$") {
                        speakerLines.push_back(line);
                    }
                }
                // Segments are visited in case-free order of the whole line, positions first.
                // Equal lines keep their file order.
                std::stable_sort(
                    speakerLines.begin(), speakerLines.end(),
                    [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
                auto take = [&](const std::string& line) {
                    result.codings.push_back(std::string(11, ' ') + copy(line, 1, 5) + "-" +
                                             copy(line, 6, 5) + ": " + row);
                    ++count;
                };
                // A profile column lists every line whose code is the row, wherever it lies, in
                // file order.
                if (!speaker) {
                    for (const auto& line : lines) {
                        if (copy(line, 11, 1000) == row) {
                            take(line);
                        }
                    }
                    continue;
                }
                for (const auto& segment : speakerLines) {
                    // Each segment of the column's speaker takes the row codings whose start and
                    // end fields lie within it, compared as five-character texts: "  120" >= "
                    // 100" and "  180" <= "  200". A coding inside two overlapping segments is
                    // therefore listed and counted twice.
                    if (copy(segment, 11, 1000) != column[0]) {
                        continue;
                    }
                    for (const auto& line : lines) {
                        if (copy(line, 11, 1000) == row &&
                            copy(line, 1, 5) >= copy(segment, 1, 5) &&
                            copy(line, 6, 5) <= copy(segment, 6, 5)) {
                            take(line);
                        }
                    }
                }
            }
            // One cell's count is the number of codings taken across all files.
            result.frequency.push_back(" " + std::to_string(count));
        }
    }
    return result;
}

}  // namespace tirvo::testing::reference
