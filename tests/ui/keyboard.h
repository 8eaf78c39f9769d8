#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <initializer_list>

namespace tirvo::testing {

// A key as typed: a character, or a key with its modifiers; either stands in a list of keys.
struct Key {
    Key(char typed) : character(typed) {}
    Key(Qt::Key pressed, Qt::KeyboardModifiers held = {}) : key(pressed), modifiers(held) {}
    char character = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};

// Keys as the keyboard gives them: each to the widget that has the focus when it comes.
inline void typeKeys(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (key.character != 0) {
            QTest::keyClick(focus, key.character);
        } else {
            QTest::keyClick(focus, key.key, key.modifiers);
        }
    }
}

}  // namespace tirvo::testing
