/*
 * Tests the help window Tf_Hilfe and the About window, both of which read a text file from the
 * program folder given by RunState's PrgDir. Lines before an "@" line form the index in lb1, and
 * topics headed by "#" follow it. Clicking an index entry shows its topic in lb2, plus at most one
 * picture, named by the topic's last body line. Typing into Edit1 selects the first index entry
 * holding the text and stores its position in RunState's HelpSearchPosition, which later topic
 * lookups start from. Clicking a topic line that holds "->" puts the referenced title into Edit1
 * and shows that topic.
 */
#include "app/help_window.h"

#include <gtest/gtest.h>

#include "app/about_window.h"
#include "core/text_table.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using testing::ScriptedDialogs;

// An index of three entries, the "@" line, then the topics.
const char* const kHelp =
    "Coding\r\n"
    "Code catalog\r\n"
    "Memos\r\n"
    "@\r\n"
    "#Coding\r\n"
    "Mark a segment, then attach codes.\r\n"
    "   -> Memos\r\n"
    "I_tab\r\n"
    "Codes are kept per file.\r\n"
    "#Code catalog\r\n"
    "A selection of codes.\r\n"
    "I_metac\r\n"
    "#Memos\r\n"
    "An old text.\r\n"
    "#Memos\r\n"
    "Notes on segments.\r\n"
    "See  -> Code catalog\r\n"
    "I_imtrus\r\n";

// Each test starts from kHelp in prg/help.txt; tests that need another file overwrite it before
// calling open().
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.PrgDir = dir.at("prg");
        dir.write("prg/help.txt", kHelp);
    }
    // The help file is read in shown(), so a test must write or remove the file before this call.
    std::unique_ptr<Tf_Hilfe> open() {
        auto window = std::make_unique<Tf_Hilfe>(run, dialogs, files);
        window->shown();
        return window;
    }
    // Names of the visible pictures, always in the order I_tab, I_metac, I_imtrus, so a comparison
    // can't depend on which image was shown first.
    static Lines pictures(const Tf_Hilfe& window) {
        Lines shown;
        for (const Image* picture : {&window.I_tab, &window.I_metac, &window.I_imtrus}) {
            if (picture->visible()) {
                shown.push_back(picture->picture());
            }
        }
        return shown;
    }

    testing::TempDir dir;
    FileSystem files;
    RunState run;
    ScriptedDialogs dialogs;
};

