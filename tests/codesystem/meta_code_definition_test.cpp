// Defining a meta-code: the definition file, the name rule and the window's checks.
#include <gtest/gtest.h>

#include <memory>

#include "codesystem/meta_code_definition.h"
#include "codesystem/meta_code_definition_window.h"
#include "core/own_texts.h"
#include "core/text_table.h"
#include "tests/codesystem/codesystem_fixture.h"

namespace tirvo {
namespace {

using namespace testing;

// One row of the name table: name only labels the generated test, field is what the user types,
// and fileName is what fileNameFrom must return for it.
struct NameCase {
    const char* name;
    const char* field;
    const char* fileName;  // empty: refused like a missing name
};

// Holds no state of its own; each instance reads its row through GetParam().
class DefinitionNameTest : public ::testing::TestWithParam<NameCase> {};

// fileNameFrom is called without any window or file system. The field is trimmed, cut before its
// first dot, and given ".mcd". For example, "  Feelings  " trims to "Feelings" and becomes
// "Feelings.mcd".
TEST_P(DefinitionNameTest, TheNameIsTrimmedAndCutBeforeItIsChecked) {
    EXPECT_EQ(MetaCodeDefinition::fileNameFrom(GetParam().field), GetParam().fileName);
}

// In " .mcd" trimming leaves ".mcd", and the cut before the dot leaves nothing, so the result is
// empty. A slash, a backslash or "../x" also give an empty result rather than a path. The lambda
// names each instance after its row, so row names must stay unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(
    MetaCodeDefinition, DefinitionNameTest,
    ::testing::Values(NameCase{"Plain", "Feelings", "Feelings.mcd"},
                      NameCase{"ExtensionReplaced", "Feelings.txt", "Feelings.mcd"},
                      NameCase{"FirstDotOnly", "a.b.c", "a.mcd"},
                      NameCase{"BlanksAroundDropped", "  Feelings  ", "Feelings.mcd"},
                      NameCase{"Empty", "", ""}, NameCase{"OnlyBlanks", "   ", ""},
                      NameCase{"OnlyAnExtension", " .mcd", ""}, NameCase{"Slash", "a/b", ""},
                      NameCase{"Backslash", "a\\b", ""}, NameCase{"ParentFolder", "../x", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// metaCodeLine pads or cuts to exactly 60 characters. " Emo" has 4 characters, so 56 blanks are
// added. Sixty x's come back unchanged, and 62 lose their last two.
TEST(MetaCodeDefinition, TheMetaCodeLineIsExactlySixtyCharacters) {
    EXPECT_EQ(MetaCodeDefinition::metaCodeLine(" Emo"), " Emo" + std::string(56, ' '));
    const std::string full(60, 'x');
    EXPECT_EQ(MetaCodeDefinition::metaCodeLine(full), full);
    EXPECT_EQ(MetaCodeDefinition::metaCodeLine(full + "yz"), full);
    // Characters, not bytes: 60 umlauts are 120 bytes.
    std::string umlauts;
    // 61 two-byte characters make 122 bytes, so exactly one character must go; a cut at byte 60
    // would have kept only 30 of them.
    for (int i = 0; i < 61; ++i) {
        umlauts += "\xC3\xA4";
    }
    EXPECT_EQ(MetaCodeDefinition::metaCodeLine(umlauts), umlauts.substr(0, 120));
}

// Builds the definition window on the fixture's run settings, scripted dialogs and files, and
// keeps it so that checks after a click can still reach its controls.
class DefinitionWindowTest : public CodeSystemTest {
protected:
    // Replaces any earlier window, so one test can open twice and later checks see the new window.
    // shown() runs before the return, so the lists are already filled.
    Tf_mcdef& open() {
        window = std::make_unique<Tf_mcdef>(run, dialogs, files);
        window->shown();
        return *window;
    }
    // Clicks an item by its text, so tests name codes instead of indexes that shift with the
    // list's contents.
    void pick(ListBox& list, const std::string& item) { list.userClick(list.indexOf(item)); }
    // A new definition up to the name panel.
    void defineNew(const std::string& metaCode, const Lines& codes) {
        // NOBtn starts a new definition; YesBtn, used further down, leads to the existing ones
        // instead.
        open().NOBtn.click();
        window->Edit1.userEdit(metaCode);
        // Every code is clicked in ListBox1 even if it repeats; a code clicked twice still ends up
        // in ListBox2 once.
        for (const auto& code : codes) {
            pick(window->ListBox1, code);
        }
        // OKBtn checks the meta-code and the picked codes, and p_savenam is shown only when both
        // pass.
        window->OKBtn.click();
    }
    // Whether the name panel's OK saves, asks again or refuses depends on answers scripted on
    // dialogs before the call.
    void saveAs(const std::string& name) {
        window->e_savenam.userEdit(name);
        window->b_sn_ok.click();
    }

    // Null until open() runs; every helper except open() dereferences it.
    std::unique_ptr<Tf_mcdef> window;
};

TEST_F(DefinitionWindowTest, ANewDefinitionIsSavedUnderTheNameBeforeItsFirstDot) {
    open();
    // The window opens on p_janein, asking for a new or an existing definition, with OKBtn hidden
    // until that choice is made.
    EXPECT_EQ(window->Caption(), CaptionTexts[142]);
    EXPECT_FALSE(window->OKBtn.visible());
    EXPECT_TRUE(window->p_janein.visible());
    // ListBox1 is filled from the fixture's master code file with all five codes before anything
    // is picked.
    EXPECT_EQ(window->ListBox1.Items(), (Lines{"Ang", "Anger", "DAnger", "Danger", "Joy"}));
    // Joy is picked twice but is kept once, and ListBox2 lists Anger before Joy whatever the order
    // of clicks.
    defineNew(" Feeling", {"Joy", "Anger", "Joy"});
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Anger", "Joy"}));
    ASSERT_TRUE(window->p_savenam.visible());
    saveAs("Feelings.txt");
    // The file is named from the part before ".txt". Its first line is " Feeling" (8 characters)
    // padded with 52 blanks to 60, followed by one code per line, each ended by CRLF.
    EXPECT_EQ(dir.read("s/cod/Feelings.mcd"),
              crlf({" Feeling" + std::string(52, ' '), "Anger", "Joy"}));
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[214]}));
    // A successful save shows MessageTexts[214] and closes the window.
    EXPECT_TRUE(window->closing());
}

TEST_F(DefinitionWindowTest, EnterInTheNameFieldSavesAsItsOkDoes) {
    defineNew("Feeling", {"Joy"});
    // Enter presses the default button that shows: the name panel's OK alone.
    EXPECT_TRUE(window->b_sn_ok.Default());
    EXPECT_TRUE(window->b_sn_ok.showing());
    EXPECT_FALSE(window->OKBtn.Default());
    // After the name panel's cancel, b_sn_ok no longer shows, so Enter has nothing on that panel
    // left to press.
    window->b_sn_cancel.click();
    EXPECT_FALSE(window->b_sn_ok.showing());
}

TEST_F(DefinitionWindowTest, ACodeClickedInTheDefinitionLeavesIt) {
    defineNew("Feeling", {"Joy", "Anger"});
    pick(window->ListBox2, "Joy");
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Anger"}));
    pick(window->ListBox1, "Joy");
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Anger", "Joy"}));
}

TEST_F(DefinitionWindowTest, OkChecksTheMetaCodeAndTheCodesInOrder) {
    open().NOBtn.click();
    // OK with an empty meta-code gives the first message. Once Feeling is typed, OK with no code
    // picked gives MessageTexts[21].
    window->OKBtn.click();
    window->Edit1.userEdit("Feeling");
    window->OKBtn.click();
    pick(window->ListBox1, "Joy");
    // " Anger " is refused because it matches a master code once trimmed, yet the message quotes
    // it as typed, blanks and all. The field is then cleared and asked for focus.
    window->Edit1.userEdit(" Anger ");
    window->OKBtn.click();
    EXPECT_EQ(window->Edit1.Text(), "");
    EXPECT_EQ(window->Edit1.focusRequests(), 1);
    // A bar is refused with kCodeWithSeparator. Each failed OK adds exactly one message, so the
    // four texts come out in the order of the clicks.
    window->Edit1.userEdit("Fee|ling");
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts(),
              (Lines{CaptionTexts[146], MessageTexts[21], MessageTexts[215] + " Anger ",
                     OwnTexts::kCodeWithSeparator}));
    EXPECT_FALSE(window->p_savenam.visible());
    // Only the exact code is refused: another letter case is a meta-code of its own.
    window->Edit1.userEdit("anger");
    window->OKBtn.click();
    EXPECT_TRUE(window->p_savenam.visible());
}

