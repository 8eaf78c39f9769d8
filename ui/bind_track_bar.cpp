/*
 * Binds a TrackBar to a QSlider and draws the model's selection range as a translucent bar over
 * the slider's groove. The marker is a child widget that follows the slider's size through an
 * event filter and works out its pixel span from the same style geometry the slider uses.
 * bindTrackBar pushes the model into the slider under a signal blocker. It sends each user action
 * back to the model and then pushes the model's position again, so the slider always ends at the
 * position the model accepted.
 */
#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "controls/track_bar.h"
#include "ui/control_binders.h"

namespace tirvo::ui {

namespace {

// QSlider has no selection range, so a child drawn over it marks SelStart..SelEnd along the
// groove. It lets the mouse through and follows the slider's size.
class SelectionMarker : public QWidget {
public:
    // Starting hidden means an empty range of 0..0 shows nothing until setRange gives it a length.
    explicit SelectionMarker(QSlider& slider) : QWidget(&slider), slider_(slider) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(slider.rect());
        slider.installEventFilter(this);
        hide();
    }

    void setRange(int start, int end) {
        // Setting the same range again causes neither a visibility change nor a repaint.
        if (start == start_ && end == end_) {
            return;
        }
        start_ = start;
        end_ = end;
        // A range is marked only when it has a length.
        setVisible(end_ > start_);
        update();
    }
    int start() const { return start_; }
    int end() const { return end_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            setGeometry(slider_.rect());
        }
        // The resize is only observed; the base filter's result is returned, so the slider still
        // handles the event itself.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        // The option copies the slider's state, so that the style reports the same groove and
        // handle rectangles the slider is drawn with.
        QStyleOptionSlider option;
        option.initFrom(&slider_);
        option.subControls = QStyle::SC_SliderGroove;
        option.orientation = slider_.orientation();
        option.minimum = slider_.minimum();
        option.maximum = slider_.maximum();
        option.sliderPosition = slider_.sliderPosition();
        option.sliderValue = slider_.value();
        // A horizontal slider counts as upside down only when its appearance is inverted; a
        // vertical one counts as upside down unless it is inverted.
        option.upsideDown = slider_.invertedAppearance() != (slider_.orientation() == Qt::Vertical);
        const QRect groove = slider_.style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderGroove, &slider_);
        const QRect handle = slider_.style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderHandle, &slider_);
        const bool horizontal = slider_.orientation() == Qt::Horizontal;
        // Positions map onto the span the handle's centre travels.
        const int handleLength = horizontal ? handle.width() : handle.height();
        // For example, a 200-pixel groove with a 20-pixel handle gives a span of 180 starting at
        // the groove's left edge plus 10, so the minimum maps there and the maximum 180 pixels
        // further on.
        const int span = (horizontal ? groove.width() : groove.height()) - handleLength;
        const int origin = (horizontal ? groove.left() : groove.top()) + handleLength / 2;
        auto at = [&](int value) {
            // Selection ends outside Min..Max are drawn at the nearer end of the groove, and a
            // negative span from a slider too small for its handle counts as zero.
            const int clamped = std::max(option.minimum, std::min(value, option.maximum));
            return origin + QStyle::sliderPositionFromValue(option.minimum, option.maximum, clamped,
                                                            std::max(span, 0), option.upsideDown);
        };
        // Ordering the two ends keeps the bar's length positive when the selection or the slider's
        // direction is reversed.
        const int from = std::min(at(start_), at(end_));
        const int to = std::max(at(start_), at(end_));
        QColor color = palette().color(QPalette::Highlight);
        color.setAlpha(160);
        QPainter painter(this);
        const int thickness = 4;
        if (horizontal) {
            const int y = groove.center().y() - thickness / 2;
            // The bar is 4 pixels thick, centred on the groove, and at least 1 pixel long.
            painter.fillRect(QRect(from, y, std::max(to - from, 1), thickness), color);
        } else {
            const int x = groove.center().x() - thickness / 2;
            painter.fillRect(QRect(x, from, thickness, std::max(to - from, 1)), color);
        }
    }

private:
    QSlider& slider_;
    int start_ = 0;
    int end_ = 0;
};

}  // namespace

// The marker is the slider's child "<name>_selection".
bool bindTrackBar(Control& control, QObject& target, Binding& binding) {
    auto* model = dynamic_cast<TrackBar*>(&control);
    auto* widget = qobject_cast<QSlider*>(&target);
    if (model == nullptr || widget == nullptr) {
        return false;
    }
    bindCommon(*model, *widget, binding);
    auto* marker = new SelectionMarker(*widget);
    marker->setObjectName(widget->objectName() + QStringLiteral("_selection"));
    // Blocking the slider's signals keeps these programmatic changes from being reported back to
    // the model as user moves.
    auto update = [model, widget, marker] {
        const QSignalBlocker blocker(widget);
        const bool rangeChanged =
            widget->minimum() != model->Min() || widget->maximum() != model->Max();
        // The range is set before the position because setRange clamps the value into the new
        // range.
        if (rangeChanged) {
            widget->setRange(model->Min(), model->Max());
        }
        if (widget->value() != model->Position() || widget->sliderPosition() != model->Position()) {
            widget->setSliderPosition(model->Position());
            widget->setValue(model->Position());
        }
        marker->setRange(model->SelStart(), model->SelEnd());
        // A new range moves every value's pixel position even when SelStart and SelEnd are the
        // same, and setRange returns early in that case, so the marker is repainted here.
        if (rangeChanged) {
            marker->update();
        }
    };
    update();
    binding.listen(*model, [update](const ControlChange&) { update(); });
    // Dragging, keys, the wheel and clicks on the groove all come as actions; the slider
    // position already holds where the action goes.
    QObject::connect(widget, &QSlider::actionTriggered, binding.context(),
                     [model, widget, &binding, update](int) {
                         binding.invoke([&] { model->userMove(widget->sliderPosition()); });
                         // If the model refused or clamped the move, this puts the slider back at
                         // the model's position.
                         update();
                     });
    QObject::connect(
        widget, &QSlider::sliderMoved, binding.context(),
        [model, &binding](int position) { binding.invoke([&] { model->userMove(position); }); });
    // Only presses and releases reach the model, with their button; the point is dropped and
    // double clicks are not watched.
    watchMouse(*widget, binding,
               {.down = [model](MouseButton button, QPoint) { model->mouseDown(button); },
                .up = [model](MouseButton button, QPoint) { model->mouseUp(button); },
                .doubleClick = {}});
    return true;
}

}  // namespace tirvo::ui
