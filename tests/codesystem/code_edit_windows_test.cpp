// Adding, replacing and deleting a code in all files of a small project: the code files,
// their backups and the master code file compared with golden files, and the checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "codesystem/add_codes_window.h"
#include "codesystem/delete_code_window.h"
#include "codesystem/derived_file_names.h"
#include "codesystem/replace_code_window.h"
#include "core/errors.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/codesystem/codesystem_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

using namespace testing;

const std::string kNoMaster = " No  master code register  available!";

// The positions a progress bar shows while it is visible, each change once.
class PositionRecord {
public:
    // Every control change is checked. A position is recorded only while the bar is visible and
    // only when it differs from the last one recorded. Repeated notifications at 33 therefore
    // yield a single 33, and resetting a hidden bar yields nothing.
    explicit PositionRecord(ProgressBar& bar) : bar_(bar) {
        bar.listen([this](const ControlChange&) {
            if (bar_.visible() && (positions_.empty() || positions_.back() != bar_.Position())) {
                positions_.push_back(bar_.Position());
            }
        });
    }
    const std::vector<int>& positions() const { return positions_; }

private:
    // The bar is held by reference, so it must outlive the record.
    ProgressBar& bar_;
    std::vector<int> positions_;
};

// open builds a fresh Tf_repco on the given file system, replacing any earlier window, and gives
// it the caption the MRep menu entry gives it. The overload without arguments uses the real file
// system.
class ReplaceCodeTest : public CodeSystemTest {
protected:
    Tf_repco& open(const FileSystem& on) {
        window = std::make_unique<Tf_repco>(run, dialogs, on);
        window->setCaption(CaptionTexts[156]);
        window->shown();
        return *window;
    }
    Tf_repco& open() { return open(files); }
    // Old and new code from the list, after emptying the prompts.
    void pickCodes(const std::string& oldCode, const std::string& newCode) {
        // A double click empties the field of its prompt, and the list click that follows fills
        // that field.
        window->e_find.doubleClick();
        window->holmc.userClick(window->holmc.indexOf(oldCode));
        window->e_replace.doubleClick();
        window->holmc.userClick(window->holmc.indexOf(newCode));
    }

    std::unique_ptr<Tf_repco> window;
};

// The old code is picked into e_find after its prompt is cleared, the new one is typed, and the
// question is answered Yes. The result must match the replace_code golden files, and the bar steps
// in thirds of 100 rounded to 33 and 67. Afterwards e_find is empty, BitBtn2 reads Close, and the
// list holds Fury in place of Anger.
TEST_F(ReplaceCodeTest, ReplacesTheCodeInEveryFileAfterABackupAndMovesItsCount) {
    open();
    EXPECT_EQ(window->Caption(), CaptionTexts[156]);
    EXPECT_EQ(window->e_find.Prompt(), CaptionTexts[159]);
    EXPECT_EQ(window->e_replace.Prompt(), CaptionTexts[160]);
    EXPECT_TRUE(window->holmc.visible());
    EXPECT_FALSE(window->Gauge1.visible());
    window->e_find.doubleClick();
    EXPECT_EQ(window->e_find.FontColor(), kBlack);
    window->holmc.userClick(window->holmc.indexOf("Anger"));
    EXPECT_EQ(window->e_find.Text(), "Anger");
    // Picking copies the code out and leaves no list entry selected.
    EXPECT_EQ(window->holmc.SelCount(), 0);
    window->e_replace.doubleClick();
    window->e_replace.userEdit("Fury");
    const PositionRecord progress(window->Gauge1);
    dialogs.answer(Answer::Yes);
    window->b_OK.click();

    EXPECT_EQ(installation(), expectedInstallation("replace_code"));
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[252]}));
    EXPECT_EQ(progress.positions(), (std::vector<int>{0, 33, 67, 100}));
    EXPECT_FALSE(window->Gauge1.visible());
    EXPECT_EQ(window->e_find.Text(), "");
    EXPECT_EQ(window->BitBtn2.Caption(), "Close");
    EXPECT_EQ(window->holmc.Items(), (Lines{"Ang", "DAnger", "Danger", "Fury", "Joy"}));
}

