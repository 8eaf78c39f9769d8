/*
 * Checks the name and code rules through tables, where each case pairs an input with the problem
 * text it must produce and an empty string means the input is accepted. Failed expectations print
 * the input, or its size for long names, so the failing case can be found. The length cases tie
 * the limits to kFileNameMax of 255 bytes and to the suffixes the program adds to names.
 */
#include "core/names.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/own_texts.h"

namespace tirvo {
namespace {

TEST(Names, AFileNameMustStayOneNameInOneFolder) {
    struct Case {
        const char* name;
        std::string problem;
    };
    // "../up" starts with a dot yet expects the separator text, so a separator is reported before
    // a leading dot; "   " counts as empty, while " x " with blanks around a letter is accepted.
    const Case cases[] = {
        {"study 2", ""},
        {"M\xC3\xBCller", ""},
        {"a.b", ""},
        {"line\nbreak", OwnTexts::kNameWithControlCharacter},
        {"tab\there", OwnTexts::kNameWithControlCharacter},
        {"del\x7F", OwnTexts::kNameWithControlCharacter},
        {"../up", OwnTexts::kNameWithSeparator},
        {"a\\b", OwnTexts::kNameWithSeparator},
        {".hidden", OwnTexts::kNameWithLeadingDot},
        {".", OwnTexts::kNameWithLeadingDot},
        {"..", OwnTexts::kNameWithLeadingDot},
        {"", OwnTexts::kNameEmpty},
        {"   ", OwnTexts::kNameEmpty},
        {" x ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileNameProblem(c.name), c.problem) << c.name;
    }
}

TEST(Names, ATypedNameIsCheckedAsTypedBeforeItIsCutAtItsFirstDot) {
    // " .x" fails for its dot, so blanks are trimmed before the dot check; "a.b/c" fails for its
    // slash, which it would lose if it were cut at the first dot before being checked.
    const std::pair<const char*, std::string> cases[] = {
        {" .x", OwnTexts::kNameWithLeadingDot},
        {"..", OwnTexts::kNameWithLeadingDot},
        {"  ", OwnTexts::kNameEmpty},
        {"a.b/c", OwnTexts::kNameWithSeparator},
        {" name.old ", ""},
        // Blanks alone are dropped: a tab or a line break at either end would name the file.
        {"x\t", OwnTexts::kNameWithControlCharacter},
        {"\tx", OwnTexts::kNameWithControlCharacter},
        {"x\r\n", OwnTexts::kNameWithControlCharacter},
        {"\t", OwnTexts::kNameWithControlCharacter},
        {" x.y\t", OwnTexts::kNameWithControlCharacter},
    };
    for (const auto& [typed, problem] : cases) {
        EXPECT_EQ(typedNameProblem(typed), problem) << typed;
    }
}

TEST(Names, ANameLeavesRoomForTheLongestSuffixTheProgramAppends) {
    struct Case {
        std::string name;
        std::string problem;
    };
    std::string umlauts;
    for (int i = 0; i < 122; ++i) {
        umlauts += "\xC3\xA4";
    }
    // Traced: 242 bytes plus the 13 bytes of "_Output_T.txt" make exactly 255; 238 bytes plus
    // ".csv" is also 242 and passes; 243 exceeds the limit by one.
    const Case cases[] = {
        {std::string(242, 'n'), ""},
        // Its "_Output_T.txt" in place of ".csv" fills the file system's 255 bytes.
        {std::string(238, 'n') + ".csv", ""},
        {std::string(243, 'n'), OwnTexts::kNameTooLong},
        {std::string(300, 'n'), OwnTexts::kNameTooLong},
        // Bytes count, not letters: 122 umlauts are 244 bytes.
        {umlauts, OwnTexts::kNameTooLong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileNameProblem(c.name), c.problem) << c.name.size();
    }
    EXPECT_EQ(kFileNameMax, 255u);
}

TEST(Names, ACatalogEntryIsAPlainNameInTheRootFolder) {
    // A leading dot and ".." inside a name are accepted here, as is a Latin-1 byte that is not
    // valid UTF-8; only "." and "..", either separator, a drive path and control characters are
    // refused.
    for (const char* good : {"interview 1.mp3", "M\xE4ller.wav", ".hidden.mp3", "a..b.mp3"}) {
        EXPECT_TRUE(isCatalogEntry(good)) << good;
    }
    for (const char* bad :
         {"../../x.mp3", "sub/a.mp3", "C:\\a.mp3", ".", "..", "a\rb.mp3", "a\x01.mp3"}) {
        EXPECT_FALSE(isCatalogEntry(bad)) << bad;
    }
}

TEST(Names, ACatalogEntryLeavesRoomForTheRegisterEntryNamedAfterIt) {
    // "$$mco" + two digits + the name without its extension + ".mco": 7 bytes more.
    struct Case {
        size_t bytes;
        bool fits;
    };
    // 248 plus 7 is 255, the last length that fits; 249 is the first that does not.
    for (const Case c : {Case{1, true}, Case{248, true}, Case{249, false}, Case{255, false}}) {
        EXPECT_EQ(catalogEntryFits(std::string(c.bytes, 'r')), c.fits) << c.bytes;
    }
}

TEST(Names, ACodeHoldsNoSeparatorOfTheFilesAndNoControlCharacter) {
    struct Case {
        const char* code;
        std::string problem;
    };
    // For codes, "/" and "$" are accepted and blanks at either end are fine, while "|" and ";"
    // count as separators.
    const Case cases[] = {
        {"Anger", ""},
        {" Anger ", ""},
        {"/$Ann", ""},
        {"caf\xC3\xA9 bar", ""},
        {"caf\xC3\xA9|bar", OwnTexts::kCodeWithSeparator},
        {"x;y", OwnTexts::kCodeWithSeparator},
        {"two\nlines", OwnTexts::kCodeWithControlCharacter},
        {"tab\tcode", OwnTexts::kCodeWithControlCharacter},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codeProblem(c.code), c.problem) << c.code;
    }
}

}  // namespace
}  // namespace tirvo
