// Deleting the master code file, and rebuilding it from chosen file lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <random>

#include "codesystem/master_delete_window.h"
#include "codesystem/master_rebuild_window.h"
#include "coding/coding_window.h"
#include "core/errors.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "player/scripted_player.h"
#include "projectfiles/catalog_copy_file.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using Lines = std::vector<std::string>;
using Kind = ScriptedDialogs::Kind;

// Every line, the last included, ends in CR LF, and an empty list gives an empty text.
std::string crlf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Builds a coding line from the start and start + 9, each right-aligned in five columns, followed
// by the code: codeLine(1, "Joy") gives "    1   10Joy".
std::string codeLine(int start, const std::string& code) {
    return rightAligned(std::to_string(start), 5) + rightAligned(std::to_string(start + 9), 5) +
           code;
}

// An installation s/ with the project "p" open, as the main window has read it.
class MasterFileTest : public ::testing::Test {
protected:
    // Creates the four installation folders and a settings file that names "p" as the project on
    // its third line.
    void SetUp() override {
        for (const char* folder : {"s/prg", "s/cod", "s/mco", "s/res"}) {
            dir.makeFolder(folder);
        }
        const std::string s = dir.at("s");
        run.ProjectName = "p";
        run.RootDir = s;
        run.CodDir = s + "/cod";
        run.McoDir = s + "/mco";
        run.ResDir = s + "/res";
        run.PrgDir = s + "/prg";
        run.FileCatalogName = "p.nam";
        run.RExePath = "/usr/bin/R";
        run.EditorPath = "C:\\editor";
        dir.write("s/prg/tirvo8.ini", settingsText("p", "Text"));
    }
    // The settings file has eleven lines: "1", the second line, the project, the root, code, mco,
    // res and prg folders, the catalog name, the R path and the editor path.
    std::string settingsText(const std::string& project, const std::string& second) const {
        return crlf({"1", second, project, run.RootDir, run.CodDir, run.McoDir, run.ResDir,
                     run.PrgDir, "p.nam", "/usr/bin/R", "C:\\editor"});
    }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
};

class MasterDeleteTest : public MasterFileTest {
protected:
    // Members are built in declaration order after the base, so run, dialogs and files exist
    // before the window takes them.
    Tf_master window{run, dialogs, files};
};

TEST_F(MasterDeleteTest, ShowsTheHelpAndNamesTheFileAfterSettingsLine3) {
    run.ProjectFileName = "p.prj";
    window.shown();
    EXPECT_EQ(window.Caption(), CaptionTexts[161]);
    EXPECT_EQ(window.Label1.Caption(), CaptionTexts[15]);
    EXPECT_EQ(window.Memo1.Text(), CaptionTexts[163]);
    EXPECT_EQ(window.Memo1.Count(), 7);
    EXPECT_EQ(window.BtnOK.Caption(), CaptionTexts[164]);
    EXPECT_EQ(window.Panel2.Caption(), CaptionTexts[162]);
    EXPECT_EQ(window.BtnJA.Caption(), CaptionTexts[30]);
    EXPECT_EQ(window.BtnCancel.Caption(), CaptionTexts[13]);
    EXPECT_FALSE(window.Panel2.visible());
    EXPECT_FALSE(window.BtnJA.visible());
    EXPECT_TRUE(window.BtnOK.visible());
    // The project file name "p.prj" is replaced by "p", the third line of the settings file, and
    // the master file is that name plus ".tmc" in the code folder.
    EXPECT_EQ(run.ProjectFileName, "p");
    EXPECT_EQ(window.MasterFileName(), dir.at("s/cod/p.tmc"));
}

TEST_F(MasterDeleteTest, ShowsTheCodesAndDeletesAfterYes) {
    dir.write("s/cod/p.tmc", "Joy|3\r\nAnger|2\r\n");
    window.shown();
    window.BtnOK.click();
    // OK only lists the master file's entries, sorted, and offers Yes; the file itself stays until
    // Yes is clicked.
    EXPECT_EQ(window.ListBox1.Items(), (Lines{"Anger|2", "Joy|3"}));
    EXPECT_TRUE(window.BtnJA.visible());
    EXPECT_TRUE(window.Panel2.visible());
    EXPECT_FALSE(window.BtnOK.visible());
    EXPECT_TRUE(dir.exists("s/cod/p.tmc"));

    window.BtnJA.click();
    // Yes deletes the file, empties the list, hides itself, turns Cancel into a close caption and
    // shows one information message. The window closes only on Cancel.
    EXPECT_FALSE(dir.exists("s/cod/p.tmc"));
    EXPECT_TRUE(window.ListBox1.Items().empty());
    EXPECT_FALSE(window.BtnJA.visible());
    EXPECT_EQ(window.BtnCancel.Caption(), MessageTexts[275]);
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ScriptedDialogs::Shown>{{Kind::Information, MessageTexts[189]}}));
    EXPECT_FALSE(window.closing());
    window.BtnCancel.click();
    EXPECT_EQ(window.modalResult(), ModalResult::Cancel);
}

