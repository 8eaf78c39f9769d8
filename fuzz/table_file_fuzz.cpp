// A data or truth table read into cells as the table editor and the conversion read it, then
// written back as they write one: what is written must read back cell for cell.
#include <cstddef>
#include <cstdint>

#include "core/file_system.h"
#include "core/strings.h"
#include "fuzz/fuzz_support.h"
#include "minimization/table_file.h"

using namespace tirvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzz::scratchFolder();
    const std::string path = fuzz::writeInput(fuzz::asText(data, size), "survey_DT.csv");
    const FileSystem files;
    fuzz::readOrRefuse([&] {
        const TableCells table = ReadTableFile(files, path);
        const int m = table.conditionCount();
        const int n = table.caseCount();
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < m && k < 64; ++k) {
                fuzz::check(table.cell(i, k) == trim(table.cell(i, k)), "cells are trimmed");
            }
        }
        // A wide header over many lines would be written as millions of empty cells.
        if (static_cast<long long>(m) * n > 20000) {
            return;
        }
        std::vector<std::vector<std::string>> cells(static_cast<size_t>(n));
        std::vector<std::string> caseLabels;
        for (int i = 0; i < n; ++i) {
            caseLabels.push_back(intToStr(i + 1));
            for (int k = 0; k < m; ++k) {
                cells[static_cast<size_t>(i)].push_back(table.cell(i, k));
            }
        }
        const std::vector<std::string> labels(static_cast<size_t>(m), "A");
        const std::string copy = FileSystem::join(folder, "copy_DT.csv");
        // Written as a new file: ext4 flushes a replaced one, milliseconds a run.
        files.remove(copy);
        WriteTableFile(files, copy, "", labels, caseLabels, cells);
        const TableCells again = ReadTableFile(files, copy);
        fuzz::check(again.conditionCount() == m && again.caseCount() == n,
                    "a written table has its conditions and cases");
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < m; ++k) {
                fuzz::check(again.cell(i, k) == table.cell(i, k), "a written cell reads back");
            }
        }
    });
    return 0;
}
