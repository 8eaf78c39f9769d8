// The comparison run of the speaker comparison window.
#include <string>
#include <string_view>
#include <vector>

#include "core/report.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/codes_as_utf8.h"
#include "linkages/linkage_run_checks.h"
#include "linkages/speaker_comparison_hypotheses.h"
#include "linkages/speaker_comparison_report.h"
#include "linkages/speaker_comparison_window.h"
#include "projectfiles/code_file.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

void Tf_lipre2::OKBtnClick() {
    OKBtn.setModalResult(ModalResult::Ok);
    OKBtn.setVisible(false);
    const std::vector<std::string> entries =
        readRunCatalog(files_, run_.CodDir, run_.FileCatalogName);
    run_.ReportLines.clear();
    // A missing code file ends the run after every missing one is told: a report without
    // that file's block would count its confirmations as none.
    const std::vector<MissingCodeFile> missing = missingCodeFiles(files_, run_.CodDir, entries);
    if (!missing.empty()) {
        tellMissingCodeFilesAsErrors(dialogs_, missing);
        setModalResult(ModalResult::Ok);
        return;
    }
    SpeakerComparisonInput input = this->input();
    for (auto& field : input.edit) {
        field = codeAsUtf8(field);
    }
    // The report grows beside the report file, one code file's block at a time, and takes
    // its place once the run is through, so that a run that stops leaves no part of it.
    // Every line after the first goes through ToUtf8 on its way.
    GrowingReport report(run_, files_, starter_);
    report.beginAside();
    std::string converted;
    const auto write = [&report, &converted](std::string_view text) {
        report.append(linesThroughToUtf8(text, converted));
    };
    const std::vector<std::string> heading = speakerComparisonHeading(input);
    ReportText section;
    section.add(heading.front());
    report.append(section.text());
    section.clear();
    for (size_t i = 1; i < heading.size(); ++i) {
        section.add(heading[i]);
    }
    section.drainTo(write);
    ParsedCodeFile file;
    std::string text;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const std::string& entry = entries[static_cast<size_t>(i)];
        text = files_.readWholeText(codeFilePath(run_.CodDir, entry));
        codesAsUtf8(text);
        file.parse(text);
        section.add(speakerComparisonFileLine(entry));
        if (i == 0 && !requiredFieldsFilled(input)) {
            dialogs_.typedMessage(MessageKind::Warning, MessageTexts[166]);
            OKBtn.setModalResult(ModalResult::None);
            // Nothing was run: the user corrects the entries and continues again.
            OKBtn.setVisible(true);
            return;
        }
        addConfirmations(input, file, section);
        PB1.setPosition(progressPercent(i, count));
        write(section.text());
        section.clear();
    }
    section.release();
    PB1.setVisible(false);
    report.finish();
}

}  // namespace tirvo
