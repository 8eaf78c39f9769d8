// The comparison run of the speaker comparison window.
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/report.h"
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
    // The report is made whole before anything of it is kept, so that a run that stops
    // leaves no lines behind.
    std::vector<std::string> lines = speakerComparisonHeading(input);
    ParsedCodeFile file;
    std::string text;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const std::string& entry = entries[static_cast<size_t>(i)];
        text = files_.readWholeText(codeFilePath(run_.CodDir, entry));
        codesAsUtf8(text);
        file.parse(text);
        lines.push_back(speakerComparisonFileLine(entry));
        if (i == 0 && !requiredFieldsFilled(input)) {
            dialogs_.typedMessage(MessageKind::Warning, MessageTexts[166]);
            run_.ReportLines.clear();
            OKBtn.setModalResult(ModalResult::None);
            // Nothing was run: the user corrects the entries and continues again.
            OKBtn.setVisible(true);
            return;
        }
        addConfirmations(input, file, lines);
        PB1.setPosition(progressPercent(i, count));
    }
    PB1.setVisible(false);
    for (size_t i = 1; i < lines.size(); ++i) {
        lines[i] = ToUtf8(lines[i]);
    }
    run_.ReportLines = std::move(lines);
    ReportWriter(run_, files_, starter_).write();
}

}  // namespace tirvo
