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

    std::string sortKey(std::string_view line) const {
        std::u16string text;
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = 0;
        u_strFromUTF8WithSub(nullptr, 0, &length, line.data(), static_cast<int32_t>(line.size()),
                             0xFFFD, nullptr, &status);
        text.resize(static_cast<size_t>(length));
        status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(text.data(), length, &length, line.data(),
                             static_cast<int32_t>(line.size()), 0xFFFD, nullptr, &status);
        std::string key(64, '\0');
        int32_t needed =
            ucol_getSortKey(collator_, text.data(), length, reinterpret_cast<uint8_t*>(key.data()),
                            static_cast<int32_t>(key.size()));
        if (needed > static_cast<int32_t>(key.size())) {
            key.resize(static_cast<size_t>(needed));
            needed = ucol_getSortKey(collator_, text.data(), length,
                                     reinterpret_cast<uint8_t*>(key.data()), needed);
        }
        key.resize(needed > 0 ? static_cast<size_t>(needed) - 1 : 0);  // drop the closing 0
        return key;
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
    // One sort key per line instead of a collation per comparison.
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const auto& line : lines) {
        keys.push_back(collator().sortKey(line));
    }
    std::vector<size_t> order(lines.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const int byKey = keys[x].compare(keys[y]);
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
