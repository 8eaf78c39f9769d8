/*
 * Builds two dialogs, one to define a meta code and one to choose one, each a ModelDialog for a
 * Window. The definition dialog stacks a question panel and a name panel in one grid cell, puts a
 * row below them with the list of definitions and the define panel, and runs a column of buttons
 * down the right side. The choice dialog is a plain grid of two lists over a row of buttons. Every
 * panel comes from one helper that makes a named QFrame and gives it a styled frame.
 */
#include "ui/meta_code_views.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = named<QFrame>(parent, name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QFrame* buildQuestionPanel(QWidget* parent) {
    auto* frame = panel(parent, "p_janein");
    auto* row = new QHBoxLayout(frame);
    // Stretch 1 gives the label the spare width and keeps the two buttons at the right.
    row->addWidget(named<QLabel>(frame, "Label4"), 1);
    row->addWidget(named<QPushButton>(frame, "YesBtn"));
    row->addWidget(named<QPushButton>(frame, "NOBtn"));
    return frame;
}

QFrame* buildDefinitionsPanel(QWidget* parent) {
    auto* frame = panel(parent, "p_seldef");
    // Definition files have short names; the define panel beside it needs the width.
    frame->setMaximumWidth(200);
    // Shown only when an existing definition is to be applied, before the define panel, and
    // never hidden again: while hidden the define panel takes its room.
    freeRoomWhileHidden(*frame);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(named<QLabel>(frame, "Label1"));
    column->addWidget(named<QListWidget>(frame, "mecobox"));
    return frame;
}

QFrame* buildDefinePanel(QWidget* parent) {
    auto* frame = panel(parent, "p_define");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(named<QLabel>(frame, "Label2"), 0, 0, 1, 2);
    grid->addWidget(named<QLineEdit>(frame, "Edit1"), 1, 0, 1, 2);
    grid->addWidget(named<QLabel>(frame, "Label3"), 2, 0, 1, 2);
    // The two lists share row 3 side by side, each in its own column under the labels that span
    // both columns.
    grid->addWidget(named<QListWidget>(frame, "ListBox1"), 3, 0);
    grid->addWidget(named<QListWidget>(frame, "ListBox2"), 3, 1);
    return frame;
}

QFrame* buildNamePanel(QWidget* parent) {
    auto* frame = panel(parent, "p_savenam");
    // One line as high as the question whose place it takes: the prompt's two lines, the name
    // and its buttons.
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    auto* prompt = explanationMemo(frame, "Memo1");
    // Two lines of text plus a margin make the prompt as high as the question row; with its scroll
    // bar always off, no bar can take width from the text or add height.
    prompt->setFixedSize(300, 2 * prompt->fontMetrics().height() + 10);
    prompt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(prompt);
    // The name field takes all the width that is left beside the prompt and the buttons.
    row->addWidget(named<QLineEdit>(frame, "e_savenam"), 1);
    row->addWidget(named<QPushButton>(frame, "b_sn_ok"));
    row->addWidget(named<QPushButton>(frame, "b_sn_cancel"));
    return frame;
}

}  // namespace

std::unique_ptr<ModelDialog> buildMetaCodeDefinitionView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(760, 520);
    auto* grid = new QGridLayout(dialog.get());
    // The name is asked for once the question is answered: in the question's place.
    grid->addWidget(buildQuestionPanel(dialog.get()), 0, 0);
    // Both panels go into cell (0,0) and lie over one another.
    grid->addWidget(buildNamePanel(dialog.get()), 0, 0);
    auto* panels = new QHBoxLayout;
    panels->addWidget(buildDefinitionsPanel(dialog.get()));
    // Stretch 1 gives the define panel the spare width; the definitions panel is held to at most
    // 200 pixels in any case.
    panels->addWidget(buildDefinePanel(dialog.get()), 1);
    grid->addLayout(panels, 1, 0);
    auto* side = new QVBoxLayout;
    side->addWidget(named<QPushButton>(dialog.get(), "OKBtn"));
    side->addWidget(named<QPushButton>(dialog.get(), "CancelBtn"));
    side->addWidget(named<QPushButton>(dialog.get(), "b_help"));
    side->addWidget(named<QPushButton>(dialog.get(), "MessBtn1"));
    side->addWidget(named<QPushButton>(dialog.get(), "MessBtn2"));
    side->addStretch();
    grid->addLayout(side, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildMetaCodeView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(620, 460);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "l_seldef"), 0, 0);
    // mecobox and ListBox2 each span rows 1 and 2, so the row of buttons sits directly under both
    // lists.
    grid->addWidget(named<QListWidget>(dialog.get(), "mecobox"), 1, 0, 2, 1);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit1"), 0, 1);
    grid->addWidget(named<QListWidget>(dialog.get(), "ListBox2"), 1, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(dialog.get(), "HelpBtn"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "OKBtn"));
    buttons->addWidget(named<QPushButton>(dialog.get(), "CancelBtn"));
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return dialog;
}

}  // namespace tirvo::ui
