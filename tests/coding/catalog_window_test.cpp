// The code catalog window: creating a catalog from the master code list, and loading one to
// change it.
#include "coding/catalog_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "projectfiles/code_catalog.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;
using Lines = std::vector<std::string>;
using Kind = ScriptedDialogs::Kind;

// A project "p" in s/ whose master code file holds Joy, Anger and fear.
class CatalogWindowTest : public ::testing::Test {
protected:
    // The third settings line names the project "p", and the file catalog name "p.nam" leads the
    // window to the master file p.tmc.
    void SetUp() override {
        for (const char* folder : {"s/prg", "s/cod"}) {
            dir.makeFolder(folder);
        }
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        dir.write("s/cod/p.tmc", "Joy|3\r\nAnger|2\r\nfear|1\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.FileCatalogName = "p.nam";
    }
    // The list reports its whole current selection and then a click, the way the real list does.
    void choose(const Lines& codes) {
        window.mcBox.userSelect(codes);
        window.mcBox.click();
    }
    // BitBtn1 is the save button of the create view.
    void saveAs(const std::string& name) {
        window.Edit1.userEdit(name);
        window.BitBtn1.click();
    }
    // The edit view, with the catalog of that name chosen and loaded.
    void load(const std::string& catalog) {
        // The view is chosen from TaskCode when the window is shown, so the mode must be set
        // before shown().
        run.TaskCode = Tfcatco::kEditMode;
        window.shown();
        window.FileListBox1.userClick(window.FileListBox1.indexOf(catalog));
        window.BitBtn7.click();
    }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    FileSystem files;
    // The window is declared last because it refers to run, dialogs and files, which are
    // constructed first in declaration order.
    Tfcatco window{run, dialogs, files};
};

// The master codes are listed sorted without regard to letter case, with the counts after "|"
// dropped. The project name comes from the settings file and closes the caption as "p)".
TEST_F(CatalogWindowTest, ShowsTheSortedMasterCodesInTheCreateView) {
    window.shown();
    EXPECT_EQ(window.mcBox.Items(), (Lines{"Anger", "fear", "Joy"}));
    EXPECT_TRUE(window.SelBox.Items().empty());
    EXPECT_EQ(run.ProjectName, "p");
    EXPECT_EQ(window.Caption(), MessageTexts[22] + "p)");
    EXPECT_EQ(window.BitBtn1.Caption(), CaptionTexts[14]);
    EXPECT_EQ(window.BitBtn2.Caption(), CaptionTexts[13]);
    EXPECT_EQ(window.BitBtn3.Caption(), CaptionTexts[20]);
    EXPECT_EQ(window.Label1.Caption(), MessageTexts[85]);
    EXPECT_EQ(window.Label2.Caption(), CaptionTexts[106]);
    EXPECT_FALSE(window.Panel2.visible());
    EXPECT_TRUE(window.Label1.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

// "Emotions.old" is cut at its first dot, and the catalog's codes are written sorted: "Anger",
// then "Joy". The name field is rewritten to the bare name, and no dialog appears.
TEST_F(CatalogWindowTest, SavesUnderTheNameBeforeTheFirstDot) {
    window.shown();
    choose({"Joy", "Anger"});
    saveAs("Emotions.old");

    EXPECT_EQ(dir.read("s/cod/Emotions.cco"), "Anger\r\nJoy\r\n");
    EXPECT_EQ(dir.entries("s/cod"), (Lines{"Emotions.cco", "p.tmc"}));
    EXPECT_EQ(window.Edit1.Text(), "Emotions");
    EXPECT_EQ(window.CatalogFileName(), "Emotions.cco");
    EXPECT_EQ(window.modalResult(), ModalResult::Ok);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Cutting "  my codes  .v2.x" at the first dot leaves "  my codes  " in the field. Only the file
// name is trimmed, giving "my codes.cco" with the inner blank kept.
TEST_F(CatalogWindowTest, DropsBlanksAroundTheNameAndKeepsThoseInside) {
    window.shown();
    choose({"fear"});
    saveAs("  my codes  .v2.x");
    EXPECT_EQ(window.Edit1.Text(), "  my codes  ");
    EXPECT_EQ(dir.read("s/cod/my codes.cco"), "fear\r\n");
}

// Every refused name shows exactly one message, asks for focus once more, stays in the field and
// keeps the window open. Blanks before a dot still count as a leading dot. A separator past the
// first dot, as in "a.b/c", is still caught. A control character anywhere is refused.
TEST_F(CatalogWindowTest, RefusesANameByTheNameRuleSayingWhyAndKeepsIt) {
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"", MessageTexts[23]},
        {"   ", MessageTexts[23]},
        {".old", OwnTexts::kNameWithLeadingDot},
        {"  .cco", OwnTexts::kNameWithLeadingDot},
        {".", OwnTexts::kNameWithLeadingDot},
        {"a/b", OwnTexts::kNameWithSeparator},
        {"../x", OwnTexts::kNameWithSeparator},
        {"sub/x", OwnTexts::kNameWithSeparator},
        {"sub\\x.cco", OwnTexts::kNameWithSeparator},
        {"a.b/c", OwnTexts::kNameWithSeparator},
        {"two\nlines", OwnTexts::kNameWithControlCharacter},
        {"tab\tname.cco", OwnTexts::kNameWithControlCharacter},
        {"x\t", OwnTexts::kNameWithControlCharacter},
        {"\tx", OwnTexts::kNameWithControlCharacter},
        {"x\r\n", OwnTexts::kNameWithControlCharacter},
    };
    window.shown();
    choose({"Joy"});
    for (const auto& c : cases) {
        // Clearing the dialogs for each case leaves only that case's message to compare.
        dialogs = {};
        const int focus = window.Edit1.focusRequests();
        saveAs(c.name);
        EXPECT_EQ(dialogs.texts(), Lines{c.message}) << c.name;
        EXPECT_EQ(window.Edit1.focusRequests(), focus + 1) << c.name;
        EXPECT_EQ(window.Edit1.Text(), c.name) << "the name stays to be corrected";
        EXPECT_FALSE(window.closing()) << c.name;
    }
    // Nothing was created, not even by "../x" outside the code folder.
    EXPECT_EQ(dir.entries("s/cod"), Lines{"p.tmc"});
    EXPECT_EQ(dir.entries("s"), (Lines{"cod", "prg"}));
}

// Nothing is chosen here, yet the separator message appears instead of the empty-selection one, so
// the name is checked first.
TEST_F(CatalogWindowTest, ABadNameIsNamedBeforeAnEmptySelection) {
    window.shown();
    saveAs("a/b");
    EXPECT_EQ(dialogs.texts(), Lines{OwnTexts::kNameWithSeparator});
}

// Enter in a name field presses the window's default button, which must be the one of the
// view that shows.
TEST_F(CatalogWindowTest, EnterInTheNameFieldSavesAsOkDoes) {
    window.shown();
    EXPECT_TRUE(window.BitBtn1.Default());
    // In the create view the save button is the default and the edit view's continue button is
    // not.
    EXPECT_FALSE(window.BitBtn7.Default());
    choose({"Joy"});
    window.Edit1.userEdit("Feelings");
    window.BitBtn1.click();
    EXPECT_EQ(dir.read("s/cod/Feelings.cco"), "Joy\r\n");
}

TEST_F(CatalogWindowTest, EnterInTheEditViewContinuesAndThenSaves) {
    dir.write("s/cod/Old.cco", "fear\r\n");
    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    // The edit view starts with continue as its default. Loading a catalog switches the default to
    // save, since the create view then shows.
    EXPECT_TRUE(window.BitBtn7.Default());
    EXPECT_FALSE(window.BitBtn1.Default());
    window.FileListBox1.userClick(window.FileListBox1.indexOf("Old.cco"));
    window.BitBtn7.click();
    EXPECT_TRUE(window.BitBtn1.Default());
    EXPECT_FALSE(window.BitBtn7.Default());
}

// A usable name with nothing chosen gets MessageTexts[24], writes nothing and keeps the window
// open.
TEST_F(CatalogWindowTest, RefusesAnEmptySelection) {
    window.shown();
    saveAs("Emotions");
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[24]});
    EXPECT_EQ(dir.entries("s/cod"), Lines{"p.tmc"});
    EXPECT_FALSE(window.closing());
}

