#include "core/names.h"

#include "core/own_texts.h"
#include "core/strings.h"

namespace tirvo {

// The messages name these numbers.
static_assert(kLongestTypedName == 242 && kLongestCatalogEntry == 248);

bool hasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

std::string fileNameProblem(std::string_view name) {
    if (hasControlCharacter(name)) {
        return OwnTexts::kNameWithControlCharacter;
    }
    if (hasPathSeparator(name)) {
        return OwnTexts::kNameWithSeparator;
    }
    if (startsWith(name, ".")) {
        return OwnTexts::kNameWithLeadingDot;
    }
    if (name.size() > kLongestTypedName) {
        return OwnTexts::kNameTooLong;
    }
    // The file would be named by its extension alone, or by blanks.
    if (trimmedView(name).empty()) {
        return OwnTexts::kNameEmpty;
    }
    return {};
}

std::string typedNameProblem(std::string_view typed) {
    // Blanks alone: a tab or a line break at either end stays in the name the file gets.
    const size_t begin = typed.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return fileNameProblem({});
    }
    return fileNameProblem(typed.substr(begin, typed.find_last_not_of(' ') - begin + 1));
}

bool isCatalogEntry(std::string_view entry) {
    return !hasControlCharacter(entry) && !hasPathSeparator(entry) && entry != "." && entry != "..";
}

bool catalogEntryFits(std::string_view entry) {
    return entry.size() <= kLongestCatalogEntry;
}

std::string codeProblem(std::string_view code) {
    if (hasControlCharacter(code)) {
        return OwnTexts::kCodeWithControlCharacter;
    }
    if (code.find('|') != std::string_view::npos || code.find(';') != std::string_view::npos) {
        return OwnTexts::kCodeWithSeparator;
    }
    return {};
}

}  // namespace tirvo
