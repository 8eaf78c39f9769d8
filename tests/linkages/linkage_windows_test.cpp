// What the three linkage windows share: the code file a catalog entry names, the codes as they
// are matched, the message without a master code file, and the sequence codes written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "coding/coding_window.h"
#include "core/handler_guard.h"
#include "core/text_table.h"
#include "linkages/licon_window.h"
#include "linkages/lipre_window.h"
#include "linkages/speaker_comparison_window.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using Kind = testing::ScriptedDialogs::Kind;

enum class Linkage { PreConstructed, SpeakerComparison, Constructed };

std::string linkageName(Linkage linkage) {
    switch (linkage) {
        case Linkage::PreConstructed:
            return "PreConstructed";
        case Linkage::SpeakerComparison:
            return "SpeakerComparison";
        case Linkage::Constructed:
            return "Constructed";
    }
    return {};
}

const std::string kKaeseUtf8 = "K\xC3\xA4se";
const std::string kKaeseLegacy = "K\xE4se";

// The project of data/letter_case copied to s/: the catalog p.nam lists Int01.mp3, whose code
// file Int01.tco (Anger in the segment of /$Ann, Joy in the following one of /$Ben) stands
// beside a stale int01.tco; the master code file is p.tmc. Any of the three linkage windows
// opens on it.
class LinkageWindowsTest : public ::testing::Test {
protected:
    LinkageWindowsTest() {
        dir.makeFolder("s/res");
        std::filesystem::copy(std::string(TIRVO_TEST_DATA_DIR) + "/letter_case/cod",
                              dir.at("s/cod"));
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.ProjectName = "p";
        run.FileCatalogName = "p.nam";
        run.ProjectFileName = "p.prj";
    }

    // Opens the window as the menu does and gives its list of master codes.
    Lines open(Linkage linkage) {
        switch (linkage) {
            case Linkage::PreConstructed:
                lipre = std::make_unique<Tf_lipre>(run, dialogs, files, starter);
                lipre->shown();
                return lipre->SrcList.Items();
            case Linkage::SpeakerComparison:
                speakers = std::make_unique<Tf_lipre2>(run, dialogs, files, starter);
                speakers->shown();
                return speakers->SrcList.Items();
            case Linkage::Constructed:
                licon = std::make_unique<Tf_licon>(run, dialogs, files, starter);
                licon->shown();
                licon->Button1.click();
                return licon->SrcList.Items();
        }
        return {};
    }

    // The window's linkage of first followed by second (within a distance of 50, or in the
    // segment of /$Ann and the following one of /$Ben), both codes as the window lists them,
    // with a sequence code the question is answered YES for. The report; empty when none was
    // written.
    std::string runPair(Linkage linkage, const std::string& first, const std::string& second,
                        const std::string& sequenceCode = "") {
        const Lines listed = open(linkage);
        for (const auto& code : {first, second}) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), code), listed.end()) << code;
        }
        if (!sequenceCode.empty()) {
            dialogs.answer(Answer::Yes);
        }
        switch (linkage) {
            case Linkage::PreConstructed:
                // ((C1 OR C2 OR C3) AND C4): the structure that writes sequence codes.
                lipre->radioButton(5).click();
                lipre->field("pe51").setText(first);
                lipre->field("pe52").setText("Fear");
                lipre->field("pe53").setText("Calm");
                lipre->field("pe54").setText(second);
                lipre->field("dis5").userEdit("50");
                lipre->SeqCode.userEdit(sequenceCode);
                press(lipre->OKBtn);
                break;
            case Linkage::SpeakerComparison:
                speakers->RadioButton1.click();
                speakers->Edit1.userEdit("/$Ann");
                speakers->Edit2.userEdit("/$Ben");
                speakers->Edit3.userEdit(first);
                speakers->Edit6.userEdit(second);
                press(speakers->OKBtn);
                break;
            case Linkage::Constructed:
                licon->SG.setCells(Tf_licon::kOperatorCol, 1, " AND");
                licon->SG.setCells(Tf_licon::kCodeCol, 1, first);
                licon->SG.setCells(Tf_licon::kOperatorCol, 2, " AND");
                licon->SG.setCells(Tf_licon::kCodeCol, 2, second);
                licon->Edit1.userEdit("50");
                licon->Edit3.userEdit(sequenceCode);
                press(licon->b_GO);
                break;
        }
        return dir.exists("s/res/work.}}}") ? dir.read("s/res/work.}}}") : std::string();
    }

    // A click through the guard, as the view runs it.
    void press(Button& button) {
        HandlerGuard guard(dialogs);
        guard.run([&button] { button.click(); });
    }

    // The master code file's entry of code, as the coding window's rebuild after a save
    // writes it over the same files.
    std::string rebuiltEntry(const std::string& code) {
        testing::ScriptedDialogs quiet;
        testing::ScriptedWindowHost host;
        Tfaudioan coding(run, quiet, host, files, starter, std::make_unique<ScriptedPlayer>());
        coding.aktual_MC();
        return entryOf(code);
    }
    std::string entryOf(const std::string& code) const {
        for (const auto& line : files.readLines(dir.at("s/cod/p.tmc"))) {
            if (line.starts_with(code + "|")) {
                return line;
            }
        }
        return {};
    }

    // Every file of the code folder with its content.
    std::map<std::string, std::string> codeFolder() const {
        std::map<std::string, std::string> contents;
        for (const auto& name : dir.entries("s/cod")) {
            contents[name] = dir.read("s/cod/" + name);
        }
        return contents;
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    testing::RecordingProcessStarter starter;
    std::unique_ptr<Tf_lipre> lipre;
    std::unique_ptr<Tf_lipre2> speakers;
    std::unique_ptr<Tf_licon> licon;
};

