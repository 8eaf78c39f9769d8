/*
 * Declares the builders of the new-project and open-project dialogs.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildNewProjectView(Window& model);
std::unique_ptr<ModelDialog> buildOpenProjectView(Window& model);

}  // namespace tirvo::ui