// Only codes not yet in SelBox are added, so an enlarged repeat of the selection adds no
// duplicates. SelBox stays sorted without regard to case.
TEST_F(CatalogWindowTest, AClickAddsOnlyTheSelectedCodesNotYetChosen) {
    window.shown();
    choose({"Anger"});
    EXPECT_EQ(window.SelBox.Items(), Lines{"Anger"});
    // The list reports the whole selection again with every click.
    choose({"Anger", "Joy"});
    EXPECT_EQ(window.SelBox.Items(), (Lines{"Anger", "Joy"}));
    choose({"fear", "Anger", "Joy"});
    EXPECT_EQ(window.SelBox.Items(), (Lines{"Anger", "fear", "Joy"}));
    saveAs("e");
    EXPECT_EQ(dir.read("s/cod/e.cco"), "Anger\r\nfear\r\nJoy\r\n");
}

TEST_F(CatalogWindowTest, AClickInTheSelectionRemovesTheClickedCode) {
    window.shown();
    choose({"Anger", "fear", "Joy"});
    // Index 1 holds "fear". A click with no item index, -1, removes nothing.
    window.SelBox.userClick(1);
    EXPECT_EQ(window.SelBox.Items(), (Lines{"Anger", "Joy"}));
    window.SelBox.setItemIndex(-1);
    window.SelBox.click();
    EXPECT_EQ(window.SelBox.Items(), (Lines{"Anger", "Joy"}));
}

