/*
 * Sets the date or time text, notifying listeners only when it changes.
 */
#include "controls/date_time_edit.h"

namespace tirvo {

void DateTimeEdit::setText(const std::string& text) {
    assign(text_, text);
}

}  // namespace tirvo
