#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/folded_line_set.h"
#include "core/text_index.h"

namespace tirvo {

// Every code of a project with the number of its codings: "code|count", one line a code.

std::string masterCodeFilePath(const std::string& codDir, const std::string& projectName);
std::string masterCodeLine(std::string_view code, long long count);
// The code of a master line: its text before the first "|".
std::string masterCodeOf(std::string_view line);

// The entries of a file catalog whose code files every rebuild of the master code file
// counts, in order: entries equal without regard to case name one data file and are taken
// once, while two data files that share a code file (a.mp3 and a.wav) each count it.
std::vector<std::string> entriesCounted(const std::vector<std::string>& catalog);
// The same rule as a flag for each entry: nonzero where the entry is taken.
std::vector<char> entriesTakenForCounting(const std::vector<std::string>& catalog);

// Codings counted by their code, codes apart when they differ in any character.
class CodeTally {
public:
    void add(std::string_view code) {
        const size_t number = codes_.add(code);
        if (number == counts_.size()) {
            counts_.push_back(0);
        }
        ++counts_[number];
    }
    // The master lines, sorted like a code file.
    std::vector<std::string> masterLines() const;
    // The codes in the order they first came, each with its count.
    size_t size() const { return counts_.size(); }
    const std::string& code(size_t number) const { return codes_.text(number); }
    long long count(size_t number) const { return counts_[number]; }

private:
    TextIndex codes_;
    std::vector<long long> counts_;
};

// Counts as the rebuild after a save does: within one code file, lines equal without regard
// to case count once; codes count apart when they differ in any character; "@" never counts.
// Linear in the number of code lines.
class MasterCodeCounter {
public:
    void addCodeFile(const std::vector<std::string>& lines);
    // The same for lines as a LineBuffer holds them.
    void addCodeLines(std::span<const std::string_view> lines);
    // Forgets what was counted but keeps the room, so that one counter counts file after file
    // apart without allocating for each.
    void restart();
    // True once a code file has been added, even an empty one.
    bool anyCodeFile() const { return codeFiles_ > 0; }
    // The master lines, sorted like a code file.
    std::vector<std::string> masterLines() const { return tally_.masterLines(); }
    const CodeTally& tally() const { return tally_; }

private:
    CodeTally tally_;
    // Kept from one code file to the next, so that counting allocates nothing per line.
    FoldedLineSet seen_;
    std::string converted_;
    int codeFiles_ = 0;
};

// Counts as the creation of a project does: every line counts, and the lines stand in the
// order in which each code first occurs; a line shows its code trimmed, while codes that
// differ only in blanks around them are still counted apart. "@" never counts.
std::vector<std::string> countCodesInFirstOccurrenceOrder(const std::vector<std::string>& codes);

}  // namespace tirvo
