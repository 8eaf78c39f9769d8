/*
 * Recounts the master code file from the code files of the data files listed in the file lists
 * (*.nam) the user picks. Each click in flb adds the data files of one list to ListBox1, skipping
 * names already listed regardless of letter case. OK checks that a list was chosen and a project
 * is open, writes a copy of the last chosen list and the settings file, and then runs countCodes.
 * countCodes tallies every code line across the code files in an EntryCounts, sorts the entries,
 * shows them in MCBox, and writes them as the master file.
 */
#include "codesystem/master_rebuild_window.h"

#include <string_view>
#include <vector>

#include "core/collation.h"
#include "core/encoding.h"
#include "core/line_buffer.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_index.h"
#include "core/text_table.h"
#include "projectfiles/catalog_copy_file.h"
#include "projectfiles/code_file.h"
#include "projectfiles/file_catalog.h"
#include "projectfiles/master_code_file.h"
#include "projectfiles/settings_file.h"

namespace tirvo {

namespace {

// An empty value is written as the file's mark for a line not set.
std::string settingsValue(const std::string& value) {
    return value.empty() ? SettingsFile::kUnset : value;
}

// The entries in the order each code first occurs, each found by its code at once.
class EntryCounts {
public:
    // The code relies on codes_.add returning the code's number, with a new code getting
    // counts_.size(). For the codes "A", "B", "A", the numbers are 0, 1, 0, so counts_ becomes
    // {1}, then {1,1}, then {2,1}.
    void count(std::string_view code) {
        const size_t number = codes_.add(code);
        if (number == counts_.size()) {
            counts_.push_back(0);
        }
        ++counts_[number];
    }
    // Produces one master line per code, in first-occurrence order, built by masterCodeLine from
    // the code and its count; countCodes sorts the result afterwards.
    std::vector<std::string> entries() const {
        std::vector<std::string> lines;
        lines.reserve(counts_.size());
        for (size_t number = 0; number < counts_.size(); ++number) {
            lines.push_back(masterCodeLine(codes_.text(number), counts_[number]));
        }
        return lines;
    }

private:
    TextIndex codes_;
    std::vector<long long> counts_;
};

}  // namespace

Tf_MCrek::Tf_MCrek(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : flb(files), run_(run), dialogs_(dialogs), files_(files) {
    add("Label2", Label2);
    add("flb", flb);
    add("Edit1", Edit1);
    add("ListBox1", ListBox1);
    add("bb_OK", bb_OK);
    add("bb_Cancel", bb_Cancel);
    add("bb_Help", bb_Help);
    add("progress", progress);
    add("MCBox", MCBox);
    flb.OnClick = [this] { flbClick(); };
    bb_OK.OnClick = [this] { bb_OKClick(); };
    bb_Cancel.OnClick = [this] { bb_CancelClick(); };
    bb_Help.OnClick = [this] { bb_HelpClick(); };
    Edit1.setReadOnly(true);
    ListBox1.setVisible(false);
    progress.setReadOnly(true);
    progress.setVisible(false);
    MCBox.setVisible(false);
}

void Tf_MCrek::FormShow() {
    setCaption(CaptionTexts[61] + MessageTexts[39] + run_.ProjectFileName + ")");
    Label2.setCaption(CaptionTexts[166]);
    bb_OK.setCaption(CaptionTexts[14]);
    bb_Cancel.setCaption(CaptionTexts[13]);
    bb_Help.setCaption(CaptionTexts[20]);
    flb.setMask("*.nam");
    flb.setDirectory(run_.CodDir);
}

void Tf_MCrek::flbClick() {
    if (flb.ItemIndex() < 0) {
        return;
    }
    const std::string name = flb.item(flb.ItemIndex());
    Edit1.setText(name);
    const std::string path = FileSystem::join(run_.CodDir, name);
    TextFile chosen = files_.readText(path);
    // The list read from disk is checked with FileCatalog::checkEntries before it replaces
    // chosenList_.
    FileCatalog::checkEntries(path, chosen.lines);
    chosenList_ = std::move(chosen);
    // A data file listed once is counted once, however often its list is chosen.
    std::vector<std::string> items = ListBox1.Items();
    for (const auto& line : chosenList_.lines) {
        if (listed_.insert(foldCase(line)).second) {
            items.push_back(line);
        }
    }
    ListBox1.setItems(std::move(items));
    ListBox1.setVisible(true);
}

bool Tf_MCrek::projectOpen() const {
    const std::string settings = SettingsFile::pathIn(run_.PrgDir);
    // Returns true only when the settings file exists, its third line is set, and the run state
    // has a project name.
    return files_.fileExists(settings) &&
           SettingsFile::isSet(SettingsFile::read(files_, settings)[2]) &&
           SettingsFile::isSet(run_.ProjectName);
}

void Tf_MCrek::writeSettings() const {
    const std::string path = SettingsFile::pathIn(run_.PrgDir);
    TextFile settings = SettingsFile::load(files_, path);
    // Only the lines of the loaded settings file are replaced, so its other fields are saved as
    // loaded; the lines follow a fixed order, and each empty value is written as
    // SettingsFile::kUnset.
    settings.lines = {"1",
                      "text",
                      settingsValue(run_.ProjectName),
                      settingsValue(run_.RootDir),
                      settingsValue(run_.CodDir),
                      settingsValue(run_.McoDir),
                      settingsValue(run_.ResDir),
                      settingsValue(run_.PrgDir),
                      settingsValue(run_.FileCatalogName),
                      settingsValue(run_.RExePath),
                      settingsValue(run_.EditorPath)};
    SettingsFile::save(files_, path, settings);
}

void Tf_MCrek::bb_OKClick() {
    // A catalog name that is still the bare mask names no file list, so the rebuild is refused.
    if (run_.FileCatalogName == "*.nam") {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[319]);
        return;
    }
    // ListBox1 becomes visible only in flbClick, so a hidden list means no file list has been
    // chosen yet.
    if (!ListBox1.visible()) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[9]);
        return;
    }
    // Without a project the master code file would get no proper name.
    if (!projectOpen()) {
        dialogs_.typedMessage(MessageKind::Warning, OwnTexts::kRebuildWithoutProject);
        return;
    }
    // The list copy and the settings file are written before the count, so both are on disk even
    // if counting stops partway.
    CatalogCopyFile::write(files_, run_.CodDir, chosenList_);
    writeSettings();
    progress.setVisible(true);
    MCBox.clear();
    // Sorting is turned off so MCBox keeps the order that sortLines gives in countCodes.
    MCBox.setSorted(false);
    countCodes();
    bb_OK.setVisible(false);
    bb_Cancel.setCaption(MessageTexts[275]);
}

