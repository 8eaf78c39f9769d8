// Both rebuilds of the master code file on code files of every kind the reader takes (line
// breaks CR LF, LF and CR, byte-order marks, UTF-16, legacy bytes, case variants, blanks),
// against a plain reading written here that shares no code with the counting.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "codesystem/master_rebuild_window.h"
#include "coding/coding_window.h"
#include "core/collation.h"
#include "core/encoding.h"
#include "core/strings.h"
#include "player/scripted_player.h"
#include "tests/support/doubles.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using Lines = std::vector<std::string>;

std::string crlf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

std::string upper(const std::string& text) {
    return foldCase(text);
}

struct Project {
    Lines catalog;
    std::vector<Lines> codeFiles;  // as they read back, one per catalog entry
};

// Writes code files in many shapes into dir/s/cod, and remembers their lines as written.
Project writeProject(const testing::TempDir& dir) {
    const char* const codes[] = {"Anger",
                                 "anger",
                                 "ANGER",
                                 " Joy ",
                                 "Joy",
                                 "a|b",
                                 "K\xE4se",
                                 "K\xF6se",
                                 "K\xC3\xA4se",
                                 "k\xC3\x84SE",
                                 "@",
                                 "long code name of more than sixteen bytes",
                                 "x"};
    std::mt19937 random(17);
    std::uniform_int_distribution<size_t> code(0, std::size(codes) - 1);
    std::uniform_int_distribution<int> count(0, 60);
    std::uniform_int_distribution<int> shape(0, 5);
    Project project;
    for (int f = 0; f < 60; ++f) {
        const std::string entry = "interview " + std::to_string(f) + ".wav";
        project.catalog.push_back(entry);
        Lines lines;
        for (int i = count(random); i > 0; --i) {
            lines.push_back(rightAligned(std::to_string(i % 7), 5) +
                            rightAligned(std::to_string(i % 7 + 3), 5) + codes[code(random)]);
        }
        std::string bytes;
        const std::string name = "s/cod/interview " + std::to_string(f) + ".tco";
        switch (shape(random)) {
            case 0:
                bytes = crlf(lines);
                break;
            case 1:
                for (const auto& line : lines) {
                    bytes += line + "\n";
                }
                break;
            case 2:
                for (const auto& line : lines) {
                    bytes += line + "\r";
                }
                break;
            case 3:
                bytes = "\xEF\xBB\xBF" + crlf(lines);
                break;
            case 4:
                bytes = "\xFF\xFE" + utf8ToUtf16(crlf(lines), true);
                break;
            default:
                bytes = crlf(lines);
                if (!bytes.empty()) {
                    bytes.resize(bytes.size() - 2);  // no break after the last line
                }
                break;
        }
        dir.write(name, bytes);
        project.codeFiles.push_back(FileSystem().readLines(dir.at(name)));
    }
    dir.write("s/cod/p.nam", crlf(project.catalog));
    return project;
}

// The rebuild from file lists: every line counts, its code trimmed.
Lines plainRebuild(const Project& project) {
    std::map<std::string, long long> counts;
    for (const auto& lines : project.codeFiles) {
        for (const auto& line : lines) {
            ++counts[trim(line.size() > 10 ? line.substr(10) : "")];
        }
    }
    Lines master;
    for (const auto& [code, count] : counts) {
        master.push_back(code + "|" + std::to_string(count));
    }
    sortLines(master);
    return master;
}

// The rebuild after a save: lines equal without regard to case count once per file.
Lines plainCount(const Project& project) {
    std::map<std::string, long long> counts;
    for (const auto& lines : project.codeFiles) {
        std::set<std::string> seen;
        for (const auto& line : lines) {
            if (!seen.insert(upper(line)).second) {
                continue;
            }
            const std::string code = ToUtf8(line.size() > 10 ? line.substr(10) : "");
            if (code != "@") {
                ++counts[code];
            }
        }
    }
    Lines master;
    for (const auto& [code, count] : counts) {
        master.push_back(code + "|" + std::to_string(count));
    }
    sortLines(master);
    return master;
}

class MasterCountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"s/prg", "s/cod", "s/mco", "s/res"}) {
            dir.makeFolder(folder);
        }
        run.ProjectName = "p";
        run.RootDir = dir.at("s");
        run.CodDir = dir.at("s/cod");
        run.PrgDir = dir.at("s/prg");
        run.FileCatalogName = "p.nam";
        dir.write("s/prg/tirvo8.ini", "1\r\nText\r\np\r\n");
        project = writeProject(dir);
    }

    testing::TempDir dir;
    RunState run;
    testing::ScriptedDialogs dialogs;
    FileSystem files;
    Project project;
};

TEST_F(MasterCountsTest, TheRebuildFromFileListsCountsAsAPlainReading) {
    Tf_MCrek window(run, dialogs, files);
    window.shown();
    window.flb.userClick(window.flb.indexOf("p.nam"));
    window.bb_OK.click();
    EXPECT_EQ(window.MCBox.Items(), plainRebuild(project));
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf(plainRebuild(project)));
}

TEST_F(MasterCountsTest, TheRebuildAfterASaveCountsAsAPlainReading) {
    testing::ScriptedWindowHost host;
    testing::RecordingProcessStarter starter;
    Tfaudioan window(run, dialogs, host, files, starter, std::make_unique<ScriptedPlayer>());
    window.aktual_MC();
    EXPECT_EQ(window.MasterLines, plainCount(project));
    EXPECT_EQ(dir.read("s/cod/p.tmc"), crlf(plainCount(project)));
}

}  // namespace
}  // namespace tirvo
