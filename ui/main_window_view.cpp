/*
 * Builds the main window from a Tmmenu model: a picture label fills the client area, the menu bar
 * and its submenus are made from the model's flat menu list, and a Binding then ties the model to
 * the window. On the first show only, the window is centred on the screen and the model is told it
 * was shown.
 */
#include "ui/main_window_view.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <map>

namespace tirvo::ui {

MainWindowView::MainWindowView(Tmmenu& model, const HandlerGuard& guard) : model_(model) {
    setObjectName(QStringLiteral("mmenu"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setMinimumSize(1, 1);
    setCentralWidget(picture);
    // An item with children is a submenu; the rest act when chosen.
    std::map<std::string, int> children;
    for (const auto& entry : model.MainMenu1()) {
        // Top-level entries are counted under the empty parent name.
        ++children[entry.parent];
    }
    std::map<std::string, QMenu*> menus;
    for (const auto& entry : model.MainMenu1()) {
        // menus.at throws std::out_of_range unless the entry's parent came earlier in the list, so
        // parents must precede their children.
        QWidget* parent = entry.parent.empty() ? static_cast<QWidget*>(menuBar())
                                               : static_cast<QWidget*>(menus.at(entry.parent));
        QAction* action = nullptr;
        if (children.count(entry.name) > 0) {
            auto* menu = new QMenu(parent);
            menus[entry.name] = menu;
            action = menu->menuAction();
        } else {
            action = new QAction(parent);
        }
        action->setObjectName(QString::fromStdString(entry.name));
        parent->addAction(action);
    }

    binding_ = std::make_unique<Binding>(model, *this, guard);
    bindAll(*binding_);
    // The picture's own size, widened so that the whole menu bar shows in one line.
    resize(std::max(430, menuBar()->sizeHint().width()), 419 + menuBar()->sizeHint().height());
    binding_->onClosing = [this] { close(); };
}

void MainWindowView::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) {
        return;
    }
    shownOnce_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // rect().center() is relative to the window, so this puts the window's centre on the
        // screen's: a 1920x1040 area at (0,0) and a 430x440 window give (959,519) - (214,219) =
        // (745,300).
        move(screen->availableGeometry().center() - rect().center());
    }
    binding_->invoke([this] { model_.shown(); });
}

}  // namespace tirvo::ui
