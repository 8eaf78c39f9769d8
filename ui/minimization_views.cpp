/*
 * Lays out the table editor, the conversion view and the minimization view, each in a ModelDialog
 * around its window model. Panels that take turns share one grid cell. Where one panel is meant to
 * cover another, it is raised and paints its own background. Buttons that replace one another
 * share one place in a button column. In the editor and conversion views, a name panel spans the
 * bottom row under both columns.
 */
#include "ui/minimization_views.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

// The vertical scroll bar is always shown, so the viewport keeps the same width however many rows
// the grid has.
QTableView* grid(QWidget* parent) {
    auto* table = named<QTableView>(parent, "SG");
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return table;
}

// The name field with its save and cancel buttons.
QFrame* buildSavePanel(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_name");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(named<QLabel>(panel, "Label1"));
    layout->addWidget(named<QLineEdit>(panel, "e_name"), 1);
    layout->addWidget(named<QPushButton>(panel, "b_savo"));
    layout->addWidget(named<QPushButton>(panel, "b_savc"));
    return panel;
}

// Shown puts the name field into the panel's layout; NeverShown still creates it under the same
// name but keeps it out of any layout.
enum class NameField { Shown, NeverShown };

// A list of the tables of the results folder, over the grid until one is chosen.
QFrame* buildTableChoice(QWidget* parent, const char* name, const char* fileName, NameField field) {
    auto* panel = named<QFrame>(parent, name);
    // The panel lies over the grid in the same cell, so it fills its own background; otherwise the
    // grid would show through it.
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(named<QLabel>(panel, "Label2"));
    if (field == NameField::Shown) {
        layout->addWidget(named<QLineEdit>(panel, fileName));
    } else {
        unplaced<QLineEdit>(panel, fileName);
    }
    // The file list takes all the spare height of the panel.
    layout->addWidget(named<QListWidget>(panel, "FileListBox1"), 1);
    return panel;
}

QWidget* buildEditorGrid(QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    // Zero margins keep the grid flush with its cell instead of adding a second margin inside the
    // dialog's.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid(area), 1);
    auto* counts = new QHBoxLayout;
    counts->addWidget(named<QLabel>(area, "l_row"));
    counts->addWidget(named<QSpinBox>(area, "sprow"));
    // 24 px separate the row pair from the column pair; the stretch at the end keeps both pairs at
    // the left.
    counts->addSpacing(24);
    counts->addWidget(named<QLabel>(area, "l_col"));
    counts->addWidget(named<QSpinBox>(area, "spcol"));
    counts->addStretch();
    layout->addLayout(counts);
    return area;
}

// The buttons of one place each, top to bottom; the buttons of a place are shown one at a
// time, each in the place of the other.
QVBoxLayout* buttonColumn(QWidget* parent,
                          std::initializer_list<std::initializer_list<const char*>> places) {
    auto* column = new QVBoxLayout;
    for (const auto& names : places) {
        // Every button of a place goes into cell 0,0 of its own small grid, so they lie over one
        // another and the place is as large as its largest button.
        auto* place = new QGridLayout;
        for (const char* name : names) {
            place->addWidget(named<QPushButton>(parent, name), 0, 0);
        }
        column->addLayout(place);
    }
    // The stretch keeps the buttons packed at the top of the column.
    column->addStretch();
    return column;
}

}  // namespace

