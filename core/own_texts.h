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
// The Help of the new-project window.
inline const std::string kNewProjectHelp =
    "Click the recordings of the project in the list of the root folder's files: the selected "
    "ones are added to the chosen files, and a click on a chosen file takes it away again.\r"
    "Enter the project's name and press Continue: the file catalog, a first master code file "
    "counted from the code files that exist already, the settings file and the project file "
    "are then written.";
inline const std::string kNameTooLong =
    "A name can have at most 242 bytes (a letter outside A to Z takes two or more), so that "
    "the files named after it fit the file system.\rPlease enter a shorter name.";
inline const std::string kNameEmpty =
    "A name needs a character other than a blank before its first \".\".\r"
    "Please enter another name.";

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

// The file name is joined in between.
inline const std::string kLongDataFileName1 = "The file name \"";
inline const std::string kLongDataFileName2 =
    "\" is too long: the files the program names after it (the saved states of meta-code "
    "runs) would be up to 7 bytes longer, and a file name has at most 255 bytes.\r"
    "Please rename the file to at most 248 bytes first, or leave it out of the project.";

// The entry is joined in between.
inline const std::string kBadCatalogEntry1 = "The file catalog lists \"";
inline const std::string kBadCatalogEntry2 =
    "\", which is no file name in the root folder.\r"
    "Please correct the catalog or create the project again.";
inline const std::string kLongCatalogEntry2 =
    "\", whose name is too long: the saved states of meta-code runs named after it would be "
    "up to 7 bytes longer than the 255 bytes a file name can have.\r"
    "Please rename the file to at most 248 bytes and create the project again.";

inline const std::string kMemoWithMarker =
    "A memo cannot hold \"@\": the memo file ends each line of a memo with it.\r"
    "Please write \"at\" instead. Nothing was saved.";

// The two data files are joined in between.
inline const std::string kSharedCodeFile1 = "The data files\r";
inline const std::string kSharedCodeFile2 =
    "\rwould share one code file.\rPlease choose only one of them.";
// The same two data files, whose code files differ only in letter case, then one of these.
inline const std::string kSharedBackupFile =
    "\rhave code files whose names differ only in letter case, so that their backups (.tc_) "
    "would be one file.\rPlease rename one of the data files and its code file first. "
    "Nothing was changed.";
inline const std::string kSharedStateFile =
    "\rhave code files whose names differ only in letter case, so that their saved states "
    "would be one file and an undo would give one of them the codings of the other.\r"
    "Please rename one of the data files and its code file first. Nothing was changed.";
inline const std::string kSharedStateToRestore =
    "\rhave code files whose names differ only in letter case, so that their saved states are "
    "one file, which cannot give each of them its own codings back.\rNothing was restored.";
// The same two data files, equal but for letter case, then this.
inline const std::string kUncountedCodeFile =
    "\rdiffer only in letter case and count as one, but each has a code file of its own: "
    "codes added to the second would not be counted in the master code file.\r"
    "Please rename one of the data files and its code file first. Nothing was changed.";

inline const std::string kPositionTooLarge =
    "A position above 99999 (2 h 46 min 39.9 s) cannot be stored.\rNothing was saved.";

// The text table's message for a memo without a data file ends on a colon, before a file
// name that a memo without one cannot have.
inline const std::string kMemoNeedsDataFile =
    "Name of a data file is missing -\rthe memo belongs to no data file yet.\r"
    "Please click the field \"File\" and choose the data file from the list.\r"
    "Nothing was saved.";
inline const std::string kMemoPositionNotANumber =
    "Please enter the position as a whole number of tenths of a second,\r"
    "the start of the memo's coding: 125 for 12.5 s.\r"
    "Nothing was saved.";

inline const std::string kMemoPositionTooLarge =
    "A position above 99999 (2 h 46 min 39.9 s) belongs to no memo.\rNothing was deleted.";

inline const std::string kPositionOutOfRange =
    " Error, please correct:\r Positions run from 0 to 99999 (2 h 46 min 39.9 s).";

inline const std::string kRebuildWithoutProject =
    "No project is open, so the master code file cannot be rebuilt.\r"
    "Please open or create a project first. Nothing was written.";

// The code is joined in between.
inline const std::string kCountCodeBreaksTable1 = "The code \"";
inline const std::string kCountCodeBreaksTable2 =
    "\" would head a column of the count table, whose \";\" would move the cells of every "
    "line.\rPlease choose a catalog without it. Nothing was written.";
// The data file's catalog entry is joined in between.
inline const std::string kCountDataFileBreaksTable1 = "The data file \"";
inline const std::string kCountDataFileBreaksTable2 =
    "\" would label a row of the count table, whose \";\" would move the cells of its "
    "line.\rPlease take it out of the project, or give the recording a name without \";\" "
    "and take it in anew. Nothing was written.";
inline const std::string kCountNeedsCatalog =
    "Please choose a code catalog that holds codes first:\r"
    "the frequency count counts its codes and names its result files after it.";