TEST_F(MasterDeleteTest, WithoutAMasterFileOffersNoYes) {
    window.shown();
    window.BtnOK.click();
    // With no master file, the list stays unsorted and shows three blank lines and three message
    // lines in red, offering no Yes and showing no dialog.
    EXPECT_FALSE(window.ListBox1.isSorted());
    EXPECT_EQ(window.ListBox1.Items(),
              (Lines{"", "", "", MessageTexts[186], MessageTexts[187], MessageTexts[188]}));
    EXPECT_EQ(window.ListBox1.FontColor(), kRed);
    EXPECT_FALSE(window.BtnJA.visible());
    EXPECT_TRUE(window.Panel2.visible());
    EXPECT_FALSE(window.BtnOK.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MasterDeleteTest, WithoutASettingsFileKeepsTheEarlierProjectFileName) {
    ::unlink(dir.at("s/prg/tirvo8.ini").c_str());
    run.ProjectFileName = "q";
    dir.write("s/cod/q.tmc", "X|1\r\n");
    window.shown();
    // With no settings file, the project file name already in the run state is kept.
    EXPECT_EQ(run.ProjectFileName, "q");
    window.BtnOK.click();
    EXPECT_EQ(window.ListBox1.Items(), Lines{"X|1"});

    Tf_master second(run, dialogs, files);
    // This is set after construction but before shown, and the name read at shown gives just
    // ".tmc".
    run.ProjectFileName = "";
    second.shown();
    EXPECT_EQ(second.MasterFileName(), dir.at("s/cod/.tmc"));
}

TEST_F(MasterDeleteTest, AFailedDeletionLeavesTheWindowAsItWas) {
    dir.write("s/cod/p.tmc", "Joy|3\r\n");
    window.shown();
    window.BtnOK.click();
    // Something that cannot be deleted as a file now stands in its place.
    ::unlink(dir.at("s/cod/p.tmc").c_str());
    dir.write("s/cod/p.tmc/inside", "");
    // A folder at the master file's path makes deletion throw FileError, leaving the list, Yes,
    // the Cancel caption and the dialogs unchanged.
    EXPECT_THROW(window.BtnJA.click(), FileError);
    EXPECT_TRUE(dir.exists("s/cod/p.tmc/inside"));
    EXPECT_EQ(window.ListBox1.Items(), Lines{"Joy|3"});
    EXPECT_TRUE(window.BtnJA.visible());
    EXPECT_EQ(window.BtnCancel.Caption(), CaptionTexts[13]);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MasterDeleteTest, AFileDeletedMeanwhileIsNoError) {
    dir.write("s/cod/p.tmc", "Joy|3\r\n");
    window.shown();
    window.BtnOK.click();
    ::unlink(dir.at("s/cod/p.tmc").c_str());
    window.BtnJA.click();
    // Deleting a file that is already gone still ends with the same information message.
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[189]});
}

class MasterRebuildTest : public MasterFileTest {
protected:
    void SetUp() override {
        MasterFileTest::SetUp();
        // Every rebuild test reads this two-entry catalog unless it writes its own.
        dir.write("s/cod/p.nam", "a.mp3\r\nb.mp3\r\n");
    }
    // Clicks the list item with the given name, as the user would.
    void chooseList(const std::string& name) { window.flb.userClick(window.flb.indexOf(name)); }
    // Shows the window, chooses the lists and rebuilds.
    void rebuild(const Lines& lists) {
        window.shown();
        for (const auto& list : lists) {
            chooseList(list);
        }
        window.bb_OK.click();
    }
    std::string master() const { return dir.read("s/cod/p.tmc"); }

    Tf_MCrek window{run, dialogs, files};
};

