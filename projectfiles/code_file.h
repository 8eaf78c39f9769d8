#pragma once

#include <string>
#include <string_view>

namespace tirvo {

// A coding: characters 1-5 the start, 6-10 the end (tenths of a second, right-aligned in
// five characters), the code from character 11 to the end of the line, exactly as entered.

constexpr int kPositionWidth = 5;
constexpr int kLargestPosition = 99999;
constexpr int kCodeLength = 60;
// Marks an empty code slot; never written as a code and never counted.
inline constexpr std::string_view kNoCode = "@";

// The entered text trimmed and right-aligned in five characters (its last five kept).
std::string positionField(std::string_view text);
std::string makeCodeLine(std::string_view startText, std::string_view endText,
                         std::string_view code);

std::string startField(std::string_view line);
std::string endField(std::string_view line);
// Empty for a line shorter than 11 characters.
std::string codeOf(std::string_view line);
// codeOf without a copy: the part of line it would give.
std::string_view codeViewOf(std::string_view line);

bool isSpeakerCode(std::string_view code);
bool isProfileCode(std::string_view code);

// The code file of a data file: its catalog entry with the last three characters replaced
// by "tco" ("interview 3.mp3" gives "interview 3.tco", "talk.flac" gives "talk.ftco").
std::string codeFileName(std::string_view catalogEntry);
std::string codeFilePath(const std::string& codDir, std::string_view catalogEntry);

// False when the trimmed text is longer than the five characters of a position field, which
// would keep only its last five (a position above 99999 would be stored wrong).
bool fitsPositionField(std::string_view text);

}  // namespace tirvo