std::string oneConfirmation() {
    return " 1" + MessageTexts[150] + "\r\n";
}

class EveryLinkageWindow : public LinkageWindowsTest,
                           public ::testing::WithParamInterface<Linkage> {};

// The coding window, retrieval and the rebuild read Int01.tco for Int01.mp3; a stale
// int01.tco beside it is another file.
TEST_P(EveryLinkageWindow, ReadsTheCodeFileTheEntryNamesAsTheCatalogStoresIt) {
    const std::string stale = dir.read("s/cod/int01.tco");
    const std::string report = runPair(GetParam(), "Anger", "Joy");
    EXPECT_NE(report.find(oneConfirmation()), std::string::npos) << report;
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_EQ(dir.read("s/cod/int01.tco"), stale);
}

TEST_P(EveryLinkageWindow, NamesAMissingCodeFileAsTheCatalogStoresTheEntry) {
    dir.write("s/cod/p.nam", "Int01.mp3\r\nTalk.mp3\r\n");
    runPair(GetParam(), "Anger", "Joy");
    const Lines texts = dialogs.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Talk.tco" + MessageTexts[77]), texts.end())
        << (texts.empty() ? std::string() : texts.front());
}

TEST_P(EveryLinkageWindow, RefusesANameThatOnlyDiffersInCaseFromTwoFiles) {
    dir.write("s/cod/p.nam", "INT01.MP3\r\n");
    EXPECT_EQ(runPair(GetParam(), "Anger", "Joy"), "");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, Kind::ErrorBox);
    EXPECT_NE(dialogs.shown()[0].text.find("Int01.tco, int01.tco"), std::string::npos)
        << dialogs.shown()[0].text;
}

TEST_P(EveryLinkageWindow, SaysWhatThePreConstructedWindowSaysWithoutAMasterCodeFile) {
    std::filesystem::remove(dir.at("s/cod/p.tmc"));
    EXPECT_TRUE(open(GetParam()).empty());
    EXPECT_EQ(dialogs.shown(),
              (std::vector<testing::ScriptedDialogs::Shown>{{Kind::Message, MessageTexts[17]}}));
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryLinkageWindow,
                         ::testing::Values(Linkage::PreConstructed, Linkage::SpeakerComparison,
                                           Linkage::Constructed),
                         [](const auto& info) { return linkageName(info.param); });

struct EncodingCase {
    const char* name;
    std::string master;    // the code as the master code file holds it
    std::string codeFile;  // the code as Int01.tco holds it
};

class CodesInALegacyEncoding
    : public LinkageWindowsTest,
      public ::testing::WithParamInterface<std::tuple<Linkage, EncodingCase>> {};