TEST_F(MasterRebuildTest, ShowsTheFileListsOfTheCodeFolder) {
    dir.write("s/cod/Other.NAM", "");
    dir.write("s/cod/x.tco", "");
    run.ProjectFileName = "p.prj";
    window.shown();
    EXPECT_EQ(window.Caption(), CaptionTexts[61] + MessageTexts[39] + "p.prj)");
    EXPECT_EQ(window.Label2.Caption(), CaptionTexts[166]);
    EXPECT_EQ(window.bb_OK.Caption(), CaptionTexts[14]);
    EXPECT_EQ(window.bb_Cancel.Caption(), CaptionTexts[13]);
    EXPECT_EQ(window.bb_Help.Caption(), CaptionTexts[20]);
    // Only files ending in ".nam", in any letter case, are offered, so "x.tco" is left out.
    EXPECT_EQ(window.flb.Items(), (Lines{"Other.NAM", "p.nam"}));
    EXPECT_FALSE(window.ListBox1.visible());
    EXPECT_FALSE(window.progress.visible());
    EXPECT_FALSE(window.MCBox.visible());
    EXPECT_TRUE(window.Edit1.ReadOnly());
    window.bb_Help.click();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ScriptedDialogs::Shown>{{Kind::Information, HelpTexts[25]}}));
    window.bb_Cancel.click();
    EXPECT_EQ(window.modalResult(), ModalResult::Cancel);
}

TEST_F(MasterRebuildTest, CountsEveryCodeLineOfTheListedCodeFiles) {
    dir.write("s/cod/a.tco", crlf({codeLine(1, "Joy"), codeLine(1, "Joy"), codeLine(5, "Anger")}));
    dir.write("s/cod/b.tco",
              crlf({codeLine(2, "anger"), codeLine(3, " Joy "), codeLine(4, "a|b")}));
    // a.tco gives Joy 2 and Anger 1, and b.tco gives anger 1, Joy 1 after trimming, and a|b 1, so
    // Joy totals 3.
    rebuild({"p.nam"});
    // Equal lines in one file count each; codes apart in case only count apart; blanks
    // around a code do not count; a code with "|" is counted whole.
    EXPECT_EQ(master(), "a|b|1\r\nAnger|1\r\nanger|1\r\nJoy|3\r\n");
    EXPECT_EQ(window.MCBox.Items(), (Lines{"a|b|1", "Anger|1", "anger|1", "Joy|3"}));
    EXPECT_EQ(window.Edit1.Text(), "p.nam");
    EXPECT_EQ(window.ListBox1.Items(), (Lines{"a.mp3", "b.mp3"}));
    EXPECT_EQ(window.progress.Text(), MessageTexts[380]);
    EXPECT_TRUE(window.progress.visible());
    EXPECT_FALSE(window.bb_OK.visible());
    EXPECT_EQ(window.bb_Cancel.Caption(), MessageTexts[275]);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(window.closing());
}

TEST_F(MasterRebuildTest, ACodeAndItsLongerNameWithABarStayApart) {
    dir.write("s/cod/a.tco",
              crlf({codeLine(1, "x|y"), codeLine(2, "x"), codeLine(3, "x|y"), codeLine(4, "x")}));
    rebuild({"p.nam"});
    // The bar does not cut "x|y" down to "x": each is counted 2 apart, and "x|2" comes before
    // "x|y|2".
    EXPECT_EQ(master(), "x|2\r\nx|y|2\r\n");
}

TEST_F(MasterRebuildTest, ShowsEachDataFileWhileItIsCounted) {
    Lines shown;
    // Records each non-empty progress text once, whenever it changes.
    window.progress.listen([&](const ControlChange&) {
        const std::string& text = window.progress.Text();
        if (!text.empty() && (shown.empty() || shown.back() != text)) {
            shown.push_back(text);
        }
    });
    rebuild({"p.nam"});
    // Each data file is shown in catalog order while it is counted, then the closing message.
    EXPECT_EQ(shown, (Lines{"a.mp3", "b.mp3", MessageTexts[380]}));
}

TEST_F(MasterRebuildTest, AnEmptyCodeIsReportedPerLineAndCounted) {
    dir.write("s/cod/a.tco", crlf({"    1    2", "    3    4   ", codeLine(5, "Joy")}));
    rebuild({"p.nam"});
    // Each line with nothing or only blanks after its positions raises one message naming the data
    // file, so there are two messages here.
    EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{{Kind::Message, "a.mp3"},
                                                                    {Kind::Message, "a.mp3"}}));
    // Both empty codes are counted under the empty code, giving "|2".
    EXPECT_EQ(master(), "|2\r\nJoy|1\r\n");
}

