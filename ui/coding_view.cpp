/*
 * Lays out one large dialog over a window model in which several parts share a grid cell: the file
 * grid and the work area with its player, the coding and find panels, and the code grid and a
 * question panel. Small builders each return a frame made from named widgets, and buildCodingView
 * stacks them; a widget made later in the same cell lies over the earlier ones. This code only
 * fixes where each part sits and how big it may grow; it shows or hides nothing.
 */
#include "ui/coding_view.h"

#include <algorithm>
#include <string>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "core/text_table.h"
#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

// Makes a named button, appends it to the given layout and returns it, so that a caller can go on
// setting it up, as with the pause and close icons.
QPushButton* button(QWidget* parent, const char* name, QLayout* layout) {
    auto* widget = named<QPushButton>(parent, name);
    layout->addWidget(widget);
    return widget;
}

QFrame* buildQuestionPanel(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "MessYNC");
    panel->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(named<QLabel>(panel, "StaticText1"));
    auto* question = named<QListWidget>(panel, "ListBox2");
    // The list is capped at 60 pixels so that the panel stays short over the foot of the code
    // grid.
    question->setMaximumHeight(60);
    layout->addWidget(question);
    auto* buttons = new QHBoxLayout;
    button(panel, "YesB", buttons);
    button(panel, "NoB", buttons);
    button(panel, "CaB", buttons);
    layout->addLayout(buttons);
    return panel;
}

QFrame* buildWorkArea(QWidget* parent) {
    auto* area = named<QFrame>(parent, "WorkArea");
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* left = new QVBoxLayout;
    auto* video = named<QWidget>(area, "PasLibVlcPlayer1");
    // The player never shrinks below 480 by 270 pixels. Its stretch of 1 gives it all the spare
    // height in the left column above the slider and the button rows.
    video->setMinimumSize(480, 270);
    left->addWidget(video, 1);
    auto* slider = named<QSlider>(area, "ProgBar");
    slider->setOrientation(Qt::Horizontal);
    left->addWidget(slider);
    auto* times = new QHBoxLayout;
    times->addWidget(named<QLabel>(area, "ProgLabel1"));
    // The stretch holds ProgLabel1 at the left edge and pushes ProgLabel2 to the right edge.
    times->addStretch();
    times->addWidget(named<QLabel>(area, "ProgLabel2"));
    left->addLayout(times);
    auto* commands = new QHBoxLayout;
    button(area, "PlayBtn", commands);
    button(area, "PauseBtn", commands)->setIcon(area->style()->standardIcon(QStyle::SP_MediaPause));
    button(area, "ResumeBtn", commands);
    button(area, "StopBtn", commands);
    button(area, "LoopBtn", commands);
    left->addLayout(commands);
    auto* segment = new QHBoxLayout;
    button(area, "Pos1Btn", segment);
    segment->addWidget(named<QLabel>(area, "lvon"));
    segment->addWidget(named<QLineEdit>(area, "evon"));
    button(area, "Pos2Btn", segment);
    segment->addWidget(named<QLabel>(area, "lbis"));
    segment->addWidget(named<QLineEdit>(area, "ebis"));
    button(area, "CodeBtn", segment);
    left->addLayout(segment);
    grid->addLayout(left, 0, 0);

    auto* right = new QVBoxLayout;
    auto* table = new QGridLayout;
    auto* codes = named<QTableView>(area, "CG");
    codes->setMinimumWidth(360);
    codes->horizontalHeader()->setStretchLastSection(true);
    table->addWidget(codes, 0, 0);
    right->addLayout(table, 1);
    auto* find = new QHBoxLayout;
    find->addWidget(named<QLabel>(area, "Label3"));
    button(area, "searchB", find);
    button(area, "substitB", find);
    button(area, "BtnTimeLine", find);
    right->addLayout(find);
    // The question is about a row of the code grid: it is asked over the grid's foot, brought
    // to the front while it is asked, so that the grid keeps its size.
    auto* question = buildQuestionPanel(area);
    // The filled background keeps the grid's rows from showing through the panel.
    question->setAutoFillBackground(true);
    // AlignBottom lets the panel keep its hinted height at the cell's foot instead of being
    // stretched over the whole grid.
    table->addWidget(question, 0, 0, Qt::AlignBottom);
    grid->addLayout(right, 0, 1);
    return area;
}

