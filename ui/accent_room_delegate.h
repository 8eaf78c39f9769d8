#pragma once

#include <QStyledItemDelegate>

namespace tirvo::ui {

// Draws a list's rows tall enough for the accents of capitals (Ä, Ö, Ü), which in many fonts
// rise above the font's ascent, so that a row only as tall as the font cuts them off. The
// room is added above the text, which sits on the row's foot.
class AccentRoomDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tirvo::ui
