/*
 * Builds the widget tree of a catalog dialog for a window model, giving each widget the name it is
 * bound by. A create view and an edit panel share the same cell of the dialog's grid. The panel is
 * raised and paints its own background, so while it is visible it hides the create view behind it.
 * All widgets are parented to the dialog, which the caller owns through the returned pointer.
 */
#include "ui/catalog_view.h"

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

QWidget* buildCreateView(QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* grid = new QGridLayout(view);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(named<QLabel>(view, "Label1"), 0, 0);
    // The two lists sit side by side in row 1 and take equal shares of the extra width. The column
    // of label, edit and buttons keeps its natural width.
    grid->addWidget(named<QListWidget>(view, "mcBox"), 1, 0);
    grid->addWidget(named<QListWidget>(view, "SelBox"), 1, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(named<QLabel>(view, "Label2"));
    side->addWidget(named<QLineEdit>(view, "Edit1"));
    side->addWidget(named<QPushButton>(view, "BitBtn1"));
    side->addWidget(named<QPushButton>(view, "BitBtn2"));
    side->addWidget(named<QPushButton>(view, "BitBtn3"));
    side->addWidget(named<QPushButton>(view, "MessBtn"));
    // The stretch pushes the side column's widgets to the top.
    side->addStretch();
    grid->addLayout(side, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return view;
}

// Covers the create view while it shows.
QFrame* buildEditView(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel2");
    // Without its own background the panel would let the create view show through.
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(named<QLabel>(panel, "Label3"), 0, 0);
    // The file list spans rows 1 and 2, beside both the memo and the button row.
    grid->addWidget(named<QListWidget>(panel, "FileListBox1"), 1, 0, 2, 1);
    grid->addWidget(named<QLineEdit>(panel, "Edit2"), 0, 1);
    grid->addWidget(named<QPlainTextEdit>(panel, "Memo1"), 1, 1);
    auto* buttons = new QHBoxLayout;
    // The leading stretch puts the two buttons at the right edge.
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(panel, "BitBtn7"));
    buttons->addWidget(named<QPushButton>(panel, "BitBtn8"));
    grid->addLayout(buttons, 2, 1);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildCatalogView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(760, 480);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(buildCreateView(dialog.get()), 0, 0);
    QFrame* editView = buildEditView(dialog.get());
    grid->addWidget(editView, 0, 0);
    // Both views share cell 0,0, and raising the edit panel puts it above the create view in
    // stacking order.
    editView->raise();
    return dialog;
}

}  // namespace tirvo::ui
