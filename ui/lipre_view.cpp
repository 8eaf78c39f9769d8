/*
 * Builds the linkage entry dialog: a selection panel with one radio button per linkage structure
 * and an entry view with one panel per structure, both in the same grid cell, then a sequence code
 * row and a column of buttons with a vertical progress bar. Each entry panel lays out its
 * structure's code fields, operator labels and distance fields from the tables that
 * linkageStructures gives. Panels that share a cell lie over one another, so their visibility, not
 * the layout, decides which one shows.
 */
#include "ui/lipre_view.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "linkages/linkage_structures.h"
#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

// Shared by every structure's code fields and the sequence code field, so all of them have one
// width and line up.
constexpr int kCodeWidth = 320;

QFrame* buildSelection(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_select");
    auto* layout = new QVBoxLayout(panel);
    auto* heading = named<QLabel>(panel, "Label1");
    // Copies the label's own font so that only the weight changes and its family and size stay.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (const auto& structure : linkageStructures()) {
        layout->addWidget(named<QRadioButton>(panel, structure.radioButton().c_str()));
    }
    layout->addStretch();
    return panel;
}

// The code fields top to bottom, each operator label between two of them with the distance
// field that belongs beside it.
QFrame* buildEntryPanel(QWidget* parent, const LinkageStructure& structure) {
    auto* panel = named<QFrame>(parent, structure.panel().c_str());
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    const auto& codes = structure.codeFields;
    // With n code fields there are n-1 rows between them, and row i reads operatorLabels[i], so
    // that table needs at least n-1 entries; for n = 3 the order is code 0, row 0, code 1, row 1,
    // code 2.
    for (size_t i = 0; i < codes.size(); ++i) {
        auto* code = named<QLineEdit>(panel, codes[i].c_str());
        code->setFixedWidth(kCodeWidth);
        // Neither Tab nor a click gives these fields the focus.
        code->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(code);
        if (i + 1 == codes.size()) {
            break;
        }
        auto* between = new QHBoxLayout;
        between->addWidget(named<QLabel>(panel, structure.operatorLabels[i].name.c_str()));
        for (const auto& distance : structure.distanceFields) {
            // A distance field goes only into the row whose index equals its besideLabel; one
            // whose besideLabel names no row between two code fields is never laid out.
            if (distance.besideLabel != static_cast<int>(i)) {
                continue;
            }
            // The second distance of structure 3 stands without a label of its own.
            if (distance.name != "dis32") {
                between->addWidget(new QLabel(QStringLiteral("Distance:"), panel));
            }
            auto* edit = named<QLineEdit>(panel, distance.name.c_str());
            edit->setFixedWidth(70);
            between->addWidget(edit);
        }
        between->addStretch();
        layout->addLayout(between);
    }
    layout->addStretch();
    return panel;
}

QFrame* buildEntryView(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_structure");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(named<QListWidget>(panel, "SrcList"), 0, 0, 2, 1);
    // SrcList and lb1 both fill rows 0 and 1 of column 0, lying over each other.
    grid->addWidget(named<QListWidget>(panel, "lb1"), 0, 0, 2, 1);
    for (const auto& structure : linkageStructures()) {
        // Every entry panel goes into cell (0,1), aligned to the top, over the panels of the other
        // structures.
        grid->addWidget(buildEntryPanel(panel, structure), 0, 1, Qt::AlignTop);
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildLipreView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(900, 560);
    auto* grid = new QGridLayout(root);
    grid->addWidget(buildSelection(root), 0, 0);
    grid->addWidget(buildEntryView(root), 0, 0);
    auto* sequence = new QHBoxLayout;
    sequence->addWidget(named<QLabel>(root, "Label2"));
    auto* code = named<QLineEdit>(root, "SeqCode");
    code->setFixedWidth(kCodeWidth);
    sequence->addWidget(code);
    sequence->addStretch();
    grid->addLayout(sequence, 1, 0);
    auto* buttons = new QVBoxLayout;
    for (const char* name : {"OKBtn", "CancelBtn", "HelpBtn"}) {
        buttons->addWidget(named<QPushButton>(root, name));
    }
    unplaced<QPushButton>(root, "MessBtn");
    auto* progress = named<QProgressBar>(root, "PB1");
    progress->setOrientation(Qt::Vertical);
    progress->setFixedHeight(240);
    buttons->addWidget(progress, 0, Qt::AlignHCenter);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    return dialog;
}

}  // namespace tirvo::ui
