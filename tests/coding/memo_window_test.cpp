/*
 * Tests Tf_memos, the window that saves, retrieves, deletes and prints memos of the current
 * project. Each memo is one appended line of the memo file in the form
 * file|a|position|b|code|c|text, where the position is right-aligned to five characters and every
 * text line ends in '@'. shown() must run first because it reads the settings file, adopts the
 * project name and derives the memo and master file names. Retrieval writes work.}}} and opens it
 * through the process starter. Every test runs against a temporary folder, a RunState, scripted
 * dialogs and a recording starter.
 */
#include "coding/memo_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/handler_guard.h"
#include "core/own_texts.h"
#include "core/report.h"
#include "core/text_table.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;
using testing::ScriptedDialogs;

// Rebuilds a file text by ending each line with CRLF; no lines give an empty text.
std::string joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Rule of 73 dashes that closes each memo in retrieval output.
const std::string kRule(73, '-');

// A project "p" in s/ (program folder s/prg) with two data files, a master code file and,
// where a test writes one, a memo file. The run still names the project shown before.
class MemoWindowTest : public ::testing::Test {
protected:
    // Builds project "p" on disk. The third line of the settings file names the project that
    // shown() adopts. The catalog p.nam fills the file picker. The master includes a line without
    // a bar, which must not reach the code list. ProjectName starts as "old" so tests can see
    // which name the caption uses.
    MemoWindowTest() {
        for (const char* folder : {"s/prg", "s/cod", "s/res"}) {
            dir.makeFolder(folder);
        }
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        dir.write("s/cod/p.nam", "a.mp3\r\nb.mp3\r\n");
        dir.write("s/cod/p.tmc", "Joy|2\r\nAnger|1\r\nno bar\r\n");
        run.PrgDir = dir.at("s/prg");
        run.CodDir = dir.at("s/cod");
        run.ResDir = dir.at("s/res");
        run.FileCatalogName = "p.nam";
        run.ProjectName = "old";
    }

    // The memo file is named after the project and kept in the code folder. Reports go to work.}}}
    // in the result folder.
    std::string memoPath() const { return dir.at("s/cod/p.tme"); }
    std::string memos() const { return dir.read("s/cod/p.tme"); }
    std::string report() const { return dir.read("s/res/work.}}}"); }

    // The fields as the user fills them before saving.
    void fill(const std::string& file, const std::string& position, const std::string& code,
              const Lines& memo) {
        window.e_mtext.setText(file);
        // The position goes in through userEdit, the simulated typing, while the other fields are
        // set directly.
        window.e_mfli.userEdit(position);
        window.e_mcode.setText(code);
        window.m_memo.setLines(memo);
    }

    testing::TempDir dir;
    RunState run;
    ScriptedDialogs dialogs;
    testing::RecordingProcessStarter starter;
    FileSystem files;
    // Declared last because members are built in declaration order, so the window's references to
    // run, dialogs, files and starter point at members that already exist.
    Tf_memos window{run, dialogs, files, starter};
};

TEST_F(MemoWindowTest, ShowingReadsTheProjectAndFillsTheLists) {
    window.shown();
    EXPECT_EQ(window.Caption(), "Memos (Project: old)");
    EXPECT_EQ(run.ProjectName, "p");
    EXPECT_EQ(window.MemoFileName, dir.at("s/cod/p.tme"));
    EXPECT_EQ(window.MasterFileName, dir.at("s/cod/p.tmc"));
    EXPECT_EQ(window.RG1.Items(),
              (Lines{"All memos of a project", "Memos with keyword",
                     "Memos for a specific code/hypo", "Memos for a specific file"}));
    EXPECT_EQ(window.RG1.Caption(), "Selection");
    EXPECT_EQ(window.Label6.Caption(), MessageTexts[392]);
    EXPECT_EQ(window.b_mdelete.Caption(), "Delete memo");
    EXPECT_EQ(window.m_mcbox.Items(), (Lines{"", "Anger", "Joy"}));  // as read, sorted
    ASSERT_EQ(window.SG2.RowCount(), 2);
    EXPECT_EQ(window.SG2.Cells(0, 0), "a.mp3");
    EXPECT_EQ(window.SG2.Cells(0, 1), "b.mp3");
    EXPECT_TRUE(window.VS_Memo.visible());
    EXPECT_FALSE(window.SG2.visible());
    EXPECT_FALSE(window.m_mcbox.visible());
    EXPECT_FALSE(window.RG1.visible());
    EXPECT_TRUE(dialogs.shown().empty());
}

// Without the settings file shown() reports MessageTexts[5], keeps the old project name and leaves
// the memo pane, the save button, the label and the code list empty or hidden.
TEST_F(MemoWindowTest, WithoutASettingsFileTheWindowStaysEmpty) {
    ::unlink(dir.at("s/prg/tirvo8.ini").c_str());
    window.shown();
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[5]});
    EXPECT_EQ(run.ProjectName, "old");
    EXPECT_FALSE(window.VS_Memo.visible());
    EXPECT_FALSE(window.b_msave.showing());
    EXPECT_EQ(window.Label6.Caption(), "");
    EXPECT_EQ(window.m_mcbox.Count(), 0);
}

