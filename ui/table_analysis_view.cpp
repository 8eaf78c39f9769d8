#include "ui/table_analysis_view.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "ui/view_helpers.h"

namespace tirvo::ui {

namespace {

// The definitions to choose from, with their label and the name chosen.
QFrame* buildChoice(QWidget* parent) {
    const auto [panel, grid] = labelledChoicePanel(parent);
    grid->addWidget(named<QLineEdit>(panel, "Edit1"), 1, 0);
    grid->addWidget(named<QListWidget>(panel, "FileListBox1"), 2, 0);
    return panel;
}

}  // namespace

std::unique_ptr<ModelDialog> buildTableAnalysisView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    QWidget* root = dialog.get();
    dialog->resize(600, 440);
    auto* grid = new QGridLayout(root);
    grid->addWidget(buildChoice(root), 0, 0);
    auto* progress = named<QPlainTextEdit>(root, "progress");
    progress->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    grid->addWidget(progress, 0, 0);
    // The counts take the place of the choice once they are done; their columns fit the
    // codes of the legend and the labels.
    auto* counts = named<QTableView>(root, "SG");
    counts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->addWidget(counts, 0, 0);
    unplaced<QListWidget>(root, "vifi");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(root, "HelpBtn"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(root, "OKBtn"));
    unplaced<QPushButton>(root, "OKBtn2");
    unplaced<QPushButton>(root, "MessBtn");
    buttons->addWidget(named<QPushButton>(root, "CancelBtn"));
    grid->addLayout(buttons, 1, 0);
    grid->setRowStretch(0, 1);
    return dialog;
}

}  // namespace tirvo::ui
