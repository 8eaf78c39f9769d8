/*
 * Turns CR LF first, then any lone CR, into LF, so CR LF never gives two breaks.
 */
#include "ui/qt_text.h"

namespace tirvo::ui {

QString withLineBreaks(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QChar('\r'), QChar('\n'));
    return result;
}

}  // namespace tirvo::ui
