/*
 * Fills the about window's memo with the lines of the about file in the program folder, or tells
 * the user that the file is missing.
 */
#include "app/about_window.h"

#include "core/text_table.h"

namespace tirvo {

Tf_About::Tf_About(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("Memo1", Memo1);
}

void Tf_About::FormShow() {
    setCaption(CaptionTexts[102]);
    const std::string path = FileSystem::join(run_.PrgDir, kAboutFile);
    if (!files_.fileExists(path)) {
        dialogs_.message(MessageTexts[18]);
        return;
    }
    // The file's lines are added after whatever the memo already holds.
    std::vector<std::string> lines = Memo1.Lines();
    for (auto& line : files_.readLines(path)) {
        lines.push_back(std::move(line));
    }
    Memo1.setLines(std::move(lines));
}

}  // namespace tirvo
