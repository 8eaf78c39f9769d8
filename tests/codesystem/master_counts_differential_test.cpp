// Both rebuilds of the master code file on code files of every kind the reader takes (line
// breaks CR LF, LF and CR, byte-order marks, UTF-16, legacy bytes, case variants, blanks),
// in a catalog whose data files also share code files or differ only in letter case,
// against a plain reading written here that shares no code with the counting.
#include <gtest/gtest.h>

#include <algorithm>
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
    // Every code file by its name, with its lines as they read back.
    std::map<std::string, Lines> codeFiles;
};

const char* const kCodes[] = {"Anger",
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

// Writes a code file of random lines in one of many shapes into dir/s/cod, and remembers
// its lines as written.
void writeCodeFile(const testing::TempDir& dir, const std::string& fileName, std::mt19937& random,
                   Project& project) {
    std::uniform_int_distribution<size_t> code(0, std::size(kCodes) - 1);
    std::uniform_int_distribution<int> count(0, 60);
    std::uniform_int_distribution<int> shape(0, 5);
    Lines lines;
    for (int i = count(random); i > 0; --i) {
        lines.push_back(rightAligned(std::to_string(i % 7), 5) +
                        rightAligned(std::to_string(i % 7 + 3), 5) + kCodes[code(random)]);
    }
    std::string bytes;
    const std::string name = "s/cod/" + fileName;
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
    project.codeFiles[fileName] = FileSystem().readLines(dir.at(name));
}

// Data files that share a code file: two or three of talk <g> with the extensions .mp3, .wav
// and .aac, whose talk <g>.tco may be missing.
void addSharedCodeFile(const testing::TempDir& dir, int group, std::mt19937& random, Lines& entries,
                       Project& project) {
    const std::string base = "talk " + std::to_string(group);
    std::vector<std::string> extensions = {".mp3", ".wav", ".aac"};
    std::shuffle(extensions.begin(), extensions.end(), random);
    extensions.resize(std::uniform_int_distribution<size_t>(2, 3)(random));
    for (const auto& extension : extensions) {
        entries.push_back(base + extension);
    }
    if (std::uniform_int_distribution<int>(0, 4)(random) > 0) {
        writeCodeFile(dir, base + ".tco", random, project);
    }
}

// Data files equal but for letter case (Twin <g>.mp3, TWIN <g>.mp3, twin <g>.mp3), maybe
// beside one of another extension (twin <g>.wav); their code files in one letter case or,
// when each entry names one exactly, in several.
void addCaseTwins(const testing::TempDir& dir, int group, std::mt19937& random, Lines& entries,
                  Project& project) {
    const std::string number = " " + std::to_string(group);
    const Lines spellings = {"Twin" + number, "TWIN" + number, "twin" + number};
    const int twins = std::uniform_int_distribution<int>(2, 3)(random);
    const bool otherExtension = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    for (int i = 0; i < twins; ++i) {
        entries.push_back(spellings[static_cast<size_t>(i)] + ".mp3");
    }
    if (otherExtension) {
        entries.push_back(spellings[2] + ".wav");
    }
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
        // One code file, which every entry finds whatever its case.
        const size_t spelling = std::uniform_int_distribution<size_t>(0, 2)(random);
        writeCodeFile(dir, spellings[spelling] + ".tco", random, project);
        return;
    }
    for (int i = 0; i < twins; ++i) {
        writeCodeFile(dir, spellings[static_cast<size_t>(i)] + ".tco", random, project);
    }
    if (otherExtension && twins < 3) {
        writeCodeFile(dir, spellings[2] + ".tco", random, project);
    }
}

// The interviews' code files in many shapes, then groups of data files that share a code
// file or differ only in letter case, in random order after them.
Project writeProject(const testing::TempDir& dir) {
    std::mt19937 random(17);
    Project project;
    for (int f = 0; f < 60; ++f) {
        project.catalog.push_back("interview " + std::to_string(f) + ".wav");
        writeCodeFile(dir, "interview " + std::to_string(f) + ".tco", random, project);
    }
    std::mt19937 groups(23);
    Lines entries;
    for (int g = 0; g < 24; ++g) {
        if (g % 2 == 0) {
            addSharedCodeFile(dir, g, groups, entries, project);
        } else {
            addCaseTwins(dir, g, groups, entries, project);
        }
    }
    std::shuffle(entries.begin(), entries.end(), groups);
    project.catalog.insert(project.catalog.end(), entries.begin(), entries.end());
    dir.write("s/cod/p.nam", crlf(project.catalog));
    return project;
}

std::string asciiUpper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The code files the master code file counts, one for every entry counted: an entry equal
// but for case to an earlier one counts for nothing; an entry's code file is its name with
// "tco" for the extension's three letters, or the one code file whose name differs from it
// only in case; an entry without a code file adds none.
std::vector<const Lines*> countedCodeFiles(const Project& project) {
    std::vector<const Lines*> counted;
    std::set<std::string> seen;
    for (const auto& entry : project.catalog) {
        if (!seen.insert(asciiUpper(entry)).second) {
            continue;
        }
        const std::string name = entry.substr(0, entry.size() - 3) + "tco";
        const auto exact = project.codeFiles.find(name);
        if (exact != project.codeFiles.end()) {
            counted.push_back(&exact->second);
            continue;
        }
        for (const auto& [file, lines] : project.codeFiles) {
            if (asciiUpper(file) == asciiUpper(name)) {
                counted.push_back(&lines);
            }
        }
    }
    return counted;
}

// The rebuild from file lists: every line counts, its code trimmed.
Lines plainRebuild(const Project& project) {
    std::map<std::string, long long> counts;
    for (const Lines* lines : countedCodeFiles(project)) {
        for (const auto& line : *lines) {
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
    for (const Lines* lines : countedCodeFiles(project)) {
        std::set<std::string> seen;
        for (const auto& line : *lines) {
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