// "a|b|4" keeps "a", and a line without any bar becomes an empty entry. That empty entry can be
// chosen and is saved as an empty line.
TEST_F(CatalogWindowTest, MasterEntriesAreCutAtTheirFirstBar) {
    dir.write("s/cod/p.tmc", "no bar\r\na|b|4\r\nJoy|3\r\n");
    window.shown();
    EXPECT_EQ(window.mcBox.Items(), (Lines{"a", "Joy", ""}));
    choose({"", "a"});
    saveAs("odd");
    EXPECT_EQ(dir.read("s/cod/odd.cco"), "\r\na\r\n");
}

// The master file is read as single-byte text, so each of its two non-ASCII bytes becomes two
// UTF-8 bytes.
TEST_F(CatalogWindowTest, ConvertsMasterCodesToUtf8) {
    dir.write("s/cod/p.tmc",
              "Gr\xfc\xdf"
              "e|1\r\n");
    window.shown();
    EXPECT_EQ(window.mcBox.Items(), Lines{"Gr\xc3\xbc\xc3\x9f"
                                          "e"});
}

// The catalog name is stored lower-cased, and the master file is still found although it is named
// "Study.TMC" on disk, so the lookup ignores letter case. A name without ".nam" is used whole as
// the base.
TEST_F(CatalogWindowTest, FindsTheMasterFileUnderTheLowerCasedFileCatalogName) {
    dir.write("s/cod/Study.TMC", "X|1\r\n");
    run.FileCatalogName = "STUDY.NAM";
    window.shown();
    EXPECT_EQ(run.FileCatalogName, "study.nam");
    EXPECT_EQ(window.mcBox.Items(), Lines{"X"});
    run.FileCatalogName = "Study";  // without ".nam" the whole name is the base
    window.shown();
    EXPECT_EQ(window.mcBox.Items(), Lines{"X"});
}

TEST_F(CatalogWindowTest, WithoutAMasterFileShowsTheNoticeAndEmptyLists) {
    // In both views a missing master file gives MessageTexts[21] and an empty code list. The edit
    // panel stays hidden and the window stays open.
    for (const int taskCode : {0, Tfcatco::kEditMode}) {
        dialogs = {};
        run.TaskCode = taskCode;
        run.FileCatalogName = "other.nam";
        window.shown();
        EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[21]});
        EXPECT_TRUE(window.mcBox.Items().empty());
        EXPECT_FALSE(window.Panel2.visible());
        EXPECT_EQ(window.Caption(), MessageTexts[22] + "p)");
        EXPECT_FALSE(window.closing());
    }
}

