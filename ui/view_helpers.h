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