// While the prompt is showing, Text() is empty, so keys typed after it give just "joyful". The
// master is sorted before comparing, so the test does not fix where the new entry goes.
TEST_F(ReplaceCodeTest, APromptIsNoPartOfTheCodeTypedAfterIt) {
    open();
    EXPECT_EQ(window->e_find.Text(), "");
    EXPECT_EQ(window->e_replace.Text(), "");
    window->holmc.userClick(window->holmc.indexOf("Anger"));
    // Keys typed into the field without emptying it first.
    window->e_replace.userEdit(window->e_replace.Text() + "joyful");
    dialogs.answer(Answer::Yes);
    window->b_OK.click();
    EXPECT_EQ(dir.read("s/cod/a.tco"),
              crlf({"    1   10joyful", "   11   20Joy", "   21   30DAnger"}));
    Lines master = files.readLines(dir.at("s/cod/p.tmc"));
    std::sort(master.begin(), master.end());
    EXPECT_EQ(master, (Lines{"Ang|1", "DAnger|1", "Danger|1", "Joy|1", "joyful|1"}));
}

TEST_F(ReplaceCodeTest, TheFirstCodePickedIsTheOldOneAndTheSecondTheNewOne) {
    open();
    window->holmc.userClick(window->holmc.indexOf("Anger"));
    EXPECT_EQ(window->e_find.Text(), "Anger");
    EXPECT_EQ(window->e_replace.Text(), "");
    window->holmc.userClick(window->holmc.indexOf("Joy"));
    EXPECT_EQ(window->e_find.Text(), "Anger");
    EXPECT_EQ(window->e_replace.Text(), "Joy");
    EXPECT_EQ(window->e_find.FontColor(), kBlack);
    EXPECT_EQ(window->e_replace.FontColor(), kBlack);
    dialogs.answer(Answer::Yes);
    window->b_OK.click();
    // Replacing Anger by the existing Joy merges their counts, 1 + 1 giving Joy|2, and drops the
    // Anger entry.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Ang|1", "DAnger|1", "Danger|1", "Joy|2"}));
}

// Only the replacement field shows its prompt. OK refuses with message 19 before any question and
// writes nothing.
TEST_F(ReplaceCodeTest, AFieldHoldingOnlyItsPromptCountsAsEmpty) {
    open();
    window->holmc.userClick(window->holmc.indexOf("Anger"));
    EXPECT_EQ(window->e_replace.Text(), "");
    EXPECT_EQ(window->e_replace.Prompt(), CaptionTexts[160]);
    window->b_OK.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[19]}));
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(ReplaceCodeTest, ASecondRunWorksOnTheEntriesTheFirstWrote) {
    open();
    pickCodes("Anger", "Joy");
    dialogs.answer(Answer::Yes);
    window->b_OK.click();
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Ang|1", "DAnger|1", "Danger|1", "Joy|2"}));
    window->e_replace.doubleClick();
    // e_find is already empty after a successful run, so this click on Joy fills it as the old
    // code.
    window->holmc.userClick(window->holmc.indexOf("Joy"));
    window->e_replace.userEdit("Delight");
    dialogs.answer(Answer::Yes);
    window->b_OK.click();
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Ang|1", "DAnger|1", "Danger|1", "Delight|2"}));
    EXPECT_EQ(dir.read("s/cod/a.tco"),
              crlf({"    1   10Delight", "   11   20Delight", "   21   30DAnger"}));
}

// Bliss is inserted in order between Anger and DAnger rather than appended. DAnger precedes Danger
// because 'A' sorts before 'a'.
TEST_F(ReplaceCodeTest, TheNewCodesEntryTakesItsPlaceInTheSortedMasterCodeFile) {
    dir.write("s/cod/p.tmc", crlf({"Ang|1", "Anger|1", "DAnger|1", "Danger|1", "Joy|1"}));
    open();
    pickCodes("Joy", "Ang");
    window->e_replace.userEdit("Bliss");
    dialogs.answer(Answer::Yes);
    window->b_OK.click();
    EXPECT_EQ(dir.read("s/cod/p.tmc"),
              crlf({"Ang|1", "Anger|1", "Bliss|1", "DAnger|1", "Danger|1"}));
}