// A missing master file only leaves the code list empty. The memo pane and the catalog rows still
// appear.
TEST_F(MemoWindowTest, WithoutAMasterCodeFileTheCodeListStaysEmpty) {
    ::unlink(dir.at("s/cod/p.tmc").c_str());
    window.shown();
    EXPECT_EQ(window.m_mcbox.Count(), 0);
    EXPECT_TRUE(window.VS_Memo.visible());
    EXPECT_EQ(window.SG2.RowCount(), 2);
}

// With task code 200, fields filled before shown() survive it, and the task code is not reset.
TEST_F(MemoWindowTest, OpenedPrefilledTheFieldsStay) {
    run.TaskCode = 200;
    fill("a.mp3", "   40", "Joy", {"first", "second"});
    window.shown();
    EXPECT_EQ(window.e_mtext.Text(), "a.mp3");
    EXPECT_EQ(window.e_mfli.Text(), "   40");
    EXPECT_EQ(window.e_mcode.Text(), "Joy");
    EXPECT_EQ(window.m_memo.Lines(), (Lines{"first", "second"}));
    EXPECT_EQ(run.TaskCode, 200);
}

// The position is trimmed and right-aligned to five characters: "  40 " and "40" both become "
// 40", and "12345" stays as it is. An empty memo line is stored as two spaces, so first, "", third
// becomes "first@  @third@". After a save the memo box is emptied and the window closes.
TEST_F(MemoWindowTest, SaveWritesOneMemoLine) {
    struct Case {
        std::string position;
        Lines memo;
        std::string line;
    };
    const Case cases[] = {
        {"40", {"one"}, "a.mp3|a|   40|b|Joy|c|one@"},
        {"  40 ", {"one"}, "a.mp3|a|   40|b|Joy|c|one@"},
        {"12345", {"one"}, "a.mp3|a|12345|b|Joy|c|one@"},
        {"7", {"first", "", "third"}, "a.mp3|a|    7|b|Joy|c|first@  @third@"},
        {"7", {"", "x"}, "a.mp3|a|    7|b|Joy|c|  @x@"},
    };
    for (const auto& c : cases) {
        ::unlink(memoPath().c_str());
        // The run is copied because shown() changes the project name, so every case starts from
        // the fixture's state.
        RunState fresh = run;
        ScriptedDialogs answers;
        Tf_memos memo(fresh, answers, files, starter);
        memo.shown();
        memo.e_mtext.setText("a.mp3");
        memo.e_mfli.userEdit(c.position);
        memo.e_mcode.setText("Joy");
        memo.m_memo.setLines(c.memo);
        memo.b_msave.click();
        EXPECT_EQ(memos(), c.line + "\r\n") << c.position;
        EXPECT_TRUE(answers.shown().empty());
        EXPECT_EQ(memo.m_memo.Count(), 0);
        EXPECT_TRUE(memo.closing());
    }
}

// Saving a memo identical to one already stored appends another line and never rewrites existing
// ones.
TEST_F(MemoWindowTest, SaveAppendsAndNeverReplaces) {
    const std::string earlier = "b.mp3|a|   40|b|Joy|c|other@\r\na.mp3|a|   40|b|Joy|c|old@\r\n";
    dir.write("s/cod/p.tme", earlier);
    window.shown();
    fill("a.mp3", "40", "Joy", {"old"});
    window.b_msave.click();
    EXPECT_EQ(memos(), earlier + "a.mp3|a|   40|b|Joy|c|old@\r\n");
}

// The checks come in a fixed order: file (blank counts as missing), memo text (no lines or a
// single empty line), code, position, then a position longer than five digits after trimming. The
// first one that fails shows its message. Nothing is written, the window stays open and the memo
// box keeps its lines.
TEST_F(MemoWindowTest, MissingFieldsAreRefusedInTheirOrder) {
    struct Case {
        std::string file;
        Lines memo;
        std::string code;
        std::string position;
        std::string message;
    };
    const Case cases[] = {
        {"  ", {"m"}, "Joy", "40", OwnTexts::kMemoNeedsDataFile},
        {"", {}, "", "", OwnTexts::kMemoNeedsDataFile},
        {"a.mp3", {}, "", "", MessageTexts[65]},
        {"a.mp3", {""}, "Joy", "40", MessageTexts[65]},
        {"a.mp3", {"m"}, "", "", MessageTexts[255]},
        {"a.mp3", {"m"}, "Joy", "", "Line not found!"},
        {"a.mp3", {"m"}, "Joy", "1234567", OwnTexts::kPositionTooLarge},
        {"a.mp3", {"m"}, "Joy", " 123456 ", OwnTexts::kPositionTooLarge},
    };
    for (const auto& c : cases) {
        ScriptedDialogs answers;
        Tf_memos memo(run, answers, files, starter);
        memo.shown();
        memo.e_mtext.setText(c.file);
        memo.m_memo.setLines(c.memo);
        memo.e_mcode.setText(c.code);
        memo.e_mfli.userEdit(c.position);
        memo.b_msave.click();
        EXPECT_EQ(answers.texts(), Lines{c.message}) << c.file << "/" << c.position;
        EXPECT_FALSE(dir.exists("s/cod/p.tme"));
        EXPECT_FALSE(memo.closing());
        EXPECT_EQ(memo.m_memo.Lines(), c.memo);
    }
    // Pins table text 218, which ends in a colon and CR; the next test requires the missing-file
    // message not to end that way.
    EXPECT_EQ(MessageTexts[218],
              "Name of a data file is missing -\rthe memo will be attributed to file:\r");
}

