#pragma once

#include <QFrame>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QWidget>

namespace tirvo::ui {

// A widget named as the model's control it shows.
template <class W>
W* named(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A control the window never shows (a working list, a button that only carries a question):
// named and bound like the others, and given no place in the layout, so that it takes no room.
template <class W>
W* unplaced(QWidget* parent, const char* name) {
    auto* widget = named<W>(parent, name);
    widget->hide();
    return widget;
}

// The name of the widget property that lets a panel take no room while it is hidden.
inline constexpr char kFreesRoomWhileHidden[] = "freesRoomWhileHidden";

// A panel that takes no room while it is hidden, against the rule that a hidden control keeps
// its place: only for a panel that, once shown, stays shown, and that shows only while the
// controls its room would go to are hidden, so that nothing shown ever moves.
inline void freeRoomWhileHidden(QWidget& panel) {
    panel.setProperty(kFreesRoomWhileHidden, true);
}

// A memo that only explains: drawn like the window, not like a field to type in.
QPlainTextEdit* explanationMemo(QWidget* parent, const char* name);

// The panel "p_edit" of a choice among saved files: its memo "Memo1" labels what the caller
// puts in the rows below it.
struct ChoicePanel {
    QFrame* panel;
    QGridLayout* grid;
};
ChoicePanel labelledChoicePanel(QWidget* parent);

}  // namespace tirvo::ui
