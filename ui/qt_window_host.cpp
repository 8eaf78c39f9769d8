/*
 * Maps window class names to view builders and shows each window modally in the view built for it;
 * classNames comes out in the map's sorted order.
 */
#include "ui/qt_window_host.h"

#include <stdexcept>

#include "ui/binding.h"

namespace tirvo::ui {

void QtWindowHost::registerView(const std::string& className, ViewBuilder builder) {
    views_[className] = std::move(builder);
}

std::vector<std::string> QtWindowHost::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : views_) {
        names.push_back(name);
    }
    return names;
}

std::unique_ptr<ModelDialog> QtWindowHost::buildView(Window& window) const {
    const auto view = views_.find(std::string(window.className()));
    if (view == views_.end()) {
        // A class with no registered view is a logic_error rather than a null dialog.
        throw std::logic_error("no view for " + std::string(window.className()));
    }
    return view->second(window);
}

void QtWindowHost::showModal(Window& window) {
    std::unique_ptr<ModelDialog> dialog = buildView(window);
    {
        Binding binding(window, *dialog, guard_);
        bindAll(binding);
        binding.onClosing = [&dialog] { dialog->done(0); };
        binding.invoke([&window] { window.shown(); });
        if (!window.closing()) {
            dialog->exec();
            if (!window.closing()) {
                window.setModalResult(ModalResult::Cancel);  // closed by the frame
            }
        }
    }
    dialog->hide();
    dialog.release()->deleteLater();
}

}  // namespace tirvo::ui