TEST_F(MemoWindowTest, TheMessageForAMissingDataFileEndsInWhatToDo) {
    window.shown();
    fill(" ", "40", "Joy", {"m"});
    window.b_msave.click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    const std::string text = dialogs.texts()[0];
    EXPECT_NE(text.back(), '\r');
    EXPECT_NE(text.back(), ':');
    // "Nothing was saved." has 18 characters, so the message must end with exactly that sentence.
    EXPECT_EQ(text.rfind("Nothing was saved."), text.size() - 18);
}

// Negative, decimal, mixed or space-separated positions are each refused with one Warning-kind
// dialog. The position field is focused once, its text is kept, and no memo file appears.
TEST_F(MemoWindowTest, APositionThatIsNoNumberIsRefusedAsTheCodingPanelRefusesIt) {
    for (const char* position : {"abc", "12a", "4.5", "1 2", "-5", "x"}) {
        ScriptedDialogs answers;
        Tf_memos memo(run, answers, files, starter);
        memo.shown();
        memo.e_mtext.setText("a.mp3");
        memo.m_memo.setLines({"m"});
        memo.e_mcode.setText("Joy");
        memo.e_mfli.userEdit(position);
        memo.b_msave.click();
        EXPECT_EQ(answers.shown(),
                  (std::vector<ScriptedDialogs::Shown>{
                      {ScriptedDialogs::Kind::Warning, OwnTexts::kMemoPositionNotANumber}}))
            << position;
        EXPECT_EQ(memo.e_mfli.focusRequests(), 1) << position;
        EXPECT_EQ(memo.e_mfli.Text(), position);
        EXPECT_FALSE(dir.exists("s/cod/p.tme")) << position;
        EXPECT_FALSE(memo.closing()) << position;
    }
}

// A refusal for a missing file moves the focus to the file field.
TEST_F(MemoWindowTest, AnEmptyFileFieldGetsTheFocus) {
    window.shown();
    fill("", "40", "Joy", {"m"});
    window.b_msave.click();
    EXPECT_EQ(window.e_mtext.focusRequests(), 1);
}

// Each case starts from a memo file with a UTF-16 little-endian mark, a UTF-16 big-endian mark, a
// UTF-8 mark or no mark. The appended line must come out in the same encoding with the mark kept,
// and the stored non-ASCII code must survive as well.
TEST_F(MemoWindowTest, SaveKeepsTheEncodingTheMemoFileWasReadIn) {
    const std::string line1 = "a.mp3|a|   40|b|Ärger|c|alt@";
    const std::string line2 = "a.mp3|a|    5|b|Joy|c|neu@";
    struct Case {
        std::string mark;
        bool utf16;
        bool littleEndian;
    };
    const Case cases[] = {
        {"\xFF\xFE", true, true},
        {"\xFE\xFF", true, false},
        {"\xEF\xBB\xBF", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        const auto encode = [&](const std::string& text) {
            return c.mark + (c.utf16 ? utf8ToUtf16(text, c.littleEndian) : text);
        };
        dir.write("s/cod/p.tme", encode(line1 + "\r\n"));
        RunState fresh = run;
        ScriptedDialogs answers;
        Tf_memos memo(fresh, answers, files, starter);
        memo.shown();
        memo.e_mtext.setText("a.mp3");
        memo.e_mfli.userEdit("5");
        memo.e_mcode.setText("Joy");
        memo.m_memo.setLines({"neu"});
        memo.b_msave.click();
        EXPECT_EQ(memos(), encode(line1 + "\r\n" + line2 + "\r\n")) << c.mark.size();
    }
}

// When no memo file exists, a new one is written as UTF-8 without a byte order mark.
TEST_F(MemoWindowTest, ANewMemoFileIsUtf8WithoutAMark) {
    window.shown();
    fill("a.mp3", "5", "Ärger", {"über"});
    window.b_msave.click();
    EXPECT_EQ(memos(), "a.mp3|a|    5|b|Ärger|c|über@\r\n");
}

// A folder in place of the memo file makes writing fail. The click run under HandlerGuard must
// give false, and exactly one ErrorBox is shown. The memo text and the open window are kept.
TEST_F(MemoWindowTest, AMemoFileThatCannotBeWrittenKeepsTheWindowOpen) {
    dir.makeFolder("s/cod/p.tme");
    window.shown();
    fill("a.mp3", "5", "Joy", {"keep me"});
    const HandlerGuard guard(dialogs);
    EXPECT_FALSE(guard.run([&] { window.b_msave.click(); }));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::ErrorBox);
    EXPECT_EQ(window.m_memo.Lines(), Lines{"keep me"});
    EXPECT_FALSE(window.closing());
}

// Three memos: a.mp3 at 40 (Anger), b.mp3 at 120 (Joy), a.mp3 at 7 (Angst).
class MemoRetrievalTest : public MemoWindowTest {
protected:
    // The third memo has text after its last '@'. The expected memoA7 lists only "calm", so that
    // tail is dropped. Each test starts with the selection box shown by browse.
    void SetUp() override {
        dir.write("s/cod/p.tme",
                  "a.mp3|a|   40|b|Anger|c|First line@  @Third@\r\n"
                  "b.mp3|a|  120|b|Joy|c|ANGRY words@\r\n"
                  "a.mp3|a|    7|b|Angst|c|calm@ignored\r\n");
        window.shown();
        window.b_mbrowse.click();
    }

