/*
 * Lays out the speaker comparison dialog. The hypotheses panel and the entries panel share one
 * cell, and a button column with a vertical progress bar stands at the right. The entries panel is
 * a three-column grid: speaker 1's fields on the left, speaker 2's on the right, and Label6
 * between them in the middle column. A few controls are kept outside any layout.
 */
#include "ui/speaker_comparison_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

QFrame* buildHypotheses(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel1");
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(named<QLabel>(panel, "Label7"));
    // The names run RadioButton1 to RadioButton13, stacked one under the other.
    for (int number = 1; number <= 13; ++number) {
        const std::string name = "RadioButton" + std::to_string(number);
        layout->addWidget(named<QRadioButton>(panel, name.c_str()));
    }
    layout->addStretch();
    return panel;
}

// The speaker-1 column on the left, the speaker-2 column on the right, an arrow between.
QFrame* buildEntries(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_select");
    auto* layout = new QHBoxLayout(panel);
    auto* codes = named<QListWidget>(panel, "SrcList");
    codes->setMinimumWidth(200);
    layout->addWidget(codes);
    // Grid rows: 0 holds the captions, 1 the first fields with Label6 between, 2 the blue line
    // across all three columns, and 3 to 7 the entries.
    auto* grid = new QGridLayout;
    grid->addWidget(named<QLabel>(panel, "Label8"), 0, 0);
    grid->addWidget(named<QLabel>(panel, "Label6"), 1, 1);
    grid->addWidget(named<QLabel>(panel, "Label9"), 0, 2);
    grid->addWidget(named<QLineEdit>(panel, "Edit1"), 1, 0);
    grid->addWidget(named<QLineEdit>(panel, "Edit2"), 1, 2);
    auto* line = named<QFrame>(panel, "Panel3");
    line->setFixedHeight(2);
    line->setStyleSheet(QStringLiteral("background-color: blue;"));
    grid->addWidget(line, 2, 0, 1, 3);
    const char* const left[] = {"Edit3", "Label2", "Edit4", "Label3", "Edit5"};
    const char* const right[] = {"Edit6", "Label5", "Edit7", "Label4", "Edit8"};
    // Even rows get fields and odd rows centred labels: row 0 puts Edit3 and Edit6 in grid row 3,
    // row 1 puts Label2 and Label5 in grid row 4, and so on up to Edit5 and Edit8 in row 7.
    for (int row = 0; row < 5; ++row) {
        if (row % 2 == 0) {
            grid->addWidget(named<QLineEdit>(panel, left[row]), row + 3, 0);
            grid->addWidget(named<QLineEdit>(panel, right[row]), row + 3, 2);
        } else {
            grid->addWidget(named<QLabel>(panel, left[row]), row + 3, 0, Qt::AlignHCenter);
            grid->addWidget(named<QLabel>(panel, right[row]), row + 3, 2, Qt::AlignHCenter);
        }
    }
    // Empty row 8 takes the spare height, keeping the entries at the top.
    grid->setRowStretch(8, 1);
    // Both speaker columns are at least 180 px wide, so the middle column stays narrow.
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(2, 180);
    layout->addLayout(grid, 1);
    return panel;
}

QFrame* buildButtons(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel2");
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(named<QPushButton>(panel, "OKBtn"));
    layout->addWidget(named<QPushButton>(panel, "CancelBtn"));
    layout->addWidget(named<QPushButton>(panel, "HelpBtn"));
    auto* progress = named<QProgressBar>(panel, "PB1");
    progress->setOrientation(Qt::Vertical);
    progress->setTextVisible(false);
    // The bar takes the leftover height of the column and is centred in it.
    layout->addWidget(progress, 1, Qt::AlignHCenter);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildSpeakerComparisonView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(900, 640);
    auto* grid = new QGridLayout(root);
    grid->addWidget(buildHypotheses(root), 0, 0);
    // Both panels share cell 0,0, one over the other.
    grid->addWidget(buildEntries(root), 0, 0);
    grid->addWidget(buildButtons(root), 0, 1);
    // lb1 is created but not laid out.
    unplaced<QListWidget>(root, "lb1");
    // Label1 is in no layout, so move places it at an absolute position.
    auto* sequence = named<QLabel>(root, "Label1");
    QFont bold = sequence->font();
    bold.setBold(true);
    sequence->setFont(bold);
    // Below the window's first height: seen only once the window is made taller.
    sequence->move(12, 657);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    named<QTimer>(root, "Timer1");
    return dialog;
}

}  // namespace tirvo::ui
