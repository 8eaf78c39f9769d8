#include <QEvent>
#include <QPalette>
#include <QWidget>
#include <utility>

#include "player/media_player.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

namespace {

// Hands the widget's native window to the player whenever Qt creates or replaces it.
class VideoWindowWatcher : public QObject {
public:
    VideoWindowWatcher(QObject* parent, QWidget& widget, MediaPlayer& player)
        : QObject(parent), widget_(widget), player_(player) {
        update();
    }
    // A later media must not draw into a window that may be gone.
    ~VideoWindowWatcher() override {
        if (given_ != 0) {
            player_.setVideoWindow(0);
        }
    }

    void update() {
        const WId id = widget_.internalWinId();
        if (id != 0 && id != given_) {
            given_ = id;
            player_.setVideoWindow(static_cast<unsigned long>(id));
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) {
            update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& widget_;
    MediaPlayer& player_;
    WId given_ = 0;
};

}  // namespace

bool bindPlayer(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<PlayerControl*>(&control);
    auto* widget = qobject_cast<QWidget*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    // libvlc draws into an X window of its own; the widget needs one to give it.
    widget->setAttribute(Qt::WA_NativeWindow);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->installEventFilter(new VideoWindowWatcher(binding.context(), *widget, model->player()));
    MouseHandlers mouse;
    mouse.down = [model](MouseButton button, QPoint) { model->mouseDown(button); };
    watchMouse(*widget, binding, std::move(mouse));

    MediaPlayer* player = &model->player();
    QObject* context = binding.context();
    // Runs on the player's threads (libvlc's). setWakeUp waits for a running wake-up, so once
    // the hook is reset below no call can reach the context; calls already posted die with it.
    player->setWakeUp([context, &binding, player] {
        QMetaObject::invokeMethod(
            context, [&binding, player] { binding.invoke([player] { player->drainEvents(); }); },
            Qt::QueuedConnection);
    });
    QObject::connect(context, &QObject::destroyed, [player] { player->setWakeUp(nullptr); });
    return true;
}

}  // namespace tirvo::ui
