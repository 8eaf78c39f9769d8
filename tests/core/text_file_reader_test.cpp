/*
 * Writes bytes to a temporary file and reads them back through TextFileReader::next in pieces of
 * about the size asked. Pieces end after a line break where they can, are cut only between UTF-8
 * characters, and come out as UTF-8 whatever the file's encoding. An empty piece marks the end.
 */
#include "core/text_file_reader.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

using testing::TempDir;
using Pieces = std::vector<std::string>;

// Collects pieces until next returns an empty one, so an empty file gives no pieces at all.
Pieces piecesOf(const std::string& bytes, size_t maxBytes) {
    TempDir dir;
    dir.write("work.}}}", bytes);
    const FileSystem files;
    TextFileReader reader(files, dir.at("work.}}}"));
    Pieces pieces;
    for (std::string piece = reader.next(maxBytes); !piece.empty(); piece = reader.next(maxBytes)) {
        pieces.push_back(piece);
    }
    return pieces;
}

TEST(TextFileReader, HandsOutWholeLinesOfAboutTheSizeAsked) {
    // "one\r\ntwo\r\n" is 10 bytes, and adding "three\r\n" would pass 12, so that line starts the
    // next piece. A lone CR also ends a line, and a last line without a break still comes out.
    EXPECT_EQ(piecesOf("one\r\ntwo\r\nthree\r\n", 12), (Pieces{"one\r\ntwo\r\n", "three\r\n"}));
    EXPECT_EQ(piecesOf("one\r\ntwo", 6), (Pieces{"one\r\n", "two"}));
    EXPECT_EQ(piecesOf("a\rb\rc", 3), (Pieces{"a\r", "b\r", "c"}));
    EXPECT_TRUE(piecesOf("", 8).empty());
}

TEST(TextFileReader, CutsALongLineBetweenCharacters) {
    // "ä" is two bytes; a cut after five bytes would split the third.
    EXPECT_EQ(piecesOf("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 5),
              (Pieces{"\xC3\xA4\xC3\xA4", "\xC3\xA4\xC3\xA4"}));
}

TEST(TextFileReader, ReadsEveryEncodingAsUtf8) {
    // A UTF-8 byte-order mark is dropped. A byte that is not valid UTF-8, such as \xE4, comes out
    // in its two-byte UTF-8 form, and a file marked \xFF\xFE is read as UTF-16 little-endian.
    EXPECT_EQ(piecesOf("\xEF\xBB\xBFK\xC3\xA4se\r\n", 64), Pieces{"K\xC3\xA4se\r\n"});
    EXPECT_EQ(piecesOf("K\xE4se\r\n", 64), Pieces{"K\xC3\xA4se\r\n"});
    EXPECT_EQ(piecesOf(std::string("\xFF\xFEK\0\xE4\0\r\0\n\0", 10), 4), Pieces{"K\xC3\xA4\r\n"});
}

TEST(TextFileReader, FindsTheFileWhateverItsLetterCaseAndFailsOnAMissingOne) {
    TempDir dir;
    dir.write("res/WORK.}}}", "x\r\n");
    const FileSystem files;
    // The file exists as WORK.}}} but is asked for in lower case. A missing file throws FileError
    // when the reader is constructed.
    TextFileReader reader(files, dir.at("res/work.}}}"));
    EXPECT_EQ(reader.next(64), "x\r\n");
    EXPECT_EQ(reader.next(64), "");
    EXPECT_THROW(TextFileReader(files, dir.at("res/gone.txt")), FileError);
}

}  // namespace
}  // namespace tirvo
