/*
 * Tests the helpers for lines of a code file, which hold two position fields of five characters
 * each, right-aligned, followed by the code text. It also covers telling speaker codes from
 * profile codes and deriving the code file's name from a catalog entry.
 */
#include "projectfiles/code_file.h"

#include <gtest/gtest.h>

namespace tirvo {
namespace {

TEST(CodeLine, RightAlignsBothPositionsAndKeepsTheCodeAsEntered) {
    // Positions are trimmed and padded on the left to five characters; the code text keeps its
    // blanks.
    EXPECT_EQ(makeCodeLine("12", "34", "Anger"), "   12   34Anger");
    EXPECT_EQ(makeCodeLine(" 12 ", "34", " Anger "), "   12   34 Anger ");
    EXPECT_EQ(makeCodeLine("", "", "x"), "          x");
    EXPECT_EQ(makeCodeLine("99999", "0", "a|b"), "99999    0a|b");
    EXPECT_EQ(positionField("123"), "  123");
    // Six characters keep only the last five, so 123456 would read as 23456.
    EXPECT_EQ(positionField("123456"), "23456");  // why such a position must be refused
}

TEST(CodeLine, ReadsItsThreeFields) {
    const std::string line = "   12   34Anger and joy";
    EXPECT_EQ(startField(line), "   12");
    EXPECT_EQ(endField(line), "   34");
    EXPECT_EQ(codeOf(line), "Anger and joy");
    // A line of ten characters or fewer has no code, and one of five or fewer has no end field.
    EXPECT_EQ(codeOf("   12   34"), "");
    EXPECT_EQ(codeOf("   12"), "");
    EXPECT_EQ(endField("   12"), "");
}

TEST(CodeKinds, SpeakerAndProfileCodes) {
    EXPECT_TRUE(isSpeakerCode("/$Anna"));
    EXPECT_FALSE(isProfileCode("/$Anna"));
    EXPECT_TRUE(isProfileCode("/female"));
    EXPECT_FALSE(isSpeakerCode("Anger"));
    EXPECT_FALSE(isProfileCode("Anger"));
}

TEST(CodeFileName, ReplacesTheLastThreeCharactersOfTheEntry) {
    // The last three characters become tco whatever they are, so a four-letter extension keeps its
    // first letter and a two-character entry becomes just tco.
    const std::pair<const char*, const char*> cases[] = {
        {"interview 3.mp3", "interview 3.tco"},
        {"talk.flac", "talk.ftco"},
        {"Notes.TXT", "Notes.tco"},
        {"a.wav", "a.tco"},
        {"ab", "tco"},
        {"clip.mp4", "clip.tco"},
    };
    for (const auto& [entry, expected] : cases) {
        EXPECT_EQ(codeFileName(entry), expected) << entry;
    }
    EXPECT_EQ(codeFilePath("/s/cod", "a.wav"), "/s/cod/a.tco");
}

TEST(PositionField, RefusesWhatDoesNotFitFiveCharacters) {
    EXPECT_TRUE(fitsPositionField("99999"));
    // Surrounding blanks are not counted, so six characters with blanks still fit.
    EXPECT_TRUE(fitsPositionField("  12  "));
    EXPECT_TRUE(fitsPositionField(""));
    EXPECT_FALSE(fitsPositionField("100000"));
}

}  // namespace
}  // namespace tirvo