TEST_F(MasterRebuildTest, AListChosenTwiceIsListedAndCountedOnce) {
    dir.write("s/cod/a.tco", crlf({codeLine(1, "Joy")}));
    rebuild({"p.nam", "p.nam"});
    // Choosing the same list twice adds its entries only once.
    EXPECT_EQ(window.ListBox1.Items(), (Lines{"a.mp3", "b.mp3"}));
    EXPECT_EQ(master(), "Joy|1\r\n");
    // The catalog copy file holds the chosen list's bytes.
    EXPECT_EQ(dir.read("s/cod/tvx8{mem.fil"), "a.mp3\r\nb.mp3\r\n");
}

TEST_F(MasterRebuildTest, TwoListsAreCountedTogetherAndTheCopyHoldsTheSecond) {
    dir.write("s/cod/a.tco", crlf({codeLine(1, "Joy")}));
    dir.write("s/cod/c.tco", crlf({codeLine(1, "Joy"), codeLine(2, "Fear")}));
    // The second list is UTF-8 with a mark, names a data file of the first again (in other
    // letter case) and two that share a code file (c.mp3, c.wav), which counts for each.
    dir.write("s/cod/q.nam",
              "\xef\xbb\xbf"
              "A.MP3\r\nc.mp3\r\nc.wav\r\n");
    rebuild({"p.nam", "q.nam"});
    EXPECT_EQ(window.Edit1.Text(), "q.nam");
    // "A.MP3" matches "a.mp3" without regard to case, so it is listed once.
    EXPECT_EQ(window.ListBox1.Items(), (Lines{"a.mp3", "b.mp3", "c.mp3", "c.wav"}));
    // c.mp3 and c.wav both read c.tco, so Joy is 1 + 2 = 3 and Fear is 2.
    EXPECT_EQ(master(), "Fear|2\r\nJoy|3\r\n");
    EXPECT_EQ(dir.read("s/cod/tvx8{mem.fil"),
              "\xef\xbb\xbf"
              "A.MP3\r\nc.mp3\r\nc.wav\r\n");
    // The copy keeps the second list's bytes, mark included, at the path CatalogCopyFile gives for
    // the code folder.
    EXPECT_EQ(CatalogCopyFile::path(run.CodDir), dir.at("s/cod/tvx8{mem.fil"));
}

TEST_F(MasterRebuildTest, FindsCodeFilesWhateverTheCaseOfTheDataFile) {
    dir.write("s/cod/p.nam", "Interview 1.MP3\r\n");
    dir.write("s/cod/Interview 1.TCO", crlf({codeLine(1, "Joy")}));
    rebuild({"p.nam"});
    // "Interview 1.TCO" is found for the entry "Interview 1.MP3".
    EXPECT_EQ(master(), "Joy|1\r\n");
}

TEST_F(MasterRebuildTest, RewritesTheSettingsFileFromTheRunState) {
    run.FileCatalogName = "P.nam";
    run.EditorPath = "";
    rebuild({"p.nam"});
    // The second line is written as "text", the catalog name keeps its case, and an empty editor
    // path is written as "&".
    EXPECT_EQ(dir.read("s/prg/tirvo8.ini"),
              crlf({"1", "text", "p", run.RootDir, run.CodDir, run.McoDir, run.ResDir, run.PrgDir,
                    "P.nam", "/usr/bin/R", "&"}));
}

TEST_F(MasterRebuildTest, WithoutAnyCodeFileWritesAnEmptyMasterFile) {
    dir.write("s/cod/p.tmc", "Old|4\r\n");
    rebuild({"p.nam"});
    // With no code files, the old master content is replaced by an empty file and no message is
    // shown.
    EXPECT_EQ(master(), "");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(dir.exists("s/cod/tvx8{mem.fil"));
}

TEST_F(MasterRebuildTest, ReplacesAMasterFileWithAMarkByPlainUtf8) {
    dir.write("s/cod/P.TMC", "\xef\xbb\xbfOld|4\r\n");
    dir.write("s/cod/a.tco", crlf({codeLine(1, "Joy")}));
    rebuild({"p.nam"});
    // A master file in another letter case is overwritten under its own name, without the
    // byte-order mark.
    EXPECT_EQ(dir.read("s/cod/P.TMC"), "Joy|1\r\n");
    EXPECT_FALSE(dir.exists("s/cod/p.tmc"));
}