std::unique_ptr<ModelDialog> buildTableEditorView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(720, 560);
    auto* layout = new QGridLayout(root);
    layout->addWidget(buildEditorGrid(root), 0, 0);
    QFrame* files = buildTableChoice(root, "Panel4", "Edit1", NameField::Shown);
    // The grid area and the table choice share cell 0,0; raising the choice puts it above the
    // grid.
    layout->addWidget(files, 0, 0);
    files->raise();
    layout->addLayout(buttonColumn(root, {{"OKBtn"}, {"CancelBtn"}, {"MessBtn"}}), 0, 1);
    layout->addWidget(buildSavePanel(root), 1, 0, 1, 2);
    // Only row 0 and column 0 take extra space, so the button column and the save panel keep their
    // natural size.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildConversionView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(760, 560);
    auto* layout = new QGridLayout(root);
    // Unlike the editor, the count labels sit above the grid with no spin boxes, and the cutoff
    // panel sits under it.
    auto* area = new QWidget(root);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto* counts = new QHBoxLayout;
    counts->addWidget(named<QLabel>(area, "l_row"));
    counts->addSpacing(24);
    counts->addWidget(named<QLabel>(area, "l_col"));
    counts->addStretch();
    areaLayout->addLayout(counts);
    areaLayout->addWidget(grid(area), 1);
    // The caption sits in the middle of the panel, the field at its right end.
    auto* cutoff = named<QFrame>(area, "p_cutoff");
    cutoff->setFrameShape(QFrame::StyledPanel);
    // The panel is at least 480 by 40 px.
    cutoff->setMinimumSize(480, 40);
    auto* cutoffLayout = new QHBoxLayout(cutoff);
    cutoffLayout->addStretch();
    auto* percent = named<QSpinBox>(cutoff, "Spcutoff");
    percent->setFixedWidth(72);
    cutoffLayout->addWidget(percent);
    auto* cutoffLine = new QHBoxLayout;
    cutoffLine->addWidget(cutoff);
    // This stretch takes the rest of the width, so the cutoff panel stays near its minimum width
    // at the left.
    cutoffLine->addStretch();
    areaLayout->addLayout(cutoffLine);
    layout->addWidget(area, 0, 0);
    // The file name field Edit2 exists here but is not laid out.
    QFrame* files = buildTableChoice(root, "p_select", "Edit2", NameField::NeverShown);
    layout->addWidget(files, 0, 0);
    files->raise();
    // OKBtn2 and OKBtn3 share one place; HelpBtn and CancelBtn each have their own.
    layout->addLayout(buttonColumn(root, {{"OKBtn2", "OKBtn3"}, {"HelpBtn"}, {"CancelBtn"}}), 0, 1);
    layout->addWidget(buildSavePanel(root), 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    return dialog;
}

std::unique_ptr<ModelDialog> buildMinimizationView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(640, 560);
    auto* layout = new QGridLayout(root);

    // The choice panel and the data panel below share cell 0,0, and neither is raised.
    auto* choice = named<QFrame>(root, "p_select");
    auto* choiceLayout = new QVBoxLayout(choice);
    auto* note = named<QPlainTextEdit>(choice, "Memo1");
    note->setFrameShape(QFrame::NoFrame);
    // The note is at most two lines of text plus 8 px: with a 16 px font height, that is 40 px.
    note->setMaximumHeight(2 * note->fontMetrics().height() + 8);
    choiceLayout->addWidget(note);
    choiceLayout->addWidget(named<QLineEdit>(choice, "Edit2"));
    choiceLayout->addWidget(named<QListWidget>(choice, "FileListBox1"), 1);
    layout->addWidget(choice, 0, 0);

    auto* data = named<QFrame>(root, "p_data");
    auto* dataLayout = new QGridLayout(data);
    dataLayout->addWidget(named<QLabel>(data, "Label1"), 0, 0);
    auto* criterion = named<QLineEdit>(data, "Edit1");
    criterion->setFixedWidth(120);
    // The criterion field is 120 px wide and pushed to the right of row 0, opposite its label.
    dataLayout->addWidget(criterion, 0, 1, Qt::AlignRight);
    dataLayout->addWidget(named<QLabel>(data, "Label2"), 1, 0, 1, 2);
    QTableView* table = grid(data);
    // The grid's context menu holds its print and save entries.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each action gets only an object name here; with ActionsContextMenu, the table's actions make
    // up its context menu.
    for (const char* name : {"Print1", "Save1"}) {
        auto* action = new QAction(table);
        action->setObjectName(QString::fromLatin1(name));
        table->addAction(action);
    }
    dataLayout->addWidget(table, 2, 0, 1, 2);
    // Row 2, the grid, takes all the spare height of the data panel.
    dataLayout->setRowStretch(2, 1);
    layout->addWidget(data, 0, 0);

    auto* buttons = named<QFrame>(root, "Panel1");
    // The buttons are created with the panel as parent, and the column becomes the panel's layout;
    // OKBtn and OKBtn2 share a place.
    buttons->setLayout(buttonColumn(buttons, {{"OKBtn", "OKBtn2"}, {"CancelBtn"}, {"HelpBtn"}}));
    layout->addWidget(buttons, 0, 1);
    layout->setColumnStretch(0, 1);
    return dialog;
}

}  // namespace tirvo::ui
