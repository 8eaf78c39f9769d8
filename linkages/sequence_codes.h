#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "linkages/sequence_hits.h"

namespace tirvo {

// Writing the hits of a linkage run back into the code files as codings of a sequence code,
// and the sequence code's entry in the master code file.

// The start field of a hit's first coding, the end field of the coding that closes it and
// the sequence code, joined without blanks: a code line that spans the hit.
std::string sequenceCodeLine(std::string_view startField, std::string_view endField,
                             std::string_view sequenceCode);

// Empty when the text can be written as a sequence code, else the message why not: the
// check of every code a user types, and neither empty nor "@" (no code) once trimmed.
std::string sequenceCodeProblem(std::string_view text);

// The lines of a code file whose trimmed code is code, the code read as UTF-8.
long long countSequenceCodeLines(const std::vector<std::string>& lines, std::string_view code);

// Adds to the code file at path those of lines that it does not hold yet (a line is held
// when one of the file, or one added before it, has its positions and its code as UTF-8),
// sorts it like a code file and saves it over the same file, found whatever its letter case,
// keeping its byte-order mark and encoding. Nothing new leaves the file untouched. A missing
// file is a FileError. Returns countSequenceCodeLines of the lines the file holds after.
long long appendSequenceCodes(const FileSystem& files, const std::string& path,
                              const std::vector<std::string>& lines, std::string_view sequenceCode);

// The count the rebuild after a save gives the code over the code files of the catalog in
// codDir: entries equal without regard to case are one data file, each of the others reads
// its code file (two data files sharing one count it twice), missing files add nothing.
long long countCodeInCodeFiles(const FileSystem& files, const std::string& codDir,
                               const std::vector<std::string>& catalog, std::string_view code);

// Puts code + "|" + count in place of the first line of the master lines whose trimmed code
// is code, or adds it, and sorts the lines like a code file.
void putMasterCodeEntry(std::vector<std::string>& masterLines, std::string_view code,
                        long long count);
// The same on the master code file at path, saved keeping its mark and encoding. A missing
// file is a FileError.
void writeMasterCodeEntry(const FileSystem& files, const std::string& masterPath,
                          std::string_view code, long long count);

// The lines, each once, in their first order: what a run keeps of one code file's hits.
std::vector<std::string> eachLineOnce(std::vector<std::string> lines);

// The sequence-code lines a run found in one code file: lines made already, and hits whose
// lines are made with the sequence code only as the file is written.
struct SequenceCodeLines {
    std::string codeFilePath;
    std::vector<std::string> lines;
    SequenceHits hits{};
};

struct SequenceCodeWriteBack {
    // Lines of the sequence code in the files written, old ones included.
    long long countInWrittenFiles = 0;
    // The count entered in the master code file; 0 when the run had no lines to write.
    long long masterCount = 0;
    int filesWritten = 0;
};

// The whole write-back of a run: every code file with lines gets those it does not hold
// yet, once even when several entries name it (files without new lines are left alone);
// then the master code file gets the sequence code with its count over the catalog, as the
// rebuild would count it. Run again after a break, it adds nothing twice and completes the
// master entry. Before the first write the master code file and every code file to be
// written must exist, else a FileError names the first one missing and nothing is written.
SequenceCodeWriteBack writeSequenceCodes(const FileSystem& files,
                                         std::vector<SequenceCodeLines> perFile,
                                         const std::string& codDir,
                                         const std::vector<std::string>& catalog,
                                         const std::string& masterPath,
                                         std::string_view sequenceCode);

}  // namespace tirvo
