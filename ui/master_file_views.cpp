/*
 * Builds two dialogs, a delete view and a rebuild view, each a ModelDialog for a Window, from
 * named labels, lists, fields and buttons laid in a grid with a row of buttons across its foot.
 */
#include "ui/master_file_views.h"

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

std::unique_ptr<ModelDialog> buildMasterDeleteView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(620, 460);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "Label1"), 0, 0);
    auto* memo = named<QPlainTextEdit>(dialog.get(), "Memo1");
    grid->addWidget(memo, 1, 0);
    auto* panel = named<QFrame>(dialog.get(), "Panel2");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMinimumHeight(48);
    grid->addWidget(panel, 2, 0);
    // ListBox1 runs down the right side beside the label, memo and panel, and it alone takes spare
    // width through the column stretch below.
    grid->addWidget(named<QListWidget>(dialog.get(), "ListBox1"), 0, 1, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(dialog.get(), "BtnOK"));
    buttons->addWidget(named<QPushButton>(dialog.get(), "BtnJA"));
    // The stretch pushes BtnCancel to the right edge, away from BtnOK and BtnJA.
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "BtnCancel"));
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildMasterRebuildView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(620, 460);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "Label2"), 0, 0);
    grid->addWidget(named<QListWidget>(dialog.get(), "flb"), 1, 0, 2, 1);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit1"), 0, 1);
    // ListBox1 and MCBox share cell (1,1) and lie over one another.
    grid->addWidget(named<QListWidget>(dialog.get(), "ListBox1"), 1, 1);
    grid->addWidget(named<QListWidget>(dialog.get(), "MCBox"), 1, 1);
    // The line edit named progress sits below those lists, level with the lower half of flb.
    grid->addWidget(named<QLineEdit>(dialog.get(), "progress"), 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(dialog.get(), "bb_Help"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "bb_OK"));
    buttons->addWidget(named<QPushButton>(dialog.get(), "bb_Cancel"));
    // With no column stretch set, the two columns share spare width according to their widgets'
    // own size policies.
    grid->addLayout(buttons, 3, 0, 1, 2);
    return dialog;
}

}  // namespace tirvo::ui
