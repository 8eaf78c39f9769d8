// Applying a meta-code to a small project: the files a replace run and an add run write,
// compared with golden files, and the checks before a run.
#include <gtest/gtest.h>

#include <memory>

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

class MetaCodeWindowTest : public CodeSystemTest {
protected:
    Tf_metaco& open(int mode, const FileSystem& on) {
        run.TaskCode = mode;
        window = std::make_unique<Tf_metaco>(run, dialogs, on, clock);
        window->shown();
        return *window;
    }
    Tf_metaco& open(int mode) { return open(mode, files); }
    void choose(const std::string& definition) {
        window->mecobox.userClick(window->mecobox.indexOf(definition));
    }

    std::unique_ptr<Tf_metaco> window;
};

TEST_F(MetaCodeWindowTest, AReplaceRunSavesEveryStateRegistersTheRunAndRecountsTheMaster) {
    open(Tf_metaco::kReplaceMode);
    EXPECT_EQ(window->Caption(), CaptionTexts[55] + " (Project: p)");
    choose("emotions.mcd");
    EXPECT_EQ(window->Edit1.Text(), "Emotion" + std::string(53, ' '));
    EXPECT_EQ(window->ListBox2.Items(), (Lines{"Ang", "Joy"}));
    window->OKBtn.click();

    EXPECT_EQ(installation(), expectedInstallation("replace_run"));
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Information, MessageTexts[7]},
                                      {Kind::Message, "Codes:??"},
                                      {Kind::Information, MessageTexts[210]}}));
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

    EXPECT_EQ(installation(), expectedInstallation("add_run"));
    EXPECT_EQ(dialogs.shown(), (Shown{{Kind::Information, MessageTexts[7]},
                                      {Kind::Message, "Codes:??"},
                                      {Kind::Information, MessageTexts[211]}}));

    // A second run with the same definition adds to the same entry.
    open(Tf_metaco::kAddMode);
    choose("emotions.mcd");
    window->OKBtn.click();
    EXPECT_NE(dir.read("s/cod/p.tmc").find("Emotion|8\r\n"), std::string::npos);
}

TEST_F(MetaCodeWindowTest, OkWithoutAChosenDefinitionIsRefusedAndChangesNothing) {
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
    window->Edit1.userEdit("   ");
    window->OKBtn.click();
    window->Edit1.userEdit("Emo|tion");
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[13], OwnTexts::kCodeWithSeparator}));
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(MetaCodeWindowTest, TheEditedMetaCodeIsTheOneApplied) {
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    window->Edit1.userEdit("  Feeling ");
    window->OKBtn.click();
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf({"Danger|1", "Feeling|4"}));
    EXPECT_EQ(dir.read("s/mco/reg/$$mco00a.mco").substr(0, 34),
              "State of coding before >Feeling<\r\n");
}

struct Numbering {
    const char* name;
    Lines registers;
    Lines states;
    const char* number;  // nullptr: refused
};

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
    if (GetParam().number == nullptr) {
        EXPECT_EQ(dialogs.texts().back(), OwnTexts::kNoFreeRunNumber);
        EXPECT_EQ(installation(), before);
        return;
    }
    const std::string prefix = std::string("$mco") + GetParam().number;
    ASSERT_TRUE(dir.exists("s/mco/reg/$" + prefix + "a.mco"));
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

Lines allRegisters(int from, int to) {
    Lines names;
    for (int number = from; number <= to; ++number) {
        names.push_back("$$mco" + std::string(number < 10 ? "0" : "") + std::to_string(number) +
                        "x.mco");
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    MetaCodeWindow, RunNumberTest,
    ::testing::Values(Numbering{"FirstRun", {}, {}, "00"},
                      Numbering{"AfterTheHighest", {"$$mco00a.mco", "$$mco04a.mco"}, {}, "05"},
                      Numbering{
                          "AfterAStateWithoutRegister", {"$$mco02a.mco"}, {"$mco07b.mco"}, "08"},
                      Numbering{"AfterRun99TheFirstFreeFrom01",
                                {"$$mco00a.mco", "$$mco01a.mco", "$$mco99a.mco"},
                                {},
                                "02"},
                      Numbering{"NoneFree", allRegisters(0, 99), {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MetaCodeWindowTest, ARegisterNameWithoutANumberStopsTheRunBeforeAnythingIsWritten) {
    dir.write("s/mco/reg/$$mcoXYa.mco", "odd\r\n");
    const auto before = installation();
    open(Tf_metaco::kReplaceMode);
    choose("emotions.mcd");
    EXPECT_THROW(window->OKBtn.click(), ConversionError);
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeWindowTest, AFailedWriteInTheMiddleOfARunChangesNoFile) {
    FailingFileSystem failing;
    dir.makeFolder("s/mco/reg");
    const auto before = installation();
    open(Tf_metaco::kReplaceMode, failing);
    choose("emotions.mcd");
    failing.failWritesTo(dir.at("s/cod/b.tco"));
    EXPECT_THROW(window->OKBtn.click(), FileError);
    EXPECT_EQ(installation(), before);
}

TEST_F(MetaCodeWindowTest, TheSameFolderForCodesAndMetaCodesOffersNoDefinition) {
    run.McoDir = run.CodDir;
    open(Tf_metaco::kReplaceMode);
    EXPECT_EQ(dialogs.shown().front(), (ScriptedDialogs::Shown{Kind::Error, MessageTexts[204]}));
    EXPECT_EQ(window->mecobox.Count(), 0);
    window->OKBtn.click();
    EXPECT_EQ(dialogs.texts().back(), MessageTexts[3]);
    EXPECT_EQ(installation(), originalInstallation());
}

TEST_F(MetaCodeWindowTest, WithoutAMasterCodeFileNoRunIsOffered) {
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    open(Tf_metaco::kReplaceMode);
    EXPECT_FALSE(window->OKBtn.visible());
    choose("emotions.mcd");
    EXPECT_EQ(dialogs.shown(),
              (Shown{{Kind::Warning, MessageTexts[254]}, {Kind::Warning, MessageTexts[206]}}));
}

TEST_F(MetaCodeWindowTest, ADefinitionThatHasVanishedIsNamed) {
    open(Tf_metaco::kAddMode);
    std::filesystem::remove(dir.at("s/cod/emotions.mcd"));
    choose("emotions.mcd");
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[207] + "emotions.mcd"}));
    EXPECT_EQ(window->mecobox.Count(), 0);
}

TEST_F(MetaCodeWindowTest, HelpDependsOnTheMode) {
    open(Tf_metaco::kReplaceMode).HelpBtn.click();
    open(Tf_metaco::kAddMode).HelpBtn.click();
    EXPECT_EQ(dialogs.shown(),
              (Shown{{Kind::Information, HelpTexts[35]}, {Kind::Information, HelpTexts[36]}}));
}

}  // namespace
}  // namespace tirvo
