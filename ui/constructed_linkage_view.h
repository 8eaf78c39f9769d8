/*
 * Declares the builder of one dialog over a window model, owned by the caller.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildConstructedLinkageView(Window& model);

}  // namespace tirvo::ui