// Answering No or closing the question both leave every file as it was, and BitBtn2 does not
// switch to Close. Each pass reopens the window, and the question is shown once per pass.
TEST_F(ReplaceCodeTest, OnlyYesReplaces) {
    for (const Answer answer : {Answer::No, Answer::Closed}) {
        open();
        pickCodes("Anger", "Joy");
        dialogs.answer(answer);
        window->b_OK.click();
        EXPECT_NE(window->BitBtn2.Caption(), "Close");
    }
    EXPECT_EQ(dialogs.texts(), (Lines(2, MessageTexts[252])));
    EXPECT_EQ(installation(), originalInstallation());
}

// The refusals come in this order, each before any question: old field still a prompt, new field a
// prompt, new field empty, new code equal to old, new code holding '|', and old field empty. None
// of the six changes any file.
TEST_F(ReplaceCodeTest, PromptsEmptyFieldsAndTheSameCodeAreRefusedBeforeTheQuestion) {
    open().b_OK.click();  // both prompts
    window->e_find.doubleClick();
    window->holmc.userClick(window->holmc.indexOf("Anger"));
    window->b_OK.click();  // the new code's prompt
    window->e_replace.doubleClick();
    window->b_OK.click();  // no new code
    window->e_replace.userEdit("Anger");
    window->b_OK.click();
    window->e_replace.userEdit("An|ger");
    window->b_OK.click();
    window->e_find.doubleClick();
    window->e_replace.userEdit("Fury");
    window->b_OK.click();  // no old code
    EXPECT_EQ(dialogs.texts(),
              (Lines{MessageTexts[3], MessageTexts[19], MessageTexts[19],
                     OwnTexts::kReplaceBySameCode, OwnTexts::kCodeWithSeparator, MessageTexts[3]}));
    EXPECT_EQ(installation(), originalInstallation());
}

// Without the catalog the list is hidden and OK gives message 5. With the master gone as well, OK
// gives the no-master warning.
TEST_F(ReplaceCodeTest, WithoutMasterOrCatalogNothingRuns) {
    std::filesystem::remove(dir.at("s/cod/p.nam"));
    open();
    EXPECT_FALSE(window->holmc.visible());
    pickCodes("Anger", "Joy");
    window->b_OK.click();
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open().b_OK.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[5], kNoMaster}));
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
}

// Writes to b.tco fail mid-run. The click throws FileError, and every file of the installation
// still equals the original.
TEST_F(ReplaceCodeTest, AFailedWriteChangesNoFile) {
    FailingFileSystem failing;
    open(failing);
    pickCodes("Anger", "Joy");
    failing.failWritesTo(dir.at("s/cod/b.tco"));
    dialogs.answer(Answer::Yes);
    EXPECT_THROW(window->b_OK.click(), FileError);
    EXPECT_EQ(installation(), originalInstallation());
}

class DeleteCodeTest : public CodeSystemTest {
protected:
    Tf_delcod& open() {
        window = std::make_unique<Tf_delcod>(run, dialogs, files);
        window->shown();
        return *window;
    }
    std::unique_ptr<Tf_delcod> window;
};

