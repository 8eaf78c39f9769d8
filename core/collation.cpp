#include "core/collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tirvo {

namespace {

class LineCollator {
public:
    LineCollator() {
        UErrorCode status = U_ZERO_ERROR;
        std::string locale = uloc_getDefault();
        // The POSIX locale's tailoring sorts by code point, case first: not what a user
        // of a "C" session expects of a case-insensitive list.
        if (locale.empty() || locale == "c" || locale.find("POSIX") != std::string::npos) {
            locale = "";
        }
        collator_ = ucol_open(locale.c_str(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            collator_ = ucol_open("", &status);
        }
        ucol_setStrength(collator_, UCOL_SECONDARY);
        ucol_setAttribute(collator_, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    ~LineCollator() { ucol_close(collator_); }
    LineCollator(const LineCollator&) = delete;
    LineCollator& operator=(const LineCollator&) = delete;

    int compare(std::string_view a, std::string_view b) const {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            ucol_strcollUTF8(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                             static_cast<int32_t>(b.size()), &status);
        if (result != UCOL_EQUAL) {
            return result == UCOL_LESS ? -1 : 1;
        }
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    }

    // Appends the sort key of line (without its closing 0) to keys; text is scratch.
    void appendSortKey(std::string_view line, std::u16string& text, std::string& keys) const {
        // UTF-16 needs no more units than UTF-8 has bytes, substitutes included.
        text.resize(line.size());
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, line.data(),
                             static_cast<int32_t>(line.size()), 0xFFFD, nullptr, &status);
        if (U_FAILURE(status)) {
            length = 0;
        }
        const size_t from = keys.size();
        keys.resize(from + 2 * line.size() + 32);
        const auto room = static_cast<int32_t>(keys.size() - from);
        int32_t needed = ucol_getSortKey(collator_, text.data(), length,
                                         reinterpret_cast<uint8_t*>(keys.data() + from), room);
        if (needed > room) {
            keys.resize(from + static_cast<size_t>(needed));
            needed = ucol_getSortKey(collator_, text.data(), length,
                                     reinterpret_cast<uint8_t*>(keys.data() + from), needed);
        }
        keys.resize(from + (needed > 0 ? static_cast<size_t>(needed) - 1 : 0));
    }

private:
    UCollator* collator_ = nullptr;
};

const LineCollator& collator() {
    static const LineCollator instance;
    return instance;
}

}  // namespace

int compareLines(std::string_view a, std::string_view b) {
    return collator().compare(a, b);
}

void sortLines(std::vector<std::string>& lines) {
    // One sort key per line instead of a collation per comparison, the keys side by side in
    // one buffer rather than a string each.
    std::string keys;
    std::vector<size_t> ends;
    ends.reserve(lines.size());
    std::u16string text;
    for (const auto& line : lines) {
        collator().appendSortKey(line, text, keys);
        ends.push_back(keys.size());
    }
    const auto key = [&](size_t at) {
        const size_t begin = at == 0 ? 0 : ends[at - 1];
        return std::string_view(keys).substr(begin, ends[at] - begin);
    };
    std::vector<size_t> order(lines.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const int byKey = key(x).compare(key(y));
        return byKey != 0 ? byKey < 0 : lines[x] < lines[y];
    });
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (const size_t at : order) {
        sorted.push_back(std::move(lines[at]));
    }
    lines = std::move(sorted);
}

}  // namespace tirvo
