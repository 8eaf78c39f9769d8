// The comparison run of the speaker comparison window.
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/speaker_comparison_hypotheses.h"
#include "linkages/speaker_comparison_report.h"
#include "linkages/speaker_comparison_window.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

bool Tf_lipre2::codeFilesExist(const std::vector<std::string>& entries) {
    bool all = true;
    for (const auto& entry : entries) {
        if (!files_.fileExists(codeFilePath(run_.CodDir, entry))) {
            dialogs_.typedMessage(MessageKind::Error,
                                  asciiLower(codeFileName(entry)) + MessageTexts[77]);
            all = false;
        }
    }
    return all;
}

void Tf_lipre2::OKBtnClick() {
    OKBtn.setModalResult(ModalResult::Ok);
    OKBtn.setVisible(false);
    const std::vector<std::string> entries =
        FileCatalog::read(files_, FileCatalog::path(run_.CodDir, run_.FileCatalogName));
    run_.ReportLines.clear();
    // A missing code file ends the run after every missing one is told: a report without
    // that file's block would count its confirmations as none.
    if (!codeFilesExist(entries)) {
        setModalResult(ModalResult::Ok);
        return;
    }
    const SpeakerComparisonInput input = this->input();
    // The report is made whole before anything of it is kept, so that a run that stops
    // leaves no lines behind.
    std::vector<std::string> lines = speakerComparisonHeading(input);
    const auto refused = [this] {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[166]);
        run_.ReportLines.clear();
        OKBtn.setModalResult(ModalResult::None);
    };
    ParsedCodeFile file;
    std::string text;
    const int count = static_cast<int>(entries.size());
    for (int i = 0; i < count; ++i) {
        const std::string& entry = entries[static_cast<size_t>(i)];
        text = files_.readWholeText(codeFilePath(run_.CodDir, entry));
        file.parse(text);
        lines.push_back(speakerComparisonFileLine(entry));
        if (i == 0 && !requiredFieldsFilled(input)) {
            refused();
            return;
        }
        addConfirmations(input, file, lines);
        PB1.setPosition(progressPercent(i, count));
    }
    // Without a data file there is no first file to wait for.
    if (count == 0 && !requiredFieldsFilled(input)) {
        refused();
        return;
    }
    PB1.setVisible(false);
    for (size_t i = 1; i < lines.size(); ++i) {
        lines[i] = ToUtf8(lines[i]);
    }
    run_.ReportLines = std::move(lines);
    ReportWriter(run_, files_, starter_).write();
}

}  // namespace tirvo
