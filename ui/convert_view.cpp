/*
 * Lays out a dialog over a window model. Column 0 holds a caption, the Flb list and an edit; the
 * Ocode and Ncode lists sit side by side under one caption; a button row runs under all three
 * columns.
 */
#include "ui/convert_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/view_helpers.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildConvertView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(900, 520);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "Label1"), 0, 0);
    grid->addWidget(named<QListWidget>(dialog.get(), "Flb"), 1, 0);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit1"), 2, 0);
    grid->addWidget(named<QLabel>(dialog.get(), "Label2"), 0, 1, 1, 2);
    grid->addWidget(named<QListWidget>(dialog.get(), "Ocode"), 1, 1, 2, 1);
    grid->addWidget(named<QListWidget>(dialog.get(), "Ncode"), 1, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    // Continue takes OK's place once the code files are converted.
    auto* next = new QGridLayout;
    next->addWidget(named<QPushButton>(dialog.get(), "OKBtn"), 0, 0);
    next->addWidget(named<QPushButton>(dialog.get(), "ContBtn"), 0, 0);
    buttons->addLayout(next);
    buttons->addWidget(named<QPushButton>(dialog.get(), "HelpBtn"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "CancelBtn"));
    grid->addLayout(buttons, 3, 0, 1, 3);
    // Spare width is split 1 : 2 : 2, so with 500 pixels extra Flb's column grows by 100 and each
    // code list by 200.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
    return dialog;
}

}  // namespace tirvo::ui
