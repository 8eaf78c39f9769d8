/*
 * Binds a menu item model to a QAction through one update lambda that copies separator, caption,
 * visibility and enabled state; it runs once here and again on every change the model reports. A
 * click from the action, or the opening of its submenu, goes back to the model through the
 * binding.
 */
#include <QAction>
#include <QMenu>

#include "controls/menu_item.h"
#include "ui/control_binders.h"
#include "ui/qt_text.h"

namespace tirvo::ui {

bool bindMenuItem(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<MenuItem*>(&control);
    auto* action = qobject_cast<QAction*>(&target);
    if (model == nullptr || action == nullptr) {
        return false;
    }
    auto update = [model, action] {
        action->setSeparator(model->isSeparator());
        // Separators get no caption, and the text is set only when it differs from the model's.
        if (!model->isSeparator() && action->text() != toQt(model->Caption())) {
            action->setText(toQt(model->Caption()));
        }
        action->setVisible(model->visible());
        action->setEnabled(model->enabled());
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    if (QMenu* submenu = action->menu()) {
        // An item with a submenu is clicked when it opens its submenu.
        QObject::connect(submenu, &QMenu::aboutToShow, binding.context(),
                         [model, &binding] { binding.invoke([model] { model->click(); }); });
    } else {
        QObject::connect(action, &QAction::triggered, binding.context(),
                         [model, &binding] { binding.invoke([model] { model->click(); }); });
    }
    return true;
}

}  // namespace tirvo::ui
