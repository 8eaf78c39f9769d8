#include "ui/memo_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/drop_down_over.h"
#include "ui/view_helpers.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildMemoView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(760, 620);
    auto* outer = new QVBoxLayout(dialog.get());
    auto* panel = named<QFrame>(dialog.get(), "VS_Memo");
    outer->addWidget(panel);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(named<QLabel>(panel, "Label8"), 0, 0);
    grid->addWidget(named<QLineEdit>(panel, "e_mtext"), 0, 1);
    grid->addWidget(named<QLabel>(panel, "Label9"), 0, 2);
    grid->addWidget(named<QLineEdit>(panel, "e_mfli"), 0, 3);
    // The lists behind the file and code fields drop down over the rows below them; each is
    // made just before the fields it covers, so that leaving it moves the focus on to them.
    auto* files = named<QTableView>(panel, "SG2");
    files->horizontalHeader()->setStretchLastSection(true);
    files->setMinimumHeight(140);
    grid->addWidget(named<QLabel>(panel, "Label11"), 1, 0);
    auto* codeField = named<QLineEdit>(panel, "e_mcode");
    grid->addWidget(codeField, 1, 1, 1, 3);
    dropDownOver(*files, *codeField);
    auto* codes = named<QListWidget>(panel, "m_mcbox");
    codes->setMinimumHeight(140);
    grid->addWidget(named<QLabel>(panel, "Label6"), 2, 0, 1, 2);
    auto* textField = named<QLineEdit>(panel, "e_mwort");
    grid->addWidget(textField, 2, 2, 1, 2);
    dropDownOver(*codes, *textField);
    grid->addWidget(named<QLabel>(panel, "Label13"), 3, 0);
    auto* memo = named<QPlainTextEdit>(panel, "m_memo");
    // A right press prints the memo instead of opening a menu.
    memo->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(memo, 4, 0, 1, 4);
    grid->setRowStretch(4, 1);
    // The selections of Browse show at the foot of the memo box while they are asked for.
    auto* selections = named<QGroupBox>(panel, "RG1");
    selections->setAutoFillBackground(true);
    grid->addWidget(selections, 4, 0, 1, 4, Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named<QPushButton>(panel, "BitBtn1"));
    buttons->addStretch();
    for (const char* name : {"b_mnew", "b_msave", "b_mdelete", "b_mbrowse", "b_mcancel"}) {
        buttons->addWidget(named<QPushButton>(panel, name));
    }
    unplaced<QPushButton>(panel, "MessBtn");
    grid->addLayout(buttons, 5, 0, 1, 4);
    return dialog;
}

}  // namespace tirvo::ui
