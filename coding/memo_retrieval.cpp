// Retrieving memos: the four selections of RG1 and the report they write.
#include <string>
#include <vector>

#include "coding/memo_window.h"
#include "core/encoding.h"
#include "core/report.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "projectfiles/memo_file.h"

namespace tirvo {

namespace {

enum Selection { kAllMemos = 0, kKeyword = 1, kCode = 2, kFile = 3 };

}  // namespace

// Opens the selection group only when the memo file exists: it empties the memo box and the report
// lines, hides the delete button and clears RG1's choice so that any click on it counts as a new
// choice.
void Tf_memos::b_mbrowseClick() {
    m_memo.clear();
    if (!files_.fileExists(MemoFileName)) {
        return;
    }
    run_.ReportLines.clear();
    b_mdelete.setVisible(false);
    RG1.setItemIndex(-1);
    RG1.setVisible(true);
    RG1.BringToFront();
}

// Builds the report header for the chosen selection and empties the entry fields that selection
// does not read. For keyword and code, an entry of only blanks is refused with a message and
// false, and the memo box is cleared only once the selection is accepted.
bool Tf_memos::prepareRetrieval(int item, std::string& header) {
    switch (item) {
        case kAllMemos:
            header = MessageTexts[190] + " " + MemoFileName;
            e_mtext.setText("");
            e_mcode.setText("");
            e_mfli.setText("");
            break;
        case kKeyword:
            if (trim(e_mwort.Text()).empty()) {
                dialogs_.message(MessageTexts[71] + " " + MessageTexts[57]);
                return false;
            }
            header = MessageTexts[67] + trim(e_mwort.Text()) + "<<";
            e_mcode.setText("");
            e_mfli.setText("");
            break;
        case kCode:
            if (trim(e_mcode.Text()).empty()) {
                dialogs_.message(MessageTexts[84] + ": " + MessageTexts[57]);
                return false;
            }
            header = MessageTexts[67] + trim(e_mcode.Text()) + "<<";
            e_mwort.setText("");
            e_mfli.setText("");
            break;
        case kFile:
            header = MessageTexts[67] + e_mtext.Text() + "<<";
            e_mcode.setText("");
            e_mwort.setText("");
            e_mfli.setText("");
            break;
        default:
            return false;
    }
    m_memo.clear();
    return true;
}

// Keyword matches ignore ASCII case and look only in the memo text, code matches look in the
// parsed code field, and file matches look anywhere in the whole line; entries are compared as
// typed.
bool Tf_memos::takes(int item, const std::string& line) const {
    switch (item) {
        case kAllMemos:
            return true;
        case kKeyword:
            return containsText(asciiLower(memoTextOf(line)), asciiLower(e_mwort.Text()));
        case kCode:
            return containsText(parseMemoLine(line).code, e_mcode.Text());
        case kFile:
            return containsText(line, e_mtext.Text());
        default:
            return false;
    }
}

void Tf_memos::RG1Click() {
    const int item = RG1.ItemIndex();
    // ItemIndex is -1 when nothing is chosen, as after setItemIndex(-1) here or in b_mbrowseClick,
    // so such a click does nothing.
    if (item < kAllMemos || item > kFile) {
        return;
    }
    run_.ReportLines.clear();
    if (!files_.fileExists(MemoFileName)) {
        dialogs_.message(MessageTexts[63]);
        RG1.setItemIndex(-1);
        return;
    }
    // Every line becomes UTF-8 so memos stored in another code page are matched and reported the
    // same way.
    std::vector<std::string> lines = files_.readLines(MemoFileName);
    for (auto& line : lines) {
        line = ToUtf8(line);
    }
    std::string header;
    if (!prepareRetrieval(item, header)) {
        // No choice stays behind: once the missing entry is typed, a click on the same
        // selection is a new choice and runs it.
        RG1.setItemIndex(-1);
        return;
    }
    auto& report = run_.ReportLines;
    report.push_back(" " + header);
    report.push_back(" ");
    // A rule of 73 dashes closes each memo in the report; in the memo box the code and file
    // selections get it with one leading blank.
    const std::string rule(73, '-');
    const std::string shownRule = item == kCode || item == kFile ? " " + rule : rule;
    std::vector<std::string> shown;
    for (const auto& line : lines) {
        if (!takes(item, line)) {
            continue;
        }
        const MemoLine memo = parseMemoLine(line);
        report.push_back(" " + MessageTexts[68] + memo.dataFile);
        report.push_back(" " + MessageTexts[84] + ": " + memo.code);
        report.push_back(" " + MessageTexts[69] + memo.position);
        // Only the first text line carries the label, and the rest are indented by a blank; the
        // memo box gets the bare text lines.
        for (size_t i = 0; i < memo.text.size(); ++i) {
            report.push_back(i == 0 ? " " + MessageTexts[78] + ": " + memo.text[i]
                                    : " " + memo.text[i]);
            shown.push_back(memo.text[i]);
        }
        report.push_back(" " + rule);
        shown.push_back(shownRule);
    }
    m_memo.setLines(std::move(shown));
    ReportOptions options;
    options.deleteOldFirst = true;
    options.markEmpty = true;
    // The writer gets run_, whose ReportLines this method has just filled with the header and the
    // taken memos.
    ReportWriter(run_, files_, starter_).write(options);
    RG1.setVisible(false);
}

}  // namespace tirvo
