/*
 * Lays out the report viewer: a text area in the system's fixed-width font above a right-aligned
 * close button.
 */
#include "ui/report_viewer_view.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildReportViewerView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(900, 640);
    auto* layout = new QVBoxLayout(dialog.get());
    auto* text = named<QPlainTextEdit>(dialog.get(), "t_report");
    // Reports are laid out in columns of fixed width.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Lines are not wrapped, so wide reports scroll sideways and their columns stay aligned.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named<QPushButton>(dialog.get(), "b_close"));
    layout->addLayout(buttons);
    return dialog;
}

}  // namespace tirvo::ui