TEST_F(DefinitionWindowTest, ANameThatLeavesNothingIsAskedForAgain) {
    // Both an empty name and one of blanks are refused. A Yes answer keeps the name panel open,
    // and a No answer goes back to p_define without closing the window.
    for (const char* name : {"", "  "}) {
        defineNew("Feeling", {"Joy"});
        dialogs.answer(Answer::Yes);
        saveAs(name);
        EXPECT_TRUE(window->p_savenam.visible()) << name;
        EXPECT_EQ(window->e_savenam.focusRequests(), 2) << name;
        dialogs.answer(Answer::No);
        window->b_sn_ok.click();
        EXPECT_FALSE(window->p_savenam.visible()) << name;
        EXPECT_TRUE(window->p_define.visible()) << name;
        EXPECT_FALSE(window->closing()) << name;
    }
    // Two questions per name, one for each answer, make four MessageTexts[212]. The file count
    // under s/cod stays the fixture's five, so nothing was written.
    EXPECT_EQ(dialogs.texts(), Lines(4, MessageTexts[212]));
    EXPECT_EQ(filesUnder(dir.at("s/cod")).size(), 5u);
    EXPECT_FALSE(dir.exists("up.mcd"));
}

// These names are refused with a message naming the reason, and no question is asked, so no answer
// is scripted and none may remain unused.
TEST_F(DefinitionWindowTest, ANameNoFileCanHaveIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string message;
    };
    const Case cases[] = {
        {"a/b", OwnTexts::kNameWithSeparator},
        {" a\\b.txt ", OwnTexts::kNameWithSeparator},
        {"tab\there", OwnTexts::kNameWithControlCharacter},
        {"x\t", OwnTexts::kNameWithControlCharacter},
        {"\tx", OwnTexts::kNameWithControlCharacter},
        {"x\r\n", OwnTexts::kNameWithControlCharacter},
        // Named as every name field names them, not taken for an empty name.
        {".x", OwnTexts::kNameWithLeadingDot},
        {"..", OwnTexts::kNameWithLeadingDot},
        {" .mcd", OwnTexts::kNameWithLeadingDot},
        {"../up", OwnTexts::kNameWithSeparator},
    };
    for (const auto& c : cases) {
        // The dialogs are reset per case so that texts() holds only this case's message.
        dialogs = {};
        defineNew("Feeling", {"Joy"});
        saveAs(c.name);
        // " .mcd" gets kNameWithLeadingDot here even though fileNameFrom gives "" for it, so the
        // window checks the name before taking an empty file name as missing. "../up" reports the
        // separator rather than the leading dot.
        EXPECT_EQ(dialogs.texts(), (Lines{c.message})) << c.name;
        EXPECT_TRUE(window->p_savenam.visible()) << c.name;
        EXPECT_EQ(window->e_savenam.focusRequests(), 2) << c.name;
        EXPECT_FALSE(window->closing()) << c.name;
    }
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
    EXPECT_EQ(filesUnder(dir.at("s/cod")).size(), 5u);
    // No "up.mcd" appears above the project folder, so "../up" wrote nothing outside it.
    EXPECT_FALSE(dir.exists("up.mcd"));
}

