/*
 * Builds the replacement texts line by line from writer, number and part, and checks a read text
 * against them. The WholeTextReader constructor starts a thread that loops in run, rereading the
 * file until stop sets stopping_ and joins it. The destructor calls stop, so the thread has ended
 * before path_ and the counters are destroyed.
 */
#include "tests/support/replacement_texts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tirvo::testing {

namespace {

// Twelve lines a part and kReplacementParts parts give each text 96 lines.
constexpr int kLinesOfAPart = 12;

}  // namespace

std::string replacementPart(int writer, int number, int part) {
    std::string text;
    for (int line = 0; line < kLinesOfAPart; ++line) {
        text += "writer " + std::to_string(writer) + " replacement " + std::to_string(number) +
                " part " + std::to_string(part) + " line " + std::to_string(line) +
                "  of a report\r\n";
    }
    return text;
}

std::string replacementText(int writer, int number) {
    std::string text;
    for (int part = 0; part < kReplacementParts; ++part) {
        text += replacementPart(writer, number, part);
    }
    return text;
}

bool isWholeReplacementText(std::string_view text) {
    // Only the first 64 bytes are scanned for the writer and number, and the whole text must then
    // equal the text rebuilt from them. Example: a text starting "writer 3 replacement 5 " is
    // compared with replacementText(3, 5), so a torn or mixed read fails.
    const std::string start(text.substr(0, 64));
    int writer = 0;
    int number = 0;
    return std::sscanf(start.c_str(), "writer %d replacement %d ", &writer, &number) == 2 &&
           text == replacementText(writer, number);
}

// thread_ is declared last, so the thread starts only after path_, stopping_ and the counters are
// initialised.
WholeTextReader::WholeTextReader(std::string path)
    : path_(std::move(path)), thread_([this] { run(); }) {}

WholeTextReader::~WholeTextReader() {
    stop();
}

void WholeTextReader::stop() {
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WholeTextReader::run() {
    std::string text;
    char buffer[1 << 16];
    // At least once, however soon it is stopped.
    do {
        text.clear();
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
                text.append(buffer, static_cast<size_t>(got));
            }
            ::close(fd);
        }
        ++reads_;
        // A file that could not be opened counts as torn, as does an empty or partial read.
        if (fd < 0 || !isWholeReplacementText(text)) {
            ++torn_;
        }
    } while (!stopping_);
}

}  // namespace tirvo::testing
