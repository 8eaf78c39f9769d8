#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

// The table editor, the conversion into a truth table, and the two minimization windows.
std::unique_ptr<ModelDialog> buildTableEditorView(Window& model);
std::unique_ptr<ModelDialog> buildConversionView(Window& model);
std::unique_ptr<ModelDialog> buildMinimizationView(Window& model);

}  // namespace tirvo::ui
