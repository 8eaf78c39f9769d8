/*
 * Reads and writes the saved table definition. lines() lays out the four counts followed by the
 * codes, and parseTableDefinition reverses that layout, refusing lines that break it.
 * columnCodeRefusal decides which codes a column level may take. Writing replaces the file with
 * the lines exactly as lines() gives them.
 */
#include "tables/table_definition.h"

#include <optional>

#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

// The counts of levels 1, 2 and 3 and of rows head every file, one count a line.
constexpr size_t kCountLines = 4;

}  // namespace

std::vector<std::string> TableDefinition::lines() const {
    std::vector<std::string> out;
    for (const auto& level : columns) {
        out.push_back(intToStr(static_cast<long long>(level.size())));
    }
    // The row count comes fourth, after the three level counts, in the order parseTableDefinition
    // reads them back.
    out.push_back(intToStr(static_cast<long long>(rows.size())));
    for (const auto& level : columns) {
        out.insert(out.end(), level.begin(), level.end());
    }
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

ParsedTableDefinition parseTableDefinition(const std::vector<std::string>& lines) {
    ParsedTableDefinition parsed;
    if (lines.size() < kCountLines) {
        parsed.problem = OwnTexts::kTableCountsNoNumbers;
        return parsed;
    }
    std::array<int, kCountLines> counts{};
    for (size_t i = 0; i < kCountLines; ++i) {
        const std::optional<int> count = tryToInt(lines[i]);
        if (!count || *count < 0) {
            parsed.problem = OwnTexts::kTableCountsNoNumbers;
            return parsed;
        }
        counts[i] = *count;
    }
    // counts[0] to counts[2] stand for levels 1 to 3 and index kPlaces directly. The row count in
    // counts[3] has no limit.
    for (int level = 0; level < TableDefinition::kLevels; ++level) {
        if (counts[static_cast<size_t>(level)] > TableDefinition::kPlaces[level]) {
            parsed.problem = OwnTexts::kTableTooManyColumns;
            return parsed;
        }
    }
    long long announced = 0;
    for (const int count : counts) {
        announced += count;
    }
    // This cannot underflow, since fewer than four lines have already returned. Example: counts 2,
    // 1, 0, 3 need exactly 4 + 6 = 10 lines.
    const auto held = static_cast<long long>(lines.size() - kCountLines);
    if (held != announced) {
        parsed.problem = OwnTexts::kTableLinesMismatch1 + intToStr(announced) +
                         OwnTexts::kTableLinesMismatch2 + intToStr(held) +
                         OwnTexts::kTableLinesMismatch3;
        return parsed;
    }
    auto next = lines.begin() + kCountLines;
    // Each call hands out the next count lines. The equality checked above keeps every call inside
    // lines.
    auto take = [&next](int count) {
        std::vector<std::string> codes(next, next + count);
        next += count;
        return codes;
    };
    for (size_t level = 0; level < parsed.definition.columns.size(); ++level) {
        parsed.definition.columns[level] = take(counts[level]);
    }
    parsed.definition.rows = take(counts[3]);
    return parsed;
}

std::string tableDefinitionPath(const std::string& codDir, const std::string& fileName) {
    return FileSystem::join(codDir, fileName);
}

void writeTableDefinition(const FileSystem& files, const std::string& path,
                          const TableDefinition& definition) {
    files.writeLines(path, definition.lines(), TextEncoding::Utf8);
}

std::string columnCodeRefusal(int level, std::string_view code) {
    // The speaker test comes first, so a speaker code on level 2 or 3 gets its own message
    // whatever its first character.
    if (level > 1 && isSpeakerCode(code)) {
        return MessageTexts[338];
    }
    if (!startsWith(code, "/")) {
        return MessageTexts[354];
    }
    return {};
}

}  // namespace tirvo
