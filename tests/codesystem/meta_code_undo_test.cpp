// Undoing a replace run of a meta-code: the runs listed, the chosen run shown, and every
// code file written back as the run found it.
#include <gtest/gtest.h>

#include <memory>

#include "codesystem/derived_file_names.h"
#include "codesystem/meta_code_undo_window.h"
#include "codesystem/meta_code_window.h"
#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/codesystem/codesystem_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

using namespace testing;

// Code files as the program writes them, so that an undo gives them back byte for byte.
const std::string kCodesA = crlf({"    1   10Anger", "   11   20Joy", "   21   30DAnger"});
// emotions.mcd lists Ang and Joy. b.tco holds "Ang", which a replace run changes, and "Danger",
// which it does not, so a run touches both files.
const std::string kCodesB = crlf({"    5    9Danger", "   10   12Ang"});

// Every test starts with a.tco and b.tco as above, written before the test body runs.
class MetaCodeUndoTest : public CodeSystemTest {
protected:
    MetaCodeUndoTest() {
        dir.write("s/cod/a.tco", kCodesA);
        dir.write("s/cod/b.tco", kCodesB);
    }
    // Makes a real replace run through the meta-code window with the clock set, so the run's
    // record carries that date and time.
    void replaceRun(const std::string& definition, const LocalDateTime& when) {
        clock.set(when);
        run.TaskCode = Tf_metaco::kReplaceMode;
        Tf_metaco window(run, dialogs, files, clock);
        window.shown();
        window.mecobox.userClick(window.mecobox.indexOf(definition));
        window.OKBtn.click();
        // The task code is set only for the run window and put back to 0 afterwards.
        run.TaskCode = 0;
    }
    // Takes the file system as a parameter so that a failing one can be passed in; the overload
    // below uses the fixture's.
    Tf_appm& open(const FileSystem& on) {
        window = std::make_unique<Tf_appm>(run, dialogs, on);
        window->shown();
        return *window;
    }
    Tf_appm& open() { return open(files); }
    // Clicks a run by its meta-code as listed in ListBox1.
    void choose(const std::string& metaCode) {
        window->ListBox1.userClick(window->ListBox1.indexOf(metaCode));
    }

    std::unique_ptr<Tf_appm> window;
};

TEST_F(MetaCodeUndoTest, AReplaceRunAndItsUndoGiveBackEveryCodeFileByteForByte) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    ASSERT_NE(dir.read("s/cod/a.tco"), kCodesA);
    dialogs = {};
    open();
    EXPECT_EQ(window->Caption(), CaptionTexts[56]);
    EXPECT_TRUE(window->ListBox1.visible());
    EXPECT_FALSE(window->Edit1.visible());
    EXPECT_FALSE(window->Edit2.visible());
    EXPECT_FALSE(window->Label1.visible());
    // Each run is listed once under its meta-code; choosing one fills the other fields.
    EXPECT_EQ(window->ListBox1.Items(), (Lines{"Emotion"}));
    choose("Emotion");
    EXPECT_TRUE(window->Edit1.visible());
    EXPECT_EQ(window->Edit1.Text(), "Emotion");
    EXPECT_EQ(window->Edit2.Text(), "a.mco");
    EXPECT_EQ(window->cbox.Items(), (Lines{"Ang", "Joy"}));
    EXPECT_EQ(window->e_dat.Text(), "2026-12-16");
    EXPECT_EQ(window->e_zeit.Text(), "02:45:07");
    // The preview shows each line of the chosen state as its start position, one blank and the
    // code, with the end position left out.
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"    1 Anger", "   11 Joy", "   21 DAnger"}));
    // a.tco and b.tco come back byte for byte from their saved states.
    window->OKBtn.click();

    EXPECT_EQ(dir.read("s/cod/a.tco"), kCodesA);
    EXPECT_EQ(dir.read("s/cod/b.tco"), kCodesB);
    // c.mp3 has no code file and so no state.
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[18]}));
    // p.tmc is recounted from the restored code files, so Emotion is gone and each original code
    // counts 1.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Ang|1", "Anger|1", "DAnger|1", "Danger|1", "Joy|1"}));
    EXPECT_TRUE(window->closing());
    // The run stays listed and its states stay, so that it can be restored again.
    EXPECT_TRUE(dir.exists("s/mco/$mco00a.mco"));
    EXPECT_TRUE(dir.exists("s/mco/reg/$$mco00a.mco"));
}

