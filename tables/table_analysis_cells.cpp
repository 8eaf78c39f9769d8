/*
 * Counts, for each cell of a table, the codings of the row's code in the code files that belong to
 * the cell's column, and can keep those codings for a report. The constructor numbers the distinct
 * codes and speaker codes of the columns once. addFile then takes one parsed file at a time: it
 * decides which columns the file belongs to, gathers the segments of each wanted speaker and adds
 * each row's lines to the cells, for speaker columns only the lines a segment contains.
 * writeCodings reads the kept codings back through offset tables that addFile fills only when
 * listCodings was set at construction.
 */
#include "tables/table_analysis_cells.h"

#include <algorithm>
#include <climits>

#include "core/collation.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

// Blanks before each coding line of the codings report.
constexpr int kCodingIndent = 11;

// Gives the number of code in codes and appends it when it is new, so each distinct code gets one
// number: in {"a","b"}, "b" gives 1, and "c" is appended and gives 2.
int indexOf(std::vector<std::string>& codes, const std::string& code) {
    const auto at = std::find(codes.begin(), codes.end(), code);
    if (at != codes.end()) {
        return static_cast<int>(at - codes.begin());
    }
    codes.push_back(code);
    return static_cast<int>(codes.size()) - 1;
}

}  // namespace

std::vector<int> speakerLines(const ParsedCodeFile& file) {
    std::vector<int> lines;
    for (int i = 0; i < file.size(); ++i) {
        // Speaker lines are told by the "/$" at the start of their code text.
        if (startsWith(file[i].codeText(), "/$")) {
            lines.push_back(i);
        }
    }
    // Stable, so lines whose text is equal under compareLines keep their file order.
    std::stable_sort(lines.begin(), lines.end(), [&file](int a, int b) {
        return compareLines(file[a].text(), file[b].text()) < 0;
    });
    return lines;
}

TableAnalysisCells::TableAnalysisCells(const AnalysedTable& table,
                                       const std::vector<TableColumn>& columns, bool listCodings)
    : rows_(table.definition.rows), columns_(columns), listCodings_(listCodings) {
    for (const auto& column : columns_) {
        std::vector<int> numbers;
        for (const auto& code : column.codes) {
            numbers.push_back(indexOf(columnCodes_, code));
        }
        codesOfColumn_.push_back(std::move(numbers));
        // A speaker column's speaker is its first code, so columns with the same first code share
        // one speaker number.
        speakerOfColumn_.push_back(column.speaker ? indexOf(speakerCodes_, column.codes.front())
                                                  : -1);
    }
    counts_.assign(columns_.size() * rows_.size(), 0);
    rowLines_.resize(rows_.size());
    segments_.resize(speakerCodes_.size());
    takenCounts_.resize(speakerCodes_.size());
    // Coding n spans codings_ from codingEnd_[n] to codingEnd_[n+1]; this leading 0 is where the
    // first coding begins.
    codingEnd_.push_back(0);
}

bool TableAnalysisCells::holds(const ParsedCodeFile& file, std::string_view code) {
    // linesOf is looked up with the trimmed code, and each candidate is then compared untrimmed,
    // so only an exact code match counts.
    for (const int line : file.linesOf(trimmedView(code))) {
        if (file[line].codeText() == code) {
            return true;
        }
    }
    return false;
}

void TableAnalysisCells::linesWithCode(const ParsedCodeFile& file, std::string_view code,
                                       std::vector<int>& lines) {
    lines.clear();
    for (const int line : file.linesOf(trimmedView(code))) {
        if (file[line].codeText() == code) {
            lines.push_back(line);
        }
    }
}