TEST_F(MasterRebuildTest, RefusesWithoutAChosenListOrWithTheMaskAsCatalog) {
    window.shown();
    // Clicking OK with no list chosen gives the first warning.
    window.bb_OK.click();
    run.FileCatalogName = "*.nam";
    chooseList("p.nam");
    // With the mask "*.nam" as the catalog, a chosen list gives the second warning.
    window.bb_OK.click();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<ScriptedDialogs::Shown>{{Kind::Warning, MessageTexts[9]},
                                                   {Kind::Warning, MessageTexts[319]}}));
    // After either refusal, nothing is written to the code folder and the settings file is
    // unchanged.
    EXPECT_EQ(dir.entries("s/cod"), Lines{"p.nam"});
    EXPECT_EQ(dir.read("s/prg/tirvo8.ini"), settingsText("p", "Text"));
    EXPECT_TRUE(window.bb_OK.visible());
}

TEST_F(MasterRebuildTest, RefusesWithoutAnOpenProject) {
    struct Case {
        const char* settingsLine3;  // nullptr: no settings file
        const char* projectName;
    };
    const Case cases[] = {{"&", "p"},     {"", "p"}, {" & ", "p"},
                          {nullptr, "p"}, {"p", ""}, {"p", "&"}};
    dir.write("s/cod/a.tco", crlf({codeLine(1, "Joy")}));
    for (const auto& c : cases) {
        // Dialogs are reset so that each case sees only its own warning.
        dialogs = {};
        const std::string settings = c.settingsLine3 ? settingsText(c.settingsLine3, "Text") : "";
        if (c.settingsLine3) {
            dir.write("s/prg/tirvo8.ini", settings);
        } else {
            ::unlink(dir.at("s/prg/tirvo8.ini").c_str());
        }
        run.ProjectName = c.projectName;
        // A new window for each case reads that case's settings and run state.
        Tf_MCrek fresh(run, dialogs, files);
        fresh.shown();
        fresh.flb.userClick(fresh.flb.indexOf("p.nam"));
        fresh.bb_OK.click();
        EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{
                                       {Kind::Warning, OwnTexts::kRebuildWithoutProject}}));
        EXPECT_EQ(dir.entries("s/cod"), (Lines{"a.tco", "p.nam"}));
        EXPECT_EQ(dir.exists("s/prg/tirvo8.ini"), c.settingsLine3 != nullptr);
        if (c.settingsLine3) {
            EXPECT_EQ(dir.read("s/prg/tirvo8.ini"), settings);
        }
        EXPECT_TRUE(fresh.bb_OK.visible());
    }
}

// A project of 500 code files whose lines are unique in each file, with codes that carry no
// blanks around them: here the rebuild after a save and this rebuild count alike.
TEST_F(MasterRebuildTest, GivesTheMasterFileOfTheCodingWindowWhereTheirRulesAgree) {
    // The fixed seed keeps the data the same on every run.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> code(0, 299);
    std::uniform_int_distribution<int> lines(0, 40);
    Lines catalog;
    for (int f = 0; f < 500; ++f) {
        const std::string entry = "interview " + std::to_string(f) + ".mp3";
        catalog.push_back(entry);
        // Entries 7, 57, ... 457 (ten in all) have no code file.
        if (f % 50 == 7) {
            continue;  // no code file
        }
        Lines codings;
        const int count = lines(random);
        for (int i = 0; i < count; ++i) {
            const int c = code(random);
            // Case alone tells some codes apart; some hold a bar.
            const std::string name = c % 3 == 0   ? "code " + std::to_string(c)
                                     : c % 3 == 1 ? "Code " + std::to_string(c / 2)
                                                  : "c|" + std::to_string(c);
            // Starts are i * 10, so no two lines in one file are equal.
            codings.push_back(codeLine(i * 10, name));
        }
        files.writeLines(dir.at("s/cod/interview " + std::to_string(f) + ".tco"), codings);
    }
    files.writeLines(dir.at("s/cod/p.nam"), catalog);

    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    Tfaudioan coding(run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>());
    // The coding window's rebuild writes p.tmc, which becomes the expected text.
    coding.aktual_MC();
    const std::string expected = master();
    // This guards against two empty masters comparing equal.
    ASSERT_GT(expected.size(), 1000u);
    // Removing the file makes the rebuild below write it anew rather than leave the expected one
    // in place.
    files.remove(dir.at("s/cod/p.tmc"));

    rebuild({"p.nam"});
    EXPECT_EQ(master(), expected);
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
}  // namespace tirvo
