#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

namespace tirvo::testing {

// The texts that the runs of the lock tests replace one file with: each names its writer and
// its number on every line, so that no two of them share a line and a read of the file tells
// a whole one from a torn or mixed one.
inline constexpr int kReplacementParts = 8;
std::string replacementPart(int writer, int number, int part);
std::string replacementText(int writer, int number);
bool isWholeReplacementText(std::string_view text);

// Reads a file again and again in a thread of its own until stopped, counting the reads that
// found no whole replacement text (a missing file among them).
class WholeTextReader {
public:
    explicit WholeTextReader(std::string path);
    ~WholeTextReader();
    WholeTextReader(const WholeTextReader&) = delete;
    WholeTextReader& operator=(const WholeTextReader&) = delete;

    void stop();
    int reads() const { return reads_; }
    int torn() const { return torn_; }

private:
    void run();

    std::string path_;
    std::atomic<bool> stopping_{false};
    int reads_ = 0;
    int torn_ = 0;
    std::thread thread_;
};

}  // namespace tirvo::testing
