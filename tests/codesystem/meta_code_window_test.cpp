// Applying a meta-code to a small project: the files a replace run and an add run write,
// compared with golden files, and the checks before a run.
#include <gtest/gtest.h>

#include <memory>

#include "codesystem/derived_file_names.h"
#include "codesystem/meta_code_window.h"
#include "core/errors.h"
#include "core/own_texts.h"
#include "core/strings.h"
#include "core/text_table.h"
#include "tests/codesystem/codesystem_fixture.h"
#include "tests/support/failing_file_system.h"

namespace tirvo {
namespace {

using namespace testing;

// The first run of a project lists the data files it works on.
std::string selectedFiles() {
    // The information text is MessageTexts[7], then each data file of the fixture's project after
    // a carriage return.
    return MessageTexts[7] + "\ra.mp3\rb.mp3\rc.mp3";
}

// Gives each test a meta-code window on the fixture's project, opened in a chosen mode and on a
// chosen file system.
class MetaCodeWindowTest : public CodeSystemTest {
protected:
    // TaskCode is set before the window is built, because the window takes its mode from the run
    // settings; the caption is one thing that depends on it.
    Tf_metaco& open(int mode, const FileSystem& on) {
        run.TaskCode = mode;
        window = std::make_unique<Tf_metaco>(run, dialogs, on, clock);
        window->shown();
        return *window;
    }
    Tf_metaco& open(int mode) { return open(mode, files); }
    // Clicks a definition by its file name in mecobox.
    void choose(const std::string& definition) {
        window->mecobox.userClick(window->mecobox.indexOf(definition));
    }

    std::unique_ptr<Tf_metaco> window;
};

TEST_F(MetaCodeWindowTest, AReplaceRunSavesEveryStateRegistersTheRunAndRecountsTheMaster) {
    open(Tf_metaco::kReplaceMode);
    EXPECT_EQ(window->Caption(), CaptionTexts[55] + " (Project: p)");
    choose("emotions.mcd");
    // Choosing a definition fills Edit1 with its stored 60-character first line and ListBox2 with
    // its codes.
    EXPECT_EQ(window->Edit1.Text(), "Emotion" + std::string(53, ' '));
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Ang", "Joy"}));
    window->OKBtn.click();

    // Every file of the project after the run must match the replace_run golden set: code files,
    // master, states and register.
    EXPECT_EQ(installation(), expectedInstallation("replace_run"));
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Information, selectedFiles()},
                                      {Kind::Message, "Codes:??"},
                                      {Kind::Information, MessageTexts[210]}}));
    // After a run the window is emptied: no OK, no meta-code, no codes, no chosen definition, and
    // Cancel reads Close.
    EXPECT_FALSE(window->OKBtn.visible());
    EXPECT_FALSE(window->Edit1.visible());
    EXPECT_EQ(window->ListBox2.Count(), 0);
    EXPECT_EQ(window->DefinitionName(), "");
    EXPECT_EQ(window->CancelBtn.Caption(), "Close");
}

TEST_F(MetaCodeWindowTest, AnAddRunAddsACodingBesideEachMatchAndRaisesTheMasterEntry) {
    open(Tf_metaco::kAddMode);
    EXPECT_EQ(window->Caption(), CaptionTexts[54] + " (Project: p)");
    choose("emotions.mcd");
    window->OKBtn.click();

    // The add run is compared with its own golden set, add_run.
    EXPECT_EQ(installation(), expectedInstallation("add_run"));
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Information, selectedFiles()},
                                      {Kind::Message, "Codes:??"},
                                      {Kind::Information, MessageTexts[211]}}));
}

