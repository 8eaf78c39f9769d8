#pragma once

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

// A memo that only explains: drawn like the window, not like a field to type in.
QPlainTextEdit* explanationMemo(QWidget* parent, const char* name);

}  // namespace tirvo::ui
