#pragma once

// A code line read field by field the plain way, for the tests' own readings that the
// engines are compared with.

#include <string>

#include "core/errors.h"
#include "core/strings.h"

namespace tirvo::plain {

inline std::string startFieldOf(const std::string& line) {
    return copyText(line, 1, 5);
}
inline std::string endFieldOf(const std::string& line) {
    return copyText(line, 6, 5);
}
inline std::string codeTextOf(const std::string& line) {
    return copyText(line, 11, static_cast<int>(line.size()));
}
// A field that is no whole number reads as 0.
inline int valueOf(const std::string& field) {
    try {
        return toInt(field);
    } catch (const ConversionError&) {
        return 0;
    }
}
inline int startOf(const std::string& line) {
    return valueOf(startFieldOf(line));
}
inline int endOf(const std::string& line) {
    return valueOf(endFieldOf(line));
}

}  // namespace tirvo::plain
