/*
 * Names, writes the lines of, and reads back the files that a replace run of a meta-code leaves
 * behind. There is one state file per code file, "$mco" + the run's two digits + the code file's
 * base + ".mco", and one register file per run. nextRunNumber picks the two digits from the
 * numbers that register and state files already use. read parses the layout that lines writes: the
 * meta-code after ">" on the first line, date and time after their colons, and the definition name
 * on the fourth line. The state prefix is taken from the file name rather than from the text.
 */
#include "codesystem/saved_coding_state.h"

#include <algorithm>
#include <set>

#include "core/encoding.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

constexpr int kLastRunNumber = 99;

// 7 gives "07", 42 gives "42", 123 gives "123"; nothing is cut to two digits.
std::string twoDigits(int value) {
    // Appended rather than joined to a literal: GCC 12 sees a false overlap in that join.
    std::string digits(value < 10 ? "0" : "");
    digits += std::to_string(value);
    return digits;
}

// Exactly two ASCII digits, so "7", " 7" and "-3" all fail.
bool isTwoDigits(std::string_view text) {
    return text.size() == 2 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text from the second character after the first ":" on.
std::string afterColon(std::string_view line) {
    // copyText counts from 1, so colon+3 skips the colon and the blank after it. In "T    :
    // 02:45:07" the first colon is the label's, so the time stays whole. A line without a colon
    // gives an empty text.
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ? std::string()
                                           : copyText(line, int(colon) + 3, int(line.size()));
}

}  // namespace

std::string SavedCodingState::prefix(int runNumber) {
    // Run 5 gives "$mco05".
    return "$mco" + twoDigits(runNumber);
}

std::string SavedCodingState::fileName(std::string_view prefix, std::string_view base) {
    return std::string(prefix) + std::string(base) + ".mco";
}

std::string SavedCodingState::baseOf(std::string_view catalogEntry) {
    const std::string name = codeFileName(catalogEntry);
    // Drops the last four characters; a name of four characters or fewer gives an empty base.
    return name.substr(0, name.size() - std::min<size_t>(name.size(), 4));
}

std::vector<std::string> SavedCodingState::stateLines(
    const std::vector<std::string>& codeFileLines) {
    std::vector<std::string> lines;
    lines.reserve(codeFileLines.size());
    for (const auto& line : codeFileLines) {
        lines.push_back(ToUtf8(line));
    }
    return lines;
}

std::optional<EntryPair> entriesSharingAState(const FileSystem& files, const std::string& codDir,
                                              const std::vector<std::string>& catalog,
                                              bool existingOnly) {
    // The base alone is the key: two entries with the same base would write the same state file
    // name in one run.
    return entriesSharingANamedFile(files, codDir, catalog, existingOnly,
                                    [](const std::string& entry, const std::string&) {
                                        return SavedCodingState::baseOf(entry);
                                    });
}

std::string SavedStateRegister::folder(const std::string& mcoDir) {
    return FileSystem::join(mcoDir, "reg");
}

std::string SavedStateRegister::fileName(std::string_view firstStateFileName) {
    // For a first state file "$mco05abc.mco" this gives "$$mco05abc.mco", which kMask matches.
    std::string name("$");
    name += firstStateFileName;
    return name;
}

std::vector<std::string> SavedStateRegister::lines(std::string_view metaCode,
                                                   const LocalDateTime& when,
                                                   std::string_view definitionName,
                                                   std::string_view statePrefix) {
    // Five lines. read uses the first four and takes the prefix from the file name instead of the
    // fifth line.
    return {CaptionTexts[149] + " >" + std::string(metaCode) + "<",
            MessageTexts[469] + "    : " + shortDateText(when),
            MessageTexts[470] + "    : " + longTimeText(when), ToUtf8(definitionName),
            std::string(statePrefix)};
}

SavedStateRegister::Entry SavedStateRegister::read(const FileSystem& files,
                                                   const std::string& folder,
                                                   const std::string& fileName) {
    std::vector<std::string> lines = files.readLines(FileSystem::join(folder, fileName));
    // Padding to four lines makes a short or empty file read as empty fields instead of reading
    // past the end.
    lines.resize(std::max<size_t>(lines.size(), 4));
    Entry entry;
    entry.fileName = fileName;
    const std::string& first = lines[0];
    const size_t open = first.find('>');
    // The text after the first ">", less its last character, which lines writes as "<": ">AB<"
    // gives "AB". With nothing after ">", metaCode stays empty.
    if (open != std::string::npos && first.size() > open + 1) {
        entry.metaCode = first.substr(open + 1, first.size() - open - 2);
    }
    entry.date = afterColon(lines[1]);
    entry.time = afterColon(lines[2]);
    entry.definitionName = lines[3];
    // Six characters from the second one: "$$mco05abc.mco" gives "$mco05", the same text prefix(5)
    // builds.
    entry.statePrefix = copyText(fileName, 2, 6);
    return entry;
}

std::optional<int> SavedStateRegister::runNumberOf(std::string_view registerFileName) {
    // Characters 6 and 7: "$$mco05abc.mco" gives "05".
    const std::string digits = copyText(registerFileName, 6, 2);
    if (isTwoDigits(digits)) {
        return toInt(digits);
    }
    // A run numbered -2 after "-3" would name its states so that its undo finds none.
    if (tryToInt(trim(digits))) {
        return std::nullopt;
    }
    // Reached only when the characters do not parse even after trimming; the declaration documents
    // this case as a ConversionError.
    return toInt(digits);
}

std::optional<int> nextRunNumber(const std::vector<std::string>& registerFiles,
                                 const std::vector<std::string>& stateFiles) {
    std::set<int> used;
    for (const auto& name : registerFiles) {
        if (const std::optional<int> number = SavedStateRegister::runNumberOf(name)) {
            used.insert(*number);
        }
    }
    for (const auto& name : stateFiles) {
        // Characters 5 and 6 of "$mco05abc.mco" give "05"; unlike register names, state names that
        // do not fit are skipped without error.
        const std::string digits = copyText(name, 5, 2);
        if (isTwoDigits(digits)) {
            used.insert(toInt(digits));
        }
    }
    if (used.empty()) {
        // Numbering starts at 0 only when nothing is in use yet.
        return 0;
    }
    // With {0, 3, 7} in use, the result is 8. With {0, 1, 2, 99}, the upward search finds nothing
    // and the wrap below gives 3.
    for (int number = *used.rbegin() + 1; number <= kLastRunNumber; ++number) {
        if (!used.contains(number)) {
            return number;
        }
    }
    for (int number = 1; number <= kLastRunNumber; ++number) {
        if (!used.contains(number)) {
            return number;
        }
    }
    // Every number from 1 to 99 is in use; whether 0 is in use does not matter here.
    return std::nullopt;
}

std::string shortDateText(const LocalDateTime& when) {
    // The year is not padded; month and day are padded to two digits.
    return std::to_string(when.year) + "-" + twoDigits(when.month) + "-" + twoDigits(when.day);
}

std::string longTimeText(const LocalDateTime& when) {
    return twoDigits(when.hour) + ":" + twoDigits(when.minute) + ":" + twoDigits(when.second);
}

}  // namespace tirvo
