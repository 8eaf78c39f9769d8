/*
 * Declares the builders of the master file delete and rebuild dialogs for a Window.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildMasterDeleteView(Window& model);
std::unique_ptr<ModelDialog> buildMasterRebuildView(Window& model);

}  // namespace tirvo::ui
