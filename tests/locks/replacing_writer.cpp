// Replaces one file again and again as the runs of a report do, in a process of its own, so
// that a preloaded flock can stand in for a network folder's:
//   replacing_writer replace FILE WRITER COUNT KILL_EVERY
//     COUNT replacements, each with a text of its own; every KILL_EVERY-th of them (0: none)
//     two in child processes killed half-way through, every seventh of the others two at
//     once in this process.
//     Exits with the number of commits that failed.
//   replacing_writer once FILE WRITER
//     One replacement; says "committed", or what its failure says. Exits with 1 when it failed.
//   replacing_writer write FILE WRITER
//     Writes the file whole at once, as the program saves most files. Exits with 1 when it failed.
//   replacing_writer hold FILE WRITER [KEEP_FRESH_MS]
//     Writes half of a replacement and says "held"; once it reads a line, replaces other.txt
//     beside the file and finishes its own. Exits with 1 when a commit failed. The files it
//     holds are kept fresh every KEEP_FRESH_MS milliseconds, else as the program keeps them.
//   replacing_writer held FILE WRITER
//     Writes half of a replacement and says "held"; once it reads a line, finishes it and says
//     "committed", or what its failure says. Exits with 1 when it failed.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/held_files.h"
#include "tests/support/killed_run.h"
#include "tests/support/replacement_texts.h"

namespace {

using tirvo::FileSystem;
using tirvo::testing::kReplacementParts;
using tirvo::testing::replacementPart;

void appendParts(FileSystem::Replacement& replacement, int writer, int number, int from, int to) {
    for (int part = from; part < to; ++part) {
        replacement.append(replacementPart(writer, number, part));
    }
}

// One replacement, begun and finished here; false when its commit failed.
bool replace(const FileSystem& files, const std::string& file, int writer, int number) {
    try {
        FileSystem::Replacement replacement(files, file, false);
        appendParts(replacement, writer, number, 0, kReplacementParts);
        replacement.commit();
        return true;
    } catch (const tirvo::FileError& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

// Two of them at once in this process, the second begun while the first grows.
int replaceTwoAtOnce(const FileSystem& files, const std::string& file, int writer, int number) {
    int failed = 0;
    try {
        FileSystem::Replacement first(files, file, false);
        appendParts(first, writer, number, 0, kReplacementParts / 2);
        FileSystem::Replacement second(files, file, false);
        appendParts(second, writer, number + 1, 0, kReplacementParts);
        appendParts(first, writer, number, kReplacementParts / 2, kReplacementParts);
        try {
            first.commit();
        } catch (const tirvo::FileError& error) {
            std::cerr << error.what() << '\n';
            ++failed;
        }
        second.commit();
    } catch (const tirvo::FileError& error) {
        std::cerr << error.what() << '\n';
        ++failed;
    }
    return failed;
}

// Two replacements in child processes, killed half-way through, the second while the first
// still writes: each leaves a hidden file.
void killedHalfWay(const FileSystem& files, const std::string& file, int writer, int number) {
    tirvo::testing::killedWhileRunning([&] {
        FileSystem::Replacement first(files, file, false);
        appendParts(first, writer, number, 0, kReplacementParts / 2);
        if (tirvo::testing::killedWhileRunning([&] {
                FileSystem::Replacement second(files, file, false);
                appendParts(second, writer, number + 1, 0, kReplacementParts / 2);
                ::raise(SIGKILL);
            })) {
            ::raise(SIGKILL);
        }
    });
}

int replaceOften(const std::string& file, int writer, int count, int killEvery) {
    const FileSystem files;
    int failed = 0;
    for (int n = 0; n < count; ++n) {
        const int number = 2 * n;
        if (killEvery > 0 && n % killEvery == killEvery - 1) {
            killedHalfWay(files, file, writer, number);
        } else if (n % 7 == 3) {
            failed += replaceTwoAtOnce(files, file, writer, number);
        } else if (!replace(files, file, writer, number)) {
            ++failed;
        }
    }
    return failed < 100 ? failed : 100;
}

// One replacement; with held, half of it is written before it waits for a line to go on.
int once(const std::string& file, int writer, bool held) {
    const FileSystem files;
    try {
        FileSystem::Replacement replacement(files, file, false);
        const int half = held ? kReplacementParts / 2 : kReplacementParts;
        appendParts(replacement, writer, 0, 0, half);
        if (held) {
            std::cout << "held" << std::endl;
            std::string line;
            std::getline(std::cin, line);
        }
        appendParts(replacement, writer, 0, half, kReplacementParts);
        replacement.commit();
        std::cout << "committed" << std::endl;
        return 0;
    } catch (const tirvo::FileError& error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
}

int writeWhole(const std::string& file, int writer) {
    const FileSystem files;
    try {
        files.writeBytes(file, tirvo::testing::replacementText(writer, 0));
        return 0;
    } catch (const tirvo::FileError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

int hold(const std::string& file, int writer) {
    const FileSystem files;
    try {
        FileSystem::Replacement replacement(files, file, false);
        appendParts(replacement, writer, 0, 0, kReplacementParts / 2);
        std::cout << "held" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        const std::string folder = file.substr(0, file.find_last_of('/') + 1);
        bool committed = replace(files, folder + "other.txt", writer, 1);
        appendParts(replacement, writer, 0, kReplacementParts / 2, kReplacementParts);
        replacement.commit();
        return committed ? 0 : 1;
    } catch (const tirvo::FileError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "replace" && argc == 6) {
        return replaceOften(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    }
    if (command == "once" && argc == 4) {
        return once(argv[2], std::atoi(argv[3]), false);
    }
    if (command == "held" && argc == 4) {
        return once(argv[2], std::atoi(argv[3]), true);
    }
    if (command == "write" && argc == 4) {
        return writeWhole(argv[2], std::atoi(argv[3]));
    }
    if (command == "hold" && (argc == 4 || argc == 5)) {
        if (argc == 5) {
            tirvo::detail::setFreshKeepingInterval(std::chrono::milliseconds(std::atoi(argv[4])));
        }
        return hold(argv[2], std::atoi(argv[3]));
    }
    std::cerr << "usage: replacing_writer replace FILE WRITER COUNT KILL_EVERY\n"
                 "       replacing_writer once FILE WRITER\n"
                 "       replacing_writer write FILE WRITER\n"
                 "       replacing_writer hold FILE WRITER [KEEP_FRESH_MS]\n"
                 "       replacing_writer held FILE WRITER\n";
    return 2;
}
