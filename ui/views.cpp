#include "ui/views.h"

#include "ui/coding_view.h"
#include "ui/project_views.h"

namespace tirvo::ui {

void registerViews(QtWindowHost& host) {
    host.registerView("Tnewpro", buildNewProjectView);
    host.registerView("Tfopro", buildOpenProjectView);
    host.registerView("Tfaudioan", buildCodingView);
}

}  // namespace tirvo::ui
