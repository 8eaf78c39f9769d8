#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "controls/image.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

namespace {

// Read as PNG by Qt's own decoder, named so: a reader left to find the format asks every
// image format plugin first, and loads them all, before the main window can show.
QPixmap picture(const QString& name) {
    QImageReader reader(QStringLiteral(":/pictures/%1.png").arg(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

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
            widget->setPixmap(name.isEmpty() ? QPixmap() : picture(name));
        }
        widget->setScaledContents(model->stretch());
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    return true;
}

}  // namespace tirvo::ui
