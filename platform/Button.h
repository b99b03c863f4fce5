// A clickable control: a click that starts and ends on it raises onClick,
// unless it or a panel group above it is not interactable.
#pragma once

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class Button final
    : public Component
    , public PointerClickHandler
    , public PointerPressHandler
    , public PointerReleaseHandler {
public:
    static constexpr ComponentKind kind = ComponentKind::Button;
    Button()
        : Component(kind)
    {
    }

    bool interactable = true;
    SceneEvent onClick;

    // Interactable itself and under no group that gates interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void PointerClicked(const PointerEvent&) override;
    void PointerPressed(const PointerEvent&) override;
    void PointerReleased(const PointerEvent&) override;
    void Disabled() override;

private:
    bool pressed_ = false;
};