TEST_F(MetaCodeWindowTest, AnAddRunKilledMidWayIsFinishedByTheNextWithoutDoublingAnything) {
    // What a run killed after some of its writes leaves: each file whole, new or old.
    struct Case {
        const char* name;
        Lines written;
    };
    const Case cases[] = {
        {"killed after the first code file", {"cod/a.tco"}},
        {"killed before the master code file", {"cod/a.tco", "cod/b.tco"}},
        {"not killed at all", {"cod/a.tco", "cod/b.tco", "cod/p.tmc"}},
    };
    // The finished add run is the target: whatever part of it was already written, one more run
    // must reach exactly this state.
    const auto done = expectedInstallation("add_run");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The code folder is reset from the test data in each case, and then the case's finished
        // files are put in place of the originals.
        std::filesystem::remove_all(dir.at("s/cod"));
        std::filesystem::copy(dataDir("project/cod"), dir.at("s/cod"));
        for (const auto& file : c.written) {
            // done.at throws if a listed file is missing from the golden set, so each path here
            // must be one of its keys.
            dir.write("s/" + file, done.at(file));
        }
        open(Tf_metaco::kAddMode);
        choose("emotions.mcd");
        window->OKBtn.click();
        // Files that already hold the added codings get none twice, and the master entry is not
        // raised a second time.
        EXPECT_EQ(installation(), done);
    }
}

TEST_F(MetaCodeWindowTest, AnAddRunStillAddsALineTwiceWhereTwoListedCodesAskForIt) {
    // AngJoy matches both listed codes, so two Emotion lines are added.
    dir.write("s/cod/a.tco", crlf({"    1    2AngJoy"}));
    open(Tf_metaco::kAddMode);
    choose("emotions.mcd");
    window->OKBtn.click();
    EXPECT_EQ(dir.read("s/cod/a.tco"),
              crlf({"    1    2AngJoy", "    1    2Emotion", "    1    2Emotion"}));
    // Emotion counts 3: the two lines added here plus one for b.tco's Ang line.
    EXPECT_NE(dir.read("s/cod/p.tmc").find("Emotion|3\r\n"), std::string::npos);
}

TEST_F(MetaCodeWindowTest, OkWithoutAChosenDefinitionIsRefusedAndChangesNothing) {
    // In both modes, OK with nothing chosen ends with MessageTexts[3] as the last dialog.
    for (const int mode : {Tf_metaco::kReplaceMode, Tf_metaco::kAddMode}) {
        open(mode);
        window->OKBtn.click();
        EXPECT_EQ(dialogs.shown().back(), (ScriptedDialogs::Shown{Kind::Message, MessageTexts[3]}));
    }
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(MetaCodeWindowTest, AnEmptiedMetaCodeOrOneWithABarIsRefused) {
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    // Blanks alone give MessageTexts[13], and a bar gives kCodeWithSeparator; each refusal adds
    // one message.
    window->Edit1.userEdit("   ");
    window->OKBtn.click();
    window->Edit1.userEdit("Emo|tion");
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[13], OwnTexts::kCodeWithSeparator}));
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(MetaCodeWindowTest, AMetaCodeThatTheFilesCannotHoldIsRefusedInBothModes) {
    struct Case {
        const char* metaCode;
        std::string message;
    };
    // A semicolon is refused like a bar, even as " ; ", which is not refused as blank. A tab is a
    // control character.
    const Case cases[] = {
        {"Emo;tion", OwnTexts::kCodeWithSeparator},
        {" ; ", OwnTexts::kCodeWithSeparator},
        {"Emo|tion", OwnTexts::kCodeWithSeparator},
        {"Emo\ttion", OwnTexts::kCodeWithControlCharacter},
    };
    for (const int mode : {Tf_metaco::kReplaceMode, Tf_metaco::kAddMode}) {
        for (const auto& c : cases) {
            dialogs = {};
            open(mode);
            choose("emotions.mcd");
            window->Edit1.userEdit(c.metaCode);
            window->OKBtn.click();
            EXPECT_EQ(dialogs.texts(), (Lines{c.message})) << mode << " " << c.metaCode;
            // OKBtn stays visible after a refusal, so the user can correct the meta-code and try
            // again.
            EXPECT_TRUE(window->OKBtn.visible());
        }
    }
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(MetaCodeWindowTest, TheFirstRunNamesTheFilesItWorksOnOrNothingWithoutFiles) {
    // With an empty name list, the list of files is not shown, yet the add run still completes and
    // creates s/mco/reg.
    dir.write("s/cod/p.nam", "");
    open(Tf_metaco::kAddMode);
    choose("emotions.mcd");
    window->OKBtn.click();
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Information, MessageTexts[211]}}));
    EXPECT_TRUE(dir.exists("s/mco/reg"));
}

