/*
 * Builds two shared pieces: a memo drawn in the window's colours to explain rather than take
 * input, and the choice panel p_edit, which puts such a memo in its grid's top-left cell.
 */
#include "ui/view_helpers.h"

#include <QPalette>

namespace tirvo::ui {

QPlainTextEdit* explanationMemo(QWidget* parent, const char* name) {
    auto* memo = named<QPlainTextEdit>(parent, name);
    memo->setFrameShape(QFrame::NoFrame);
    QPalette palette = memo->palette();
    // Copying the Window colour into Base paints the memo's text area like the window behind it.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    memo->setPalette(palette);
    return memo;
}

ChoicePanel labelledChoicePanel(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_edit");
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    auto* label = explanationMemo(panel, "Memo1");
    // Caps the memo at three lines of its current font.
    label->setMaximumHeight(3 * label->fontMetrics().height());
    grid->addWidget(label, 0, 0);
    grid->setColumnStretch(1, 1);
    return {panel, grid};
}

}  // namespace tirvo::ui
