#pragma once

#include <QString>
#include <string>

namespace tirvo::ui {

inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

// CR LF and lone CR as the line breaks Qt shows.
QString withLineBreaks(const std::string& text);

}  // namespace tirvo::ui
