#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace tirvo {

// Writing the hits of a linkage run back into the code files as codings of a sequence code,
// and the sequence code's entry in the master code file.

// The start field of a hit's first coding, the end field of the coding that closes it and
// the sequence code, joined without blanks: a code line that spans the hit.
std::string sequenceCodeLine(std::string_view startField, std::string_view endField,
                             std::string_view sequenceCode);

// Empty when the trimmed text can be written as a sequence code, else the message why not:
// empty, "@" (no code), "|" (the master file's separator) or a control character.
std::string sequenceCodeProblem(std::string_view text);

// The lines of a code file whose trimmed code is code, the code read as UTF-8.
long long countSequenceCodeLines(const std::vector<std::string>& lines, std::string_view code);

// Appends lines to the code file at path, sorts it like a code file and saves it over the
// same file, found whatever its letter case, keeping its byte-order mark and encoding. A
// missing file is a FileError. Returns countSequenceCodeLines of the saved list.
long long appendSequenceCodes(const FileSystem& files, const std::string& path,
                              const std::vector<std::string>& lines, std::string_view sequenceCode);

// The count the master code rebuild gives the code over these code files: within one file,
// lines equal without regard to case count once, and the code must be equal character for
// character (as UTF-8). Paths that name the same file without regard to case count once;
// missing files add nothing.
long long countCodeInCodeFiles(const FileSystem& files, const std::vector<std::string>& paths,
                               std::string_view code);

// Puts code + "|" + count in place of the first line of the master lines whose trimmed code
// is code, or adds it, and sorts the lines like a code file.
void putMasterCodeEntry(std::vector<std::string>& masterLines, std::string_view code,
                        long long count);
// The same on the master code file at path, saved keeping its mark and encoding. A missing
// file is a FileError.
void writeMasterCodeEntry(const FileSystem& files, const std::string& masterPath,
                          std::string_view code, long long count);

// The sequence-code lines a run found in one code file.
struct SequenceCodeLines {
    std::string codeFilePath;
    std::vector<std::string> lines;
};

struct SequenceCodeWriteBack {
    // Lines of the sequence code in the files written, old ones included.
    long long countInWrittenFiles = 0;
    // The count entered in the master code file; 0 when nothing was written.
    long long masterCount = 0;
    int filesWritten = 0;
};

// The whole write-back of a run: every file with lines gets them (files without lines are
// left alone); then, when any line was written, the master code file gets the sequence code
// with its count over allCodeFiles (every code file of the project), as the rebuild would
// count it. Before the first write the master code file and every code file to be written
// must exist, else a FileError names the first one missing and nothing is written.
SequenceCodeWriteBack writeSequenceCodes(const FileSystem& files,
                                         const std::vector<SequenceCodeLines>& perFile,
                                         const std::vector<std::string>& allCodeFiles,
                                         const std::string& masterPath,
                                         std::string_view sequenceCode);

}  // namespace tirvo
