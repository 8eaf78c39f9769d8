// The help and about files delivered with the program: every menu entry has a topic, every
// index entry opens one, and every cross reference leads to the topic it names.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "core/strings.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"

namespace tirvo {
namespace {

// The menu can be built without any of its windows being made.
class NoWindows : public WindowFactory {
public:
    std::unique_ptr<Window> create(std::string_view) override { return nullptr; }
};

class DeliveredHelp : public ::testing::Test {
protected:
    // Topics are read from the program folder named by TIRVO_PROGRAM_FOLDER, not from the test's
    // directory.
    void SetUp() override { run.PrgDir = TIRVO_PROGRAM_FOLDER; }
    // A fresh run, so that no search of an earlier window moves where topics are sought.
    std::unique_ptr<Tf_Hilfe> open() {
        run.HelpSearchPosition = 0;
        auto window = std::make_unique<Tf_Hilfe>(run, dialogs, files);
        window->shown();
        return window;
    }

    // The topic of an index entry, its lines joined by blanks.
    std::string topicText(const std::string& name) {
        auto window = open();
        const std::vector<std::string> index = window->lb1.Items();
        const auto entry = std::find(index.begin(), index.end(), name);
        EXPECT_NE(entry, index.end()) << name;
        if (entry == index.end()) {
            return {};
        }
        window->lb1.userClick(static_cast<int>(entry - index.begin()));
        std::string topic;
        for (const auto& line : window->lb2.Items()) {
            topic += line + " ";
        }
        return topic;
    }

    FileSystem files;
    RunState run;
    testing::ScriptedDialogs dialogs;
};

// Every entry, over 50 of them, must open a topic of at least two lines whose first line repeats
// the entry, all without a dialog.
TEST_F(DeliveredHelp, EveryIndexEntryOpensItsTopic) {
    const int entries = open()->lb1.Count();
    ASSERT_GT(entries, 50);
    for (int i = 0; i < entries; ++i) {
        auto window = open();
        window->lb1.userClick(i);
        ASSERT_GT(window->lb2.Count(), 1) << window->lb1.item(i);
        EXPECT_EQ(window->lb2.item(0), window->lb1.item(i));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// Each line after a topic's title that crossReference recognises must start with "   -> ".
// Clicking it must show a topic whose first line starts with the trimmed named text. More than 40
// such references must exist.
TEST_F(DeliveredHelp, EveryCrossReferenceLeadsToTheTopicItNames) {
    auto index = open();
    int references = 0;
    for (int i = 0; i < index->lb1.Count(); ++i) {
        auto topic = open();
        topic->lb1.userClick(i);
        const std::vector<std::string> lines = topic->lb2.Items();
        for (size_t line = 1; line < lines.size(); ++line) {
            std::string named;
            if (!crossReference(lines[line], named)) {
                continue;
            }
            ++references;
            EXPECT_TRUE(startsWith(lines[line], "   -> ")) << lines[line];
            // Each reference is followed in its own window, so the navigation of one cannot change
            // where the next one starts.
            auto window = open();
            window->lb1.userClick(i);
            window->lb2.userClick(static_cast<int>(line));
            ASSERT_GT(window->lb2.Count(), 0) << lines[line];
            EXPECT_TRUE(startsWith(window->lb2.item(0), trim(named))) << lines[line];
        }
    }
    EXPECT_GT(references, 40);
}

TEST_F(DeliveredHelp, EveryMenuEntryHasAnIndexEntry) {
    testing::ScriptedWindowHost host;
    NoWindows windows;
    const Tmmenu menu(run, dialogs, host, windows, files);
    run.PrgDir = TIRVO_PROGRAM_FOLDER;  // the menu derived it from the current directory
    const std::vector<std::string> index = open()->lb1.Items();
    for (const auto& entry : menu.MainMenu1()) {
        const std::string& caption = entry.item->Caption();
        // Entries captioned "-" are separators and need no topic.
        if (caption == "-") {
            continue;
        }
        EXPECT_TRUE(std::find(index.begin(), index.end(), caption) != index.end())
            << entry.name << " \"" << caption << "\"";
    }
}

TEST_F(DeliveredHelp, TheCodingTopicSaysWhatLoopAndContinueDo) {
    const std::string topic = topicText("QUALItative Content Analysis");
    EXPECT_EQ(topic.find("again and again"), std::string::npos) << topic;
    EXPECT_NE(topic.find("Loop plays the segment once and pauses at its end"), std::string::npos)
        << topic;
    EXPECT_NE(topic.find("Continue plays on from where the player paused"), std::string::npos)
        << topic;
}

// Each file kind must be named between "cod:" and "mco:". A missing "cod:" is npos and fails every
// EXPECT_LT. A missing "mco:" lets them pass, but then the final search from npos fails.
TEST_F(DeliveredHelp, TheFoldersTopicPutsEachKindOfFileWhereTheProgramKeepsIt) {
    const std::string topic = topicText("The folders of an installation");
    const size_t cod = topic.find("cod:");
    const size_t mco = topic.find("mco:");
    // Every kind of file the program keeps in the code folder.
    for (const char* kind :
         {"project files (*.prj)", "file catalogs (*.nam)", "code files (*.tco)", "(*.tc_)",
          "master code files (*.tmc)", "memo files (*.tme)", "code catalogs (*.cco)",
          "meta-code definitions (*.mcd)", "table definitions (*.tta)",
          "linkage definitions (*.tli)", "truth tables (*.txt)", "imp$$$.imp", "tvx8{mem.fil"}) {
        const size_t named = topic.find(kind);
        ASSERT_NE(named, std::string::npos) << kind << ": " << topic;
        EXPECT_LT(cod, named) << kind;
        EXPECT_LT(named, mco) << kind;
    }
    EXPECT_NE(topic.find("saved states that undo a meta-code run", mco), std::string::npos)
        << topic;
}

// The about file must show more than five lines, headed "TIRVO 8", without any dialog.
TEST_F(DeliveredHelp, TheAboutFileIsShown) {
    Tf_About about(run, dialogs, files);
    about.shown();
    EXPECT_GT(about.Memo1.Count(), 5);
    EXPECT_EQ(about.Memo1.line(0), "TIRVO 8");
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
