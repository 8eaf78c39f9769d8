/*
 * Lays out the retrieval dialog and the distance dialog. In the retrieval dialog, the catalog
 * choice and the progress panel share the top cell. The count table spans all three rows of the
 * grid, over the options and buttons too. The lists vifi and LB are created but not laid out.
 */
#include "ui/retrieval_views.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

QFrame* buildCatalogChoice(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_select");
    auto* grid = new QGridLayout(panel);
    grid->addWidget(named<QLabel>(panel, "Label1"), 0, 0);
    // The file list and ListBox1 each span rows 1 and 2, under their label and field.
    grid->addWidget(named<QListWidget>(panel, "FileListBox1"), 1, 0, 2, 1);
    grid->addWidget(named<QLineEdit>(panel, "Edit1"), 0, 1);
    grid->addWidget(named<QListWidget>(panel, "ListBox1"), 1, 1, 2, 1);
    return panel;
}

// Takes the place of the catalog choice while a retrieval runs.
QFrame* buildProgress(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_gauge");
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(named<QLabel>(panel, "Label3"));
    layout->addWidget(named<QLineEdit>(panel, "Edit2"));
    layout->addWidget(named<QListWidget>(panel, "ListBox2"), 1);
    return panel;
}

QFrame* buildButtons(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel2");
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(named<QPushButton>(panel, "b_help"));
    layout->addStretch();
    layout->addWidget(named<QPushButton>(panel, "b_ok"));
    layout->addWidget(named<QPushButton>(panel, "b_cancel"));
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildRetrievalView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(680, 480);
    auto* grid = new QGridLayout(root);
    grid->addWidget(buildCatalogChoice(root), 0, 0);
    // The progress panel shares cell 0,0 with the catalog choice.
    grid->addWidget(buildProgress(root), 0, 0);
    auto* options = new QHBoxLayout;
    options->addWidget(named<QCheckBox>(root, "CheckBox1"));
    options->addWidget(named<QCheckBox>(root, "CheckBox2"));
    options->addStretch();
    // The two check boxes sit at the left of row 1, with the stretch after them.
    grid->addLayout(options, 1, 0);
    grid->addWidget(buildButtons(root), 2, 0);
    unplaced<QListWidget>(root, "vifi");
    unplaced<QListWidget>(root, "LB");
    // The count table covers the whole window once it is filled; its columns fit the code
    // names and the data files' names, which a fixed width would cut off.
    auto* counts = named<QTableView>(root, "SG");
    counts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Spanning rows 0 to 2, the table's cell covers the choice, the options and the button panel.
    grid->addWidget(counts, 0, 0, 3, 1);
    // Row 0 takes all the spare height; the options and buttons keep their natural height.
    grid->setRowStretch(0, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildDistanceView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(560, 420);
    auto* grid = new QGridLayout(root);
    // Label1 spans both columns; the two memos stack in column 0 beside ListBox1, which spans
    // their two rows.
    grid->addWidget(named<QLabel>(root, "Label1"), 0, 0, 1, 2);
    grid->addWidget(named<QPlainTextEdit>(root, "Memo1"), 1, 0);
    grid->addWidget(named<QPlainTextEdit>(root, "Memo2"), 2, 0);
    grid->addWidget(named<QListWidget>(root, "ListBox1"), 1, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch right-aligns OKBtn and CancelBtn.
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(root, "OKBtn"));
    buttons->addWidget(named<QPushButton>(root, "CancelBtn"));
    grid->addLayout(buttons, 3, 0, 1, 2);
    // Column 0, the memos, takes the spare width.
    grid->setColumnStretch(0, 1);
    return dialog;
}

}  // namespace tirvo::ui