    // Report layout of one memo: file, code and the stored five-character position, the first text
    // line after " Memo: ", further lines behind one space (so the two-space empty line becomes
    // three spaces), then the spaced rule.
    const Lines memoA40 = {" File: a.mp3", " Code: Anger", " Line:    40", " Memo: First line",
                           "   ",          " Third",       " " + kRule};
    const Lines memoB120 = {" File: b.mp3", " Code: Joy", " Line:   120", " Memo: ANGRY words",
                            " " + kRule};
    const Lines memoA7 = {" File: a.mp3", " Code: Angst", " Line:     7", " Memo: calm",
                          " " + kRule};
};

// Joins line groups in order, letting expected reports be assembled from a header and the memo
// blocks.
Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Browse brings RG1 to the front with nothing selected and hides the delete button. Choosing an
// item hides RG1, and browsing again resets the selection to -1.
TEST_F(MemoRetrievalTest, BrowseOffersTheSelectionsAndRemovesDelete) {
    EXPECT_TRUE(window.RG1.visible());
    EXPECT_EQ(window.RG1.ItemIndex(), -1);
    EXPECT_EQ(window.RG1.zOrder(), Control::ZOrder::Front);
    EXPECT_FALSE(window.b_mdelete.visible());
    window.RG1.click(0);
    EXPECT_FALSE(window.RG1.visible());
    window.b_mbrowse.click();
    EXPECT_TRUE(window.RG1.visible());
    EXPECT_EQ(window.RG1.ItemIndex(), -1);
    EXPECT_FALSE(window.b_mdelete.visible());
}

// Item 0 lists every memo. Item 1 matches the keyword case-insensitively anywhere in the stored
// text, including the '@' separators, so "LINE@  @t" finds memo A40. Item 2 matches codes
// case-sensitively by their start, so "Ang" finds Anger and Angst but "ang" finds nothing. Item 3
// needs the exact file name. In every case the report is opened once, ReportLines end up empty and
// RG1 hides.
TEST_F(MemoRetrievalTest, EachSelectionWritesItsReport) {
    struct Case {
        int item;
        std::string keyword;
        std::string code;
        std::string file;
        Lines report;
        Lines memoBox;
    };
    const std::string path = dir.at("s/cod/p.tme");
    const Case cases[] = {
        {0,
         "",
         "",
         "",
         concat({{" Memos in project  " + path, " "}, memoA40, memoB120, memoA7}),
         {"First line", "  ", "Third", kRule, "ANGRY words", kRule, "calm", kRule}},
        {1,
         "angr",
         "",
         "",
         concat({{" Retrieving memos with >>angr<<", " "}, memoB120}),
         {"ANGRY words", kRule}},
        {1,
         "LINE@  @t",
         "",
         "",
         concat({{" Retrieving memos with >>LINE@  @t<<", " "}, memoA40}),
         {"First line", "  ", "Third", kRule}},
        {2,
         "",
         "Ang",
         "",
         concat({{" Retrieving memos with >>Ang<<", " "}, memoA40, memoA7}),
         {"First line", "  ", "Third", " " + kRule, "calm", " " + kRule}},
        {2, "", " Joy ", "", {" Retrieving memos with >>Joy<<", " "}, {}},
        {2, "", "ang", "", {" Retrieving memos with >>ang<<", " "}, {}},
        {3,
         "",
         "",
         "a.mp3",
         concat({{" Retrieving memos with >>a.mp3<<", " "}, memoA40, memoA7}),
         {"First line", "  ", "Third", " " + kRule, "calm", " " + kRule}},
        {3, "", "", "", {" Retrieving memos with >><<", " "}, {}},
        {3, "", "", "A.MP3", {" Retrieving memos with >>A.MP3<<", " "}, {}},
    };
    for (const auto& c : cases) {
        RunState fresh = run;
        ScriptedDialogs answers;
        testing::RecordingProcessStarter editor;
        Tf_memos memo(fresh, answers, files, editor);
        memo.shown();
        memo.b_mbrowse.click();
        memo.e_mwort.userEdit(c.keyword);
        memo.e_mcode.setText(c.code);
        memo.e_mtext.setText(c.file);
        memo.RG1.click(c.item);
        EXPECT_EQ(report(), joined(c.report)) << c.item << " " << c.keyword << c.code << c.file;
        EXPECT_EQ(memo.m_memo.Lines(), c.memoBox) << c.item;
        EXPECT_TRUE(answers.shown().empty());
        ASSERT_EQ(editor.starts().size(), 1u);
        EXPECT_EQ(editor.starts()[0].arguments, Lines{dir.at("s/res/work.}}}")});
        EXPECT_TRUE(fresh.ReportLines.empty());
        EXPECT_FALSE(memo.RG1.visible());
        EXPECT_FALSE(memo.closing());
    }
}

