#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// The files of a version-7 project, in fixed columns counted from 1:
//   code file         1-10 start, 11-20 end, 21-80 code
//   master code file  1-80 code, 81-90 count
//   memo file         1-64 data file, 65-74 position, 75-134 code, 135 on the memo text,
//                     its lines ended by "@"
// and their conversion into the current layouts.

// Lines 3 and 9 of a project file, which has the layout of the settings file.
struct Version7Project {
    std::string projectName;
    std::string catalogName;
};
// Throws FileFormatError when the file has fewer than nine lines or names a project or a
// file catalog that is no plain file name.
Version7Project readVersion7ProjectFile(const FileSystem& files, const std::string& path);

// What a file turned out to be. A file is in the version-7 layout when it holds records of
// that layout and nothing else but blank lines, told apart from the current layout by the
// widths of their fields; anything else (a file converted already, a current project's
// file) is left as it is.
struct Version7Conversion {
    // Refused: a position that does not fit; SeparatorInCode: codes that hold "|" or ";",
    // which the current files would read as other codes. Neither converts anything.
    enum class Outcome { Converted, NotVersion7, Refused, SeparatorInCode };
    Outcome outcome = Outcome::NotVersion7;
    std::vector<std::string> lines;         // the converted lines
    int refusedLine = 0;                    // counted from 1: a line that cannot be converted
    std::vector<std::string> refusedCodes;  // each once, in their order, in UTF-8
};

Version7Conversion convertVersion7CodeFile(const std::vector<std::string>& lines);
Version7Conversion convertVersion7MasterCodeFile(const std::vector<std::string>& lines);
Version7Conversion convertVersion7MemoFile(const std::vector<std::string>& lines);

// The record tests and conversions of single lines, for the file conversions above. A
// position field may be blank; a code line needs at least one of its two.
bool isVersion7CodeLine(std::string_view line);
bool isVersion7MasterLine(std::string_view line);
bool isVersion7MemoLine(std::string_view line);
// A position field trimmed and right-aligned in five characters; false (and nothing
// written) when its value is above 99999, which five characters cannot hold.
bool version7Position(std::string_view field, std::string& position);

}  // namespace tirvo
