#include "app/program_windows.h"

#include "app/new_project_window.h"
#include "app/open_project_window.h"
#include "coding/coding_window.h"

namespace tirvo {

std::unique_ptr<Window> ProgramWindows::create(std::string_view className) {
    auto& s = services_;
    if (className == "Tnewpro") {
        return std::make_unique<Tnewpro>(s.run, s.dialogs, s.files);
    }
    if (className == "Tfopro") {
        return std::make_unique<Tfopro>(s.run, s.dialogs, s.files);
    }
    if (className == "Tfaudioan") {
        return std::make_unique<Tfaudioan>(s.run, s.dialogs, s.host, s.files, s.starter,
                                           s.makePlayer());
    }
    return nullptr;
}

}  // namespace tirvo
