#include "tests/support/doubles.h"

#include "core/errors.h"

namespace tirvo::testing {

void RecordingProcessStarter::start(const std::string& program,
                                    const std::vector<std::string>& arguments) {
    starts_.push_back({program, arguments});
    if (fail_) {
        throw ProcessError(program, "start refused by the test");
    }
}

void ScriptedWindowHost::showModal(Window& window) {
    shown_.emplace_back(window.className());
    window.shown();
    if (onShow && !window.closing()) {
        onShow(window);
    }
}

}  // namespace tirvo::testing
