#include "ui/views.h"

namespace tirvo::ui {

void registerViews(QtWindowHost& /*host*/) {
    // Each window's view joins here as it is built.
}

}  // namespace tirvo::ui
