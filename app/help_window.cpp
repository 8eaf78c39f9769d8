/*
 * Loads the help file as lines. The whole file goes into the hidden lb3, and the lines before a
 * line "@" become the index in lb1. Typing in Edit1 selects the first index entry that holds the
 * text and stores its position in the run state. A click on an entry looks for a "#" line with its
 * title from that position on and shows the topic's body in lb2. A topic line holding "->" puts
 * the text after it into the search field and opens the topic again.
 */
#include "app/help_window.h"

#include <algorithm>

#include "core/encoding.h"
#include "core/strings.h"
#include "core/text_table.h"

namespace tirvo {

namespace {

constexpr const char* kIndexEnd = "@";

}  // namespace

Tf_Hilfe::Tf_Hilfe(RunState& run, Dialogs& dialogs, const FileSystem& files)
    : run_(run), dialogs_(dialogs), files_(files) {
    add("Label1", Label1);
    add("Edit1", Edit1);
    add("Label2", Label2);
    add("lb1", lb1);
    add("lb2", lb2);
    add("lb3", lb3);
    add("I_tab", I_tab);
    add("I_metac", I_metac);
    add("I_imtrus", I_imtrus);
    Edit1.OnChange = [this] { Edit1Change(); };
    lb1.OnClick = [this] { lb1Click(); };
    lb2.OnClick = [this] { lb2Click(); };
    // The caption stored with the window, shown when there is no help file.
    setCaption("Help for TIRVO Seven");
    // The entry a search selected is opened by a click on it.
    lb1.setClicksWhenReselected(true);
    lb2.setClicksWhenReselected(true);
    lb3.setVisible(false);
    for (Image* picture : {&I_tab, &I_metac, &I_imtrus}) {
        picture->setVisible(false);
    }
    I_tab.setPicture("I_tab");
    I_metac.setPicture("I_metac");
    I_imtrus.setPicture("I_imtrus");
}

void Tf_Hilfe::FormShow() {
    const std::string path = FileSystem::join(run_.PrgDir, kHelpFile);
    if (!files_.fileExists(path)) {
        dialogs_.typedMessage(MessageKind::Warning, MessageTexts[59]);
        return;
    }
    setCaption(CaptionTexts[0] + " -- " + CaptionTexts[20]);
    Label1.setCaption(CaptionTexts[37]);
    Label2.setCaption(MessageTexts[393]);
    std::vector<std::string> lines = files_.readLines(path);
    for (auto& line : lines) {
        line = ToUtf8(line);
    }
    // Without a line "@", the whole file becomes the index.
    std::vector<std::string> index;
    for (const auto& line : lines) {
        if (line == kIndexEnd) {
            break;
        }
        index.push_back(line);
    }
    lb3.setItems(std::move(lines));
    lb1.setItems(std::move(index));
}

void Tf_Hilfe::Edit1Change() {
    if (lb1.Count() == 0) {
        return;
    }
    const std::string text = trim(Edit1.Text());
    // When no entry holds the text, the last entry is selected; with 40 entries, for example, that
    // is index 39.
    int found = lb1.Count() - 1;
    for (int i = 0; i < lb1.Count(); ++i) {
        if (containsText(lb1.item(i), text)) {
            found = i;
            break;
        }
    }
    lb1.setItemIndex(found);
    // lb1Click uses this lb1 position as the first lb3 line it searches; the index lines are also
    // the first lines of lb3.
    run_.HelpSearchPosition = found;
}

void Tf_Hilfe::lb1Click() {
    for (Image* picture : {&I_tab, &I_metac, &I_imtrus}) {
        picture->setVisible(false);
    }
    const std::vector<int> selected = lb1.selectedIndexes();
    if (selected.empty()) {
        return;
    }
    const std::string& entry = lb1.item(selected.front());
    // The last topic of that title from the search position on; a position left by a
    // longer help file read earlier in the run finds none.
    int topic = -1;
    for (int i = std::max(run_.HelpSearchPosition, 0); i < lb3.Count(); ++i) {
        const std::string& line = lb3.item(i);
        if (startsWith(line, "#") && line.compare(1, std::string::npos, entry) == 0) {
            topic = i;
        }
    }
    if (topic < 0) {
        return;
    }
    // The first line shown is the topic's title without its "#". The body runs up to the next "#"
    // line, and body lines that start with "I_" are not listed.
    std::vector<std::string> shown{lb3.item(topic).substr(1)};
    std::string lastBodyLine;
    bool hasBody = false;
    for (int i = topic + 1; i < lb3.Count() && !startsWith(lb3.item(i), "#"); ++i) {
        const std::string& line = lb3.item(i);
        lastBodyLine = line;
        hasBody = true;
        if (!startsWith(line, "I_")) {
            shown.push_back(line);
        }
    }
    lb2.setItems(std::move(shown));
    if (!hasBody) {
        return;
    }
    // A picture is shown only when the body's last line is its name; a topic ending in the line
    // I_tab, for example, shows I_tab.
    for (Image* picture : {&I_tab, &I_metac, &I_imtrus}) {
        if (lastBodyLine == picture->picture()) {
            picture->setVisible(true);
        }
    }
}

bool crossReference(const std::string& line, std::string& searchText) {
    const int at = findText("->", line);
    // A position of 0 from findText is taken as no cross reference, and searchText is then left as
    // it was.
    if (at == 0) {
        return false;
    }
    searchText = copyText(line, at + 2, static_cast<int>(line.size()) - 4);
    return true;
}

void Tf_Hilfe::lb2Click() {
    const std::vector<int> selected = lb2.selectedIndexes();
    if (selected.empty()) {
        return;
    }
    std::string searchText;
    if (crossReference(lb2.item(selected.front()), searchText)) {
        // The search runs also when the field holds that text already.
        if (Edit1.Text() == searchText) {
            Edit1Change();
        } else {
            Edit1.setText(searchText);
        }
    }
    // This runs also for a line without a cross reference, which opens the entry selected in lb1
    // again.
    lb1Click();
}

}  // namespace tirvo
