#include "ui/view_helpers.h"

#include <QPalette>

namespace tirvo::ui {

QPlainTextEdit* explanationMemo(QWidget* parent, const char* name) {
    auto* memo = named<QPlainTextEdit>(parent, name);
    memo->setFrameShape(QFrame::NoFrame);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    memo->setPalette(palette);
    return memo;
}

}  // namespace tirvo::ui
