#include "app/program_windows.h"

namespace tirvo {

std::unique_ptr<Window> ProgramWindows::create(std::string_view /*className*/) {
    // Each window joins here as it is built.
    return nullptr;
}

}  // namespace tirvo