// Picking Ang moves it out of the list into Edit1. TaskCode is set to 7 beforehand to show that
// the run resets it to 0. The run asks no question, steps the bar in thirds, matches the
// delete_code golden files and leaves only b_cancel, reading Close.
TEST_F(DeleteCodeTest, DeletesTheCodeInEveryFileAfterABackupAndDropsItsEntry) {
    open();
    EXPECT_EQ(window->Caption(), CaptionTexts[153]);
    window->mc_box.userClick(window->mc_box.indexOf("Ang"));
    EXPECT_EQ(window->Edit1.Text(), "Ang");
    EXPECT_EQ(window->mc_box.indexOf("Ang"), -1);
    const PositionRecord progress(window->PB1);
    run.TaskCode = 7;
    window->b_ok.click();
    EXPECT_EQ(installation(), expectedInstallation("delete_code"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(progress.positions(), (std::vector<int>{0, 33, 67, 100}));
    EXPECT_FALSE(window->b_ok.visible());
    EXPECT_FALSE(window->PB1.visible());
    EXPECT_EQ(window->b_cancel.Caption(), "Close");
    EXPECT_EQ(run.TaskCode, 0);
}

// OK with no code chosen gives message 3. Clicking Edit1 hands the picked code back to the list
// and empties the field, so the second OK is refused the same way.
TEST_F(DeleteCodeTest, OkWithoutAChosenCodeIsRefused) {
    open().b_ok.click();
    window->mc_box.userClick(window->mc_box.indexOf("Joy"));
    window->Edit1.click();  // puts it back
    EXPECT_EQ(window->Edit1.Text(), "");
    EXPECT_NE(window->mc_box.indexOf("Joy"), -1);
    window->b_ok.click();
    EXPECT_EQ(dialogs.texts(), (Lines(2, MessageTexts[3])));
    EXPECT_EQ(installation(), originalInstallation());
}

// A master entry with an empty code, "|1", is listed as "". Deleting it drops the coding line
// whose code text is empty.
TEST_F(DeleteCodeTest, TheEmptyCodeCanBeChosenAndDeleted) {
    dir.write("s/cod/p.tmc", "|1\r\nJoy|1\r\n");
    dir.write("s/cod/a.tco", crlf({"    1   10", "   11   20Joy"}));
    open().mc_box.userClick(window->mc_box.indexOf(""));
    window->b_ok.click();
    EXPECT_EQ(dir.read("s/cod/a.tco"), crlf({"   11   20Joy"}));
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Joy|1"}));
}

// With the catalog gone the list is empty, and OK warns with the catalog's path followed by
// message 77. Once the master is gone too, the no-master warning comes instead.
TEST_F(DeleteCodeTest, WithoutMasterOrCatalogNothingRuns) {
    std::filesystem::remove(dir.at("s/cod/p.nam"));
    open();
    EXPECT_EQ(window->mc_box.Count(), 0);
    window->b_ok.click();
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open().b_ok.click();
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Warning, dir.at("s/cod/p.nam") + MessageTexts[77]},
                                      {Kind::Warning, kNoMaster}}));
}

// open makes a fresh Tf_multco. pick clicks a code in its list, which fills the first empty field,
// starting with the base code.
class AddCodesTest : public CodeSystemTest {
protected:
    Tf_multco& open() {
        window = std::make_unique<Tf_multco>(run, dialogs, files);
        window->shown();
        return *window;
    }
    void pick(const std::string& code) { window->mc_Box.userClick(window->mc_Box.indexOf(code)); }
    std::unique_ptr<Tf_multco> window;
};

