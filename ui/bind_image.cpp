#include <QLabel>
#include <QPixmap>

#include "core/image.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

// Pictures come from the program's resources, ":/pictures/<name>.png".
bool bindImage(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<Image*>(&control);
    auto* widget = qobject_cast<QLabel*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto update = [model, widget] {
        const QString name = QString::fromStdString(model->picture());
        if (widget->property("picture").toString() != name) {
            widget->setProperty("picture", name);
            widget->setPixmap(name.isEmpty()
                                  ? QPixmap()
                                  : QPixmap(QStringLiteral(":/pictures/%1.png").arg(name)));
        }
        widget->setScaledContents(model->stretch());
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    return true;
}

}  // namespace tirvo::ui