void TableAnalysisCells::addFile(std::string_view entry, const ParsedCodeFile& file,
                                 std::span<const int> speakers) {
    present_.assign(columnCodes_.size(), false);
    for (size_t c = 0; c < columnCodes_.size(); ++c) {
        present_[c] = holds(file, columnCodes_[c]);
    }
    belongs_.assign(columns_.size(), false);
    speakerWanted_.assign(speakerCodes_.size(), false);
    bool anyBelongs = false;
    // A column belongs only when all of its codes are present; a column with no codes would belong
    // to every file.
    for (size_t column = 0; column < columns_.size(); ++column) {
        bool all = true;
        for (const int code : codesOfColumn_[column]) {
            all = all && present_[static_cast<size_t>(code)];
        }
        belongs_[column] = all;
        anyBelongs = anyBelongs || all;
        if (all && speakerOfColumn_[column] >= 0) {
            speakerWanted_[static_cast<size_t>(speakerOfColumn_[column])] = true;
        }
    }
    // A file no column takes adds nothing, not even to the codings report.
    if (!anyBelongs) {
        return;
    }

    // Every speaker's segments are cleared, so a speaker not wanted in this file keeps none from
    // an earlier file.
    for (size_t s = 0; s < speakerCodes_.size(); ++s) {
        segments_[s].clear();
        if (!speakerWanted_[s]) {
            continue;
        }
        // Segments follow the order of speakers, which is the speaker-list order.
        for (const int line : speakers) {
            if (file[line].codeText() == speakerCodes_[s]) {
                segments_[s].push_back(line);
            }
        }
    }

    FileCodings* kept = nullptr;
    // kept stays valid through this call, since files_ takes no further element before it returns.
    if (listCodings_) {
        files_.push_back({std::string(entry), belongs_, {}, {}});
        kept = &files_.back();
    }
    const size_t rows = rows_.size();
    for (size_t row = 0; row < rows; ++row) {
        std::vector<int>& lines = rowLines_[row];
        linesWithCode(file, rows_[row], lines);
        if (kept != nullptr) {
            // codingEnd_.size() - 1 is the number of codings kept so far, which is the number the
            // row's first coding will get.
            kept->rowBegin.push_back(static_cast<std::uint32_t>(codingEnd_.size() - 1));
            for (const int line : lines) {
                keepCoding(file[line]);
            }
        }
        bool indexed = false;
        for (size_t s = 0; s < speakerCodes_.size(); ++s) {
            long long& taken = takenCounts_[s];
            taken = 0;
            if (kept != nullptr) {
                // Pushed for every speaker, wanted or not, so takenBegin ends with rows × speakers
                // + 1 entries and r * speakers + s finds a cell.
                kept->takenBegin.push_back(static_cast<std::uint32_t>(taken_.size()));
            }
            if (!speakerWanted_[s] || lines.empty()) {
                continue;
            }
            // The index is built once per row, and only when a wanted speaker has row lines to
            // test.
            if (!indexed) {
                // Points are the row's lines by their place in it, so that the lines found
                // come back in file order.
                index_.clear();
                for (size_t k = 0; k < lines.size(); ++k) {
                    const ParsedLine& line = file[lines[k]];
                    index_.add({line.startRank, line.endRank, static_cast<int>(k)});
                }
                index_.build();
                indexed = true;
            }
            for (const int segment : segments_[s]) {
                const ParsedLine& speaker = file[segment];
                if (kept == nullptr) {
                    // Takes row lines whose start rank is from the segment's start up and whose
                    // end rank is at most the segment's end, so the line lies inside the segment.
                    // A line inside two segments is added twice.
                    taken += index_.countYAtMost(speaker.startRank, INT_MAX, speaker.endRank);
                    continue;
                }
                index_.yAtMost(speaker.startRank, INT_MAX, speaker.endRank, ids_);
                taken += static_cast<long long>(ids_.size());
                for (const int k : ids_) {
                    // k is the line's place within the row, so adding the number of the row's
                    // first coding gives the coding's number among all codings kept.
                    taken_.push_back(kept->rowBegin.back() + static_cast<std::uint32_t>(k));
                }
            }
        }
        for (size_t column = 0; column < columns_.size(); ++column) {
            if (!belongs_[column]) {
                continue;
            }
            const int s = speakerOfColumn_[column];
            // A profile column takes all of the row's lines; a speaker column takes what its
            // speaker's segments took in this row.
            counts_[column * rows + row] +=
                s < 0 ? static_cast<long long>(lines.size()) : takenCounts_[static_cast<size_t>(s)];
        }
    }
    if (kept != nullptr) {
        // Closing entries, so the last row and the last speaker-row block also have an end.
        kept->rowBegin.push_back(static_cast<std::uint32_t>(codingEnd_.size() - 1));
        kept->takenBegin.push_back(static_cast<std::uint32_t>(taken_.size()));
    }
}

void TableAnalysisCells::keepCoding(const ParsedLine& line) {
    codings_ += line.startField();
    codings_ += '-';
    codings_ += line.endField();
    codingEnd_.push_back(codings_.size());
}

// number must be below the count of codings kept, since codingEnd_ holds one entry more than that
// count.
std::string_view TableAnalysisCells::coding(std::uint32_t number) const {
    const size_t begin = codingEnd_[number];
    return std::string_view(codings_).substr(begin, codingEnd_[number + 1] - begin);
}

long long TableAnalysisCells::count(int column, int row) const {
    return counts_[static_cast<size_t>(column) * rows_.size() + static_cast<size_t>(row)];
}

void TableAnalysisCells::writeCodings(int column, int row, ReportText& report) const {
    const auto c = static_cast<size_t>(column);
    const auto r = static_cast<size_t>(row);
    const TableColumn& table = columns_[c];
    const std::string indent = Blanks(kCodingIndent);
    const std::string& code = rows_[r];
    // files_ is filled only when listCodings was set, so otherwise nothing is written. Each file
    // the column takes gets its file line even when the cell takes none of its codings.
    for (const FileCodings& file : files_) {
        if (!file.belongs[c]) {
            continue;
        }
        if (table.speaker) {
            report.add(
                {" ", MessageTexts[296], file.entry, MessageTexts[297], table.codes.front()});
        } else {
            report.add({" ", MessageTexts[296], file.entry});
        }
        const int s = speakerOfColumn_[c];
        if (s < 0) {
            for (std::uint32_t k = file.rowBegin[r]; k < file.rowBegin[r + 1]; ++k) {
                report.add({indent, coding(k), ": ", code});
            }
            continue;
        }
        // The same index that addFile filled: row r's block of speakers, then speaker s within it.
        const size_t at = r * speakerCodes_.size() + static_cast<size_t>(s);
        for (std::uint32_t k = file.takenBegin[at]; k < file.takenBegin[at + 1]; ++k) {
            report.add({indent, coding(taken_[k]), ": ", code});
        }
    }
}

}  // namespace tirvo
