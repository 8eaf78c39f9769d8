/*
 * Reads the code file of each catalog entry, sorting its lines first when they are out of order,
 * and runs the linkage search on it. The report part of each file streams to write while it grows,
 * and the confirmations are summed over all files. readSorted reuses one text buffer and one
 * parsed file across entries. For each file, the file line, the search's lines and the
 * confirmations line are added to one ReportText, which is then flushed and cleared. Sequence hits
 * are kept per file only when asked for. fileDone gets the entry's index once that file's part is
 * fully written.
 */
#include "linkages/constructed_linkage_run.h"

#include <utility>

#include "core/collation.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/code_line_order.h"
#include "linkages/codes_as_utf8.h"
#include "projectfiles/code_file.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

namespace {

// The code file at path, its codes as the linkage windows match them, its lines sorted like
// a code file: most are stored so already.
void readSorted(const FileSystem& files, const std::string& path, std::string& text,
                ParsedCodeFile& file) {
    // Codes are converted in the text before parsing, so the sorting and the windows both see the
    // converted codes.
    text = files.readWholeText(path);
    codesAsUtf8(text);
    file.parse(text);
    bool sorted = true;
    // Stops at the first adjacent pair out of order, so a sorted file costs one pass. A file of
    // zero or one line counts as sorted.
    for (int line = 1; line < file.size() && sorted; ++line) {
        sorted = inCodeFileOrder(file[line - 1].text(), file[line].text());
    }
    if (sorted) {
        return;
    }
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(file.size()));
    for (int line = 0; line < file.size(); ++line) {
        lines.emplace_back(file[line].text());
    }
    sortLines(lines);
    // The text is rebuilt from the sorted lines, each ending in "\r\n", and parsed again so that
    // line indices follow the sorted order.
    text.clear();
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    file.parse(text);
}

}  // namespace

std::vector<std::string> constructedLinkageHeader(const std::string& catalogName,
                                                  const ConstructedLinkage& linkage) {
    std::vector<std::string> lines;
    lines.push_back(" " + MessageTexts[146] + catalogName);
    lines.push_back(" ");
    // Shows linkage.distance as entered, not the search distance.
    lines.push_back(" " + MessageTexts[147] + " Dist. " + intToStr(linkage.distance));
    for (int row = 0; row < linkage.rowCount(); ++row) {
        lines.push_back(" " + linkage.operators[static_cast<size_t>(row)] + " " +
                        linkage.codes[static_cast<size_t>(row)]);
    }
    // A rule of 60 '=' separates the header from the per-file parts.
    lines.push_back(" " + std::string(60, '='));
    lines.push_back("  ");
    return lines;
}

ConstructedLinkageRun runConstructedLinkage(const FileSystem& files, const std::string& codDir,
                                            const std::vector<std::string>& entries,
                                            const ConstructedLinkage& linkage,
                                            const std::function<void(std::string_view)>& write,
                                            bool keepSequenceLines,
                                            const std::function<void(int)>& fileDone) {
    ConstructedLinkageRun run;
    ReportText section;
    // From here on the section hands its text to write as it grows, so a long file's report is not
    // held whole.
    section.drainTo(write);
    std::string text;
    ParsedCodeFile file;
    SequenceHits hits;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const std::string path = codeFilePath(codDir, entry);
        readSorted(files, path, text, file);
        // The file line underlines the entry name with as many dashes as it has characters.
        section.add({MessageTexts[149], entry, std::string(entry.size(), '-')});
        // With keepSequenceLines off, sequenceHits is null, so the search records no sequence hits
        // for this file.
        LinkageOutput found{.report = section, .sequenceHits = keepSequenceLines ? &hits : nullptr};
        findConfirmations(linkage, file, found);
        section.add({" ", intToStr(found.confirmations), MessageTexts[150]});
        // Writes what the section still holds and clears it, so the next file starts with an empty
        // section.
        write(section.text());
        section.clear();
        run.confirmations += found.confirmations;
        if (keepSequenceLines) {
            // Which of them the code file holds already is left to the write-back, which also
            // completes a run broken off before.
            if (!hits.empty()) {
                run.sequenceLines.push_back({path, {}, hits.takeEachOnce()});
            }
        }
        if (fileDone) {
            // Called only after this file's whole part has gone to write.
            fileDone(static_cast<int>(i));
        }
    }
    return run;
}

}  // namespace tirvo
