/*
 * These rows leave room for accents that rise above the font's ascent. sizeHint adds the overshoot
 * measured on accented capitals to Qt's own height, and initStyleOption puts the text at the row's
 * foot so that the added room lies above it.
 */
#include "ui/accent_room_delegate.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace tirvo::ui {
namespace {

// How far the accents of capitals rise above the font's ascent.
int accentAboveAscent(const QFontMetrics& metrics) {
    static const QString capitals = QStringLiteral(u"ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝ");
    // top is negative above the baseline. With top -14 and ascent 12 the overshoot is 2; a font
    // whose accents stay within its ascent gives 0.
    return std::max(0, -metrics.boundingRect(capitals).top() - metrics.ascent());
}

}  // namespace

QSize AccentRoomDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rheight() += accentAboveAscent(option.fontMetrics);
    return size;
}

void AccentRoomDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // The horizontal alignment is kept and only the vertical part is replaced by bottom.
    option->displayAlignment =
        (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignBottom;
}

}  // namespace tirvo::ui
