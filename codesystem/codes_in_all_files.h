#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tirvo {

// One code changed in the code files of a whole project, and the master code file edited
// to match instead of recounted.

// The code of each master entry, in their order, to choose from.
std::vector<std::string> masterCodes(const std::vector<std::string>& masterLines);

// Lines whose code is exactly old get the code new; returns how many did.
long long replaceCode(std::vector<std::string>& lines, std::string_view oldCode,
                      std::string_view newCode);
// The lines whose code, trimmed, differs from gone.
std::vector<std::string> withoutCode(const std::vector<std::string>& lines, std::string_view gone);

// The master entries after a replacement of s codings: new's entry moved to the end with
// s added (a new entry when there was none), old's entry removed; otherwise in their order.
std::vector<std::string> masterAfterReplacing(std::vector<std::string> masterLines,
                                              std::string_view oldCode, std::string_view newCode,
                                              long long replaced);
// The master entries whose code part, trimmed, differs from gone; counts unchanged.
std::vector<std::string> masterAfterDeleting(const std::vector<std::string>& masterLines,
                                             std::string_view gone);

// The number of lines whose code is exactly code.
long long linesWithCode(const std::vector<std::string>& lines, std::string_view code);

// Codings of further codes beside every coding of a base code, with the same positions.
// A line the file holds already is not added again, so that a run killed after it wrote some
// files finishes when it runs again instead of doubling their lines.
// The warning is told the last matched start whenever more codings would follow at that
// start than the coding window can show beside each other.
class CodesAdder {
public:
    using Warning = std::function<void(const std::string& lastStart)>;

    // Each of codes as entered (untrimmed); the caller leaves out blank fields.
    CodesAdder(std::string baseCode, std::vector<std::string> codes);

    // Adds to lines (appended, not sorted); returns the number of lines added for each code.
    // The master code file counts the file times over (data files that share it).
    std::vector<long long> addTo(std::vector<std::string>& lines, int times,
                                 const Warning& warning);

    // The master entries with each code's entry raised by its count of base codings, or a
    // new entry for it; sorted like a code file. Where the files held some of the lines
    // already, an entry is raised by the lines added instead, and is at least the lines of
    // its code that the files hold.
    std::vector<std::string> masterAfterAdding(std::vector<std::string> masterLines) const;

private:
    std::string baseCode_;
    std::vector<std::string> codes_;
    // Carried from file to file, as the warning reads it.
    std::string lastStart_;
    // For each code, over the files added to so far: the lines added, those left out because
    // the file held them, and the lines of the code the files hold after adding.
    std::vector<long long> added_;
    std::vector<long long> alreadyHeld_;
    std::vector<long long> held_;
};

// The most codings that may start at one position beside the base code's coding.
constexpr int kCodingsAtOneStart = 40;

}  // namespace tirvo