TEST_F(MetaCodeWindowTest, AReplaceRunIsRefusedBeforeTwoCodeFilesWouldShareTheirStates) {
    // a.tco and A.tco would both be saved as $mco00a.mco, which Undo gives back to both.
    dir.write("s/cod/A.tco", crlf({"    3    4Joy"}));
    dir.write("s/cod/p.nam", crlf({"a.mp3", "A.mp3", "b.mp3"}));
    const auto before = installation();
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    window->OKBtn.click();
    // The refusal comes before anything is written, not even the register folder.
    EXPECT_EQ(dialogs.texts(),
              (Lines{sharedFileMessage({"a.mp3", "A.mp3"}, OwnTexts::kSharedStateFile)}));
    EXPECT_EQ(installation(), before);
    EXPECT_FALSE(dir.exists("s/mco/reg"));
}

TEST_F(MetaCodeWindowTest, TheEditedMetaCodeIsTheOneApplied) {
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    // The blanks around "Feeling" are dropped before it is applied.
    window->Edit1.userEdit("  Feeling ");
    window->OKBtn.click();
    // Anger, Joy and DAnger in a.tco and Ang in b.tco become Feeling, giving 4; Danger matches no
    // listed code.
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Danger|1", "Feeling|4"}));
    // The 34 characters are the register's first line with its CRLF, naming the applied meta-code
    // rather than the definition's own.
    EXPECT_EQ(dir.read("s/mco/reg/$$mco00a.mco").substr(0, 34),
              "State of coding before >Feeling<\r\n");
}

// One numbering row: the register files and state files present before the run, and the two-digit
// number expected for it.
struct Numbering {
    const char* name;
    Lines registers;
    Lines states;
    const char* number;  // nullptr: refused
};

// Joins the window fixture to a numbering row, so each row runs on a fresh project.
class RunNumberTest : public MetaCodeWindowTest, public ::testing::WithParamInterface<Numbering> {};

TEST_P(RunNumberTest, TheRunTakesTheFirstFreeNumberAfterTheHighest) {
    for (const auto& name : GetParam().registers) {
        dir.write("s/mco/reg/" + name, "earlier\r\n");
    }
    for (const auto& name : GetParam().states) {
        dir.write("s/mco/" + name, "    1    2earlier\r\n");
    }
    const auto before = installation();
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    window->OKBtn.click();
    // When every number is taken, kNoFreeRunNumber is the last message and nothing is written.
    if (GetParam().number == nullptr) {
        EXPECT_EQ(dialogs.texts().back(), OwnTexts::kNoFreeRunNumber);
        EXPECT_EQ(installation(), before);
        return;
    }
    const std::string prefix = std::string("$mco") + GetParam().number;
    ASSERT_TRUE(dir.exists("s/mco/reg/$" + prefix + "a.mco"));
    // "$" + prefix gives the register name "$$mco…". The register's last line is the run's own
    // prefix.
    EXPECT_TRUE(endsWith(dir.read("s/mco/reg/$" + prefix + "a.mco"), "\r\n" + prefix + "\r\n"));
    EXPECT_TRUE(dir.exists("s/mco/" + prefix + "a.mco"));
    EXPECT_TRUE(dir.exists("s/mco/" + prefix + "b.mco"));
    // The earlier files stay as they were.
    for (const auto& [name, bytes] : before) {
        if (startsWith(name, "mco/")) {
            EXPECT_EQ(installation().at(name), bytes) << name;
        }
    }
}

// Builds register names with two-digit numbers, zero-padded below 10; from 0 to 99 that is 100
// names, every number taken.
Lines allRegisters(int from, int to) {
    Lines names;
    for (int number = from; number <= to; ++number) {
        names.push_back("$$mco" + std::string(number < 10 ? "0" : "") + std::to_string(number) +
                        "x.mco");
    }
    return names;
}

