/*
 * Draws the time line from the catalog file named in run_.TimelineCatalog and the coding lines in
 * run_.TimelineCodings. The grid width comes from the highest end field. Each coding marks every
 * catalog row whose trimmed name equals its trimmed code. If drawing fails, the window closes and
 * the exception is passed on.
 */
#include "coding/timeline_window.h"

#include <unordered_map>

#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"

namespace tirvo {

Tf_timeline::Tf_timeline(RunState& run, const FileSystem& files) : run_(run), files_(files) {
    add("StringGrid1", StringGrid1);
}

void Tf_timeline::FormShow() {
    setCaption(MessageTexts[29]);
    try {
        draw();
    } catch (...) {
        Close();  // a time line that cannot be drawn is not shown
        throw;
    }
}

void Tf_timeline::draw() {
    const std::vector<std::string> catalog = files_.readLines(run_.TimelineCatalog);
    const auto& codings = run_.TimelineCodings;

    // Right-aligned fields compare as numbers when compared as text.
    std::string highestEnd = Blanks(kPositionWidth);
    for (const auto& line : codings) {
        const std::string end = endField(line);
        if (end > highestEnd) {
            highestEnd = end;
        }
    }
    // Without codings there is no end: the rows show, with no marks.
    const int positions = trim(highestEnd).empty() ? 0 : toInt(trim(highestEnd)) + 1;

    StringGrid1.setNames(catalog);
    StringGrid1.setPositions(positions);
    std::unordered_map<std::string, std::vector<int>> rowsOfCode;
    // A name listed twice in the catalog gets both rows marked.
    for (size_t i = 0; i < catalog.size(); ++i) {
        rowsOfCode[trim(catalog[i])].push_back(static_cast<int>(i) + 1);
    }
    for (const auto& line : codings) {
        const int start = toInt(trim(startField(line)));
        const int end = toInt(trim(endField(line)));
        if (end + 1 > StringGrid1.positions()) {
            StringGrid1.setPositions(end + 1);
        }
        const auto rows = rowsOfCode.find(trim(codeOf(line)));
        // Codes missing from the catalog and reversed intervals mark nothing, but they have
        // already widened the grid.
        if (rows == rowsOfCode.end() || end < start) {
            continue;
        }
        for (const int row : rows->second) {
            StringGrid1.mark(row, start, end);
        }
    }
}

}  // namespace tirvo
