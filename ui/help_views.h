/*
 * Declares the builders of the help and about dialogs for a Window model.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildHelpView(Window& model);
std::unique_ptr<ModelDialog> buildAboutView(Window& model);

}  // namespace tirvo::ui
