/*
 * Checks the definition file that holds a linkage construction. writeLinkageDefinition stores five
 * operator/code rows as ten lines, and readLinkageDefinition or parseLinkageDefinition turns those
 * lines back into rows. linkageDefinitionName turns the typed name into a file name cut at its
 * first dot. The write test reads the file back through the reader, so writing and reading are
 * checked as a pair.
 */
#include "linkages/linkage_definition_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace tirvo {
namespace {

// Fills rows 0 to 2. Row 2 has " NOT" with an empty code, and the last two rows stay empty.
LinkageDefinition twoRows() {
    LinkageDefinition definition;
    definition.rows[0] = {" AND", "/$Anna"};
    definition.rows[1] = {" OR", "anger"};
    definition.rows[2] = {" NOT", ""};
    return definition;
}

TEST(LinkageDefinitionFile, WritesTenLinesWithEmptyCellsAsEmptyLines) {
    testing::TempDir dir;
    FileSystem files;
    writeLinkageDefinition(files, dir.at("a.tli"), twoRows());
    // After the row-2 code, rows 3 and 4 add four more empty lines, ten lines in all.
    EXPECT_EQ(dir.read("a.tli"), " AND\r\n/$Anna\r\n OR\r\nanger\r\n NOT\r\n\r\n\r\n\r\n\r\n\r\n");
    // Reading the file back must give the same rows that were written.
    EXPECT_EQ(readLinkageDefinition(files, dir.at("a.tli")), twoRows());
}

TEST(LinkageDefinitionFile, ReadsPairsAsFarAsTheyGoAndNoRowPastTheFifth) {
    // Lines are taken in pairs. The third line starts row 1, whose missing code reads as empty.
    const LinkageDefinition odd = parseLinkageDefinition({" AND", "x", " OR"});
    EXPECT_EQ(odd.rows[1].op, " OR");
    EXPECT_EQ(odd.rows[1].code, "");
    // No lines at all give the default, empty definition.
    EXPECT_EQ(parseLinkageDefinition({}), LinkageDefinition{});

    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.push_back("line " + std::to_string(i + 1));
    }
    const LinkageDefinition long_ = parseLinkageDefinition(twelve);
    EXPECT_EQ(long_.rows[4].op, "line 9");
    EXPECT_EQ(long_.rows[4].code, "line 10");
    EXPECT_EQ(long_.lines().size(), 10u);
}

struct NameCase {
    const char* typed;
    const char* fileName;
    bool cutAtDot;
};

class LinkageDefinitionName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LinkageDefinitionName, IsTheNameBeforeTheFirstDot) {
    const auto name = linkageDefinitionName(GetParam().typed);
    EXPECT_EQ(name.fileName, GetParam().fileName);
    EXPECT_EQ(name.cutAtDot, GetParam().cutAtDot);
}

INSTANTIATE_TEST_SUITE_P(Names, LinkageDefinitionName,
                         ::testing::Values(NameCase{"mylink", "mylink.tli", false},
                                           NameCase{"my link ", "my link .tli", false},
                                           NameCase{"a.b.c", "a.tli", true},
                                           NameCase{".x", ".tli", true}));

}  // namespace
}  // namespace tirvo