inline const std::string kCodeFileMissingHint =
    "The retrieval stopped here; the report so far is saved.\r"
    "Code that recording first, or take it out of the project.";

// The checks of a constructed linkage; the row number, the cell or the operators are joined
// in between.
inline const std::string kLinkageRow = "Row ";
inline const std::string kLinkageOperatorWithoutCode =
    " has an operator but no code.\rPlease click its code in the code list, or delete the "
    "operator by a double click. Nothing was run.";
inline const std::string kLinkageUnknownOperator1 = " holds \"";
inline const std::string kLinkageUnknownOperator2 =
    "\", which is no operator: a row's operator is AND, OR or NOT.\rNothing was run.";
inline const std::string kLinkageUndefinedPattern1 = "The operators of rows 2 to ";
inline const std::string kLinkageUndefinedPattern2 = " (";
inline const std::string kLinkageUndefinedPattern3 =
    ") form no linkage that can be searched.\rNothing was run and nothing was written.";
// Why comes after it.
inline const std::string kPlayerCannotStart =
    "Recordings cannot be played: the player could not be started.\r"
    "Coding, memos and everything else go on as before. Why:\r";
// The recording's path is joined in between.
inline const std::string kCannotPlay1 = "The recording\r";
inline const std::string kCannotPlay2 =
    "\rcannot be played: the file is missing, empty, damaged or in a format the player does "
    "not know.\rPlease check the file, or take it out of the project.";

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

// Level 3 of a table definition has no message in the text table.
inline const std::string kTableLevel3Full = "Maximum of columns reached on level 3!";

// A table definition that cannot be loaded: the file name and one of the reasons are joined
// in between.
inline const std::string kBadTableDefinition1 = "The table definition \"";
inline const std::string kBadTableDefinition2 = "\" cannot be loaded:\r";
inline const std::string kBadTableDefinition3 =
    "\rThe file is left as it is, and the table shown has not changed.";
inline const std::string kTableCountsNoNumbers =
    "its first four lines must hold the numbers of its columns on levels 1, 2 and 3 and of "
    "its rows, each a whole number of 0 or more.";
inline const std::string kTableTooManyColumns =
    "it announces more columns than a table can hold: at most 16 on level 1, 6 on level 2 "
    "and 6 on level 3.";
// The number of codes the counts announce and the number of code lines the file holds are
// joined in between.
inline const std::string kTableLinesMismatch1 = "its counts announce ";
inline const std::string kTableLinesMismatch2 = " codes, but it holds ";
inline const std::string kTableLinesMismatch3 = ".";
// A table definition that cannot be analysed: kBadTableDefinition1, the file name, this,
// then one of the reasons and kTableNothingWritten.
inline const std::string kTableNotAnalysed = "\" cannot be analysed:\r";
inline const std::string kTableHasNoColumn =
    "it has no column on level 1, so its table has no cells.";
inline const std::string kTableHasNoRow = "it has no row, so its table has no cells.";
inline const std::string kTableNothingWritten = "\rNothing was written.";
inline const std::string kTableNoDataFiles =
    "The file catalog of the project lists no data file, so there is nothing to count.\r"
    "Nothing was written.";
// Refusals of the table files; line numbers, names and cells are joined in between.
inline const std::string kTableLine = "Line ";
inline const std::string kTableTextBreaksLine1 = " of the table would hold \"";
inline const std::string kTableTextBreaksLine2 =
    "\", whose \";\" or line break would move the cells of that line.\rNothing was written.";
inline const std::string kTruthTableEmpty = "The truth table is empty: it has no line at all.";
inline const std::string kTruthTableNoCondition =
    "Line 1 of the truth table names no condition: it needs one \";\" before each "
    "condition, as in ;A;B;C.";
inline const std::string kTruthTableTooManyConditions1 = "Line 1 of the truth table names ";
inline const std::string kTruthTableTooManyConditions2 =
    " conditions; the minimization works with at most 12 (A to L).";
inline const std::string kTruthTableNoCaseCount =
    " of the truth table, its last line, must begin with the number of cases, as the "
    "table editor and the conversion write it.";
inline const std::string kTruthTableTooFewCases1 = ", the last line of the truth table, names ";
inline const std::string kTruthTableTooFewCases2 = " cases, but the table has only ";
inline const std::string kTruthTableTooFewCases3 = " lines of cases.";
inline const std::string kTruthTableBadCell1 = " of the truth table, condition ";
inline const std::string kTruthTableBadCell2 = ": \"";
inline const std::string kTruthTableBadCell3 =
    "\" is no truth value. A cell holds only the letter of its condition, the capital for "
    "true and the small letter for false: ";
inline const std::string kScratchNoCriterion =
    "Line 1 of the minimization's scratch file must hold the criterion column as a whole "
    "number.";
inline const std::string kScratchNoImplicantLine =
    "The minimization's scratch file has no line of prime implicants (line 2).";

