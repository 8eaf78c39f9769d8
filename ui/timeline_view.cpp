/*
 * Builds the timeline dialog: a 960 by 420 model dialog whose vertical layout holds one table
 * named StringGrid1.
 */
#include "ui/timeline_view.h"

#include <QTableView>
#include <QVBoxLayout>

#include "ui/view_helpers.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildTimelineView(Window& model) {
    auto dialog = std::make_unique<ModelDialog>(model);
    dialog->resize(960, 420);
    // The layout is given the dialog as parent, so it becomes the dialog's layout.
    auto* layout = new QVBoxLayout(dialog.get());
    layout->addWidget(named<QTableView>(dialog.get(), "StringGrid1"));
    return dialog;
}

}  // namespace tirvo::ui
