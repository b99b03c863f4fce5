// A group that fades and gates everything beneath it: popups always exist in
// the scene and are shown (alpha 1, interactable, blocks pointer) or hidden
// (alpha 0, both off).
#pragma once

#include "platform/Component.h"

class PanelGroup final : public Component {
public:
    static constexpr ComponentKind kind = ComponentKind::PanelGroup;
    PanelGroup()
        : Component(kind)
    {
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    // Each time a hidden group is shown, the Animators below it that have a
    // playWhenShown state play it: a popup pops in rather than appears.
    void Show();
    void Hide();
    bool IsShown() const { return alpha > 0 && blocksPointer; }

    // The game time at which Show last opened the group and Hide last closed
    // an open one; negative before. Shown and hidden at once in logic, the
    // popup eases in and out in the picture only (app/DrawList).
    double ShownAt() const { return shownAt_; }
    double HiddenAt() const { return hiddenAt_; }

private:
    double shownAt_ = -1;
    double hiddenAt_ = -1;
};