TEST_F(HelpWindowTest, ShowsTheIndexPartOfTheFile) {
    auto window = open();
    EXPECT_EQ(window->Caption(), CaptionTexts[0] + " -- " + CaptionTexts[20]);
    EXPECT_EQ(window->Label1.Caption(), CaptionTexts[37]);
    EXPECT_EQ(window->Label2.Caption(), MessageTexts[393]);
    EXPECT_EQ(window->lb1.Items(), (Lines{"Coding", "Code catalog", "Memos"}));
    // The hidden lb3 holds every line of the file, "@" and topic lines included; kHelp has 18.
    EXPECT_EQ(window->lb3.Count(), 18);
    EXPECT_FALSE(window->lb3.visible());
    EXPECT_TRUE(pictures(*window).empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

// The typed text is trimmed and matched case-sensitively against each index entry in turn. A miss,
// or text that is blank after trimming, selects the last entry. Example: "memos" is found nowhere,
// so the selection is index 2, the last one. "o" first occurs in "Coding", so the selection is 0.
TEST_F(HelpWindowTest, SearchSelectsTheFirstEntryThatHoldsTheText) {
    const struct {
        const char* typed;
        int selected;
    } cases[] = {
        {"Cod", 0},     {"  catalog \t", 1}, {"Memos", 2}, {"memos", 2},  // letter case counts
        {"nowhere", 2}, {"   ", 2},          {"o", 0},
    };
    for (const auto& c : cases) {
        auto window = open();
        window->Edit1.userEdit(c.typed);
        EXPECT_EQ(window->lb1.ItemIndex(), c.selected) << c.typed;
        EXPECT_EQ(run.HelpSearchPosition, c.selected) << c.typed;
        // A search only moves the selection; lb2 stays empty until an entry is clicked.
        EXPECT_EQ(window->lb2.Count(), 0) << "the search shows no topic";
    }
}

TEST_F(HelpWindowTest, AnEmptySearchTextSelectsTheLastEntry) {
    auto window = open();
    window->Edit1.userEdit("Cod");
    window->Edit1.userEdit("");
    EXPECT_EQ(window->lb1.ItemIndex(), 2);
}

// A topic is shown as its title without the "#", followed by its body lines up to the next "#"
// line. Picture-name lines are left out of the body, and a picture is shown only when its name is
// the body's last line.
TEST_F(HelpWindowTest, AClickOnTheIndexShowsTheTopicWithoutItsPictureLines) {
    auto window = open();
    window->lb1.userClick(0);
    EXPECT_EQ(window->lb2.Items(), (Lines{"Coding", "Mark a segment, then attach codes.",
                                          "   -> Memos", "Codes are kept per file."}));
    // "I_tab" is no last line of the body.
    EXPECT_TRUE(pictures(*window).empty());

    window->lb1.userClick(1);
    EXPECT_EQ(window->lb2.Items(), (Lines{"Code catalog", "A selection of codes."}));
    EXPECT_EQ(pictures(*window), Lines{"I_metac"});

    // The later of two topics of one title.
    window->lb1.userClick(2);
    EXPECT_EQ(window->lb2.Items(), (Lines{"Memos", "Notes on segments.", "See  -> Code catalog"}));
    EXPECT_EQ(pictures(*window), Lines{"I_imtrus"});
}

// The text after "->" goes into Edit1 with its leading space, the search trims it to find index 2,
// and that entry's topic is shown.
TEST_F(HelpWindowTest, ACrossReferenceSearchesItsEntryAndShowsItsTopic) {
    auto window = open();
    window->lb1.userClick(0);
    window->lb2.userClick(2);  // "   -> Memos"
    EXPECT_EQ(window->Edit1.Text(), " Memos");
    EXPECT_EQ(window->lb1.ItemIndex(), 2);
    EXPECT_EQ(window->lb2.item(0), "Memos");

    window->lb2.userClick(2);  // "See  -> Code catalog"
    EXPECT_EQ(window->Edit1.Text(), " Code catalog");
    EXPECT_EQ(window->lb2.item(0), "Code catalog");
    EXPECT_EQ(pictures(*window), Lines{"I_metac"});
}

TEST_F(HelpWindowTest, ALineWithoutAReferenceShowsTheSelectedTopicAgain) {
    auto window = open();
    window->lb1.userClick(0);
    window->lb2.userClick(1);
    EXPECT_EQ(window->Edit1.Text(), "");
    EXPECT_EQ(window->lb2.item(0), "Coding");
}

// The second click puts the same " Memos" into Edit1 again. Even though the text is unchanged, the
// search and the topic display still run.
TEST_F(HelpWindowTest, AReferenceAlreadyInTheFieldIsSearchedAgain) {
    auto window = open();
    window->lb1.userClick(0);
    window->lb2.userClick(2);
    window->lb1.userClick(0);
    window->lb2.userClick(2);
    EXPECT_EQ(window->lb2.item(0), "Memos");
}

// crossReference returns whether the line holds "->" and fills text with what follows it. "->"
// alone gives true with an empty text.
TEST_F(HelpWindowTest, TheTextTakenFromAReferenceLine) {
    const struct {
        const char* line;
        bool reference;
        const char* text;
    } cases[] = {
        {"See -> Memos", true, " Memos"},
        // At the very start the last two characters are lost, at the second one the last.
        {"->Memos", true, "Mem"},
        {"x->Memos", true, "Memo"},
        {"ab->Memos", true, "Memos"},
        {"->", true, ""},
        {"no reference", false, ""},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_EQ(crossReference(c.line, text), c.reference) << c.line;
        EXPECT_EQ(text, c.text) << c.line;
    }
}

// Even with "#First" and "body" listed as index entries, clicking "First" still finds and shows
// the "#First" topic.
TEST_F(HelpWindowTest, WithoutAnAtLineEveryLineIsAnIndexEntry) {
    dir.write("prg/help.txt", "First\r\n#First\r\nbody\r\n");
    auto window = open();
    EXPECT_EQ(window->lb1.Items(), (Lines{"First", "#First", "body"}));
    window->lb1.userClick(0);
    EXPECT_EQ(window->lb2.Items(), (Lines{"First", "body"}));
}

// The first window shows topic A as "A", "x", "A", its body reaching up to "#B". The search for
// "y" selects entry 4 and stores 4. The new window looks for "#A" only from position 4 on, finds
// none and shows nothing.
TEST_F(HelpWindowTest, TheSearchPositionOutlivesTheWindow) {
    // Without an "@" line the topics stand in the index too, and a topic is looked for
    // from the entry the last search selected on.
    dir.write("prg/help.txt", "#A\r\nx\r\nA\r\n#B\r\ny\r\n");
    auto first = open();
    first->lb1.userClick(2);
    EXPECT_EQ(first->lb2.Items(), (Lines{"A", "x", "A"}));
    first->Edit1.userEdit("y");
    EXPECT_EQ(run.HelpSearchPosition, 4);
    first.reset();

    auto window = open();
    window->lb1.userClick(2);
    EXPECT_EQ(window->lb2.Count(), 0);
}

// "Lost" has no "#Lost" topic, so lb2 keeps the Coding topic. The first click showed I_tab, which
// is the last body line there, and the second click hid it.
TEST_F(HelpWindowTest, AnIndexEntryWithoutATopicChangesNothing) {
    dir.write("prg/help.txt", "Coding\r\nLost\r\n@\r\n#Coding\r\nbody\r\nI_tab\r\n");
    auto window = open();
    window->lb1.userClick(0);
    window->lb1.userClick(1);
    EXPECT_EQ(window->lb2.Items(), (Lines{"Coding", "body"}));
    // The pictures are hidden by every click.
    EXPECT_TRUE(pictures(*window).empty());
}

// Each byte above 0x7F in the file comes out as its two-byte UTF-8 form in the list.
TEST_F(HelpWindowTest, ALegacyCodePageIsShownInUtf8) {
    dir.write("prg/help.txt",
              "Gr\xFC\xDF"
              "e\r\n");
    EXPECT_EQ(open()->lb1.Items(), Lines{"Gr\xC3\xBC\xC3\x9F"
                                         "e"});
}

// A missing file gives one warning, MessageTexts[59], and the window stays open with a fixed
// caption. Searches then select nothing and leave HelpSearchPosition at 0.
TEST_F(HelpWindowTest, WithoutAHelpFileTheWindowStaysEmpty) {
    files.remove(dir.at("prg/help.txt"));
    auto window = open();
    EXPECT_EQ(
        dialogs.shown(),
        (std::vector<ScriptedDialogs::Shown>{{ScriptedDialogs::Kind::Warning, MessageTexts[59]}}));
    EXPECT_EQ(window->Caption(), "Help for TIRVO Seven");
    EXPECT_FALSE(window->closing());
    window->Edit1.userEdit("Memos");
    EXPECT_EQ(window->lb1.ItemIndex(), -1);
    EXPECT_EQ(run.HelpSearchPosition, 0);
}

// about.txt is shown line by line, with empty lines kept, and causes no dialog.
TEST_F(HelpWindowTest, TheAboutWindowShowsItsFileAsRead) {
    dir.write("prg/about.txt", "TIRVO 8\r\n\r\nline three\r\n");
    Tf_About about(run, dialogs, files);
    about.shown();
    EXPECT_EQ(about.Caption(), CaptionTexts[102]);
    EXPECT_EQ(about.Memo1.Lines(), (Lines{"TIRVO 8", "", "line three"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

// Without about.txt there is exactly one dialog, MessageTexts[18], and the memo stays empty.
TEST_F(HelpWindowTest, WithoutAnAboutFileTheAboutWindowSaysSo) {
    Tf_About about(run, dialogs, files);
    about.shown();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[18]});
    EXPECT_EQ(about.Memo1.Count(), 0);
}

}  // namespace
}  // namespace tirvo
