// A one-line text entry. A click focuses it; typed text goes to the focused
// field; Enter, or a click elsewhere, ends the editing. The text can be
// mirrored into a label (textComponent), which is what detectors read.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class TextLabel;

class InputField final
    : public Component
    , public PointerClickHandler {
public:
    static constexpr ComponentKind kind = ComponentKind::InputField;
    InputField()
        : Component(kind)
    {
    }

    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0: up to maximumLength
    // Shows the field's text; kept equal to it on every change.
    TextLabel* textComponent = nullptr;
    bool interactable = true;
    SceneEvent onValueChanged;
    SceneEvent onEndEdit;

    bool IsFocused() const;
    void Focus();
    void EndEdit();
    // Typed text arrives here while the field is focused.
    void Type(const std::string& typed);
    // Removes the last character (a whole UTF-8 sequence).
    void Backspace();
    // Replaces the text, as code and counter buttons do.
    void SetText(const std::string& newText);

    // Whatever the limit, a field never holds more characters than this.
    static constexpr int maximumLength = 200;

    void Created() override;

    void PointerClicked(const PointerEvent&) override;
    void Disabled() override;
};