TEST_F(MetaCodeUndoTest, OkBeforeARunIsChosenIsRefusedAndChangesNothing) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    const auto before = installation();
    dialogs = {};
    open().OKBtn.click();
    // OK with no run chosen shows MessageTexts[3], leaves the window open and changes no file.
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[3]}));
    EXPECT_FALSE(window->closing());
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeUndoTest, EachRunListedShowsAndRestoresItsOwnRecord) {
    // "Zeal" sorts after "Emotion", but its run is numbered first.
    dir.write("s/cod/zeal.mcd", "Zeal\r\nJoy\r\n");
    replaceRun("zeal.mcd", {2026, 1, 1, 9, 0, 0});
    const std::string afterZeal = dir.read("s/cod/a.tco");
    replaceRun("emotions.mcd", {2026, 2, 2, 10, 30, 0});
    open();
    EXPECT_EQ(window->ListBox1.Items(), (Lines{"Emotion", "Zeal"}));
    choose("Zeal");
    EXPECT_EQ(window->e_dat.Text(), "2026-01-01");
    EXPECT_EQ(window->e_zeit.Text(), "09:00:00");
    EXPECT_EQ(window->cbox.Items(), (Lines{"Joy"}));
    EXPECT_EQ(window->StatePrefix(), "$mco00");
    choose("Emotion");
    EXPECT_EQ(window->e_dat.Text(), "2026-02-02");
    EXPECT_EQ(window->cbox.Items(), (Lines{"Ang", "Joy"}));
    EXPECT_EQ(window->StatePrefix(), "$mco01");
    // Undoing Emotion restores the state saved before it, which is a.tco as the Zeal run left it,
    // not the original.
    window->OKBtn.click();
    EXPECT_EQ(dir.read("s/cod/a.tco"), afterZeal);
    // The older run can be restored after the newer one.
    open();
    choose("Zeal");
    window->OKBtn.click();
    EXPECT_EQ(dir.read("s/cod/a.tco"), kCodesA);
    EXPECT_EQ(dir.read("s/cod/b.tco"), kCodesB);
}

TEST_F(MetaCodeUndoTest, AFileWithoutAStateIsReportedAndTheOthersAreRestored) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    // b's state is removed, so b.tco has nothing to come back from.
    std::filesystem::remove(dir.at("s/mco/$mco00b.mco"));
    const std::string changedB = dir.read("s/cod/b.tco");
    dialogs = {};
    open();
    choose("Emotion");
    window->OKBtn.click();
    // One MessageTexts[18] for b.mp3 and one for c.mp3, while a.tco is still restored.
    EXPECT_EQ(dialogs.texts(), (Lines(2, MessageTexts[18])));
    EXPECT_EQ(dir.read("s/cod/a.tco"), kCodesA);
    EXPECT_EQ(dir.read("s/cod/b.tco"), changedB);
    // The master counts what the code files now hold: the meta-code only where it stayed.
    EXPECT_EQ(dir.read("s/cod/p.tmc"),
              crlf({"Anger|1", "DAnger|1", "Danger|1", "Emotion|1", "Joy|1"}));
}

