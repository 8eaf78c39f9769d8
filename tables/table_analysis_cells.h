#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/report_text.h"
#include "retrieval/parsed_code_file.h"
#include "retrieval/point_index.h"
#include "tables/table_layout.h"

namespace tirvo {

// The lines of a code file whose code begins with "/$", in the order of the speaker list:
// sorted as the program sorts, without regard to case.
std::vector<int> speakerLines(const ParsedCodeFile& file);

// The cells of a table over the data files of a run, each code file taken once. A file
// belongs to a column when it holds every code of the column somewhere; the cell then takes
// the lines of the row's code, all of them for a profile column, and for a speaker column
// those inside each segment of the speaker (start at or after the segment's start, end at
// or before its end, as position fields), once for each segment they lie in. Codes compare
// exactly as they stand from character 11 on.
class TableAnalysisCells {
public:
    // listCodings keeps the codings themselves for the codings report; a count keeps only
    // their numbers.
    TableAnalysisCells(const AnalysedTable& table, const std::vector<TableColumn>& columns,
                       bool listCodings);

    // speakers: the file's speaker lines in the order of the speaker list.
    void addFile(std::string_view entry, const ParsedCodeFile& file, std::span<const int> speakers);

    // Over all files added; a coding a speaker column takes twice counts twice.
    long long count(int column, int row) const;
    // The codings report's lines of one cell: for each file the column takes, in the order
    // added, its file line and under it one line per coding.
    void writeCodings(int column, int row, ReportText& report) const;

private:
    // What a file gives, for the codings report.
    struct FileCodings {
        std::string entry;
        std::vector<bool> belongs;  // by column
        // The codings of row r, numbered among all codings kept: rowBegin[r] up to
        // rowBegin[r + 1].
        std::vector<std::uint32_t> rowBegin;
        // The codings speaker s's segments take of row r: taken_ from
        // takenBegin[r * speakers + s] up to the next.
        std::vector<std::uint32_t> takenBegin;
    };

    // Whether the file holds a line whose code is exactly code.
    static bool holds(const ParsedCodeFile& file, std::string_view code);
    // The lines whose code is exactly code, in file order, into lines.
    static void linesWithCode(const ParsedCodeFile& file, std::string_view code,
                              std::vector<int>& lines);
    void keepCoding(const ParsedLine& line);
    std::string_view coding(std::uint32_t number) const;

    std::vector<std::string> rows_;
    std::vector<TableColumn> columns_;
    bool listCodings_;
    // The distinct codes of all columns, and for each column the numbers of its codes.
    std::vector<std::string> columnCodes_;
    std::vector<std::vector<int>> codesOfColumn_;
    // The distinct speaker codes of the speaker columns; -1 for a profile column.
    std::vector<std::string> speakerCodes_;
    std::vector<int> speakerOfColumn_;
    std::vector<long long> counts_;  // column * rows + row

    std::vector<FileCodings> files_;
    // Characters 1-5, "-" and characters 6-10 of each coding kept, one after the other.
    std::string codings_;
    std::vector<size_t> codingEnd_;
    std::vector<std::uint32_t> taken_;

    // The room of one file, kept from file to file.
    std::vector<bool> present_;
    std::vector<bool> belongs_;
    std::vector<bool> speakerWanted_;
    std::vector<std::vector<int>> rowLines_;
    std::vector<std::vector<int>> segments_;
    std::vector<long long> takenCounts_;  // by speaker, for the row at hand
    PointIndex index_;
    std::vector<int> ids_;
};

}  // namespace tirvo
