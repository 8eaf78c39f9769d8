#pragma once

#include <QWidget>

namespace tirvo::ui {

// A widget named as the model's control it shows.
template <class W>
W* named(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace tirvo::ui
