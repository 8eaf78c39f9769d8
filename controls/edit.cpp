/*
 * Keeps a one-line edit's text and settings, notifying listeners on real changes. Text set from
 * code or by the user fires OnChange, and user input is first cut to MaxLength characters.
 */
#include "controls/edit.h"

namespace tirvo {

std::string firstCharacters(const std::string& text, int count) {
    size_t at = 0;
    // Each pass steps over one character: its lead byte, then any continuation bytes of the form
    // 10xxxxxx. For "aé" and count 1, the second pass has seen 1 at byte 1 and returns "a".
    for (int seen = 0; at < text.size(); ++seen) {
        if (seen == count) {
            return text.substr(0, at);
        }
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return text;
}

void Edit::setText(const std::string& text) {
    // OnChange fires only on a real change, so setting the same text twice fires it once.
    if (assign(text_, text)) {
        fire(OnChange);
    }
}

void Edit::setMaxLength(int maxLength) {
    assign(maxLength_, maxLength);
}

void Edit::setReadOnly(bool readOnly) {
    assign(readOnly_, readOnly);
}

void Edit::setPrompt(const std::string& prompt) {
    assign(prompt_, prompt);
}

void Edit::userEdit(const std::string& text) {
    if (readOnly_ || !enabled()) {
        return;
    }
    setText(maxLength_ > 0 ? firstCharacters(text, maxLength_) : text);
}

void Edit::keyDown() {
    if (enabled()) {
        fire(OnKeyDown);
    }
}

void Edit::mouseDown(MouseButton button) {
    if (OnMouseDown) {
        OnMouseDown(button);
    }
}

}  // namespace tirvo