TEST_F(DefinitionWindowTest, AMetaCodeOfBlanksIsRefusedAsTheRunWouldRefuseIt) {
    // One blank or several are refused with MessageTexts[13], the same text the meta-code window
    // gives for an emptied meta-code.
    for (const char* metaCode : {" ", "      "}) {
        dialogs = {};
        defineNew(metaCode, {"Joy"});
        EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[13]})) << '"' << metaCode << '"';
        EXPECT_FALSE(window->p_savenam.visible());
        // The count is 1 in each round, because defineNew opens a fresh window.
        EXPECT_EQ(window->Edit1.focusRequests(), 1);
    }
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(DefinitionWindowTest, AnExistingDefinitionIsOverwrittenOnlyAfterYes) {
    const std::string before = dir.read("s/cod/emotions.mcd");
    defineNew("Feeling", {"Joy"});
    // A closed question counts as no, but the name stays in the field so the user can confirm
    // again.
    dialogs.answer(Answer::Closed);
    saveAs("emotions");
    EXPECT_EQ(window->e_savenam.Text(), "emotions");
    dialogs.answer(Answer::No);
    // An explicit No clears the name field, and the existing definition keeps its bytes.
    window->b_sn_ok.click();
    EXPECT_EQ(window->e_savenam.Text(), "");
    EXPECT_EQ(dir.read("s/cod/emotions.mcd"), before);
    dialogs.answer(Answer::Yes);
    // "EMOTIONS" finds emotions.mcd despite the different letter case, and with Yes the save goes
    // to that existing file rather than creating a new one. The three questions come from the
    // Closed, No and Yes answers, followed by the save message.
    saveAs("EMOTIONS");
    EXPECT_EQ(dialogs.texts(),
              (Lines{MessageTexts[213] + MessageTexts[249], MessageTexts[213] + MessageTexts[249],
                     MessageTexts[213] + MessageTexts[249], MessageTexts[214]}));
    // "Feeling" is 7 characters, so 53 blanks pad the first line to 60.
    EXPECT_EQ(dir.read("s/cod/emotions.mcd"), crlf({"Feeling" + std::string(53, ' '), "Joy"}));
    EXPECT_FALSE(dir.exists("s/cod/EMOTIONS.mcd"));
}

