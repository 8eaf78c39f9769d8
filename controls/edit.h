#pragma once

#include <string>

#include "controls/control.h"

namespace tirvo {

// A one-line text field. OnChange fires on every change of the text, the program's own
// included; MaxLength limits only what the user types.
class Edit : public Control {
public:
    Handler OnChange;
    Handler OnClick;
    Handler OnDblClick;
    std::function<void(MouseButton)> OnMouseDown;
    // A key pressed in the field, before the key changes the text.
    Handler OnKeyDown;

    const std::string& Text() const { return text_; }
    void setText(const std::string& text);

    // 0: no limit. Counted in characters.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int maxLength);

    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // What to enter, shown in kPromptColor in place of the text while the field is empty;
    // it is never part of the text.
    const std::string& Prompt() const { return prompt_; }
    void setPrompt(const std::string& prompt);

    // The user's entry points.
    void userEdit(const std::string& text);
    void click() { fire(OnClick); }
    void doubleClick() { fire(OnDblClick); }
    void mouseDown(MouseButton button);
    void keyDown();

private:
    std::string text_;
    std::string prompt_;
    int maxLength_ = 0;
    bool readOnly_ = false;
};

// The colour of an edit's prompt, apart from the text's.
constexpr Rgb kPromptColor = 0x808080;

// An edit with a label of its own above it.
class LabeledEdit : public Edit {
public:
    const std::string& LabelCaption() const { return labelCaption_; }
    void setLabelCaption(const std::string& caption) { assign(labelCaption_, caption); }

private:
    std::string labelCaption_;
};

// The first count characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, int count);

}  // namespace tirvo
