/*
 * Declares the builders of the retrieval dialog and the distance dialog.
 */
#pragma once

#include <memory>

#include "ui/model_dialog.h"

namespace tirvo::ui {

std::unique_ptr<ModelDialog> buildRetrievalView(Window& model);
std::unique_ptr<ModelDialog> buildDistanceView(Window& model);

}  // namespace tirvo::ui
