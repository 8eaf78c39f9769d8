/*
 * Lays out the table definition dialog. A definition panel holds three level rows (each a radio
 * button, a count field and a fixed-size strip), then a mode row, the input area and the name. A
 * file choice is raised over it in the same cell. Grids are sized to show every cell without
 * scrolling. Controls that take turns share a cell: the three place lists with the row list, and
 * OKBtn with OKBtn2.
 */
#include "ui/table_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

// The sizes the window model gives its strips and lists.
constexpr int kLabelWidth = 28;
constexpr int kCodeWidth = 240;
constexpr int kRowHeight = 22;

// A grid that shows all its cells at once, without scrolling.
QTableView* fixedGrid(QWidget* parent, const char* name, int cols, int rows, int width) {
    auto* grid = named<QTableView>(parent, name);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * grid->frameWidth();
    // Size comes from the cell count plus the frame on both sides; a 16-place strip with a 1 px
    // frame is 28 * 16 + 2 = 450 by 22 + 2 = 24 px.
    grid->setFixedSize(width * cols + frame, kRowHeight * rows + frame);
    // A click removes the code of a place, so no place stays marked as chosen.
    QPalette palette = grid->palette();
    // Selected cells are drawn in the normal base and text colours, so a selection cannot be seen.
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    grid->setPalette(palette);
    return grid;
}

QTableView* strip(QWidget* parent, const char* name, int places) {
    // A strip is one row of places, each kLabelWidth wide.
    return fixedGrid(parent, name, places, 1, kLabelWidth);
}

QTableView* placeList(QWidget* parent, const char* name, int places) {
    // A place list is one column 28 + 240 = 268 px wide with one row per place; 16 places give 22
    // * 16 = 352 px plus the frame.
    auto* list = fixedGrid(parent, name, 1, places, kLabelWidth + kCodeWidth);
    return list;
}

QLineEdit* count(QWidget* parent, const char* name) {
    auto* edit = named<QLineEdit>(parent, name);
    // 44 px wide and right-aligned, for a short number.
    edit->setFixedWidth(44);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QFrame* buildLevels(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "c_panel");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    const struct {
        const char *button, *count, *strip;
        int places;
    } levels[] = {{"c1but", "c1", "C1G", 16}, {"c2but", "c2", "C2G", 6}, {"c3but", "c3", "C3G", 6}};
    int row = 0;
    for (const auto& level : levels) {
        grid->addWidget(named<QRadioButton>(panel, level.button), row, 0);
        grid->addWidget(count(panel, level.count), row, 1);
        auto* line = new QHBoxLayout;
        line->addWidget(strip(panel, level.strip, level.places));
        // row counts levels from 0, so row 2 is level 3.
        if (row == 2) {
            line->addWidget(named<QLabel>(panel, "Label1"));  // beside level 3
        }
        line->addStretch();
        grid->addLayout(line, row, 2);
        ++row;
    }
    // Only the strip column stretches, and the stretch after each strip keeps the strips at its
    // left.
    grid->setColumnStretch(2, 1);
    return panel;
}

// The master code list beside one of the level lists or the row list.
QFrame* buildInput(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_input");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(named<QListWidget>(panel, "SrcList"), 0, 0);
    // The three place lists and the row list share cell 0,1; the fixed-size lists are pinned to
    // its top.
    grid->addWidget(placeList(panel, "col1g", 16), 0, 1, Qt::AlignTop);
    grid->addWidget(placeList(panel, "col2g", 6), 0, 1, Qt::AlignTop);
    grid->addWidget(placeList(panel, "col3g", 6), 0, 1, Qt::AlignTop);
    auto* rows = named<QListWidget>(panel, "rowbox");
    // The row list gets the kLabelWidth + kCodeWidth width of the place lists' cells, so column 1
    // keeps about the same width whichever list is seen.
    rows->setFixedWidth(kLabelWidth + kCodeWidth);
    grid->addWidget(rows, 0, 1);
    // Spare width goes to the source list.
    grid->setColumnStretch(0, 1);
    return panel;
}

QFrame* buildName(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "p_name");
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(named<QLabel>(panel, "Label4"));
    layout->addWidget(named<QLineEdit>(panel, "Edit1"), 1);
    return panel;
}

QFrame* buildDefinition(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Panel2");
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(buildLevels(panel));
    auto* modes = new QHBoxLayout;
    modes->addWidget(named<QRadioButton>(panel, "Cbut"));
    modes->addWidget(named<QRadioButton>(panel, "rbut"));
    modes->addWidget(count(panel, "r1"));
    modes->addStretch();
    layout->addLayout(modes);
    // The input area takes all the spare height of the definition panel.
    layout->addWidget(buildInput(panel), 1);
    layout->addWidget(buildName(panel));
    return panel;
}

// Covers the definition in edit mode until OK.
QFrame* buildFileChoice(QWidget* parent) {
    const auto [panel, grid] = labelledChoicePanel(parent);
    // The list goes in row 1, and the name field under it in row 2.
    grid->addWidget(named<QListWidget>(panel, "FileListBox1"), 1, 0);
    grid->addWidget(named<QLineEdit>(panel, "Edit2"), 2, 0);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildTableView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(900, 720);
    auto* grid = new QGridLayout(root);
    grid->addWidget(buildDefinition(root), 0, 0);
    QFrame* files = buildFileChoice(root);
    grid->addWidget(files, 0, 0);
    // Raised so that it lies over the definition panel in their shared cell.
    files->raise();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(root, "HelpBtn"));
    buttons->addStretch();
    // OK turns into Continue in its place.
    auto* ok = new QGridLayout;
    // Both buttons go in one cell of their own grid, one over the other.
    ok->addWidget(named<QPushButton>(root, "OKBtn"), 0, 0);
    ok->addWidget(named<QPushButton>(root, "OKBtn2"), 0, 0);
    buttons->addLayout(ok);
    buttons->addWidget(named<QPushButton>(root, "CancelBtn"));
    // The two message buttons exist but are not laid out.
    unplaced<QPushButton>(root, "MessBtn1");
    unplaced<QPushButton>(root, "MessBtn2");
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(0, 1);
    return dialog;
}

}  // namespace tirvo::ui