// The table editor's check of a cell: the case number, the condition letter and the cell
// are joined in between.
inline const std::string kTableCell1 = "Case ";
inline const std::string kTableCell2 = ", condition ";
inline const std::string kTableCellEmpty = " is empty.";
inline const std::string kTableCellQuote = ": \"";
inline const std::string kTableCellNoNumber = "\" is no whole number.";
inline const std::string kTableCellNoTruthValue = "\" is no truth value.";
// A typed cell, then the characters left out of it.
inline const std::string kTableCellLeftOut1 = "\": a cell cannot hold \"";
inline const std::string kTableCellLeftOut2 = "\", so it was left out.";
inline const std::string kDataCellRule =
    "\rA cell of a data table holds a whole number, such as 12 or -3.";
// The letters of the condition are joined in between.
inline const std::string kTruthCellRule1 = "\rA cell of condition ";
inline const std::string kTruthCellRule2 = " holds ";
inline const std::string kTruthCellRule3 = " (true) or ";
inline const std::string kTruthCellRule4 = " (false).";
// The file name and the number of its conditions are joined in between.
inline const std::string kEditorKeepsTwelve1 = "The table \"";
inline const std::string kTableHas = "\" has ";
inline const std::string kEditorKeepsTwelve3 =
    " conditions; the editor shows and saves only the first 12 (A to L).\r"
    "Save it under a new name to keep the file as it is.";

// The conversion of a data table; file names, counts, letters and cells are joined in
// between.
inline const std::string kConversionTooManyConditions2 =
    " conditions, but a truth table holds at most 12 (A to L).\r"
    "Please choose a data table of at most 12 conditions.";
inline const std::string kConversionNoCondition =
    "\" names no condition: its first line needs one \";\" before each condition, as in "
    ";A;B;C.";
inline const std::string kConversionNoCase = "\" holds no case.";
inline const std::string kDataTable1 = "The data table \"";
inline const std::string kConversionNotANumber =
    "\rThe conversion stopped at this condition: the conditions before it show their "
    "letters, the others their numbers.";
inline const std::string kCutoffNotOffered =
    "The critical percentage must be one of 5, 10, 15, ..., 95.\r"
    "Please enter one of these values.";
inline const std::string kConversionIncomplete =
    "The conversion stopped before the last condition, so the grid holds no complete truth "
    "table to save.\rPlease correct the data table, then open the conversion again.";

// Follows the E line's section of a minimization report when its choice leaves
// configurations uncovered; they are joined after it.
inline const std::string kUncoveredConfigurations =
    "Configurations that these implicants leave uncovered: ";

inline const std::string kShortProjectFile =
    "This project file has fewer than nine lines, so it names no file catalog.\r"
    "Please choose the project file of the project (its name with \".prj\").";
inline const std::string kUnusableProjectFile =
    "This project file names its project (line 3) or its file catalog (line 9) with a path "
    "or a character that no file name in the code folder can hold.\r"
    "Please correct these lines of the project file first.";

// A replace run of a meta-code when every run number holds the saved states of a run.
inline const std::string kNoFreeRunNumber =
    "Every run number from 00 to 99 holds the saved states of an earlier run, so this run "
    "could not be undone.\rPlease move older states ($mco...) and their register entries out "
    "of the meta-code folder first. Nothing was changed.";

// Adding codes in all files: the catalog entry and the start position follow.
inline const std::string kManyCodingsAtOneStart =
    "More than 40 codings start at one position, more than the coding window shows beside "
    "each other:";
// Replacing a code in all files by itself.
inline const std::string kReplaceBySameCode =
    "The new code is the old code, so nothing would change.\rPlease choose another new code.";

// The conversion of version-7 files.
inline const std::string kLeftUnchanged =
    "These files were left unchanged:\r"
    "they hold nothing in the layout of version 7\r"
    "and may have been converted already.\r";
inline const std::string kLeftUnchangedMark = "   (not in the layout of version 7: left unchanged)";
// Each file follows with its codes.
inline const std::string kSeparatorInVersion7Code =
    "These files were left unchanged: their codes hold \"|\" or \";\",\r"
    "which separate the fields of the files of version 8, so that the codes\r"
    "would be read back as other codes. Please rename these codes\r"
    "in the files of version 7 and convert them again:";
inline const std::string kSeparatorInVersion7CodeMark =
    "   (a code holds \"|\" or \";\": left unchanged)";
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

// The linkage analyses.
inline const std::string kEmptyFileCatalog =
    "The file catalog lists no data file, so there is nothing to analyse.";
inline const std::string kSequenceCodeEmpty =
    "A sequence code cannot be empty or \"@\".\r"
    "Please enter another sequence code, or none. Nothing was analysed.";
inline const std::string kChooseLinkageStructure =
    "Please choose a linkage structure first.\r"
    "A structure chosen in an earlier opening of this window is not analysed.";
// Followed by the file's name.
inline const std::string kNoMasterCodeFileForSequenceCodes =
    "The master code file is missing, so no sequence code was written into any file";

}  // namespace OwnTexts

}  // namespace tirvo