TEST_F(CatalogWindowTest, AnExistingCatalogIsOverwrittenOnlyAfterYes) {
    dir.write("s/cod/Emotions.cco", "old\r\n");
    window.shown();
    choose({"Joy"});
    // A dialog closed without an answer leaves the file and the name field alone.
    dialogs.answer(Answer::Closed);
    saveAs("Emotions");
    // The question joins two texts around the file name with "\r" separators.
    const std::string question = MessageTexts[25] + "\rEmotions.cco\r" + MessageTexts[26];
    EXPECT_EQ(dialogs.shown(), (std::vector<ScriptedDialogs::Shown>{{Kind::Question, question}}));
    EXPECT_EQ(dir.read("s/cod/Emotions.cco"), "old\r\n");
    EXPECT_EQ(window.Edit1.Text(), "Emotions");
    EXPECT_FALSE(window.closing());

    // No also keeps the old file but empties the name field, while the chosen codes remain for
    // another name.
    dialogs.answer(Answer::No);
    window.BitBtn1.click();
    EXPECT_EQ(dir.read("s/cod/Emotions.cco"), "old\r\n");
    EXPECT_EQ(window.Edit1.Text(), "");
    EXPECT_EQ(window.SelBox.Items(), Lines{"Joy"});
    EXPECT_FALSE(window.closing());

    // Another name writes a new file; the same name again with YES overwrites.
    saveAs("Feelings");
    EXPECT_EQ(dir.read("s/cod/Feelings.cco"), "Joy\r\n");
    EXPECT_EQ(window.modalResult(), ModalResult::Ok);

    dialogs.answer(Answer::Yes);
    // "EMOTIONS" matches Emotions.cco without regard to case, and that file is overwritten rather
    // than joined by a second. No unused answers means each save onto an existing catalog asked
    // exactly once, and the save as "Feelings" asked nothing.
    saveAs("EMOTIONS");
    EXPECT_EQ(dir.read("s/cod/Emotions.cco"), "Joy\r\n");
    EXPECT_EQ(dir.entries("s/cod"), (Lines{"Emotions.cco", "Feelings.cco", "p.tmc"}));
    EXPECT_EQ(window.modalResult(), ModalResult::Ok);
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

// Only files ending in ".cco", in any letter case, are listed, sorted without regard to case.
// "c.txt" stays out.
TEST_F(CatalogWindowTest, TheEditViewListsTheCatalogs) {
    dir.write("s/cod/b.cco", "Joy\r\n");
    dir.write("s/cod/A.CCO", "Anger\r\n");
    dir.write("s/cod/c.txt", "");
    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    EXPECT_EQ(window.Caption(), MessageTexts[28] + "p)");
    EXPECT_TRUE(window.Panel2.visible());
    EXPECT_FALSE(window.Label1.visible());
    EXPECT_FALSE(window.Label2.visible());
    EXPECT_EQ(window.Label3.Caption(), CaptionTexts[105]);
    EXPECT_EQ(window.BitBtn7.Caption(), CaptionTexts[136]);
    EXPECT_EQ(window.BitBtn8.Caption(), CaptionTexts[13]);
    EXPECT_EQ(window.FileListBox1.Items(), (Lines{"A.CCO", "b.cco"}));
    EXPECT_EQ(window.mcBox.Items(), (Lines{"Anger", "fear", "Joy"}));
    EXPECT_TRUE(dialogs.shown().empty());
}

// With no catalogs the edit view gives MessageTexts[27] but keeps its panel visible and the window
// open.
TEST_F(CatalogWindowTest, TheEditViewWithoutCatalogsSaysSoAndStaysOpen) {
    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[27]});
    EXPECT_TRUE(window.FileListBox1.Items().empty());
    EXPECT_TRUE(window.Panel2.visible());
    EXPECT_FALSE(window.closing());
}

// A click puts the catalog's name in Edit2 and its lines, converted to UTF-8, in Memo1. A later
// click replaces both.
TEST_F(CatalogWindowTest, ThePreviewShowsTheCatalogChosenLast) {
    dir.write("s/cod/a.cco",
              "Anger\r\nGr\xfc\xdf"
              "e\r\n");
    dir.write("s/cod/b.cco", "Joy\r\n");
    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    window.FileListBox1.userClick(0);
    EXPECT_EQ(window.Edit2.Text(), "a.cco");
    EXPECT_EQ(window.Memo1.Lines(), (Lines{"Anger",
                                           "Gr\xc3\xbc\xc3\x9f"
                                           "e"}));
    window.FileListBox1.userClick(1);
    EXPECT_EQ(window.Edit2.Text(), "b.cco");
    EXPECT_EQ(window.Memo1.Lines(), Lines{"Joy"});
}

// A loaded catalog keeps its duplicate "Joy" and is shown sorted. Edit1 gets the name without
// ".cco", and the edit panel and both labels are hidden.
TEST_F(CatalogWindowTest, ContinueLoadsTheCatalogIntoTheCreateView) {
    dir.write("s/cod/Emotions.cco", "Joy\r\nAnger\r\nJoy\r\n");
    load("Emotions.cco");
    EXPECT_EQ(window.Edit1.Text(), "Emotions");
    EXPECT_EQ(window.SelBox.Items(), (Lines{"Anger", "Joy", "Joy"}));
    EXPECT_FALSE(window.Panel2.visible());
    EXPECT_FALSE(window.Label1.visible());
    EXPECT_FALSE(window.Label2.visible());
    choose({"fear"});
    EXPECT_EQ(window.SelBox.Items(), (Lines{"Anger", "fear", "Joy", "Joy"}));
}

// The catalog begins with a UTF-8 byte order mark that must not stay on its first code. Removing
// Joy, adding fear and saving under the same name asks once and writes the codes sorted with no
// mark.
TEST_F(CatalogWindowTest, ACatalogSavedUnderItsOwnNameIsRewrittenAsPlainSortedUtf8) {
    dir.write("s/cod/Emotions.cco", "\xef\xbb\xbfJoy\r\nAnger\r\n");
    load("Emotions.cco");
    window.SelBox.userClick(window.SelBox.indexOf("Joy"));
    choose({"fear"});
    dialogs.answer(Answer::Yes);
    window.BitBtn1.click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dir.read("s/cod/Emotions.cco"), "Anger\r\nfear\r\n");
    EXPECT_EQ(window.modalResult(), ModalResult::Ok);
}