// A state file counts like a register, so 07 leads to 08. "-3" and " 7" are not plain numbers, so
// 02 leads to 03. After 99, the search restarts and the first free number is 02.
INSTANTIATE_TEST_SUITE_P(
    MetaCodeWindow, RunNumberTest,
    ::testing::Values(Numbering{"FirstRun", {}, {}, "00"},
                      Numbering{"AfterTheHighest", {"$$mco00a.mco", "$$mco04a.mco"}, {}, "05"},
                      Numbering{
                          "AfterAStateWithoutRegister", {"$$mco02a.mco"}, {"$mco07b.mco"}, "08"},
                      Numbering{"AfterTheHighestPlainNumber",
                                {"$$mco-3a.mco", "$$mco 7a.mco", "$$mco02a.mco"},
                                {},
                                "03"},
                      Numbering{"AfterRun99TheFirstFreeFrom01",
                                {"$$mco00a.mco", "$$mco01a.mco", "$$mco99a.mco"},
                                {},
                                "02"},
                      Numbering{"NoneFree", allRegisters(0, 99), {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MetaCodeWindowTest, ARegisterNameWithoutANumberStopsTheRunBeforeAnythingIsWritten) {
    // "XY" stands where the number belongs, which unlike "-3" or " 7" throws ConversionError.
    dir.write("s/mco/reg/$$mcoXYa.mco", "odd\r\n");
    const auto before = installation();
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    EXPECT_THROW(window->OKBtn.click(), ConversionError);
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeWindowTest, AFailedWriteInTheMiddleOfARunChangesNoFile) {
    FailingFileSystem failing;
    // The register folder exists before the snapshot, so the comparison covers the files the run
    // writes.
    dir.makeFolder("s/mco/reg");
    const auto before = installation();
    open(Tf_metaco::kReplaceMode, failing);
    choose("emotions.mcd");
    // The failure is set after the window opens, so the run fails at its write to b.tco.
    failing.failWritesTo(dir.at("s/cod/b.tco"));
    EXPECT_THROW(window->OKBtn.click(), FileError);
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeWindowTest, TheSameFolderForCodesAndMetaCodesOffersNoDefinition) {
    run.McoDir = run.CodDir;
    open(Tf_metaco::kReplaceMode);
    // The shared folder is reported as an error first, and no definition is offered, so OK can
    // only refuse.
    EXPECT_EQ(dialogs.shown().front(), (ScriptedDialogs::Shown{Kind::Error, MessageTexts[204]}));
    EXPECT_EQ(window->mecobox.Count(), 0);
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts().back(), MessageTexts[3]);
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(MetaCodeWindowTest, WithoutAMasterCodeFileNoRunIsOffered) {
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open(Tf_metaco::kReplaceMode);
    // Without p.tmc, OK is hidden from the start. Choosing a definition still shows
    // MessageTexts[254] and then MessageTexts[206], both as warnings.
    EXPECT_FALSE(window->OKBtn.visible());
    choose("emotions.mcd");
    EXPECT_EQ(dialogs.shown(),
              (Shown{{Kind::Warning, MessageTexts[254]}, {Kind::Warning, MessageTexts[206]}}));
}

TEST_F(MetaCodeWindowTest, ADefinitionThatHasVanishedIsNamed) {
    open(Tf_metaco::kAddMode);
    // The file goes after the window has listed it, so the choice finds it missing, names it, and
    // empties the list.
    std::filesystem::remove(dir.at("s/cod/emotions.mcd"));
    choose("emotions.mcd");
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[207] + "emotions.mcd"}));
    EXPECT_EQ(window->mecobox.Count(), 0);
}

TEST_F(MetaCodeWindowTest, HelpDependsOnTheMode) {
    // Each open replaces the window, so one test sees help for both modes: HelpTexts[35] for
    // replace and HelpTexts[36] for add.
    open(Tf_metaco::kReplaceMode).HelpBtn.click();
    open(Tf_metaco::kAddMode).HelpBtn.click();
    EXPECT_EQ(dialogs.shown(),
              (Shown{{Kind::Information, HelpTexts[35]}, {Kind::Information, HelpTexts[36]}}));
}

}  // namespace
}  // namespace tirvo
