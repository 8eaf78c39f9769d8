/*
 * Lays out a dialog over a window model as three full-size panels in one grid cell. They are a
 * start panel of three buttons, a file choice panel, and the construction panel with its operator
 * buttons, a fixed-size row grid, distance, save and name rows and a source list. Each panel fills
 * its background, so whichever lies on top hides the ones beneath; the construction panel, made
 * last, lies over the other two. None of this code shows or hides anything.
 */
#include "ui/constructed_linkage_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

QPlainTextEdit* explanation(QWidget* parent, const char* name, int lines) {
    auto* memo = explanationMemo(parent, name);
    // The memo is one line taller than its line count. With a 16-pixel font line, 1 line gives 32
    // pixels and 4 lines give 80.
    memo->setFixedHeight((lines + 1) * memo->fontMetrics().height());
    return memo;
}

QFrame* buildStart(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_load");
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    // Stretches above and below keep the buttons together in the middle of the panel, each at
    // least 200 pixels wide and centred across it.
    layout->addStretch();
    for (const char* name : {"Button1", "Button2", "b_defcancel"}) {
        auto* button = named<QPushButton>(panel, name);
        button->setMinimumWidth(200);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return panel;
}

QFrame* buildChoice(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_selec");
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(explanation(panel, "Memo1", 1), 0, 0, 1, 3);
    grid->addWidget(named<QListWidget>(panel, "FileListBox1"), 1, 0, 1, 3);
    grid->addWidget(named<QLineEdit>(panel, "Edit2"), 2, 0);
    grid->addWidget(named<QPushButton>(panel, "b_SOK"), 2, 1);
    grid->addWidget(named<QPushButton>(panel, "b_SCA"), 2, 2);
    grid->setColumnStretch(0, 1);
    return panel;
}

QTableView* buildGrid(QWidget* parent) {
    auto* grid = named<QTableView>(parent, "SG");
    // With a frame width of 1, the grid is fixed at 125 + 430 + 2 + 2 = 559 by 6 × 30 + 2 + 2 =
    // 184 pixels. The scroll bars are off, so none can take room from that area.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Six rows of 30 pixels and the two columns of 125 and 430.
    grid->setFixedSize(125 + 430 + 2 * grid->frameWidth() + 2, 6 * 30 + 2 * grid->frameWidth() + 2);
    return grid;
}

QFrame* buildOperators(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel5");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const char* name : {"A_btn", "O_Btn", "N_btn"}) {
        layout->addWidget(named<QPushButton>(panel, name));
    }
    layout->addStretch();
    return panel;
}

QFrame* buildDistance(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_dist");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(explanation(panel, "m_dist", 4), 1);
    auto* distance = named<QLineEdit>(panel, "Edit1");
    distance->setFixedWidth(90);
    distance->setAlignment(Qt::AlignRight);
    // The distance field keeps 90 pixels at the top of the row, while the four-line explanation
    // takes the rest of the width.
    layout->addWidget(distance, 0, Qt::AlignTop);
    return panel;
}

QFrame* buildSaveAndGo(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_save");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(named<QPushButton>(panel, "b_save"));
    layout->addWidget(named<QPushButton>(panel, "b_GO"));
    layout->addStretch();
    return panel;
}

QFrame* buildName(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_name");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(named<QLineEdit>(panel, "e_name"), 1);
    layout->addWidget(named<QPushButton>(panel, "b_savo"));
    layout->addWidget(named<QPushButton>(panel, "b_savc"));
    return panel;
}

QFrame* buildColumn(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel1");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(named<QPushButton>(panel, "CancelBtn"));
    layout->addWidget(named<QPushButton>(panel, "HelpBtn"));
    layout->addStretch();
    for (const char* name : {"cbox", "chbox"}) {
        // These lists and the buttons below are made in the column but added to no layout, so they
        // take no room in it.
        unplaced<QListWidget>(panel, name);
    }
    for (const char* name : {"MessBtn1", "MessBtn2", "MessBtn3"}) {
        unplaced<QPushButton>(panel, name);
    }
    return panel;
}

QFrame* buildConstruction(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel4");
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(buildOperators(panel), 0, 0);
    // AlignTop keeps the fixed-size grid at the top of its cell. Row 2 below takes all the spare
    // height through its stretch, and the trailing stretch in that column packs its rows upward.
    grid->addWidget(buildGrid(panel), 1, 0, Qt::AlignTop);
    auto* below = new QVBoxLayout;
    // The name for saving is asked for in the place of the distance, right under the rows,
    // while the distance and the save and run buttons are hidden.
    QFrame* distance = buildDistance(panel);
    QFrame* saveAndGo = buildSaveAndGo(panel);
    QFrame* name = buildName(panel);
    auto* distanceOrName = new QGridLayout;
    distanceOrName->addWidget(distance, 0, 0);
    distanceOrName->addWidget(name, 0, 0, Qt::AlignTop);
    below->addLayout(distanceOrName);
    below->addWidget(saveAndGo);
    auto* sequence = new QHBoxLayout;
    sequence->addWidget(named<QLabel>(panel, "Label1"));
    sequence->addWidget(named<QLineEdit>(panel, "Edit3"), 1);
    below->addLayout(sequence);
    below->addWidget(named<QProgressBar>(panel, "PB1"));
    below->addStretch();
    grid->addLayout(below, 2, 0);
    // SrcList spans all three rows and takes the spare width through column 1's stretch, while the
    // button column on the right keeps its hinted width.
    grid->addWidget(named<QListWidget>(panel, "SrcList"), 0, 1, 3, 1);
    grid->addWidget(buildColumn(panel), 0, 2, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildConstructedLinkageView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(1000, 560);
    auto* grid = new QGridLayout(root);
    grid->addWidget(buildChoice(root), 0, 0);
    grid->addWidget(buildStart(root), 0, 0);
    grid->addWidget(buildConstruction(root), 0, 0);
    // The timer takes no place in any layout and is made alongside the dialog's widgets.
    named<QTimer>(root, "Timer1");
    return dialog;
}

}  // namespace tirvo::ui
