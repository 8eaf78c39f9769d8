/*
 * Declares the builders of the meta-code definition view and the meta-code view.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildMetaCodeDefinitionView(Window& model);
std::unique_ptr<ModelDialog> buildMetaCodeView(Window& model);

}  // namespace tirvo::ui
