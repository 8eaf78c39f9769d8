#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "controls/control.h"

namespace tirvo {

// A read-only text too long for a memo, such as a report of many megabytes. The view takes
// it a piece at a time from its source, so that the beginning shows at once and the window
// stays responsive while the rest comes in.
class TextView : public Control {
public:
    // The next piece of the text as UTF-8, of about maxBytes, whole lines where it can;
    // empty once the text is complete.
    using Source = std::function<std::string(size_t maxBytes)>;

    // A new text: the view starts again from its beginning.
    void setSource(Source source);
    std::string nextPiece(size_t maxBytes);

private:
    Source source_;
};

}  // namespace tirvo