// Shows which fields each selection empties. Item 0 keeps only the keyword. Item 1 keeps file and
// keyword. Item 2 keeps file and code. Item 3 keeps only the file. The position is emptied every
// time.
TEST_F(MemoRetrievalTest, ARetrievalEmptiesItsFields) {
    struct Case {
        int item;
        Lines fieldsAfter;  // file, code, position, keyword
    };
    const Case cases[] = {
        {0, {"", "", "", "Third"}},
        {1, {"a.mp3", "", "", "Third"}},
        {2, {"a.mp3", "Anger", "", ""}},
        {3, {"a.mp3", "", "", ""}},
    };
    for (const auto& c : cases) {
        RunState fresh = run;
        Tf_memos memo(fresh, dialogs, files, starter);
        memo.shown();
        memo.b_mbrowse.click();
        memo.e_mtext.setText("a.mp3");
        memo.e_mcode.setText("Anger");
        memo.e_mfli.userEdit("40");
        memo.e_mwort.userEdit("Third");
        memo.RG1.click(c.item);
        EXPECT_EQ((Lines{memo.e_mtext.Text(), memo.e_mcode.Text(), memo.e_mfli.Text(),
                         memo.e_mwort.Text()}),
                  c.fieldsAfter)
            << c.item;
    }
}

// Only ASCII letters compare without case: "ÄRGER IM" finds "Ärger im Büro" but not the memo
// written with a lowercase ä.
TEST_F(MemoRetrievalTest, KeywordIgnoresTheCaseOfAsciiLettersOnly) {
    dir.write("s/cod/p.tme",
              "a.mp3|a|    1|b|X|c|Ärger im Büro@\r\na.mp3|a|    2|b|X|c|ärger im Haus@\r\n");
    window.e_mwort.userEdit("ÄRGER IM");
    window.RG1.click(1);
    EXPECT_EQ(report(), joined(concat({{" Retrieving memos with >>ÄRGER IM<<", " "},
                                       {" File: a.mp3", " Code: X", " Line:     1",
                                        " Memo: Ärger im Büro", " " + kRule}})));
}

// "  ANGRY" with its leading spaces matches nothing, although the header shows the keyword
// trimmed.
TEST_F(MemoRetrievalTest, TheKeywordIsSearchedUntrimmed) {
    window.e_mwort.userEdit("  ANGRY");
    window.RG1.click(1);
    EXPECT_EQ(report(), joined({" Retrieving memos with >>ANGRY<<", " "}));
}

// A blank keyword or code shows its message and keeps RG1 open. No report is written or opened and
// the memo box is kept, but ReportLines are still emptied.
TEST_F(MemoRetrievalTest, AMissingEntryStopsWithRG1Shown) {
    struct Case {
        int item;
        std::string blank;
        std::string message;
    };
    const Case cases[] = {
        {1, "   ", "Retrieval of text:  Nothing entered!"},
        {2, "   ", "Code: Nothing entered!"},
    };
    for (const auto& c : cases) {
        RunState fresh = run;
        fresh.ReportLines = {"left over"};
        ScriptedDialogs answers;
        testing::RecordingProcessStarter editor;
        Tf_memos memo(fresh, answers, files, editor);
        memo.shown();
        memo.b_mbrowse.click();
        memo.e_mwort.userEdit(c.blank);
        memo.e_mcode.setText(c.blank);
        memo.m_memo.setLines({"kept"});
        memo.RG1.click(c.item);
        EXPECT_EQ(answers.texts(), Lines{c.message});
        EXPECT_TRUE(memo.RG1.visible());
        EXPECT_TRUE(editor.starts().empty());
        EXPECT_TRUE(fresh.ReportLines.empty());
        EXPECT_EQ(memo.m_memo.Lines(), Lines{"kept"});
        EXPECT_FALSE(dir.exists("s/res/work.}}}"));
    }
}

// A refused selection leaves RG1 with no item selected, so clicking the same item again fires and
// runs the retrieval.
TEST_F(MemoRetrievalTest, AfterAMissingEntryAClickOnTheSameSelectionRunsIt) {
    struct Case {
        int item;
        std::function<void(Tf_memos&)> enter;
        Lines report;
    };
    const Case cases[] = {
        {1, [](Tf_memos& memo) { memo.e_mwort.userEdit("angr"); },
         concat({{" Retrieving memos with >>angr<<", " "}, memoB120})},
        {2, [](Tf_memos& memo) { memo.e_mcode.setText("Joy"); },
         concat({{" Retrieving memos with >>Joy<<", " "}, memoB120})},
    };
    for (const auto& c : cases) {
        RunState fresh = run;
        ScriptedDialogs answers;
        testing::RecordingProcessStarter editor;
        Tf_memos memo(fresh, answers, files, editor);
        memo.shown();
        memo.b_mbrowse.click();
        memo.RG1.click(c.item);
        ASSERT_EQ(answers.shown().size(), 1u) << c.item;
        EXPECT_EQ(memo.RG1.ItemIndex(), -1) << c.item;
        c.enter(memo);
        memo.RG1.click(c.item);
        EXPECT_EQ(answers.shown().size(), 1u) << c.item;
        EXPECT_EQ(report(), joined(c.report)) << c.item;
        EXPECT_EQ(editor.starts().size(), 1u) << c.item;
        EXPECT_FALSE(memo.RG1.visible()) << c.item;
    }
}

TEST_F(MemoRetrievalTest, AnEmptyResultHasOnlyItsHeader) {
    // The header is always there, so " Nothing found!" (for a report without lines) never is.
    window.e_mcode.setText("Fear");
    window.RG1.click(2);
    EXPECT_EQ(report(), " Retrieving memos with >>Fear<<\r\n \r\n");
    EXPECT_EQ(report().find(MessageTexts[59]), std::string::npos);
}