// The typed name differs in letter case from the file on disk. It still loads, and the question
// names the file as typed.
TEST_F(CatalogWindowTest, LoadsACatalogWrittenUnderAnotherLetterCase) {
    dir.write("s/cod/emotions.CCO", "Anger\r\n");
    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    window.Edit2.userEdit("Emotions.cco");  // typed by hand
    window.BitBtn7.click();
    EXPECT_EQ(window.Edit1.Text(), "Emotions");
    EXPECT_EQ(window.SelBox.Items(), Lines{"Anger"});
    choose({"Joy"});
    dialogs.answer(Answer::Yes);
    window.BitBtn1.click();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[25] + "\rEmotions.cco\r" + MessageTexts[26]});
    // The one file is replaced, not joined by a second.
    EXPECT_EQ(dir.entries("s/cod"), (Lines{"emotions.CCO", "p.tmc"}));
    EXPECT_EQ(dir.read("s/cod/emotions.CCO"), "Anger\r\nJoy\r\n");
}

// Emptying Edit2 by a double click, or naming a file that is absent, makes continue throw
// FileError. The edit view stays, and nothing is loaded.
TEST_F(CatalogWindowTest, AnEmptiedOrWrongCatalogNameFailsBelowTheProgram) {
    dir.write("s/cod/a.cco", "Anger\r\n");
    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    window.FileListBox1.userClick(0);
    window.Edit2.doubleClick();
    EXPECT_EQ(window.Edit2.Text(), "");
    EXPECT_THROW(window.BitBtn7.click(), FileError);
    window.Edit2.userEdit("missing.cco");
    EXPECT_THROW(window.BitBtn7.click(), FileError);
    EXPECT_TRUE(window.Panel2.visible());
    EXPECT_TRUE(window.SelBox.Items().empty());
    EXPECT_EQ(window.Edit1.Text(), "");
}

TEST_F(CatalogWindowTest, ADoubleClickEmptiesTheNameField) {
    window.shown();
    window.Edit1.userEdit("x");
    window.Edit1.doubleClick();
    EXPECT_EQ(window.Edit1.Text(), "");
}

// BitBtn3 shows help text 5 and BitBtn2 cancels the create view. In the edit view BitBtn8 cancels
// and also resets TaskCode to 0, writing no file.
TEST_F(CatalogWindowTest, CancelHelpAndTheEditViewsCancel) {
    window.shown();
    window.BitBtn3.click();
    EXPECT_EQ(dialogs.texts(), Lines{HelpTexts[5]});
    window.BitBtn2.click();
    EXPECT_EQ(window.modalResult(), ModalResult::Cancel);

    run.TaskCode = Tfcatco::kEditMode;
    window.shown();
    window.BitBtn8.click();
    EXPECT_EQ(run.TaskCode, 0);
    EXPECT_EQ(window.modalResult(), ModalResult::Cancel);
    EXPECT_EQ(dir.entries("s/cod"), Lines{"p.tmc"});
}

TEST_F(CatalogWindowTest, AMissingSettingsFileFailsBelowTheProgram) {
    ::unlink(dir.at("s/prg/tirvo8.ini").c_str());
    // Showing the window reads the settings file, so a missing one surfaces as FileError.
    EXPECT_THROW(window.shown(), FileError);
}

// nameFrom trims blanks and tabs and cuts at the first dot, so ".old" gives an empty name.
// isUsableName accepts an inner blank but refuses an empty name and either slash, and fileName
// appends ".cco".
TEST(CodeCatalog, NameRule) {
    EXPECT_EQ(CodeCatalog::nameFrom(" Emotions .old.x"), "Emotions");
    EXPECT_EQ(CodeCatalog::nameFrom("\tmy codes\t"), "my codes");
    EXPECT_EQ(CodeCatalog::nameFrom(".old"), "");
    EXPECT_TRUE(CodeCatalog::isUsableName("a b"));
    EXPECT_FALSE(CodeCatalog::isUsableName(""));
    EXPECT_FALSE(CodeCatalog::isUsableName("a/b"));
    EXPECT_FALSE(CodeCatalog::isUsableName("a\\b"));
    EXPECT_EQ(CodeCatalog::fileName("Emotions"), "Emotions.cco");
}

}  // namespace
}  // namespace tirvo
