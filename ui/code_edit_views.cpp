/*
 * Builds four dialogs over a window model. Each is a sized ModelDialog whose widgets come from
 * named and sit in nested grid and box layouts. Each builder parents its top layout to the dialog
 * and hands inner layouts to addLayout, so Qt's parent ownership ties every widget and layout to
 * the dialog, and the returned unique_ptr is the only owner the caller keeps. Row and column
 * stretches decide which lists take the extra room when a dialog is resized.
 */
#include "ui/code_edit_views.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

// ListBox1 fills column 0 from row 1 over five rows, and ListBox2 fills column 3 from row 2 over
// four rows. Both end above the button row at 6, which spans all four columns.
std::unique_ptr<ModelDialog> buildMetaCodeUndoView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(760, 480);
    QWidget* d = dialog.get();
    auto* grid = new QGridLayout(d);
    grid->addWidget(named<QLabel>(d, "Label2"), 0, 0);
    grid->addWidget(named<QListWidget>(d, "ListBox1"), 1, 0, 5, 1);
    grid->addWidget(named<QLineEdit>(d, "Edit1"), 0, 1, 1, 2);
    grid->addWidget(named<QListWidget>(d, "cbox"), 1, 1, 1, 2);
    grid->addWidget(named<QLabel>(d, "Label3"), 2, 1);
    grid->addWidget(named<QLineEdit>(d, "e_dat"), 3, 1);
    grid->addWidget(named<QLabel>(d, "Label4"), 2, 2);
    grid->addWidget(named<QLineEdit>(d, "e_zeit"), 3, 2);
    grid->addWidget(named<QLabel>(d, "Label1"), 0, 3);
    grid->addWidget(named<QLineEdit>(d, "Edit2"), 1, 3);
    grid->addWidget(named<QListWidget>(d, "ListBox2"), 2, 3, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(d, "b_help"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(d, "OKBtn"));
    buttons->addWidget(named<QPushButton>(d, "BitBtn2"));
    grid->addLayout(buttons, 6, 0, 1, 4);
    // Only columns 0 and 3 stretch, 1 to 2. Widening the dialog by 300 pixels gives 100 to
    // ListBox1's column and 200 to ListBox2's, while columns 1 and 2 keep their hinted widths.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 2);
    return dialog;
}

std::unique_ptr<ModelDialog> buildAddCodesView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(680, 460);
    QWidget* d = dialog.get();
    auto* column = new QVBoxLayout(d);
    auto* entry = named<QFrame>(d, "VS_Entry");
    auto* grid = new QGridLayout(entry);
    grid->addWidget(named<QListWidget>(entry, "mc_Box"), 0, 0, 7, 1);
    grid->addWidget(named<QLabel>(entry, "Label1"), 0, 1);
    grid->addWidget(named<QLineEdit>(entry, "e_codeentry"), 1, 1);
    grid->addWidget(named<QLineEdit>(entry, "mult1_e"), 2, 1);
    grid->addWidget(named<QLineEdit>(entry, "mult2_e"), 3, 1);
    grid->addWidget(named<QLineEdit>(entry, "mult3_e"), 4, 1);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addWidget(named<QPushButton>(entry, "entryb_ok"));
    entryButtons->addWidget(named<QPushButton>(entry, "entryb_cancel"));
    grid->addLayout(entryButtons, 5, 1);
    // Only the tail of mc_Box reaches row 6, so its stretch takes the spare height and keeps the
    // fields and their buttons packed at the top.
    grid->setRowStretch(6, 1);
    column->addWidget(entry, 1);
    // ListBox1 is made but added to no layout, so it takes no room in the column.
    unplaced<QListWidget>(d, "ListBox1");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(d, "b_beispiel"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(d, "b_cancel"));
    column->addLayout(buttons);
    return dialog;
}

std::unique_ptr<ModelDialog> buildReplaceCodeView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(640, 460);
    QWidget* d = dialog.get();
    auto* grid = new QGridLayout(d);
    grid->addWidget(named<QLabel>(d, "Label4"), 0, 0);
    grid->addWidget(named<QLineEdit>(d, "e_find"), 1, 0);
    grid->addWidget(named<QLabel>(d, "Label5"), 2, 0);
    grid->addWidget(named<QLineEdit>(d, "e_replace"), 3, 0);
    // holmc and the Gauge1 bar both span rows 0 to 5. Row 5 is empty in column 0, and its stretch
    // pushes the fields and MessBtn to the top.
    grid->addWidget(named<QListWidget>(d, "holmc"), 0, 1, 6, 1);
    auto* gauge = named<QProgressBar>(d, "Gauge1");
    grid->addWidget(gauge, 0, 2, 6, 1);
    grid->addWidget(named<QPushButton>(d, "MessBtn"), 4, 0);
    grid->setRowStretch(5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(d, "b_OK"));
    buttons->addWidget(named<QPushButton>(d, "BitBtn2"));
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildDeleteCodeView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(600, 440);
    QWidget* d = dialog.get();
    auto* grid = new QGridLayout(d);
    grid->addWidget(named<QLabel>(d, "Label1"), 0, 0);
    // mc_box spans rows 1 to 4. Row 3 is empty in column 1 and takes the spare height, so Edit1
    // and PB1 stay at the top.
    grid->addWidget(named<QListWidget>(d, "mc_box"), 1, 0, 4, 1);
    grid->addWidget(named<QLabel>(d, "Label2"), 0, 1);
    grid->addWidget(named<QLineEdit>(d, "Edit1"), 1, 1);
    grid->addWidget(named<QProgressBar>(d, "PB1"), 2, 1);
    grid->setRowStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(d, "b_ok"));
    buttons->addWidget(named<QPushButton>(d, "b_cancel"));
    grid->addLayout(buttons, 5, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return dialog;
}

}  // namespace tirvo::ui
