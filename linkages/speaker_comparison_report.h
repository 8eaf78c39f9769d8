#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/report_text.h"
#include "linkages/speaker_comparison_input.h"
#include "linkages/speaker_comparison_search.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

// The lines that restate the chosen hypothesis at the top of the report.
std::vector<std::string> speakerComparisonHeading(const SpeakerComparisonInput& input);

// The line that opens the block of a data file, named as the file catalog holds it.
std::string speakerComparisonFileLine(std::string_view entry);

// The two to four lines of one confirmation: each hit coding's fields and its code.
void addConfirmationLines(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                          const SpeakerConfirmation& confirmation, std::vector<std::string>& lines);

// The confirmations of one code file and their count line; returns the count.
int addConfirmations(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                     std::vector<std::string>& lines);
// The same into a report as text, each confirmation's lines as it is found.
int addConfirmations(const SpeakerComparisonInput& input, const ParsedCodeFile& file,
                     ReportText& report);

std::string speakerComparisonCountLine(int count);

}  // namespace tirvo
