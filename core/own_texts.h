#pragma once

#include <string>

namespace tirvo {

// Messages of the checks the program adds to keep data safe; they have no place in the
// text table, so that every index there keeps its meaning.
namespace OwnTexts {

inline const std::string kNameWithSeparator =
    "A name cannot hold \"/\" or \"\\\".\rPlease enter another name.";
inline const std::string kNameWithControlCharacter =
    "A name cannot hold a line break, a tab or another control character.\r"
    "Please enter the name on one line.";
inline const std::string kNameWithLeadingDot =
    "A name cannot begin with \".\" (such files are hidden).\rPlease enter another name.";

inline const std::string kCodeWithControlCharacter =
    "A code cannot hold a line break, a tab or another control character.\r"
    "Please enter the code on one line. Nothing was saved.";
inline const std::string kCodeWithSeparator =
    "A code cannot hold \"|\" or \";\": the master code file and the data tables use them "
    "to separate their fields.\rPlease enter the code without them. Nothing was saved.";

// The file name is joined in between.
inline const std::string kUnusableDataFileName1 = "The file name \"";
inline const std::string kUnusableDataFileName2 =
    "\" holds a line break or another control character, which a file catalog cannot list.\r"
    "Please rename the file first, or leave it out of the project.";

// The entry is joined in between.
inline const std::string kBadCatalogEntry1 = "The file catalog lists \"";
inline const std::string kBadCatalogEntry2 =
    "\", which is no file name in the root folder.\r"
    "Please correct the catalog or create the project again.";

inline const std::string kMemoWithMarker =
    "A memo cannot hold \"@\": the memo file ends each line of a memo with it.\r"
    "Please write \"at\" instead. Nothing was saved.";

// The two data files are joined in between.
inline const std::string kSharedCodeFile1 = "The data files\r";
inline const std::string kSharedCodeFile2 =
    "\rwould share one code file.\rPlease choose only one of them.";

inline const std::string kPositionTooLarge =
    "A position above 99999 (2 h 46 min 39.9 s) cannot be stored.\rNothing was saved.";

inline const std::string kMemoPositionTooLarge =
    "A position above 99999 (2 h 46 min 39.9 s) belongs to no memo.\rNothing was deleted.";

inline const std::string kPositionOutOfRange =
    " Error, please correct:\r Positions run from 0 to 99999 (2 h 46 min 39.9 s).";

inline const std::string kRebuildWithoutProject =
    "No project is open, so the master code file cannot be rebuilt.\r"
    "Please open or create a project first. Nothing was written.";

inline const std::string kCountNeedsCatalog =
    "Please choose a code catalog that holds codes first:\r"
    "the frequency count counts its codes and names its result files after it.";

inline const std::string kCodeFileMissingHint =
    "The retrieval stopped here; the report so far is saved.\r"
    "Code that recording first, or take it out of the project.";

inline const std::string kNoPositionYet =
    "There is no position to take yet.\r"
    "Press Play, then pause where the segment begins (Pos. 1) or ends (Pos. 2).";
inline const std::string kStartNotANumber =
    "Please enter the start (\"from\") as a whole number of tenths of a second,\r"
    "for example 125 for 12.5 s, or take it with Pos. 1.";
inline const std::string kEndNotANumber =
    "Please enter the end (\"to\") as a whole number of tenths of a second,\r"
    "for example 250 for 25 s, or take it with Pos. 2.";
inline const std::string kLoopNeedsStart =
    "The loop needs the start of a segment in \"from\":\r"
    "take it with Pos. 1, type it, or click the position of a coding.";
inline const std::string kLoopNeedsEnd =
    "The loop needs the end of a segment in \"to\":\r"
    "take it with Pos. 2, type it, or click the position of a coding.";

inline const std::string kNoProjectOpen =
    "No project is open.\r"
    "Please create one (Project - New Project) or open one (Project - Open Project) first.";

inline const std::string kCreatedWithoutR =
    "No R program was chosen: the project is created without it.\r"
    "Nothing in TIRVO needs R; its place in the settings stays empty (\"&\").";

// Follows the name of the data file chosen twice.
inline const std::string kChosenTwice =
    "\ris chosen twice. Please choose each data file once and create the project again.";

inline const std::string kShortProjectFile =
    "This project file has fewer than nine lines, so it names no file catalog.\r"
    "Please choose the project file of the project (its name with \".prj\").";
inline const std::string kUnusableProjectFile =
    "This project file names its project (line 3) or its file catalog (line 9) with a path "
    "or a character that no file name in the code folder can hold.\r"
    "Please correct these lines of the project file first.";

// The conversion of version-7 files.
inline const std::string kLeftUnchanged =
    "These files were left unchanged:\r"
    "they hold nothing in the layout of version 7\r"
    "and may have been converted already.\r";
inline const std::string kLeftUnchangedMark = "   (not in the layout of version 7: left unchanged)";
// The file name and the line number are joined in between.
inline const std::string kCannotConvert1 = "The file\r";
inline const std::string kCannotConvert2 = "\rcannot be converted: its line ";
inline const std::string kCannotConvert3 =
    " holds a position above 99999 (2 h 46 min 39.9 s), which version 8 cannot store.\r"
    "Nothing was converted.";
// Follows the reason, which names the file.
inline const std::string kConversionStopped =
    "The conversion stopped before anything was written:\r";
inline const std::string kNothingConverted = "\rNothing was converted.";

}  // namespace OwnTexts

}  // namespace tirvo