TEST_F(MemoRetrievalTest, TheOldReportIsDeletedFirst) {
    // Deleted first, the report gets its own name instead of replacing one that differs in
    // letter case.
    dir.write("s/res/WORK.}}}", "old report\r\n");
    window.RG1.click(0);
    EXPECT_EQ(dir.entries("s/res"), Lines{"work.}}}"});
    EXPECT_EQ(report().find("old report"), std::string::npos);
}

// Saving refuses memo text containing '@' and a code containing ';' with their own messages. The
// memo file stays empty, the window stays open and the lines are kept.
TEST_F(MemoRetrievalTest, AMemoThatWouldNotReadBackAsTypedIsRefused) {
    struct Case {
        const char* code;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"Joy", "mail@home", OwnTexts::kMemoWithMarker},
        {"x;y", "fine", OwnTexts::kCodeWithSeparator},
    };
    for (const auto& c : cases) {
        dir.write("s/cod/p.tme", "");
        ScriptedDialogs answers;
        Tf_memos writer(run, answers, files, starter);
        writer.shown();
        writer.e_mtext.setText("a.mp3");
        writer.e_mfli.userEdit("3");
        writer.e_mcode.setText(c.code);
        writer.m_memo.setLines({"first", c.text});
        writer.b_msave.click();
        EXPECT_EQ(answers.texts(), Lines{c.message}) << c.text;
        EXPECT_EQ(dir.read("s/cod/p.tme"), "") << c.text;
        EXPECT_FALSE(writer.closing());
        EXPECT_EQ(writer.m_memo.Lines(), (Lines{"first", c.text}));
    }
}

TEST_F(MemoRetrievalTest, AnAtSignInAnOlderMemoFileStillEndsALine) {
    // Files written before that refusal may hold '@' inside a text, and retrieval splits the lines
    // there.
    dir.write("s/cod/p.tme", "a.mp3|a|    3|b|Joy|c|mail@home@\r\n");
    window.RG1.click(0);
    EXPECT_EQ(window.m_memo.Lines(), (Lines{"mail", "home", kRule}));
}

TEST_F(MemoRetrievalTest, AMemoSavedTwiceIsListedTwice) {
    // Duplicate memo lines are not merged.
    dir.write("s/cod/p.tme", "a.mp3|a|    3|b|Joy|c|x@\r\na.mp3|a|    3|b|Joy|c|x@\r\n");
    window.RG1.click(0);
    EXPECT_EQ(window.m_memo.Lines(), (Lines{"x", kRule, "x", kRule}));
}

// Without a memo file, browse empties the memo box but neither shows RG1 nor hides delete, and it
// leaves ReportLines alone. A selection forced anyway shows MessageTexts[63], empties ReportLines
// and starts nothing.
TEST_F(MemoWindowTest, WithoutAMemoFileBrowseDoesNothingAndRetrievalTells) {
    window.shown();
    window.m_memo.setLines({"draft"});
    run.ReportLines = {"kept"};
    window.b_mbrowse.click();
    EXPECT_EQ(window.m_memo.Count(), 0);
    EXPECT_FALSE(window.RG1.visible());
    EXPECT_TRUE(window.b_mdelete.visible());
    EXPECT_EQ(run.ReportLines, Lines{"kept"});

    window.RG1.setVisible(true);
    window.RG1.click(0);
    EXPECT_EQ(dialogs.texts(), Lines{MessageTexts[63]});
    EXPECT_TRUE(run.ReportLines.empty());
    EXPECT_TRUE(window.RG1.visible());
    EXPECT_TRUE(starter.starts().empty());
}

class MemoDeleteTest : public MemoWindowTest {
protected:
    // kept1 shares file and position but not the code, kept2 has another file and kept3 another
    // position. The second copy of gone has extra text, which tests that deletion matches file,
    // position and code and ignores the text.
    const std::string kept1 = "a.mp3|a|   40|b|Joy|c|stays@";
    const std::string gone = "a.mp3|a|   40|b|Anger|c|goes@";
    const std::string kept2 = "b.mp3|a|   40|b|Anger|c|stays@";
    const std::string kept3 = "a.mp3|a|  400|b|Anger|c|stays@";

    void SetUp() override {
        dir.write("s/cod/p.tme", joined({kept1, gone, kept2, gone + "again@", kept3}));
        window.shown();
        fill("a.mp3", "40", "Anger", {"goes"});
    }
};

// The confirmation MessageTexts[202] is always asked, and only Yes removes both gone lines. Yes
// also closes the window and empties the fields and the memo box. No and a closed dialog change
// nothing.
TEST_F(MemoDeleteTest, OnlyYesDeletesEveryLineOfTheMemo) {
    struct Case {
        Answer answer;
        bool deleted;
    };
    const Case cases[] = {{Answer::Yes, true}, {Answer::No, false}, {Answer::Closed, false}};
    const std::string before = memos();
    for (const auto& c : cases) {
        dir.write("s/cod/p.tme", before);
        RunState fresh = run;
        ScriptedDialogs answers;
        answers.answer(c.answer);
        Tf_memos memo(fresh, answers, files, starter);
        memo.shown();
        memo.e_mtext.setText("a.mp3");
        memo.e_mfli.userEdit("40");  // stored right-aligned
        memo.e_mcode.setText("Anger");
        memo.m_memo.setLines({"goes"});
        memo.b_mdelete.click();
        EXPECT_EQ(answers.shown(), (std::vector<ScriptedDialogs::Shown>{
                                       {ScriptedDialogs::Kind::Question, MessageTexts[202]}}));
        EXPECT_EQ(memos(), c.deleted ? joined({kept1, kept2, kept3}) : before);
        EXPECT_EQ(memo.closing(), c.deleted);
        const Lines fields{memo.e_mtext.Text(), memo.e_mfli.Text(), memo.e_mcode.Text()};
        EXPECT_EQ(fields, c.deleted ? (Lines{"", "", ""}) : (Lines{"a.mp3", "40", "Anger"}));
        EXPECT_EQ(memo.m_memo.Count(), c.deleted ? 0 : 1);
    }
}

