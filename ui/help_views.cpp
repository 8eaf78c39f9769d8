/*
 * Builds the help and about dialogs, each a ModelDialog made for the given Window, by placing the
 * controls obtained through named into grid and box layouts; the caller receives ownership of the
 * dialog it gets back.
 */
#include "ui/help_views.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildHelpView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(960, 620);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "Label1"), 0, 0);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit1"), 1, 0);
    grid->addWidget(named<QLabel>(dialog.get(), "Label2"), 2, 0);
    grid->addWidget(named<QListWidget>(dialog.get(), "lb1"), 3, 0);
    // lb3 is made through unplaced and put in no layout here.
    unplaced<QListWidget>(dialog.get(), "lb3");
    // The topic, with the picture it names below it; the pictures share one place.
    auto* topic = new QVBoxLayout;
    topic->addWidget(named<QListWidget>(dialog.get(), "lb2"), 1);
    auto* pictures = new QGridLayout;
    for (const char* name : {"I_tab", "I_metac", "I_imtrus"}) {
        // All three labels go into cell (0,0), one atop another, each centred across the topic's
        // width.
        pictures->addWidget(named<QLabel>(dialog.get(), name), 0, 0, Qt::AlignHCenter);
    }
    topic->addLayout(pictures);
    grid->addLayout(topic, 0, 1, 4, 1);
    // Spare width goes one part to the left column and two parts to the topic; spare height goes
    // only to row 3, the list lb1.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(3, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildAboutView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(560, 420);
    auto* layout = new QVBoxLayout(dialog.get());
    auto* memo = named<QPlainTextEdit>(dialog.get(), "Memo1");
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(memo);
    return dialog;
}

}  // namespace tirvo::ui
