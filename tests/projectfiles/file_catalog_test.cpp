/*
 * Tests reading and writing a catalog file, a list of media file names one per CRLF line. Every
 * entry must be a plain file name of at most 248 bytes. A bad entry makes read throw
 * FileFormatError naming the entry and the catalog path, and makes write throw without creating
 * the file. Names are otherwise taken byte for byte.
 */
#include "projectfiles/file_catalog.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/own_texts.h"
#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

TEST(FileCatalog, AnEntryThatIsNoPlainFileNameIsRefusedByName) {
    for (const char* entry :
         {"../../x.mp3", "sub/a.mp3", "C:\\data\\a.mp3", ".", "..", "tab\there.mp3"}) {
        testing::TempDir dir;
        // The bad entry sits between two good ones, each line ended by CRLF.
        dir.write("p.nam", std::string("a.mp3\r\n") + entry + "\r\nb.mp3\r\n");
        FileSystem files;
        try {
            FileCatalog::read(files, dir.at("p.nam"));
            ADD_FAILURE() << entry << " was read";
        } catch (const FileFormatError& error) {
            EXPECT_EQ(error.path(), dir.at("p.nam"));
            // The message is the entry set between two own texts, then a carriage return and the
            // catalog path in parentheses.
            EXPECT_EQ(std::string(error.what()), OwnTexts::kBadCatalogEntry1 + entry +
                                                     OwnTexts::kBadCatalogEntry2 + "\r(" +
                                                     dir.at("p.nam") + ")");
        }
        // write refuses the same entry with a FileError and leaves no file behind.
        EXPECT_THROW(FileCatalog::write(files, dir.at("q.nam"), {"a.mp3", entry}), FileError);
        EXPECT_FALSE(dir.exists("q.nam"));
    }
}

TEST(FileCatalog, AnEntryTooLongForTheFilesNamedAfterItIsRefusedByName) {
    struct Case {
        size_t bytes;
        bool read;
    };
    // A state file is 6 bytes longer, a register entry 7, than a name of 248 bytes.
    const Case cases[] = {{248, true}, {249, false}, {255, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // 244 r's plus .mp3 make the byte count of the case, 248 for the first.
        const std::string entry = std::string(c.bytes - 4, 'r') + ".mp3";
        testing::TempDir dir;
        dir.write("p.nam", "a.mp3\r\n" + entry + "\r\n");
        FileSystem files;
        if (c.read) {
            EXPECT_EQ(FileCatalog::read(files, dir.at("p.nam")),
                      (std::vector<std::string>{"a.mp3", entry}));
            continue;
        }
        try {
            FileCatalog::read(files, dir.at("p.nam"));
            ADD_FAILURE() << "was read";
        } catch (const FileFormatError& error) {
            EXPECT_EQ(std::string(error.what()), OwnTexts::kBadCatalogEntry1 + entry +
                                                     OwnTexts::kLongCatalogEntry2 + "\r(" +
                                                     dir.at("p.nam") + ")");
        }
        EXPECT_THROW(FileCatalog::write(files, dir.at("q.nam"), {entry}), FileFormatError);
        EXPECT_FALSE(dir.exists("q.nam"));
    }
}

TEST(FileCatalog, ReadsPlainNamesAsTheyStand) {
    testing::TempDir dir;
    // Bytes outside ASCII, capitals and a leading dot are read unchanged.
    dir.write("p.nam", "Interview 1.MP3\r\nM\xE4ller.wav\r\n.a.mp3\r\n");
    FileSystem files;
    EXPECT_EQ(FileCatalog::read(files, dir.at("p.nam")),
              (std::vector<std::string>{"Interview 1.MP3", "M\xE4ller.wav", ".a.mp3"}));
}

}  // namespace
}  // namespace tirvo