// The master code file and the code files may hold a code in the legacy code page or in
// UTF-8, each on its own: every window lists it in UTF-8 and finds it either way.
TEST_P(CodesInALegacyEncoding, AreListedAndFoundTheSameInEveryWindow) {
    const auto& [linkage, c] = GetParam();
    std::filesystem::remove(dir.at("s/cod/int01.tco"));
    dir.write("s/cod/p.tmc", "/$Ann|1\r\n/$Ben|1\r\n" + c.master + "|1\r\nJoy|1\r\n");
    dir.write("s/cod/Int01.tco", "   10   20" + c.codeFile +
                                     "\r\n   10   50/$Ann\r\n   60   70Joy\r\n   60   90/$Ben\r\n");
    const std::string report = runPair(linkage, kKaeseUtf8, "Joy");
    EXPECT_NE(report.find(oneConfirmation()), std::string::npos) << report;
    EXPECT_NE(report.find(kKaeseUtf8), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CodesInALegacyEncoding,
    ::testing::Combine(::testing::Values(Linkage::PreConstructed, Linkage::SpeakerComparison,
                                         Linkage::Constructed),
                       ::testing::Values(EncodingCase{"BothLegacy", kKaeseLegacy, kKaeseLegacy},
                                         EncodingCase{"LegacyMaster", kKaeseLegacy, kKaeseUtf8},
                                         EncodingCase{"LegacyCodeFile", kKaeseUtf8, kKaeseLegacy},
                                         EncodingCase{"BothUtf8", kKaeseUtf8, kKaeseUtf8})),
    [](const auto& info) {
        return linkageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

class WritingLinkageWindow : public LinkageWindowsTest,
                             public ::testing::WithParamInterface<Linkage> {};

TEST_P(WritingLinkageWindow, WritesSequenceCodesIntoTheCodeFileTheEntryNames) {
    const std::string stale = dir.read("s/cod/int01.tco");
    runPair(GetParam(), "Anger", "Joy", "SEQ");
    EXPECT_NE(dir.read("s/cod/Int01.tco").find("SEQ\r\n"), std::string::npos);
    EXPECT_EQ(dir.read("s/cod/int01.tco"), stale);
    EXPECT_EQ(entryOf("SEQ"), "SEQ|1");
}

struct SharedFileCase {
    const char* name;
    const char* catalog;
};

class TwoEntriesOfOneCodeFile
    : public LinkageWindowsTest,
      public ::testing::WithParamInterface<std::tuple<Linkage, SharedFileCase>> {};

// Int01.mp3 and Int01.wav both have the code file Int01.tco; so have entries that differ
// only in case.
TEST_P(TwoEntriesOfOneCodeFile, GetEachLineOnceAndTheEntryTheRebuildWrites) {
    const auto& [linkage, c] = GetParam();
    std::filesystem::remove(dir.at("s/cod/int01.tco"));
    dir.write("s/cod/p.nam", c.catalog);
    const std::string before = dir.read("s/cod/Int01.tco");
    runPair(linkage, "Anger", "Joy", "SEQ");
    const std::string after = dir.read("s/cod/Int01.tco");
    ASSERT_EQ(after.size() - before.size(), std::string("   10   70SEQ\r\n").size()) << after;
    const std::string written = entryOf("SEQ");
    EXPECT_EQ(written, rebuiltEntry("SEQ"));
    EXPECT_NE(written, "");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TwoEntriesOfOneCodeFile,
    ::testing::Combine(::testing::Values(Linkage::PreConstructed, Linkage::Constructed),
                       ::testing::Values(SharedFileCase{"OtherExtension",
                                                        "Int01.mp3\r\nInt01.wav\r\n"},
                                         SharedFileCase{"OtherCase", "Int01.mp3\r\nINT01.MP3\r\n"},
                                         SharedFileCase{"Twice", "Int01.mp3\r\nInt01.mp3\r\n"})),
    [](const auto& info) {
        return linkageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

struct BreakCase {
    const char* name;
    Lines putBack;  // the files that a run broken off had not written yet
};

class ARunBrokenOff : public LinkageWindowsTest,
                      public ::testing::WithParamInterface<std::tuple<Linkage, BreakCase>> {};

// A run killed mid-way leaves each file whole, some written and some not: running it again
// finishes it as one whole run would have, and doubles nothing.
TEST_P(ARunBrokenOff, IsFinishedByRunningItAgain) {
    const auto& [linkage, c] = GetParam();
    std::filesystem::remove(dir.at("s/cod/int01.tco"));
    dir.write("s/cod/p.nam", "Int01.mp3\r\nInt02.mp3\r\n");
    dir.write("s/cod/Int02.tco", dir.read("s/cod/Int01.tco"));
    const auto before = codeFolder();
    runPair(linkage, "Anger", "Joy", "SEQ");
    const auto whole = codeFolder();
    ASSERT_NE(whole, before);
    for (const auto& name : c.putBack) {
        dir.write("s/cod/" + name, before.at(name));
    }
    runPair(linkage, "Anger", "Joy", "SEQ");
    EXPECT_EQ(codeFolder(), whole);
    EXPECT_EQ(entryOf("SEQ"), "SEQ|2");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ARunBrokenOff,
    ::testing::Combine(::testing::Values(Linkage::PreConstructed, Linkage::Constructed),
                       ::testing::Values(BreakCase{"AfterEveryFile", {}},
                                         BreakCase{"BeforeTheMasterCodeFile", {"p.tmc"}},
                                         BreakCase{"AfterTheFirstCodeFile",
                                                   {"Int02.tco", "p.tmc"}})),
    [](const auto& info) {
        return linkageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
    });

INSTANTIATE_TEST_SUITE_P(Windows, WritingLinkageWindow,
                         ::testing::Values(Linkage::PreConstructed, Linkage::Constructed),
                         [](const auto& info) { return linkageName(info.param); });

}  // namespace
}  // namespace tirvo
