#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QWidget>
#include <map>
#include <string>

namespace tirvo::testing {

// Where a widget stands in its window.
inline QRect placeInWindow(const QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

// Lays out every layout a change of visibility asked to lay out again.
inline void settleLayouts() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// The places of every widget of the window that shows now.
using Places = std::map<const QWidget*, QRect>;
inline Places shownPlaces(const QWidget& root) {
    Places places;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow()) {
            places[widget] = placeInWindow(*widget);
        }
    }
    return places;
}

// A widget for a message: its class and its own name, or the name of the nearest named
// widget it lies in.
inline std::string describe(const QWidget* widget) {
    std::string text = widget->metaObject()->className();
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (!at->objectName().isEmpty()) {
            return text + (at == widget ? " " : " in ") + at->objectName().toStdString();
        }
    }
    return text;
}

}  // namespace tirvo::testing