// Deleting the last memo leaves an empty memo file rather than removing it, and a later retrieval
// lists only the header.
TEST_F(MemoDeleteTest, DeletingTheOnlyMemoLeavesAnEmptyFile) {
    dir.write("s/cod/p.tme", gone + "\r\n");
    dialogs.answer(Answer::Yes);
    window.b_mdelete.click();
    EXPECT_TRUE(dir.exists("s/cod/p.tme"));
    EXPECT_EQ(memos(), "");

    Tf_memos again(run, dialogs, files, starter);
    again.shown();
    again.b_mbrowse.click();
    again.RG1.click(0);
    EXPECT_EQ(report(), joined({" Memos in project  " + memoPath(), " "}));
}

// The question comes first, so MessageTexts[63] for the missing file follows it and no file is
// created.
TEST_F(MemoDeleteTest, WithoutAMemoFileNothingIsDeleted) {
    ::unlink(memoPath().c_str());
    dialogs.answer(Answer::Yes);
    window.b_mdelete.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[202], MessageTexts[63]}));
    EXPECT_FALSE(dir.exists("s/cod/p.tme"));
    EXPECT_FALSE(window.closing());
}

TEST_F(MemoDeleteTest, APositionTooLongForTheFieldDeletesNothing) {
    // Cut to its last five characters, "1000040" would name the memo at 40.
    const std::string before = memos();
    window.e_mfli.userEdit("1000040");
    dialogs.answer(Answer::Yes);
    window.b_mdelete.click();
    EXPECT_EQ(dialogs.texts(), (Lines{MessageTexts[202], OwnTexts::kMemoPositionTooLarge}));
    EXPECT_EQ(memos(), before);
    EXPECT_FALSE(window.closing());
}

// A file with a UTF-16 little-endian mark is rewritten in the same encoding after deletion.
TEST_F(MemoDeleteTest, KeepsTheEncodingOfTheMemoFile) {
    dir.write("s/cod/p.tme", "\xFF\xFE" + utf8ToUtf16(joined({kept1, gone}), true));
    dialogs.answer(Answer::Yes);
    window.b_mdelete.click();
    EXPECT_EQ(memos(), "\xFF\xFE" + utf8ToUtf16(joined({kept1}), true));
}

// A memo whose code is stored in the legacy single-byte code page is matched against the code
// typed in UTF-8 and deleted.
TEST_F(MemoDeleteTest, ALineOfTheOldCodePageIsFoundByItsCode) {
    dir.write("s/cod/p.tme", joined({kept1, "a.mp3|a|   40|b|\xC4rger|c|alt@"}));
    window.e_mcode.setText("Ärger");
    dialogs.answer(Answer::Yes);
    window.b_mdelete.click();
    EXPECT_EQ(memos(), joined({kept1}));
}

// Only a right press prints. The memo sits between two rules of two spaces and 50 underscores, the
// code and the right-aligned position form one line, and each text line is indented by two spaces.
// ReportLines stay untouched and the report is opened once.
TEST_F(MemoWindowTest, ARightPressPrintsTheMemo) {
    window.shown();
    fill("a.mp3", "   40", "Joy", {"first", "", "third"});
    run.ReportLines = {"untouched"};
    window.m_memo.mouseDown(MouseButton::Left);
    EXPECT_TRUE(starter.starts().empty());
    window.m_memo.mouseDown(MouseButton::Right);
    const std::string rule = "  " + std::string(50, '_');
    EXPECT_EQ(report(),
              joined({rule, "  a.mp3", "  Joy /    40", rule, "  first", "  ", "  third"}));
    EXPECT_EQ(run.ReportLines, Lines{"untouched"});
    ASSERT_EQ(starter.starts().size(), 1u);
    EXPECT_EQ(starter.starts()[0].arguments, Lines{dir.at("s/res/work.}}}")});
    EXPECT_FALSE(window.closing());
}

// Empty fields still print the layout, leaving "   / " where code and position would be.
TEST_F(MemoWindowTest, EmptyFieldsPrintAsEmptyTexts) {
    window.shown();
    window.m_memo.mouseDown(MouseButton::Right);
    const std::string rule = "  " + std::string(50, '_');
    EXPECT_EQ(report(), joined({rule, "  ", "   / ", rule}));
}