TEST_F(DefinitionWindowTest, AChosenDefinitionIsShownAndEachChoiceStartsFromEveryCode) {
    dir.write("s/cod/other.mcd", "Other\r\nJoy\r\n");
    // YesBtn switches to p_seldef, where OKBtn becomes visible and the yes/no panel goes away.
    open().YesBtn.click();
    EXPECT_TRUE(window->p_seldef.visible());
    EXPECT_TRUE(window->OKBtn.visible());
    EXPECT_FALSE(window->p_janein.visible());
    pick(window->mecobox, "emotions.mcd");
    EXPECT_TRUE(window->p_define.visible());
    // Edit1 gets the stored 60-character first line untrimmed. ListBox2 gets the definition's
    // codes, and ListBox1 the master codes not in it.
    EXPECT_EQ(window->Edit1.Text(), "Emotion" + std::string(53, ' '));
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Ang", "Joy"}));
    EXPECT_EQ(window->ListBox1.Items(), (Lines{"Anger", "DAnger", "Danger"}));
    pick(window->mecobox, "other.mcd");
    // Choosing other.mcd refills ListBox1 from all master codes minus Joy, so Ang and Joy from the
    // earlier choice do not carry over.
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Joy"}));
    EXPECT_EQ(window->ListBox1.Items(), (Lines{"Ang", "Anger", "DAnger", "Danger"}));
    // Saved under its own name after YES.
    window->Edit1.userEdit("Ang");
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[215] + "Ang"}));
}

TEST_F(DefinitionWindowTest, YesWithoutDefinitionsLeadsToANewOne) {
    std::filesystem::remove(dir.at("s/cod/emotions.mcd"));
    open().YesBtn.click();
    // With no .mcd left, YES shows MessageTexts[205] and falls through to p_define, as if NO had
    // been pressed.
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[205]}));
    EXPECT_TRUE(window->p_define.visible());
    EXPECT_FALSE(window->p_seldef.visible());
}

TEST_F(DefinitionWindowTest, WarnsWhenCodesAndMetaCodesShareAFolderAndWorksOn) {
    // With both folders the same, saving warns with MessageTexts[204] first but still writes f.mcd
    // and reports success.
    run.McoDir = run.CodDir;
    defineNew("Feeling", {"Joy"});
    saveAs("f");
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[204], MessageTexts[214]}));
    EXPECT_TRUE(dir.exists("s/cod/f.mcd"));
}

TEST_F(DefinitionWindowTest, WithoutAMasterCodeFileNothingIsPrepared) {
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open();
    // Without p.tmc, MessageTexts[206] is shown, both lists stay empty and OKBtn stays hidden.
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[206]}));
    EXPECT_EQ(window->ListBox1.Count(), 0);
    EXPECT_EQ(window->mecobox.Count(), 0);
    EXPECT_FALSE(window->OKBtn.visible());
    // Nothing can be defined without master codes: the window does not stay without texts.
    EXPECT_TRUE(window->closing());
}

TEST_F(DefinitionWindowTest, TheCancelButtonsCloseWithoutSaving) {
    defineNew("Feeling", {"Joy"});
    // Cancel on the name panel closes the whole window, not just the panel.
    window->b_sn_cancel.click();
    EXPECT_TRUE(window->closing());
    // open() replaces the closed window, so CancelBtn is tried on a fresh one still at its first
    // panel.
    open().CancelBtn.click();
    EXPECT_TRUE(window->closing());
    EXPECT_EQ(installation(), originalInstallation());
}

}  // namespace
}  // namespace tirvo
