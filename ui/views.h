#pragma once

#include "ui/qt_window_host.h"

namespace tirvo::ui {

// Registers the view of every window the program has.
void registerViews(QtWindowHost& host);

}  // namespace tirvo::ui
