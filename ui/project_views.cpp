/*
 * Lays out the new-project and open-project dialogs as plain grids of named labels, lists, fields
 * and buttons, with no panels covering one another.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/project_views.h"
#include "ui/view_helpers.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildNewProjectView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(720, 520);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "Label1"), 0, 0);
    // The file list fills column 0 over rows 1 to 5, beside the four label-and-control rows of
    // column 1.
    grid->addWidget(named<QListWidget>(dialog.get(), "FileListBox1"), 1, 0, 5, 1);
    grid->addWidget(named<QLabel>(dialog.get(), "Label2"), 0, 1);
    grid->addWidget(named<QListWidget>(dialog.get(), "ListBox1"), 1, 1);
    grid->addWidget(named<QLabel>(dialog.get(), "Label3"), 2, 1);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit1"), 3, 1);
    grid->addWidget(named<QLabel>(dialog.get(), "Label4"), 4, 1);
    grid->addWidget(named<QListWidget>(dialog.get(), "ListBox2"), 5, 1);
    auto* memo = named<QPlainTextEdit>(dialog.get(), "Memo1");
    // The memo is capped at 90 px, leaving the height to the lists above.
    memo->setMaximumHeight(90);
    grid->addWidget(memo, 6, 0, 1, 2);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit2"), 7, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    // BitBtn6 stands alone at the left; the stretch pushes BitBtn4 and BitBtn5 to the right.
    buttons->addWidget(named<QPushButton>(dialog.get(), "BitBtn6"));
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "BitBtn4"));
    buttons->addWidget(named<QPushButton>(dialog.get(), "BitBtn5"));
    grid->addLayout(buttons, 8, 0, 1, 2);
    return dialog;
}

std::unique_ptr<ModelDialog> buildOpenProjectView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(560, 400);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(named<QLabel>(dialog.get(), "Label1"), 0, 0);
    // flb2 spans rows 1 to 3 of column 0, while Edit1 sits in row 0 beside the label.
    grid->addWidget(named<QListWidget>(dialog.get(), "flb2"), 1, 0, 3, 1);
    grid->addWidget(named<QLineEdit>(dialog.get(), "Edit1"), 0, 1);
    grid->addWidget(named<QLabel>(dialog.get(), "Label2"), 1, 1);
    grid->addWidget(named<QListWidget>(dialog.get(), "ListBox1"), 2, 1);
    auto* buttons = new QHBoxLayout;
    // The leading stretch right-aligns OKBtn and CancBtn.
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "OKBtn"));
    buttons->addWidget(named<QPushButton>(dialog.get(), "CancBtn"));
    grid->addLayout(buttons, 4, 0, 1, 2);
    return dialog;
}

}  // namespace tirvo::ui
