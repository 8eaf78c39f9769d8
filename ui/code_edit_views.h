/*
 * Declares four builders, each making a laid-out dialog over the given window model and giving the
 * caller sole ownership.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildMetaCodeUndoView(Window& model);
std::unique_ptr<ModelDialog> buildAddCodesView(Window& model);
std::unique_ptr<ModelDialog> buildReplaceCodeView(Window& model);
std::unique_ptr<ModelDialog> buildDeleteCodeView(Window& model);

}  // namespace tirvo::ui