void Tf_MCrek::countCodes() {
    EntryCounts counts;
    LineBuffer codeLines;
    for (const auto& item : entriesCounted(ListBox1.Items())) {
        progress.setText(item);
        progress.Repaint();
        const std::string codeFile = codeFilePath(run_.CodDir, item);
        // A listed data file without a code file adds nothing to the count.
        if (!files_.fileExists(codeFile)) {
            continue;
        }
        // One LineBuffer is reused for every file; each line's code part is trimmed before it is
        // counted.
        codeLines.read(files_, codeFile);
        for (const std::string_view line : codeLines.lines()) {
            const std::string_view code = trimmedView(codeViewOf(line));
            // For a line with an empty code, the data file's name is shown, and the line is still
            // counted under the empty code.
            if (code.empty()) {
                dialogs_.message(item);
            }
            counts.count(code);
        }
    }
    std::vector<std::string> entries = counts.entries();
    sortLines(entries);
    MCBox.setItems(std::move(entries));
    progress.setText(MessageTexts[380]);
    progress.Repaint();
    // The master file is written under ProjectName in UTF-8, replacing any earlier file and its
    // encoding.
    files_.writeLines(masterCodeFilePath(run_.CodDir, run_.ProjectName), MCBox.Items(),
                      TextEncoding::Utf8);
}

void Tf_MCrek::bb_CancelClick() {
    Close();
}

void Tf_MCrek::bb_HelpClick() {
    dialogs_.typedMessage(MessageKind::Information, HelpTexts[25]);
}

}  // namespace tirvo