QFrame* buildCodingPanel(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "Codieren");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    const char* fields[] = {"ecod1", "ecod2", "ecod3"};
    for (int i = 0; i < 3; ++i) {
        // Each label is entry 84 of MessageTexts, a space, the field's number and a colon. For i =
        // 1 that is the entry followed by " 2:".
        const std::string label = MessageTexts[84] + " " + std::to_string(i + 1) + ":";
        grid->addWidget(new QLabel(QString::fromStdString(label), panel), i, 0);
        grid->addWidget(named<QLineEdit>(panel, fields[i]), i, 1);
    }
    auto* buttons = new QHBoxLayout;
    button(panel, "csaveBtn", buttons);
    button(panel, "clearBtn", buttons);
    button(panel, "ccancBtn", buttons);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QString::fromStdString(MessageTexts[85]), panel), 0, 2);
    auto* codes = named<QListWidget>(panel, "mcbox");
    codes->setMinimumHeight(120);
    // mcbox spans rows 1 to 3 under its caption in column 2, reaching down beside the buttons.
    grid->addWidget(codes, 1, 2, 3, 1);
    // Columns 1 and 2 split the spare width evenly, and the labels' column keeps its hinted width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return panel;
}

QFrame* buildFindPanel(QWidget* parent) {
    auto* panel = named<QFrame>(parent, "FRPanel");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(named<QLabel>(panel, "LabFEdit_label"), 0, 0);
    grid->addWidget(named<QLineEdit>(panel, "LabFEdit"), 1, 0);
    grid->addWidget(named<QLabel>(panel, "LabREdit_label"), 2, 0);
    grid->addWidget(named<QLineEdit>(panel, "LabREdit"), 3, 0);
    grid->addWidget(named<QLineEdit>(panel, "RepEdit"), 4, 0);
    auto* buttons = new QHBoxLayout;
    button(panel, "FRBtn", buttons);
    button(panel, "NextBtn", buttons);
    button(panel, "AllBtn", buttons);
    button(panel, "RepBtn", buttons);
    button(panel, "FRCBtn", buttons)
        ->setIcon(panel->style()->standardIcon(QStyle::SP_DialogCloseButton));
    grid->addLayout(buttons, 5, 0);
    auto* codes = named<QListWidget>(panel, "holmc");
    codes->setMinimumHeight(110);
    // holmc spans all six rows beside the fields and buttons, and ListBox4 does the same in column
    // 2.
    grid->addWidget(codes, 0, 1, 6, 1);
    grid->addWidget(named<QListWidget>(panel, "ListBox4"), 0, 2, 6, 1);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildCodingView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    // Whole on a screen of 1024 x 768, a window frame included.
    dialog->resize(1000, 720);
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(named<QLabel>(dialog.get(), "Label1"));
    // The file grid and the player share one place: a chosen file takes the grid's place.
    auto* choice = new QGridLayout;
    auto* files = named<QTableView>(dialog.get(), "SG1");
    files->horizontalHeader()->setStretchLastSection(true);  // the names take the rest
    choice->addWidget(files, 0, 0);
    choice->addWidget(buildWorkArea(dialog.get()), 0, 0);
    // A stretch of 1 gives this shared place all of the dialog's spare height. The caption, the
    // panels' place and the bottom row keep their own heights.
    layout->addLayout(choice, 1);
    // The coding and find panels share one place of a height of its own, so that showing or
    // hiding them leaves the player and its buttons where they are; the coding panel, made
    // last, lies over the find panel when both are shown.
    auto* panels = new QWidget(dialog.get());
    auto* place = new QGridLayout(panels);
    place->setContentsMargins(0, 0, 0, 0);
    int height = 0;
    for (QFrame* panel : {buildFindPanel(panels), buildCodingPanel(panels)}) {
        place->addWidget(panel, 0, 0);
        // The place is as tall as the taller panel's size hint. With hints of 180 and 150 pixels
        // it is fixed at 180, so either panel fits whole.
        height = std::max(height, panel->sizeHint().height());
    }
    panels->setFixedHeight(height);
    layout->addWidget(panels);
    auto* bottom = new QHBoxLayout;
    // The stretch between them puts HBtn1 at the left edge and CancBtn at the right.
    button(dialog.get(), "HBtn1", bottom);
    bottom->addStretch();
    button(dialog.get(), "CancBtn", bottom);
    layout->addLayout(bottom);
    return dialog;
}

}  // namespace tirvo::ui