// Joy is the base code, and Delight and Bliss are the codes added beside each of its codings.
// After the run the entry area and the example button are hidden and only b_cancel stays.
TEST_F(AddCodesTest, AddsCodingsBesideEveryCodingOfTheBaseCode) {
    open();
    EXPECT_EQ(window->Caption(), CaptionTexts[152]);
    EXPECT_EQ(window->mult1_e.FontColor(), kRed);
    pick("Joy");
    window->mult1_e.userEdit("Delight");
    window->mult2_e.userEdit(" Bliss ");
    window->entryb_ok.click();
    // c.mp3, not coded yet, is passed over.
    EXPECT_EQ(installation(), expectedInstallation("add_codes"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(window->VS_Entry.visible());
    EXPECT_FALSE(window->b_beispiel.visible());
    EXPECT_TRUE(window->b_cancel.visible());
}

// Each case restores the project's code files, then overwrites the listed ones with their finished
// state, as a run killed after those writes would leave them. A new run over that must end exactly
// at the finished state, adding no coding or count a second time.
TEST_F(AddCodesTest, ARunKilledMidWayIsFinishedByTheNextWithoutDoublingAnything) {
    // What a run killed after some of its writes leaves: each file whole, new or old.
    struct Case {
        const char* name;
        Lines written;
    };
    const Case cases[] = {
        {"killed before the master code file", {"cod/a.tco"}},
        {"not killed at all", {"cod/a.tco", "cod/p.tmc"}},
    };
    const auto done = expectedInstallation("add_codes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.at("s/cod"));
        std::filesystem::copy(dataDir("project/cod"), dir.at("s/cod"));
        for (const auto& file : c.written) {
            // Keys of the installation map are paths below s, such as cod/a.tco.
            dir.write("s/" + file, done.at(file));
        }
        open();
        pick("Joy");
        window->mult1_e.userEdit("Delight");
        window->mult2_e.userEdit(" Bliss ");
        window->entryb_ok.click();
        EXPECT_EQ(installation(), done);
    }
}

// ';' and '|' are refused as separators and a tab as a control character. Each refusal leaves the
// entry area open, and each code gets a fresh window.
TEST_F(AddCodesTest, ACodeThatTheFilesCannotHoldIsRefused) {
    for (const char* code : {"De;light", "De|light", "De\tlight"}) {
        open();
        pick("Joy");
        window->mult1_e.userEdit("Bliss");
        window->mult2_e.userEdit(code);
        window->entryb_ok.click();
        EXPECT_TRUE(window->VS_Entry.visible()) << code;
    }
    EXPECT_EQ(dialogs.texts(), (Lines{OwnTexts::kCodeWithSeparator, OwnTexts::kCodeWithSeparator,
                                      OwnTexts::kCodeWithControlCharacter}));
    EXPECT_EQ(installation(), originalInstallation());
}

// Adding Anger beside every Joy coding raises Anger's count by Joy's, so 2 + 123456 gives 123458.
// The file is written back sorted, with Anger before Joy.
TEST_F(AddCodesTest, AnAddedCodeWithAnEntryHasItRaised) {
    dir.write("s/cod/p.tmc", "Joy|123456\r\nAnger|2\r\n");
    open();
    pick("Joy");
    pick("Anger");
    window->entryb_ok.click();
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Anger|123458", "Joy|123456"}));
}

// Five picks fill the base code and then the following fields in turn, with DAnger landing in
// mult3_e. After mult2_e is emptied by its double click, the next pick fills it, as it is now the
// first empty field. Cancel empties all fields.
TEST_F(AddCodesTest, ClicksFillTheFirstEmptyFieldAndDoubleClicksEmptyIt) {
    open();
    for (const char* code : {"Joy", "Ang", "Anger", "DAnger", "Danger"}) {
        pick(code);
    }
    EXPECT_EQ(window->e_codeentry.Text(), "Joy");
    EXPECT_EQ(window->mult3_e.Text(), "DAnger");
    window->mult2_eDblClick();
    pick("Danger");
    EXPECT_EQ(window->mult2_e.Text(), "Danger");
    window->entryb_cancel.click();
    EXPECT_EQ(window->e_codeentry.Text(), "");
    EXPECT_EQ(window->mult3_e.Text(), "");
}

// The example fills the fields with sample texts in blue and hides OK. While it shows, neither a
// pick nor a double click changes a field. A second click on the example button clears the fields,
// restores red and shows OK again.
TEST_F(AddCodesTest, TheExampleShowsTwoCodesAndNoOk) {
    open().b_beispiel.click();
    EXPECT_EQ(window->e_codeentry.Text(), MessageTexts[418]);
    EXPECT_EQ(window->mult1_e.Text(), MessageTexts[309]);
    EXPECT_EQ(window->mult1_e.FontColor(), kBlue);
    EXPECT_FALSE(window->entryb_ok.visible());
    pick("Joy");
    window->mult1_eDblClick();
    EXPECT_EQ(window->mult1_e.Text(), MessageTexts[309]);
    EXPECT_EQ(window->mult2_e.Text(), "");
    window->b_beispiel.click();
    EXPECT_EQ(window->e_codeentry.Text(), "");
    EXPECT_EQ(window->mult1_e.FontColor(), kRed);
    EXPECT_TRUE(window->entryb_ok.visible());
}

// Fields holding only spaces add nothing: the entry area stays open and no file changes.
TEST_F(AddCodesTest, BlankFieldsAddNothing) {
    open();
    pick("Joy");
    window->mult1_e.userEdit("   ");
    window->entryb_ok.click();
    EXPECT_TRUE(window->VS_Entry.visible());
    EXPECT_EQ(installation(), originalInstallation());
}

// Without the catalog, OK throws FileError, and without the master OK gives the no-master warning.
// The messages shown are one made of the project name, a carriage return and message 46, then the
// no-master warning. s/cod ends with three files.
TEST_F(AddCodesTest, WithoutMasterNothingRunsAndAMissingCatalogIsReported) {
    std::filesystem::remove(dir.at("s/cod/p.nam"));
    open();
    pick("Joy");
    window->mult1_e.userEdit("Delight");
    EXPECT_THROW(window->entryb_ok.click(), FileError);
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open();
    window->mult1_e.userEdit("Delight");
    window->entryb_ok.click();
    EXPECT_EQ(dialogs.texts(), (Lines{"p\r" + MessageTexts[46], kNoMaster}));
    EXPECT_EQ(filesUnder(dir.at("s/cod")).size(), 3u);
}

// The master code file in every encoding the program reads, as UTF-8 lines.
struct MasterEncoding {
    // mark is written before the content, encode turns the UTF-8 lines into the file's bytes, and
    // name labels the test instance.
    const char* name;
    std::string mark;
    std::string (*encode)(const std::string& utf8);
};

std::string asItStands(const std::string& utf8) {
    return utf8;
}
// Each byte becomes two with a zero byte beside it, which is the UTF-16 form only for ASCII. For
// example, 'J' gives "J\0" little-endian and "\0J" big-endian.
std::string asUtf16(const std::string& utf8, bool littleEndian) {
    std::string bytes;
    for (const char c : utf8) {  // ASCII only
        bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}
std::string asUtf16LE(const std::string& utf8) {
    return asUtf16(utf8, true);
}
std::string asUtf16BE(const std::string& utf8) {
    return asUtf16(utf8, false);
}

// The master code file is written in the parameter's encoding. After a run it must come back with
// the same mark and encoding, with only its lines changed.
class MasterEncodingTest : public CodeSystemTest,
                           public ::testing::WithParamInterface<MasterEncoding> {
protected:
    void writeMaster(const Lines& lines) {
        dir.write("s/cod/p.tmc", GetParam().mark + GetParam().encode(crlf(lines)));
    }
    void expectMaster(const Lines& lines) {
        EXPECT_EQ(dir.read("s/cod/p.tmc"), GetParam().mark + GetParam().encode(crlf(lines)));
    }
};

TEST_P(MasterEncodingTest, AddingCodesWritesTheMasterCodeFileBackInItsEncoding) {
    writeMaster({"Ang|1", "Anger|1", "DAnger|1", "Danger|1", "Joy|1"});
    Tf_multco window(run, dialogs, files);
    window.shown();
    window.mc_Box.userClick(window.mc_Box.indexOf("Joy"));
    window.mult1_e.userEdit("Delight");
    window.entryb_ok.click();
    expectMaster({"Ang|1", "Anger|1", "DAnger|1", "Danger|1", "Delight|1", "Joy|1"});
}

TEST_P(MasterEncodingTest, ReplacingACodeWritesTheMasterCodeFileBackInItsEncoding) {
    writeMaster({"Ang|1", "Anger|1", "DAnger|1", "Danger|1", "Joy|1"});
    Tf_repco window(run, dialogs, files);
    window.shown();
    window.e_find.doubleClick();
    window.holmc.userClick(window.holmc.indexOf("Anger"));
    window.e_replace.doubleClick();
    window.e_replace.userEdit("Fury");
    dialogs.answer(Answer::Yes);
    window.b_OK.click();
    expectMaster({"Ang|1", "DAnger|1", "Danger|1", "Fury|1", "Joy|1"});
}

TEST_P(MasterEncodingTest, DeletingACodeWritesTheMasterCodeFileBackInItsEncoding) {
    writeMaster({"Ang|1", "Anger|1", "DAnger|1", "Danger|1", "Joy|1"});
    Tf_delcod window(run, dialogs, files);
    window.shown();
    window.mc_box.userClick(window.mc_box.indexOf("Ang"));
    window.b_ok.click();
    expectMaster({"Anger|1", "DAnger|1", "Danger|1", "Joy|1"});
}

INSTANTIATE_TEST_SUITE_P(CodesInAllFiles, MasterEncodingTest,
                         ::testing::Values(MasterEncoding{"Utf8", "", asItStands},
                                           MasterEncoding{"Utf8WithMark", "\xEF\xBB\xBF",
                                                          asItStands},
                                           MasterEncoding{"Utf16LE", "\xFF\xFE", asUtf16LE},
                                           MasterEncoding{"Utf16BE", "\xFE\xFF", asUtf16BE}),
                         [](const auto& info) { return std::string(info.param.name); });

// Data files whose code files differ only in letter case: a.tco and A.tco.
class CaseTwinsTest : public CodeSystemTest {
protected:
    // A.tco is added beside a.tco, and the catalog names a.mp3, A.mp3 and b.mp3. Replacing and
    // deleting are both refused, before any file changes, with the message naming the two data
    // files.
    CaseTwinsTest() {
        dir.write("s/cod/A.tco", crlf({"    3    4Anger"}));
        dir.write("s/cod/p.nam", crlf({"a.mp3", "A.mp3", "b.mp3"}));
    }
    const std::string refused = sharedFileMessage({"a.mp3", "A.mp3"}, OwnTexts::kSharedBackupFile);
};

TEST_F(CaseTwinsTest, ReplacingIsRefusedBeforeTheirBackupsWouldBeOneFile) {
    const auto before = installation();
    Tf_repco window(run, dialogs, files);
    window.shown();
    window.e_find.doubleClick();
    window.holmc.userClick(window.holmc.indexOf("Anger"));
    window.e_replace.doubleClick();
    window.e_replace.userEdit("Fury");
    window.b_OK.click();
    EXPECT_EQ(dialogs.texts(), (Lines{refused}));
    EXPECT_EQ(installation(), before);
}

TEST_F(CaseTwinsTest, DeletingIsRefusedBeforeTheirBackupsWouldBeOneFile) {
    const auto before = installation();
    Tf_delcod window(run, dialogs, files);
    window.shown();
    window.mc_box.userClick(window.mc_box.indexOf("Anger"));
    window.b_ok.click();
    EXPECT_EQ(dialogs.texts(), (Lines{refused}));
    EXPECT_EQ(installation(), before);
    EXPECT_TRUE(window.b_ok.visible());
}

// With A.tco gone, both a.mp3 and A.mp3 lead to a.tco. Deleting Ang raises no message, makes one
// backup per code file (a.tc_ and b.tc_), and leaves b.tco with only its Danger coding.
TEST_F(CaseTwinsTest, OneCodeFileSharedByTwoEntriesIsBackedUpOnce) {
    std::filesystem::remove(dir.at("s/cod/A.tco"));
    Tf_delcod window(run, dialogs, files);
    window.shown();
    window.mc_box.userClick(window.mc_box.indexOf("Ang"));
    window.b_ok.click();
    EXPECT_TRUE(dialogs.texts().empty());
    const auto backups = files.list(dir.at("s/cod"), "*.tc_");
    EXPECT_EQ(backups, (Lines{"a.tc_", "b.tc_"}));
    EXPECT_EQ(dir.read("s/cod/b.tco"), crlf({"    5    9Danger"}));
}

}  // namespace
}  // namespace tirvo
