#include "ui/views.h"

#include "ui/project_views.h"

namespace tirvo::ui {

void registerViews(QtWindowHost& host) {
    host.registerView("Tnewpro", buildNewProjectView);
    host.registerView("Tfopro", buildOpenProjectView);
}

}  // namespace tirvo::ui