// Clicking the read-only file field empties it and shows the catalog. Releasing the mouse on a row
// takes that file and hides the list. A double-click within the press-and-release sequence leaves
// the field empty.
TEST_F(MemoWindowTest, TheFileFieldChoosesFromTheCatalog) {
    window.shown();
    window.e_mtext.setText("x");
    window.e_mtext.click();
    EXPECT_EQ(window.e_mtext.Text(), "");
    EXPECT_TRUE(window.SG2.visible());
    window.SG2.mouseDown(MouseButton::Left, 0, 1);
    window.SG2.mouseUp(MouseButton::Left, 0, 1);
    EXPECT_EQ(window.e_mtext.Text(), "b.mp3");
    EXPECT_FALSE(window.SG2.visible());

    window.e_mtext.click();
    window.SG2.mouseDown(MouseButton::Left, 0, 0);
    window.SG2.mouseUp(MouseButton::Left, 0, 0);
    window.SG2.mouseDown(MouseButton::Left, 0, 0);
    window.SG2.doubleClick();
    window.SG2.mouseUp(MouseButton::Left, 0, 0);
    EXPECT_EQ(window.e_mtext.Text(), "");
    EXPECT_FALSE(window.SG2.visible());
    EXPECT_TRUE(window.e_mtext.ReadOnly());
}

// With an empty catalog a click on the list only hides it.
TEST_F(MemoWindowTest, AnEmptyCatalogOnlyHidesTheList) {
    dir.write("s/cod/p.nam", "");
    window.shown();
    window.e_mtext.click();
    window.SG2.click();
    EXPECT_EQ(window.e_mtext.Text(), "");
    EXPECT_FALSE(window.SG2.visible());
}

// The code field empties and opens the master list. A click without a choice just hides it. A
// 70-character code is cut to 60. A double-click empties the field again.
TEST_F(MemoWindowTest, TheCodeFieldChoosesFromTheMasterCodes) {
    const std::string longCode(70, 'c');
    dir.write("s/cod/p.tmc", "Joy|2\r\n" + longCode + "|1\r\n");
    window.shown();
    window.e_mcode.setText("x");
    window.e_mcode.click();
    EXPECT_EQ(window.e_mcode.Text(), "");
    EXPECT_TRUE(window.m_mcbox.visible());
    window.m_mcbox.click();  // nothing chosen
    EXPECT_FALSE(window.m_mcbox.visible());
    EXPECT_EQ(window.e_mcode.Text(), "");

    window.e_mcode.click();
    window.m_mcbox.userClick(window.m_mcbox.indexOf(longCode));
    EXPECT_EQ(window.e_mcode.Text(), std::string(60, 'c'));
    EXPECT_FALSE(window.m_mcbox.visible());

    window.e_mcode.click();
    window.m_mcbox.userClick(window.m_mcbox.indexOf("Joy"));
    EXPECT_EQ(window.e_mcode.Text(), "Joy");
    window.m_mcbox.setVisible(true);
    window.m_mcbox.doubleClick();
    EXPECT_EQ(window.e_mcode.Text(), "");
    EXPECT_FALSE(window.m_mcbox.visible());
    EXPECT_TRUE(window.e_mcode.ReadOnly());
}

// Each field is emptied by its own double-click. A double-click on the memo box also hides both
// pickers.
TEST_F(MemoWindowTest, DoubleClicksEmptyTheirField) {
    window.shown();
    fill("a.mp3", "40", "Joy", {"m"});
    window.e_mwort.userEdit("k");
    window.e_mtext.doubleClick();
    window.e_mcode.doubleClick();
    window.e_mfli.doubleClick();
    window.e_mwort.doubleClick();
    EXPECT_EQ((Lines{window.e_mtext.Text(), window.e_mcode.Text(), window.e_mfli.Text(),
                     window.e_mwort.Text()}),
              (Lines{"", "", "", ""}));
    window.SG2.setVisible(true);
    window.m_mcbox.setVisible(true);
    window.m_memo.doubleClick();
    EXPECT_EQ(window.m_memo.Count(), 0);
    EXPECT_FALSE(window.SG2.visible());
    EXPECT_FALSE(window.m_mcbox.visible());
}

TEST_F(MemoWindowTest, NewMemoEmptiesAndFocusesTheMemoBox) {
    window.shown();
    window.m_memo.setLines({"old"});
    window.b_mnew.click();
    EXPECT_EQ(window.m_memo.Count(), 0);
    EXPECT_TRUE(window.m_memo.visible());
    EXPECT_EQ(window.m_memo.focusRequests(), 1);
}

// Cancel ends the window with ModalResult::Cancel and writes nothing. It empties the file, code
// and position fields and the memo box but keeps the keyword.
TEST_F(MemoWindowTest, CancelEmptiesTheFieldsAndClosesWithoutWriting) {
    window.shown();
    fill("a.mp3", "40", "Joy", {"m"});
    window.e_mwort.userEdit("k");
    window.b_mcancel.click();
    EXPECT_EQ(window.modalResult(), ModalResult::Cancel);
    EXPECT_EQ((Lines{window.e_mtext.Text(), window.e_mcode.Text(), window.e_mfli.Text(),
                     window.e_mwort.Text()}),
              (Lines{"", "", "", "k"}));
    EXPECT_EQ(window.m_memo.Count(), 0);
    EXPECT_FALSE(dir.exists("s/cod/p.tme"));
}

// The help button shows the memo help text, HelpTexts[14].
TEST_F(MemoWindowTest, HelpShowsTheMemoHelp) {
    window.shown();
    window.BitBtn1.click();
    EXPECT_EQ(dialogs.texts(), Lines{HelpTexts[14]});
}

}  // namespace
}  // namespace tirvo
