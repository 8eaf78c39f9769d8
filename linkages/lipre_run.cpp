// The run of the chosen structure over the code files of every data file in the catalog.
#include <string_view>
#include <utility>

#include "core/own_texts.h"
#include "core/report.h"
#include "core/report_text.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "linkages/codes_as_utf8.h"
#include "linkages/linkage_run_checks.h"
#include "linkages/lipre_window.h"
#include "linkages/sequence_codes.h"
#include "projectfiles/code_file.h"
#include "projectfiles/master_code_file.h"
#include "retrieval/parsed_code_file.h"

namespace tirvo {

void Tf_lipre::OKBtnClick() {
    // The fields of this showing belong to the structure chosen in it, so a choice left
    // from an earlier showing would analyse empty fields.
    if (findLinkageStructure(LinkStructure) == nullptr) {
        dialogs_.message(OwnTexts::kChooseLinkageStructure);
        return;
    }
    if (!sequenceCodeAccepted()) {
        return;
    }
    OKBtn.setVisible(false);
    run();
}

bool Tf_lipre::sequenceCodeAccepted() {
    AddSeqCodes = false;
    if (SeqCode.Text().empty()) {
        return true;
    }
    // Refused before the question: such a code would write broken code lines.
    const std::string problem = sequenceCodeProblem(SeqCode.Text());
    if (!problem.empty()) {
        dialogs_.message(problem);
        return false;
    }
    MessBtnClick();
    return true;
}

void Tf_lipre::run() {
    LinkageEntries fields = entries(LinkStructure);
    for (auto& code : fields.codes) {
        code = codeAsUtf8(code);
    }
    fields.sequenceCode = AddSeqCodes ? trim(SeqCode.Text()) : std::string();
    const std::vector<std::string> catalog =
        readRunCatalog(files_, run_.CodDir, run_.FileCatalogName);
    const std::vector<MissingCodeFile> missing = missingCodeFiles(files_, run_.CodDir, catalog);
    if (!missing.empty()) {
        tellMissingCodeFiles(dialogs_, missing);
        setModalResult(ModalResult::Ok);
        // The run would stop at the missing file with some code files rewritten.
        if (AddSeqCodes) {
            return;
        }
    }

    // The report grows beside the report file, one data file's section at a time, and
    // takes its place once the run is through: a run that stops leaves the report file as
    // it was. Every line goes through ToUtf8 on its way.
    GrowingReport report(run_, files_, starter_);
    report.beginAside();
    std::string converted;
    const auto write = [&report, &converted](std::string_view text) {
        report.append(linesThroughToUtf8(text, converted));
    };
    ReportText section;
    section.drainTo(write);
    for (const auto& line : linkageTitleBlock(LinkStructure, fields)) {
        section.add(line);
    }
    std::vector<SequenceCodeLines> writeBack;
    std::string text;
    ParsedCodeFile file;
    LinkageRoom room;
    const int count = static_cast<int>(catalog.size());
    for (int i = 0; i < count; ++i) {
        const std::string& entry = catalog[static_cast<size_t>(i)];
        const std::string path = codeFilePath(run_.CodDir, entry);
        text = files_.readWholeText(path);
        codesAsUtf8(text);
        file.parse(text);
        section.add(linkageFileHeaderLine(entry));
        if (i == 0 && !entriesPass(LinkStructure, fields)) {
            dialogs_.message(MessageTexts[166]);
            // Nothing was run: the user corrects the entries and continues again.
            OKBtn.setVisible(true);
            return;
        }
        FileAnalysis found =
            analyseLinkageFile(LinkStructure, fields, file, section, room, AddSeqCodes);
        if (!found.endedEarly) {
            PB1.setPosition(progressPercent(i, count));
            PB1.Repaint();
            if (AddSeqCodes && !found.sequenceHits.empty()) {
                writeBack.push_back({path, {}, std::move(found.sequenceHits)});
            }
            section.add(confirmationLine(found.hits));
        }
        write(section.text());
        section.clear();
    }
    section.release();

    if (AddSeqCodes && !writeBack.empty()) {
        const SequenceCodeWriteBack written = writeSequenceCodes(
            files_, std::move(writeBack), run_.CodDir, catalog,
            masterCodeFilePath(run_.CodDir, run_.ProjectName), fields.sequenceCode);
        SeqCodeCount = written.countInWrittenFiles;
    }
    PB1.setVisible(false);
    report.finish();
}

}  // namespace tirvo