TEST_F(MetaCodeUndoTest, AFailedWriteLeavesEveryCodeFileAsItWas) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    const auto before = installation();
    FailingFileSystem failing;
    open(failing);
    choose("Emotion");
    // The failure is set after the window opens and a run is chosen, so only the restore's write
    // to b.tco fails.
    failing.failWritesTo(dir.at("s/cod/b.tco"));
    EXPECT_THROW(window->OKBtn.click(), FileError);
    // The whole installation equals the snapshot, so no code file is left half restored after the
    // FileError.
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeUndoTest, AStateIsRestoredInUtf8WhateverTheCodeFileWas) {
    // a.tco starts with a byte order mark and LF line ends before the run saves its state.
    dir.write("s/cod/a.tco", "\xEF\xBB\xBF    1   10Anger\n   11   20Joy\n");
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    open();
    choose("Emotion");
    window->OKBtn.click();
    // The restored file has no byte order mark and CRLF line ends.
    EXPECT_EQ(dir.read("s/cod/a.tco"), crlf({"    1   10Anger", "   11   20Joy"}));
}

TEST_F(MetaCodeUndoTest, APreviewLineWithABarShowsItsNumber) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    // The saved state of a.tco is replaced so that its second line holds a bar.
    dir.write("s/mco/$mco00a.mco", crlf({"    1   10Anger", "   11   20Anger|x"}));
    open();
    choose("Emotion");
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"    1 Anger", "    2 er|x"}));
}

TEST_F(MetaCodeUndoTest, ARunWhoseDefinitionIsGoneRestoresNothing) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    std::filesystem::remove(dir.at("s/cod/emotions.mcd"));
    const auto before = installation();
    dialogs = {};
    open();
    // With the definition gone, choosing its run throws FileError and no state prefix is taken.
    EXPECT_THROW(choose("Emotion"), FileError);
    EXPECT_EQ(window->StatePrefix(), "");
    window->OKBtn.click();
    // OK then acts as if no run had been chosen, and nothing changes.
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[3]}));
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeUndoTest, StatesThatTwoCodeFilesWouldShareRestoreNothing) {
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    // A.mp3 joins the project later; its code file has the state of a.tco for a name.
    dir.write("s/cod/A.tco", crlf({"    3    4Joy"}));
    dir.write("s/cod/p.nam", crlf({"a.mp3", "A.mp3", "b.mp3"}));
    const auto before = installation();
    dialogs = {};
    open();
    choose("Emotion");
    window->OKBtn.click();
    // The restore is refused before any write, the window stays open, and the message names both
    // data files.
    EXPECT_EQ(dialogs.texts(),
              (Lines{sharedFileMessage({"a.mp3", "A.mp3"}, OwnTexts::kSharedStateToRestore)}));
    EXPECT_EQ(installation(), before);
    EXPECT_FALSE(window->closing());
}

TEST_F(MetaCodeUndoTest, ARunAfterARegisterFileWithANegativeNumberIsUndoneInFull) {
    // Made outside the program, or damaged: its number belongs to no run.
    dir.write("s/mco/reg/$$mco-3a.mco", crlf({"State of coding before >X<", "Date    : 2026-01-01",
                                              "Time    : 01:00:00", "emo.mcd"}));
    replaceRun("emotions.mcd", {2026, 12, 16, 2, 45, 7});
    ASSERT_NE(dir.read("s/cod/a.tco"), kCodesA);
    // -3 is not counted as a run number, so the new run still takes 00.
    EXPECT_TRUE(dir.exists("s/mco/reg/$$mco00a.mco"));
    dialogs = {};
    open();
    // The damaged register is still listed under the meta-code between its ">" and "<".
    EXPECT_EQ(window->ListBox1.Items(), (Lines{"Emotion", "X"}));
    choose("Emotion");
    // Undoing Emotion restores both files and reports only c.mp3.
    window->OKBtn.click();
    EXPECT_EQ(dir.read("s/cod/a.tco"), kCodesA);
    EXPECT_EQ(dir.read("s/cod/b.tco"), kCodesB);
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[18]}));
}

TEST_F(MetaCodeUndoTest, WithoutARunNothingIsListed) {
    open();
    EXPECT_EQ(window->ListBox1.Count(), 0);
    // Help shows HelpTexts[53] as information even with an empty list.
    window->b_help.click();
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Information, HelpTexts[53]}}));
}

}  // namespace
}  // namespace tirvo
