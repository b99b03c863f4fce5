// A one-line text entry. A click focuses it; typed text goes to the focused
// field; Enter, or a click elsewhere, ends the editing.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class InputField : public Component, public PointerClickHandler {
public:
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit
    bool interactable = true;
    SceneEvent onValueChanged;
    SceneEvent onEndEdit;

    bool IsFocused() const;
    void Focus();
    void EndEdit();
    // Typed text arrives here while the field is focused.
    void Type(const std::string& typed);
    void Backspace();

    void PointerClicked(const PointerEvent&) override;
    void Disabled() override;
};
